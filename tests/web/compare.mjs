// The WebAssembly module against the desktop's command-line tool: the same solution texts,
// worked solutions, worksheets, plot pixels and calculator lines for a corpus of random inputs,
// drawn from a fixed seed so a difference comes back on the next run. The module is called
// through the page's own façade (web/core.js), with the page's own table of languages.
//
//   node --no-experimental-fetch tests/web/compare.mjs MODULE.js QUADRIVIA-CLI [SOURCE_DIR]
//
// Prints, for each kind, how many inputs were compared and how many differ, with the first
// differences. Strict: the exit status is 1 on any difference but the one documented kind,
// calculator lines that only the x87 library's own rounding of exp, log and arc tangent
// explains (at most one in a thousand); QUADRIVIA_WEB_STRICT=0 reports without failing. 2 when
// it could not run at all.
// Sizes: QUADRIVIA_WEB_TRIPLES, _EXPRESSIONS, _EXPLAINS (defaults 1500, 3000, 150).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { createCore } from '../../web/core.js';
import { LANGUAGES, LANGUAGE_FILES } from '../../web/words.js';
import { decodePng } from './png.mjs';

const [modulePath, cliArg, sourceArg] = process.argv.slice(2);
const cli = cliArg && resolve(cliArg);
if (!modulePath || !cliArg) {
  console.error('usage: compare.mjs MODULE.js QUADRIVIA-CLI [SOURCE_DIR]');
  process.exit(2);
}
const sourceDir = resolve(sourceArg ?? join(import.meta.dirname ?? '.', '..', '..'));
const count = (name, fallback) => Number(process.env[`QUADRIVIA_WEB_${name}`] ?? fallback);
const strict = process.env.QUADRIVIA_WEB_STRICT !== '0';
const require = createRequire(import.meta.url);
// The second module (worksheets) beside the first, loaded when first asked for, as on the page.
const core = createCore(await require(resolve(modulePath))(), () =>
  require(join(dirname(resolve(modulePath)), 'quadrivia-more.js'))(),
);

