// The web module's practice against the command-line tool: exercises drawn by the module's
// practice session at every level and sign, answers of every kind typed for them (right ones
// written here from the model below, in each notation and form of number, and wrong ones of
// several kinds, and unreadable ones), and each verdict and hint of the module compared with
// what `quadrivia-cli check A B C --relation R --answer TEXT --lang L` prints and its exit
// status. The worked solution is compared with `quadrivia-cli explain`, and the run of right
// answers with the rule the window follows. Inputs come from a fixed seed.
//
//   node --no-experimental-fetch --test tests/web/practice-module.test.mjs
//
// QUADRIVIA_WEB_MODULE and QUADRIVIA_CLI name other programs than the checkout's build folders'.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { before, test } from 'node:test';
import { fileURLToPath } from 'node:url';

import { createCore } from '../../web/core.js';
import { answersFor, exactSolution } from './practice-model.mjs';
import { generator } from './checks.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const modulePath = resolve(process.env.QUADRIVIA_WEB_MODULE ?? join(root, 'build-web/site/quadrivia.js'));
const cli = resolve(process.env.QUADRIVIA_CLI ?? join(root, 'build-core/src/app/quadrivia-cli'));
const missing = [modulePath, cli].filter((file) => !existsSync(file));
const skip = missing.length > 0 ? `not built: ${missing.join(', ')}` : false;
const LANGS = ['it', 'en', 'fr', 'es', 'pt', 'de'];
const LEVELS = ['easy', 'mixed', 'hard'];
const RELATIONS = ['>', '>=', '<', '<='];

let core;
before(async () => {
  if (!skip) {
    const require = createRequire(import.meta.url);
    // Practice is the second module's, beside the first.
    core = createCore(await require(modulePath)(), () =>
      require(join(dirname(modulePath), 'quadrivia-more.js'))(),
    );
  }
});

function cliCheck(e, answer, lang) {
  const run = spawnSync(
    cli,
    ['check', e.a, e.b, e.c, '--relation', e.relation, '--answer', answer, '--lang', lang],
    { encoding: 'utf8' },
  );
  return { status: run.status, out: run.stdout };
}

const STATUS = { right: 0, wrong: 1, unreadable: 2 };

test('verdicts and hints are the tool`s for right, wrong and unreadable answers', { skip }, async () => {
  const random = generator(0x5eed34);
  const tally = {};
  let compared = 0;
  for (let round = 0; round < 36; round++) {
    const level = LEVELS[round % 3];
    const chosen = round % 5 === 4 ? '' : RELATIONS[round % 4];
    let state = await core.practice('start', String(random.between(0, 2 ** 31)), level, chosen);
    for (let step = 0; step < 3; step++) {
      assert.equal(state.level, level);
      assert.equal(state.chosenRelation, chosen);
      if (chosen) {
        assert.equal(state.relation, chosen);
      }
      const model = exactSolution(
        [state.a, state.b, state.c].map((t) => Math.round(Number(t) * 100)),
        state.relation,
      );
      for (const { kind, text } of answersFor(model, random)) {
        const lang = random.pick(LANGS);
        const got = await core.practice('check', text, lang);
        const want = cliCheck(state, text, lang);
        const lines = got.text + '\n' + (got.hint ? got.hint + '\n' : '');
        const where = `${state.inequality} (${level}), ${kind} ${JSON.stringify(text)} in ${lang}`;
        assert.equal(lines, want.out, where);
        assert.equal(STATUS[got.verdict], want.status, where);
        if (kind.startsWith('right')) {
          assert.equal(got.verdict, 'right', where);
        } else if (kind !== 'junk') {
          assert.notEqual(got.verdict, 'right', where);
        }
        tally[kind + ' ' + got.verdict] = (tally[kind + ' ' + got.verdict] ?? 0) + 1;
        compared++;
      }
      state = await core.practice('next');
    }
  }
  console.log(`practice: ${compared} answers compared with quadrivia-cli check`, tally);
});

test('the worked solution is the tool`s explain, with all four relations for ≥ and ≤', { skip }, async () => {
  const random = generator(0xe4);
  for (let round = 0; round < 12; round++) {
    const lang = LANGS[round % 3]; // the window's words of the built-in three; no language file here
    const state = await core.practice('start', String(random.between(0, 2 ** 31)), random.pick(LEVELS), '');
    const shown = await core.practice('solution', lang);
    const all = state.relation === '>=' || state.relation === '<=';
    const args = ['explain', state.a, state.b, state.c, '--lang', lang, '--format', 'text'];
    const run = spawnSync(cli, all ? [...args, '--relations', 'all'] : args, { encoding: 'utf8' });
    assert.equal(run.status, 0);
    assert.equal(shown.solution, run.stdout, `${state.inequality} in ${lang}`);
  }
});

