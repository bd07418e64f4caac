// The plot for a pupil who cannot see it, from the WebAssembly module against the desktop's
// command-line tool: the sentence that tells the plot (`quadrivia-cli describe`) and the curve
// heard (`quadrivia-cli sound`), byte for byte, on random triples across the spin buttons' whole
// range in the six languages; and the points the keyboard walks to, against y = ax² + bx + c
// computed here, apart from the core.
//
//   node --no-experimental-fetch tests/web/plot-compare.mjs MODULE.js QUADRIVIA-CLI
//
// Sizes: QUADRIVIA_WEB_DESCRIBES (default 300), QUADRIVIA_WEB_SOUNDS (default 40). The triples
// come from a fixed seed, so a difference comes back on the next run. Exit status 1 on any
// difference, 2 when it could not run.
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { createCore } from '../../web/core.js';
import { LANGUAGE_CODES } from '../../web/words.js';

const [modulePath, cliArg] = process.argv.slice(2);
if (!modulePath || !cliArg) {
  console.error('usage: plot-compare.mjs MODULE.js QUADRIVIA-CLI');
  process.exit(2);
}
const cli = resolve(cliArg);
const count = (name, fallback) => Number(process.env[`QUADRIVIA_WEB_${name}`] ?? fallback);
const require = createRequire(import.meta.url);
const core = createCore(await require(resolve(modulePath))());

// xorshift32 from a fixed seed, as the other comparison draws its corpus.
let seed = 0x5eed0033;
const random = () => {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed / 0x100000000;
};
const between = (low, high) => low + Math.floor(random() * (high - low + 1));
const pick = (list) => list[Math.floor(random() * list.length)];
// Across the whole range, with the cases the plot tells apart drawn often enough to be met:
// a = 0, a = b = 0, and a double root (b² = 4ac with whole hundredths).
function triple() {
  const kind = between(0, 9);
  const p = [between(-600, 600), between(-600, 600), between(-600, 600)];
  if (kind === 0) {
    p[0] = 0;
  } else if (kind === 1) {
    p[0] = 0;
    p[1] = 0;
  } else if (kind === 2) {
    // (m x + n)² scaled: a = m², b = 2mn, c = n² in hundredths, each within ±6.
    const m = between(1, 24) * (random() < 0.5 ? -1 : 1);
    const n = between(-24, 24);
    if (m * m <= 600 && Math.abs(2 * m * n) <= 600 && n * n <= 600) {
      p[0] = m * m;
      p[1] = 2 * m * n;
      p[2] = n * n;
    }
  }
  return p.map((v) => (v / 100).toFixed(2));
}

const work = mkdtempSync(join(tmpdir(), 'quadrivia-plot-'));
const run = (args) =>
  spawnSync(cli, args, { cwd: work, encoding: 'buffer', env: { ...process.env, LC_ALL: 'C' } });
const failures = [];
const fail = (what) => {
  failures.push(what);
};
const sameBytes = (x, y) => x.length === y.length && x.every((v, i) => v === y[i]);