// A small fixed generator (xorshift32): the corpus is the same on every run and machine.
let state = 0x2545f491;
const random = () => {
  state ^= state << 13;
  state >>>= 0;
  state ^= state >>> 17;
  state ^= state << 5;
  state >>>= 0;
  return state / 0x100000000;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const CODES = LANGUAGES.map((l) => l.code);
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
const coefficient = () => (between(-600, 600) / 100).toFixed(2);

const work = mkdtempSync(join(tmpdir(), 'quadrivia-web-'));
const run = (args, input) => {
  const result = spawnSync(cli, args, {
    cwd: work,
    input,
    encoding: 'buffer',
    env: { ...process.env, LC_ALL: 'C' },
  });
  return result.stdout;
};

const results = [];
// Calculator lines that differ where the x87 library's rounding cannot explain it.
const unexplained = [];
let evalDifferences = 0;
function report(kind, compared, differences) {
  results.push({ kind, compared, differ: differences.length });
  console.log(`${kind}: ${compared} compared, ${differences.length} differ`);
  for (const difference of differences.slice(0, 5)) {
    console.log(`  ${difference}`);
  }
}
const show = (text) => JSON.stringify(text.length > 160 ? text.slice(0, 160) + '…' : text);

// The extra language the page would load: the shipped file's bytes, as fetched.
const addLanguage = (file) => core.addLanguage(file, readFileSync(join(sourceDir, 'lang', file)));

// The five solution texts, in each built-in language.
{
  const differences = [];
  const triples = count('TRIPLES', 1500);
  for (let i = 0; i < triples; ++i) {
    const [a, b, c] = [coefficient(), coefficient(), coefficient()];
    const lang = pick(['it', 'en', 'fr']);
    const web = core.solveJson(a, b, c, lang);
    const desktop = run(['solve', a, b, c, '--lang', lang, '--json']).toString('utf8');
    if (web !== desktop) {
      differences.push(`solve ${a} ${b} ${c} --lang ${lang}: web ${show(web)} desktop ${show(desktop)}`);
    }
  }
  report('solve', triples, differences);
}

// The worked solution, in every classroom language and format.
{
  const differences = [];
  const explains = count('EXPLAINS', 150);
  const files = LANGUAGE_FILES;
  for (let i = 0; i < explains; ++i) {
    const [a, b, c] = [coefficient(), coefficient(), coefficient()];
    const lang = pick(CODES);
    const format = pick(['text', 'markdown', 'html']);
    if (files[lang] && addLanguage(files[lang]) !== lang) {
      differences.push(`qv_add_language ${files[lang]} did not give ${lang}`);
      continue;
    }
    const web = core.explain(a, b, c, lang, format);
    const desktop = run(['explain', a, b, c, '--lang', lang, '--format', format]).toString('utf8');
    if (web !== desktop) {
      differences.push(
        `explain ${a} ${b} ${c} --lang ${lang} --format ${format}: web ${show(web)} desktop ${show(desktop)}`,
      );
    }
  }
  report('explain', explains, differences);
  console.log(`  languages now: ${JSON.stringify(core.languages())}`);
}

// The page's table of languages against the languages the module speaks: the built-in ones in
// the same order, and each language file giving its language, under the same name as the page's
// menus write it. (For the built-in three the module names the language as the desktop's menu
// does, "Italiana", "Française"; the page's menus name it "Italiano", "Français".)
{
  const differences = [];
  const builtIn = LANGUAGES.filter((l) => !l.file);
  for (const language of LANGUAGES.filter((l) => l.file)) {
    const code = addLanguage(language.file);
    const wanted = [...builtIn.map((l) => l.code), language.code].join(' ');
    const listed = core.languages();
    const got = listed.map((l) => l.code).join(' ');
    const name = listed.find((l) => l.code === language.code)?.name;
    if (code !== language.code || got !== wanted || name !== language.name) {
      differences.push(
        `${language.file}: gave ${JSON.stringify(code)}, module lists ${got} (${name}), ` +
          `page ${wanted} (${language.name})`,
      );
    }
  }
  report('languages', LANGUAGES.length - builtIn.length, differences);
}

// Worksheets: the whole file, for several options.
{
  const differences = [];
  const options = [
    [1, 'easy', '1', 'it'],
    [5, 'mixed', '7', 'en'],
    [12, 'hard', '18446744073709551615', 'fr'],
    [20, 'mixed', '42', 'es'],
    [8, 'easy', '0', 'de'],
    [10, 'hard', '2024', 'pt'],
  ];
  const files = LANGUAGE_FILES;
  for (const [n, level, seed, lang] of options) {
    if (files[lang]) {
      addLanguage(files[lang]);
    }
    const web = Buffer.from((await core.worksheet(n, level, seed, lang)) ?? []);
    const file = join(work, 'sheet.html');
    run(['worksheet', '--count', String(n), '--level', level, '--seed', seed, '--lang', lang, '-o', file]);
    const desktop = readFileSync(file);
    if (!web.equals(desktop)) {
      let at = 0;
      while (at < web.length && web[at] === desktop[at]) {
        ++at;
      }
      differences.push(
        `worksheet --count ${n} --level ${level} --seed ${seed} --lang ${lang}: ` +
          `${web.length} bytes against ${desktop.length}, first difference at byte ${at}`,
      );
    }
  }
  report('worksheet', options.length, differences);
}

// The plot's pixels against the PNG the tool writes for a client area twice as wide.
{
  const differences = [];
  const sizes = [
    [512, 700],
    [333, 251],
  ];
  let compared = 0;
  for (const [width, height] of sizes) {
    for (let i = 0; i < 12; ++i) {
      const [a, b, c] = i === 0 ? ['1', '-2', '-3'] : [coefficient(), coefficient(), coefficient()];
      const file = join(work, 'plot.png');
      run(['plot', a, b, c, '--size', `${2 * width}x${height}`, '-o', file]);
      const desktop = decodePng(readFileSync(file));
      const web = core.plot(a, b, c, width, height) ?? new Uint8Array(width * height * 4);
      let wrong = 0;
      for (let p = 0; p < width * height; ++p) {
        if (
          web[p * 4] !== desktop.rgba[p * 4] ||
          web[p * 4 + 1] !== desktop.rgba[p * 4 + 1] ||
          web[p * 4 + 2] !== desktop.rgba[p * 4 + 2] ||
          web[p * 4 + 3] !== desktop.rgba[p * 4 + 3]
        ) {
          ++wrong;
        }
      }
      ++compared;
      if (desktop.width !== width || desktop.height !== height || wrong > 0) {
        differences.push(`plot ${a} ${b} ${c} ${width}x${height}: ${wrong} pixels differ`);
      }
    }
  }
  report('plot', compared, differences);
}

// Calculator lines for random expressions as a pupil types them.
// The calculator's words (it has no tangent).
const functions = ['sin', 'cos', 'log', 'ln', 'sqrt', 'exp', 'abs', 'arcsin', 'arccos', 'arctan'];
function number() {
  switch (between(0, 5)) {
    case 0:
      return String(between(0, 9));
    case 1:
      return String(between(10, 999));
    case 2:
      return (random() * 100).toFixed(between(1, 4));
    case 3:
      return (random() * 1e7).toFixed(between(0, 2));
    case 4:
      return pick(['pi', 'e', '0.5', '0,25', '180', '90', '45', '30', '1e3']);
    default:
      return '0.' + String(between(1, 99999));
  }
}
function expression(depth) {
  if (depth <= 0 || random() < 0.3) {
    return number();
  }
  switch (between(0, 4)) {
    case 0:
      return `${pick(functions)}(${expression(depth - 1)})`;
    case 1:
      return `${pick(functions)}${number()}`;
    case 2:
      return `(${expression(depth - 1)})${pick(['+', '-', '*', '/', '^'])}${expression(depth - 1)}`;
    case 3:
      return `-${expression(depth - 1)}`;
    default:
      return `${expression(depth - 1)}${pick(['+', '-', '*', '/', '^', '^-'])}${expression(depth - 1)}`;
  }
}
{
  const differences = [];
  const expressions = count('EXPRESSIONS', 3000);
  const corpus = [];
  for (let i = 0; i < expressions; ++i) {
    const text = expression(between(1, 4));
    const radians = random() < 0.5 ? 1 : 0;
    corpus.push([text, radians]);
  }
  // The tool reads them a line each from standard input, a few hundred to a start: one start
  // per expression made this the longest part of the comparison. None of these expressions
  // touches the calculator's memory, so the state the tool carries between lines changes
  // nothing that a fresh evaluator per expression would not show too.
  const desktopLines = new Array(expressions);
  for (const radians of [0, 1]) {
    const chosen = corpus.map((entry, i) => [entry, i]).filter(([[, r]]) => r === radians);
    for (let from = 0; from < chosen.length; from += 500) {
      const part = chosen.slice(from, from + 500);
      const input = Buffer.from(part.map(([[text]]) => text).join('\n') + '\n', 'utf8');
      const output = run(['eval', ...(radians ? ['--radians'] : []), '-'], input)
        .toString('utf8')
        .split('\n');
      part.forEach(([, i], k) => {
        desktopLines[i] = output[k];
      });
    }
  }
  let values = 0;
  for (const [i, [text, radians]] of corpus.entries()) {
    const web = core.evaluate(text, radians);
    values += /^-?[0-9]/.test(web) ? 1 : 0;
    const desktop = desktopLines[i];
    if (web !== desktop) {
      differences.push(
        `eval ${radians ? '--radians ' : ''}${JSON.stringify(text)}: ` +
          `web ${show(web)} desktop ${show(desktop)}`,
      );
      // The desktop's exp, log and arc tangent come from the x87 unit's own instructions, which
      // are not correctly rounded; ours are. The last of 64 bits can differ there, and a sine of
      // a huge argument or a limit test can make that visible. Anywhere else a difference is a fault.
      if (!/exp|ln|log|arc|\^/.test(text)) {
        unexplained.push(differences[differences.length - 1]);
      }
    }
  }
  report('eval', expressions, differences);
  console.log(`  ${values} of them gave a value, the others an error message`);
  evalDifferences = differences.length;
}

rmSync(work, { recursive: true, force: true });
const compared = results.reduce((sum, r) => sum + r.compared, 0);
const differ = results.reduce((sum, r) => sum + r.differ, 0);
console.log(`web against quadrivia-cli: ${compared} compared, ${differ} differ`);
// Strict: every text, plot and sheet the same; calculator lines differing only through exp, log
// or arc tangent, and in at most one line of a thousand.
for (const line of unexplained) {
  console.log(`unexplained: ${line}`);
}
const outsideLibrary = differ - evalDifferences;
const strictFailure =
  outsideLibrary > 0 || unexplained.length > 0 || evalDifferences * 1000 > count('EXPRESSIONS', 3000);
if (strictFailure) {
  console.log(
    `differences beyond the documented kind${strict ? '' : ' (QUADRIVIA_WEB_STRICT=0: not failing)'}`,
  );
}
process.exit(strict && strictFailure ? 1 : 0);
