// Practice on the page in Debian's headless Chromium against quadrivia-cli: right and wrong
// answers typed into the answer field (Enter checks), the verdict and hint the page shows
// against `quadrivia-cli check`, the run of right answers against the rule the window follows,
// the worked solution against `quadrivia-cli explain`, the window's words in a language of a
// file; every control named; and the worksheet form's class options against
// `quadrivia-cli worksheet` for random options, both downloads byte for byte. Each step waits
// for the page state it needs, up to a deadline.
//
//   node tests/web/practice-test.mjs --site build-web/site --cli build-core/src/app/quadrivia-cli \
//     [--file build-web/quadrivia.html]
// With --file, the page as one file too, opened from a folder with nothing else: practice in a
// language of a file (its help book inside the file), and the build's address for the QR codes.
import { execFileSync, spawnSync } from 'node:child_process';
import { copyFileSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';
import { answersFor, exactSolution } from './practice-model.mjs';
import { generator } from './checks.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'cli', 'seed', 'file']);
if (!options.site || !options.cli) {
  console.error(
    'usage: node tests/web/practice-test.mjs --site DIR --cli PATH [--file QUADRIVIA.html] [--seed N]',
  );
  process.exit(2);
}
const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const work = mkdtempSync(path.join(tmpdir(), 'quadrivia-practice-test-'));
const DEADLINE = 20000;
let failures = 0;

function report(ok, what, detail = '') {
  if (!ok) {
    failures++;
  }
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

const seed = Number(options.seed ?? Date.now() % 100000);
console.log(`practice test, seed ${seed} (--seed ${seed} draws the same again)`);
const random = generator(seed);

function cliCheck(e, answer, lang) {
  const run = spawnSync(
    options.cli,
    ['check', e.a, e.b, e.c, '--relation', e.relation, '--answer', answer, '--lang', lang],
    { encoding: 'utf8' },
  );
  return run.stdout;
}

const exercise = (page) =>
  page.$eval('#practice', (s) => ({
    ...s.dataset,
    text: document.getElementById('practice-exercise').textContent,
  }));

// Types the answer, presses Enter and waits for the page's verdict of that Check.
async function typeAndCheck(page, answer) {
  const before = await page.$eval('#practice-result', (r) => {
    // What a screen reader hears: each state of the live region with words in it.
    globalThis.spoken = [];
    globalThis.listening?.disconnect();
    globalThis.listening = new MutationObserver(() => r.textContent && globalThis.spoken.push(r.textContent));
    globalThis.listening.observe(r, { childList: true, subtree: true, characterData: true });
    return Number(r.dataset.checks || 0);
  });
  await page.$eval('#practice-answer', (el) => {
    el.value = '';
    el.focus();
  });
  await page.keyboard.type(answer);
  const typed = await page.$eval('#practice-answer', (el) => el.value);
  if (typed !== answer) {
    // A keyboard layout cannot type every sign: the field then gets the text as pasted.
    await page.$eval('#practice-answer', (el, text) => (el.value = text), answer);
  }
  await page.keyboard.press('Enter');
  await page.waitForFunction(
    (n) => Number(document.getElementById('practice-result').dataset.checks || 0) > n,
    { timeout: DEADLINE },
    before,
  );
  return page.evaluate(() => ({
    verdict: document.getElementById('practice-verdict').textContent,
    hint: document.getElementById('practice-hint').textContent,
    kind: document.getElementById('practice-result').dataset.verdict,
    streak: document.getElementById('practice-streak').textContent,
    spoken: globalThis.spoken.length,
  }));
}

async function nextExercise(page, click) {
  const before = await page.$eval('#practice', (s) => Number(s.dataset.drawn || 0));
  await click();
  await page.waitForFunction(
    (n) => Number(document.getElementById('practice').dataset.drawn || 0) > n,
    { timeout: DEADLINE },
    before,
  );
}

async function practise(page, lang, rounds, words) {
  let expected = Number((await page.$eval('#practice-streak', (el) => el.textContent)).match(/\d+/)[0]);
  let compared = 0;
  const differ = [];
  for (let round = 0; round < rounds; round++) {
    // A level and a sign chosen as a pupil chooses them, now and then.
    if (round % 3 === 0) {
      const level = random.pick(['easy', 'mixed', 'hard']);
      const sign = random.pick(['', '>', '>=', '<', '<=']);
      await nextExercise(page, () => page.select('#practice-level', level));
      await nextExercise(page, () => page.select('#practice-sign', sign));
      const e = await exercise(page);
      if (sign && e.relation !== sign) {
        differ.push(`sign ${sign} chosen, ${e.relation} drawn`);
      }
    }
    const e = await exercise(page);
    const model = exactSolution(
      [e.a, e.b, e.c].map((t) => Math.round(Number(t) * 100)),
      e.relation,
    );
    const answers = answersFor(model, random);
    const picked = [random.pick(answers), random.pick(answers), answers[0]];
    let first = true;
    for (const { kind, text } of picked) {
      const shown = await typeAndCheck(page, text);
      const want = cliCheck(e, text, lang);
      const got = shown.verdict + '\n' + (shown.hint ? shown.hint + '\n' : '');
      compared++;
      if (got !== want) {
        differ.push(
          `${e.text} ${kind} ${JSON.stringify(text)}: ` +
            `page ${JSON.stringify(got)}, cli ${JSON.stringify(want)}`,
        );
      }
      if (kind.startsWith('right') && shown.kind !== 'right') {
        differ.push(`${e.text}: right answer ${JSON.stringify(text)} not taken`);
      }
      if (first && shown.kind !== 'unreadable') {
        expected = shown.kind === 'right' ? expected + 1 : 0;
        first = false;
      }
      if (shown.spoken !== 1) {
        differ.push(`the check of ${JSON.stringify(text)} changed the live region ${shown.spoken} times`);
      }
      if (shown.streak !== words.streak.replace('%1', expected)) {
        differ.push(`after ${JSON.stringify(text)} the count reads ${shown.streak}, ${expected} expected`);
      }
    }
    if (round % 4 === 1) {
      // The worked solution on request, as `explain` writes it (with ≥ and ≤ too for those).
      await page.click('#practice-show');
      await page.waitForFunction(() => !document.getElementById('practice-solution').hidden, {
        timeout: DEADLINE,
      });
      const shown = await page.$eval('#practice-solution', (el) => el.textContent);
      const all = e.relation === '>=' || e.relation === '<=';
      const args = ['explain', e.a, e.b, e.c, '--lang', lang, '--format', 'text'];
      const want = execFileSync(options.cli, all ? [...args, '--relations', 'all'] : args, {
        encoding: 'utf8',
      });
      compared++;
      if (shown !== want) {
        differ.push(`${e.text}: the worked solution differs from explain`);
      }
      const focused = await page.evaluate(() => document.activeElement.id);
      if (focused !== 'practice-solution') {
        differ.push(`the worked solution shown, the focus on ${focused}`);
      }
    }
    await nextExercise(page, () => page.click('#practice-next'));
    if ((await page.evaluate(() => document.activeElement.id)) !== 'practice-answer') {
      differ.push('Next exercise leaves the focus off the answer field');
    }
  }
  report(
    differ.length === 0,
    `practice in ${lang}: ${compared} checks and solutions against quadrivia-cli, the count of right answers`,
    differ.slice(0, 5).join(' | '),
  );
}

// The words of a help book's "#word" line, the access key's "&" dropped.
function bookWord(book, name) {
  const line = readFileSync(path.join(root, 'resources/help', book), 'utf8')
    .split(/\r?\n/)
    .find((l) => l.startsWith(`#word ${name} `));
  return line.slice(`#word ${name} `.length).replace('&', '');
}

async function worksheets(page) {
  const downloads = path.join(work, 'downloads');
  const cdp = await page.target().createCDPSession();
  const done = new Set();
  cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && done.add(e.guid));
  await cdp.send('Browser.setDownloadBehavior', {
    behavior: 'allow',
    downloadPath: downloads,
    eventsEnabled: true,
  });
  const address = await page.$eval('#sheet-address', (el) => el.value);
  report(
    address === new URL('index.html', page.url()).href,
    `the QR codes' address is the page's: ${address}`,
  );
  const titles = ['', 'Verifica 3ªB — disequazioni', 'Test <1> & "2"', 'Übung'];
  const addresses = [address, 'https://school.example/maths/quadrivia/', 'http://10.0.0.7/q/index.html?x=1'];
  for (let round = 0; round < 5; round++) {
    const sheet = {
      count: String(random.between(1, 12)),
      level: random.pick(['easy', 'mixed', 'hard']),
      seed: String(random.between(0, 2 ** 31)),
      lang: random.pick(['it', 'en', 'fr', 'es', 'de']),
      versions: String(random.between(1, 4)),
      title: random.pick(titles),
      key: random.pick(['on', 'off', 'separate']),
      qr: random.next() < 0.7,
      address: random.pick(addresses),
    };
    await page.evaluate((s) => {
      const set = (id, v) => {
        const el = document.getElementById(id);
        el.value = v;
        el.dispatchEvent(new Event('change', { bubbles: true }));
      };
      set('sheet-count', s.count);
      set('sheet-level', s.level);
      set('sheet-seed', s.seed);
      set('sheet-language', s.lang);
      set('sheet-versions', s.versions);
      set('sheet-title', s.title);
      set('sheet-key', s.key);
      set('sheet-address', s.address);
      const qr = document.getElementById('sheet-qr');
      if (qr.checked !== s.qr) {
        qr.click();
      }
    }, sheet);
    rmSync(downloads, { recursive: true, force: true });
    const files = sheet.key === 'separate' ? 2 : 1;
    const started = [];
    const begun = new Promise((resolve) => {
      const seen = (e) => {
        started.push(e.guid);
        if (started.length === files) {
          cdp.off('Browser.downloadWillBegin', seen);
          resolve();
        }
      };
      cdp.on('Browser.downloadWillBegin', seen);
    });
    await page.click('#download');
    const deadline = Date.now() + DEADLINE;
    await Promise.race([begun, new Promise((r) => setTimeout(r, DEADLINE))]);
    while (Date.now() < deadline && !(started.length === files && started.every((g) => done.has(g)))) {
      await new Promise((r) => setTimeout(r, 50));
    }
    const got = (() => {
      try {
        return readdirSync(downloads).filter((n) => n.endsWith('.html'));
      } catch {
        return [];
      }
    })();
    const keyName = got.find((n) => n.endsWith('-key.html'));
    const sheetName = got.find((n) => !n.endsWith('-key.html'));
    const want = path.join(work, 'sheet.html');
    const wantKey = path.join(work, 'key.html');
    const args = ['worksheet', '--count', sheet.count, '--level', sheet.level, '--seed', sheet.seed];
    args.push('--lang', sheet.lang, '--versions', sheet.versions, '-o', want);
    if (sheet.title) {
      args.push('--title', sheet.title);
    }
    args.push(...(sheet.key === 'separate' ? ['--key-file', wantKey] : ['--key', sheet.key]));
    args.push(...(sheet.qr ? ['--qr', 'on', '--page-address', sheet.address] : ['--qr', 'off']));
    execFileSync(options.cli, args, { cwd: root });
    const same = (name, file) => name && readFileSync(path.join(downloads, name)).equals(readFileSync(file));
    const ok =
      same(sheetName, want) && (sheet.key !== 'separate' || same(keyName, wantKey)) && got.length === files;
    report(
      ok,
      `worksheet ${JSON.stringify(sheet)}: ${got.join(', ') || 'nothing'} downloaded`,
      ok ? 'same bytes as quadrivia-cli worksheet' : 'differs',
    );
  }
  await cdp.detach();
}

// The page as one file: nothing to fetch, the help book's words from inside the file, and the
// QR codes' address the build's, as `quadrivia-cli worksheet` has it by default.
async function singleFile(browser) {
  const folder = mkdtempSync(path.join(tmpdir(), 'quadrivia-practice-file-'));
  const copy = path.join(folder, 'quadrivia.html');
  copyFileSync(options.file, copy);
  const page = await browser.newPage();
  const requests = [];
  const errors = [];
  page.on('request', (r) => requests.push(r.url()));
  page.on('pageerror', (e) => errors.push(String(e)));
  try {
    await page.goto(`file://${copy}?lang=de`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
    await page.$eval('#practice', (section) => section.scrollIntoView());
    await page.waitForSelector('#practice[data-ready="de"]', { timeout: DEADLINE });
    const check = await page.$eval('#practice-check', (b) => b.textContent);
    report(check === bookWord('Quadriweg.hlp', 'practice-check'), 'one file: the Check button in de', check);
    await practise(page, 'de', 3, { streak: bookWord('Quadriweg.hlp', 'practice-streak') });
    const help = execFileSync(options.cli, ['worksheet', '--help'], { encoding: 'utf8' });
    const build = help.match(/default (https?:\/\/\S+)/)[1];
    const address = await page.$eval('#sheet-address', (el) => el.value);
    report(address === build, `one file: the QR codes' address is the build's (${build})`, address);
    const others = requests.filter(
      (u) => !u.startsWith('file://') && !u.startsWith('data:') && !u.startsWith('blob:'),
    );
    report(
      others.length === 0 && errors.length === 0,
      'one file: no request, no script error',
      [...others, ...errors].slice(0, 3).join(' | '),
    );
  } finally {
    await page.close();
    rmSync(folder, { recursive: true, force: true });
  }
}

async function main() {
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  const errors = [];
  try {
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    const requests = [];
    page.on('request', (r) => requests.push(r.url()));
    await page.setViewport({ width: 1280, height: 900 });
    await page.goto(`${site.url}index.html?lang=en`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
    // The first visit fetches what the first paint needs and no more: neither the core's second
    // module nor a module the page imports on demand (the other language files, fetched once the
    // page is idle, mark the end of the first visit).
    await page.waitForFunction(() => document.documentElement.dataset.offline === 'ready', {
      timeout: DEADLINE,
    });
    const onDemand = new Set(['quadrivia-more.js', 'quadrivia-more.wasm']);
    for (const name of readdirSync(options.site).filter((f) => f.endsWith('.js'))) {
      const text = readFileSync(path.join(options.site, name), 'utf8');
      for (const m of text.matchAll(/\bimport\(\s*'\.\/([a-z0-9-]+\.js)'\s*\)/g)) {
        onDemand.add(m[1]);
      }
    }
    const asked = () =>
      requests.map((u) => new URL(u).pathname.split('/').pop()).filter((n) => onDemand.has(n));
    const early = asked();
    // Then the pupil comes to practice and opens the help: each brings what it needs, and works.
    await page.$eval('#practice', (section) => section.scrollIntoView());
    await page.waitForSelector('#practice[data-ready="en"]', { timeout: DEADLINE });
    await page.click('#open-help');
    const helpShown = await page
      .waitForFunction(() => document.querySelectorAll('#help-list button').length > 0, { timeout: DEADLINE })
      .then(() => true)
      .catch(() => false);
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.getElementById('help-dialog').open, { timeout: DEADLINE });
    const wanted = ['quadrivia-more.js', 'quadrivia-more.wasm', 'practice.js', 'help.js'];
    report(
      early.length === 0 && helpShown && wanted.every((n) => asked().includes(n)),
      `the first visit fetches none of ${[...onDemand].join(', ')}; practice and help: ${wanted.join(', ')}`,
      `first visit: ${early.join(', ') || 'none'}; after: ${asked().join(', ')}; help shown: ${helpShown}`,
    );
    const en = { streak: 'Right in a row: %1' };
    report(
      (await page.$eval('#practice-check', (b) => b.textContent)) === 'Check' &&
        (await page.$eval('#practice-streak', (b) => b.textContent)) === 'Right in a row: 0',
      'the practice window`s words in English',
    );
    await practise(page, 'en', 8, en);

    // A language of a file: the words from its help book, the verdicts in that language.
    for (const [lang, book] of [
      ['de', 'Quadriweg.hlp'],
      ['it', null],
    ]) {
      await page.select('#language', lang);
      await page.waitForSelector(`#practice[data-ready="${lang}"]`, { timeout: DEADLINE });
      const streak = book ? bookWord(book, 'practice-streak') : 'Giuste di fila: %1';
      const check = book ? bookWord(book, 'practice-check') : 'Verifica';
      const shown = await page.$eval('#practice-check', (b) => b.textContent);
      report(shown === check, `the Check button in ${lang} reads the window's word`, shown);
      await practise(page, lang, 5, { streak });
    }

    // Every control of the section has a name a screen reader says; the verdict is in a polite
    // live region of its own.
    const tree = await page.accessibility.snapshot({
      root: await page.$('#practice'),
      interestingOnly: true,
    });
    const unnamed = [];
    let controls = 0;
    (function walk(node) {
      if (['button', 'textbox', 'combobox', 'checkbox'].includes(node.role)) {
        controls++;
        if (!String(node.name || '').trim()) {
          unnamed.push(node.role);
        }
      }
      (node.children || []).forEach(walk);
    })(tree || {});
    report(
      unnamed.length === 0 && controls >= 6,
      `${controls} practice controls, each named`,
      unnamed.join(', '),
    );
    const live = await page.$eval('#practice-result', (r) => [
      r.getAttribute('aria-live'),
      r.getAttribute('aria-atomic'),
    ]);
    report(live[0] === 'polite' && live[1] === 'true', 'the verdict and the hint in one polite live region');

    await worksheets(page);
    if (options.file) {
      await singleFile(browser);
    }
    const others = requests.filter(
      (u) => !u.startsWith(site.url) && !u.startsWith('blob:') && !u.startsWith('data:'),
    );
    report(others.length === 0, 'no request but to the page`s own folder', others.slice(0, 3).join(', '));
    report(errors.length === 0, 'no script errors in the page', errors.join(' | '));
    await page.close();
  } finally {
    await browser.close();
    await site.close();
    rmSync(work, { recursive: true, force: true });
  }
  console.log(failures === 0 ? 'practice test: all passed' : `practice test: ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
