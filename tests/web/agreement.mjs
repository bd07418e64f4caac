// How far the page's core agrees with the desktop's, on many more cases than the page test:
// random triples (the five texts in it, en and fr, and the worked solution), plots at a few
// sizes, random calculator expressions in degrees and radians, and worksheets. The module is
// the one the page loads, run in Debian's headless Chromium; the desktop side is quadrivia-cli.
//
//   node tests/web/agreement.mjs --site DIR --cli PATH/quadrivia-cli
//        [--triples 300] [--plots 30] [--expressions 5000] [--worksheets 12] [--seed 1]
//
// Prints the counts and the first cases that differ; exit status 1 when any case differs.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';
import { decodePng } from './png.mjs';

const options = argumentsOf(process.argv.slice(2),
  ['site', 'url', 'cli', 'triples', 'plots', 'expressions', 'worksheets', 'seed']);
if (!(options.site || options.url) || !options.cli) {
  console.error('usage: node tests/web/agreement.mjs --site DIR --cli PATH/quadrivia-cli [--triples N] ...');
  process.exit(2);
}
const count = (name, fallback) => Number(options[name] ?? fallback);
const work = mkdtempSync(path.join(tmpdir(), 'quadrivia-agreement-'));

// A small generator of our own, so a seed gives the same corpus on every machine.
let rngState = BigInt(count('seed', 1)) * 0x9e3779b97f4a7c15n + 1n;
function random() {
  rngState ^= rngState << 13n; rngState &= 0xffffffffffffffffn;
  rngState ^= rngState >> 7n;
  rngState ^= rngState << 17n; rngState &= 0xffffffffffffffffn;
  return Number(rngState >> 11n) / 2 ** 53;
}
const pick = (list) => list[Math.floor(random() * list.length)];
const between = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));

function coefficient() {
  // Whole numbers, zeros and the edges come up often; any step of 0.01 can.
  const p = random() < 0.3 ? pick([0, 0, 100, -100, 600, -600, 1, -1]) : between(-600, 600);
  const m = Math.abs(p);
  return (p < 0 ? '-' : '') + Math.floor(m / 100) + '.' + String(m % 100).padStart(2, '0');
}

function number() {
  const r = random();
  if (r < 0.3) return String(between(0, 99));
  if (r < 0.8) return (random() * 1000).toFixed(between(1, 6));
  if (r < 0.9) return String(between(1, 9)) + 'e' + String(between(-20, 20));
  return pick(['pi', 'e', '0', '0.5', '90', '180', '45', '30', '1']);
}
const FUNCTIONS = ['sin', 'cos', 'tan', 'arcsin', 'arccos', 'arctan', 'ln', 'log', 'exp', 'sqrt', 'abs'];
function expression(depth = 0) {
  const r = random();
  if (depth > 2 || r < 0.3) return (random() < 0.15 ? '-' : '') + number();
  if (r < 0.65) return pick(FUNCTIONS) + '(' + expression(depth + 1) + ')';
  if (r < 0.75) return '(' + expression(depth + 1) + ')^' + pick(['2', '0.5', '3', '-1', number()]);
  return expression(depth + 1) + pick(['+', '-', '*', '/']) + expression(depth + 1);
}

function cli(args, input) {
  try {
    return execFileSync(options.cli, args, { input, env: { ...process.env, LC_ALL: 'C.UTF-8' }, maxBuffer: 1 << 28 });
  } catch (e) {
    if (e.status === 1 && e.stdout) return e.stdout; // eval: some expression gave an error line
    throw e;
  }
}

const tally = {};
function note(kind, same, detail) {
  const t = (tally[kind] ||= { cases: 0, differ: 0, shown: 0 });
  t.cases++;
  if (!same) {
    t.differ++;
    if (t.shown++ < 5) console.log(`  differs (${kind}): ${detail}`);
  }
}