let described = 0;
let pointsChecked = 0;
const cases = new Set();
for (let i = 0; i < count('DESCRIBES', 300); i++) {
  const [a, b, c] = triple();
  const lang = pick(LANGUAGE_CODES);
  const fromTool = run(['describe', a, b, c, '--lang', lang]).stdout.toString('utf8');
  const fromModule = core.describe(a, b, c, lang);
  described++;
  if (fromModule !== fromTool) {
    fail(
      `describe ${a} ${b} ${c} --lang ${lang}:\n  module ${JSON.stringify(fromModule)}` +
        `\n  tool   ${JSON.stringify(fromTool)}`,
    );
  }
  const words = core.plotWords(a, b, c, lang);
  if (!words || words.description + '\n' !== fromTool) {
    fail(`plotWords ${a} ${b} ${c} ${lang}: the description is not describe's`);
    continue;
  }
  cases.add(Number(a) === 0 ? (Number(b) === 0 ? 'level' : 'line') : `roots ${words.roots.length}`);
  // Each root lies on the axis (the window's single-precision roots: y within a hair of 0 there).
  const [fa, fb, fc] = [a, b, c].map((t) => Math.fround(Number(t)));
  const y = (x) => fa * x * x + fb * x + fc;
  for (const r of words.roots) {
    if (Math.abs(y(Math.fround(r))) > 1e-3 * (1 + Math.abs(fb) + Math.abs(fa * r))) {
      fail(`plotWords ${a} ${b} ${c}: root ${r} gives y = ${y(r)}`);
    }
  }
  if (
    (words.vertex === null) !== (fa === 0) ||
    (words.vertex !== null && Math.abs(words.vertex + fb / (2 * fa)) > 1e-5)
  ) {
    fail(`plotWords ${a} ${b} ${c}: vertex ${words.vertex}`);
  }
  // Points the keyboard reaches: x on the grid of hundredths the steps walk, told as x, y and
  // the side of the axis, with the numbers of four decimals as a person reads them.
  for (let k = 0; k < 3; k++) {
    const x = Math.fround(between(-3000, 3000) / 100);
    const point = core.plotPoint(a, b, c, x, lang);
    const expected = y(x);
    const spoken = (v) => String(Number(v.toFixed(4))).replace('-', '\u2212');
    const m = /^x = (\S+), y = (\S+), /.exec(point.words);
    pointsChecked++;
    if (!m || m[1] !== spoken(x)) {
      fail(`plotPoint ${a} ${b} ${c} at ${x}: ${point.words}`);
      continue;
    }
    const said = Number(m[2].replace('\u2212', '-'));
    const sign = said === 0 ? 0 : Math.sign(said);
    if (Math.abs(said - expected) > 5e-5 + 1e-6 * Math.abs(expected) || point.sign !== sign) {
      fail(`plotPoint ${a} ${b} ${c} at ${x}: said ${m[2]} (sign ${point.sign}), y is ${expected}`);
    }
  }
}

let sounded = 0;
for (let i = 0; i < count('SOUNDS', 40); i++) {
  const [a, b, c] = triple();
  const file = join(work, 'trace.wav');
  const result = run(['sound', a, b, c, '-o', file]);
  const fromModule = core.sound(a, b, c, 512, 700);
  sounded++;
  if (result.status !== 0) {
    fail(`sound ${a} ${b} ${c}: the tool failed: ${result.stderr}`);
    continue;
  }
  const fromTool = new Uint8Array(readFileSync(file));
  if (!fromModule || !sameBytes(fromModule, fromTool)) {
    fail(
      `sound ${a} ${b} ${c}: ${fromModule ? fromModule.length : 'no'} bytes` +
        ` against the tool's ${fromTool.length}`,
    );
  }
}
// A bad argument gives nothing rather than a wrong answer.
for (const bad of [
  ['6.01', '0', '0'],
  ['1.005', '0', '0'],
  ['x', '0', '0'],
]) {
  if (
    core.describe(...bad, 'en') !== '' ||
    core.plotWords(...bad, 'en') !== null ||
    core.sound(...bad, 512, 700) !== null
  ) {
    fail(`a bad coefficient ${bad.join(' ')} gave an answer`);
  }
}
if (core.describe('1', '0', '0', 'xx') !== '') {
  fail('an unknown language gave an answer');
}
rmSync(work, { recursive: true, force: true });

for (const what of failures.slice(0, 10)) {
  console.log('FAIL ' + what);
}
console.log(
  `plot words against quadrivia-cli: ${described} descriptions (${[...cases].sort().join(', ')}), ` +
    `${pointsChecked} points, ${sounded} sounds; ${failures.length} differ`,
);
process.exit(failures.length === 0 ? 0 : 1);