test('the run of right answers counts each exercise once, as the window does', { skip }, async () => {
  const random = generator(0xc0de);
  let state = await core.practice('start', String(random.between(0, 2 ** 31)), 'mixed', '');
  let expected = 0;
  for (let step = 0; step < 60; step++) {
    const model = exactSolution(
      [state.a, state.b, state.c].map((t) => Math.round(Number(t) * 100)),
      state.relation,
    );
    const answers = answersFor(model, random);
    const right = answers.find((a) => a.kind.startsWith('right')).text;
    const wrong = answers.find((a) => a.kind === 'sides swapped' || a.kind === 'root wrong');
    const move = random.pick(['right', 'right', 'wrong', 'unreadable', 'solution', 'skip']);
    if (move === 'right') {
      expected++;
      assert.equal((await core.practice('check', right, 'en')).rightInARow, expected);
      // A second Check of the same right answer is not two in a row.
      assert.equal((await core.practice('check', right, 'en')).rightInARow, expected);
    } else if (move === 'wrong' && wrong) {
      expected = 0;
      assert.equal((await core.practice('check', wrong.text, 'en')).rightInARow, 0);
      assert.equal((await core.practice('check', right, 'en')).rightInARow, 0);
    } else if (move === 'unreadable') {
      const got = await core.practice('check', 'x < (', 'en');
      assert.equal(got.verdict, 'unreadable');
      assert.equal(got.rightInARow, expected);
      assert.equal(got.settled, false);
    } else if (move === 'solution') {
      expected = 0;
      assert.equal((await core.practice('solution', 'en')).rightInARow, 0);
      assert.equal((await core.practice('check', right, 'en')).rightInARow, 0);
    }
    state = await core.practice('next');
    assert.equal(state.rightInARow, expected);
    assert.equal(state.settled, false);
  }
});

test(
  'bad arguments give null; the words are the window`s, a loaded language`s from its book',
  { skip },
  async () => {
    assert.equal(await core.practice('start', '-1', 'easy', ''), null);
    assert.equal(await core.practice('start', '1', 'medium', ''), null);
    assert.equal(await core.practice('start', '1', 'easy', '=>'), null);
    assert.equal(await core.practice('start', '184467440737095516160', 'easy', ''), null);
    assert.ok(await core.practice('start', '18446744073709551615', 'easy', '<='));
    assert.equal(await core.practice('level', 'x'), null);
    assert.equal(await core.practice('relation', '≥'), null);
    assert.equal(await core.practice('check', '∅', 'xx'), null);
    // The same seed and choices draw the same exercises.
    const first = [await core.practice('start', '77', 'hard', '')];
    for (let i = 0; i < 5; i++) {
      first.push(await core.practice('next'));
    }
    const again = [await core.practice('start', '77', 'hard', '')];
    for (let i = 0; i < 5; i++) {
      again.push(await core.practice('next'));
    }
    assert.deepEqual(again, first);
    const en = await core.practiceWords('en');
    assert.equal(en.streak, 'Right in a row: %1');
    assert.equal(en.check, 'Check');
    assert.equal(en.book, '');
    // Without its language file loaded, a language of a file is not available.
    assert.equal(await core.practiceWords('de'), null);
    for (const [code, file] of [
      ['es', 'qdvespañol.lng'],
      ['pt', 'qdvportuguês.lng'],
      ['de', 'qdvdeutsch.lng'],
    ]) {
      assert.equal(core.addLanguage(file, readFileSync(join(root, 'lang', file))), code);
      const bare = await core.practiceWords(code);
      assert.equal(bare.fromBook, false);
      assert.equal(bare.streak, en.streak, 'English until the book is read, as on the desktop');
      const book = readFileSync(join(root, 'resources/help', bare.book));
      const words = await core.practiceWords(code, book);
      assert.equal(words.fromBook, true);
      // The book's own "#word" lines, read here line by line, the access key's "&" dropped.
      for (const [name, key] of [
        ['practice-streak', 'streak'],
        ['practice-check', 'check'],
        ['any-sign', 'anySign'],
      ]) {
        const line = book
          .toString('utf8')
          .split(/\r?\n/)
          .find((l) => l.startsWith(`#word ${name} `));
        assert.equal(words[key], line.slice(`#word ${name} `.length).replace('&', ''), `${code} ${name}`);
      }
      assert.notEqual(words.streak, en.streak);
    }
  },
);