async function main() {
  const site = options.url ? { url: options.url.replace(/\/?$/, '/'), close: async () => {} } : await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.goto(site.url + 'index.html?lang=en');
    await page.waitForSelector('html[data-ready="true"]', { timeout: 30000 });
    // A module of its own beside the page's, so the page's state does not enter the comparison.
    await page.evaluate(async () => { window.agreementCore = await createQuadrivia(); });
    const call = (name, ret, types, args) => page.evaluate((n, r, t, a) => window.agreementCore.ccall(n, r, t, a), name, ret, types, args);

    for (let i = 0; i < count('triples', 300); i++) {
      const [a, b, c] = [coefficient(), coefficient(), coefficient()];
      for (const lang of ['it', 'en', 'fr']) {
        const web = await call('qv_solve', 'string', ['string', 'string', 'string', 'string'], [a, b, c, lang]);
        const desk = cli(['solve', a, b, c, '--lang', lang, '--json']).toString('utf8').replace(/\n$/, '');
        note('solve texts', web.replace(/\n$/, '') === desk, `${a} ${b} ${c} ${lang}: page ${web} cli ${desk}`);
      }
      const lang = pick(['it', 'en', 'fr', 'es', 'pt', 'de']);
      if (!['it', 'en', 'fr'].includes(lang)) {
        const file = { es: 'qdvespañol.lng', pt: 'qdvportuguês.lng', de: 'qdvdeutsch.lng' }[lang];
        await page.evaluate(async (f) => {
          const bytes = new Uint8Array(await (await fetch('lang/' + encodeURIComponent(f))).arrayBuffer());
          window.agreementCore.ccall('qv_add_language', 'string', ['string', 'array', 'number'], [f, bytes, bytes.length]);
        }, file);
      }
      const format = pick(['text', 'markdown', 'html']);
      const web = await call('qv_explain', 'string', ['string', 'string', 'string', 'string', 'string'], [a, b, c, lang, format]);
      const desk = cli(['explain', a, b, c, '--lang', lang, '--format', format]).toString('utf8');
      note('worked solutions', web === desk, `${a} ${b} ${c} ${lang} ${format}`);
    }

    for (let i = 0; i < count('plots', 30); i++) {
      const [a, b, c] = [coefficient(), coefficient(), coefficient()];
      const [w, h] = [between(2, 1400), between(2, 1100)];
      const web = Buffer.from(await page.evaluate((a, b, c, w, h) => {
        const m = window.agreementCore;
        const ptr = m.ccall('qv_plot', 'number', ['string', 'string', 'string', 'number', 'number'], [a, b, c, w, h]);
        let s = '';
        const bytes = m.HEAPU8.subarray(ptr, ptr + w * h * 4);
        for (let k = 0; k < bytes.length; k += 0x8000) s += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
        return btoa(s);
      }, a, b, c, w, h), 'base64');
      const file = path.join(work, 'plot.png');
      cli(['plot', a, b, c, '--size', `${w * 2}x${h}`, '-o', file]);
      const png = decodePng(readFileSync(file));
      let differ = png.width === w && png.height === h ? 0 : -1;
      if (differ === 0) for (let k = 0; k < w * h * 4; k++) if (web[k] !== png.rgba[k]) differ++;
      note('plots', differ === 0, `${a} ${b} ${c} ${w}x${h}: ${differ < 0 ? 'size' : differ + ' bytes'}`);
    }

    for (const unit of ['degrees', 'radians']) {
      const list = Array.from({ length: Math.ceil(count('expressions', 5000) / 2) }, () => expression());
      const web = await page.evaluate((list, radians) => {
        const m = window.agreementCore;
        return list.map((e) => m.ccall('qv_eval', 'string', ['string', 'number'], [e, radians]));
      }, list, unit === 'radians' ? 1 : 0);
      const desk = cli(['eval', `--${unit}`], list.join('\n') + '\n').toString('utf8').split('\n');
      list.forEach((e, k) => note(`expressions (${unit})`, web[k] === desk[k], `${e}: page ${web[k]} cli ${desk[k]}`));
    }

    for (let i = 0; i < count('worksheets', 12); i++) {
      const sheet = { n: between(1, 20), level: pick(['easy', 'mixed', 'hard']), seed: String(between(0, 1e9)),
        lang: pick(['it', 'en', 'fr', 'es', 'pt', 'de']) };
      const web = Buffer.from(await page.evaluate(async (s) => {
        const m = window.agreementCore;
        const file = { es: 'qdvespañol.lng', pt: 'qdvportuguês.lng', de: 'qdvdeutsch.lng' }[s.lang];
        if (file) {
          const bytes = new Uint8Array(await (await fetch('lang/' + encodeURIComponent(file))).arrayBuffer());
          m.ccall('qv_add_language', 'string', ['string', 'array', 'number'], [file, bytes, bytes.length]);
        }
        const ptr = m.ccall('qv_worksheet', 'number', ['number', 'string', 'string', 'string'], [s.n, s.level, s.seed, s.lang]);
        let end = ptr;
        while (m.HEAPU8[end] !== 0) end++;
        let out = '';
        for (let k = ptr; k < end; k += 0x8000) out += String.fromCharCode.apply(null, m.HEAPU8.subarray(k, Math.min(end, k + 0x8000)));
        return btoa(out);
      }, sheet), 'base64');
      const file = path.join(work, 'sheet.html');
      cli(['worksheet', '--count', String(sheet.n), '--level', sheet.level, '--seed', sheet.seed, '--lang', sheet.lang, '-o', file]);
      note('worksheets', web.equals(readFileSync(file)), JSON.stringify(sheet));
    }
  } finally {
    await browser.close();
    await site.close();
    rmSync(work, { recursive: true, force: true });
  }
  let differ = 0;
  for (const [kind, t] of Object.entries(tally)) {
    console.log(`${kind}: ${t.cases} compared, ${t.differ} differ`);
    differ += t.differ;
  }
  return differ;
}

main().then(
  (differ) => process.exit(differ ? 1 : 0),
  (e) => {
    console.error(e);
    process.exit(1);
  },
);
