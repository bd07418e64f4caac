// The desktop's other windows on the page, in Debian's headless Chromium, held against the desktop:
// the keypad and memory against the desktop core's own keys (calc_keys_driver), pressed through the
// page's buttons; the help books and About page against the shipped files and the tool's version;
// a translator's language file applied and refused; the remembered language; the plot saved and
// copied as the PNG file quadrivia-cli plot writes. Inputs come from a fixed seed.
//
//   node tests/web/windows-test.mjs --site DIR --cli PATH/quadrivia-cli --driver PATH/calc_keys_driver
//     [--file build-web/quadrivia.html: also the help and About of the single-file copy]
//
// Prints every check; exit status 0 when all pass, 1 otherwise.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';
import { decodePng } from './png.mjs';
import { generator } from './checks.mjs';

const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const options = argumentsOf(process.argv.slice(2), ['site', 'cli', 'driver', 'seed', 'file']);
for (const name of ['site', 'cli', 'driver', 'file']) {
  options[name] = options[name] && path.resolve(options[name]);
}
if (!options.site || !options.cli || !options.driver) {
  console.error('usage: node tests/web/windows-test.mjs --site DIR --cli PATH --driver PATH');
  process.exit(2);
}
const work = mkdtempSync(path.join(tmpdir(), 'quadrivia-windows-test-'));
const DEADLINE = 20000;
let failures = 0;

function report(ok, what, detail = '') {
  if (!ok) {
    failures++;
  }
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

const random = generator(Number(options.seed ?? 20270103));

const run = (program, args, input) =>
  execFileSync(program, args, {
    input,
    cwd: work,
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
    maxBuffer: 64 << 20,
  });

// Windows-1252 lines of a language file, as the core reads them.
const cp1252High = '€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ';
const cp1252Lines = (bytes) =>
  Array.from(bytes, (b) => (b >= 0x80 && b < 0xa0 ? cp1252High[b - 0x80] : String.fromCharCode(b)))
    .join('')
    .split(/\r\n|\r|\n/);
const toCp1252 = (text) =>
  Buffer.from(
    Array.from(text, (ch) => {
      const high = cp1252High.indexOf(ch);
      return high >= 0 ? 0x80 + high : ch.charCodeAt(0);
    }),
  );

const server = await serveFolder(options.site);
const browser = await launchChromium();
const errors = [];

async function openPage(query = '', languages = 'en-US') {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  await page.setExtraHTTPHeaders({ 'Accept-Language': languages });
  await page.evaluateOnNewDocument((l) => {
    Object.defineProperty(navigator, 'languages', { get: () => [l] });
  }, languages);
  await page.setViewport({ width: 1280, height: 900 });
  await page.goto(server.url + query);
  await page.waitForFunction(() => document.documentElement.dataset.windows === 'ready', {
    timeout: DEADLINE,
  });
  return page;
}
const value = (page, selector, what = 'textContent') => page.$eval(selector, (e, w) => e[w], what);

try {
  // ---- 1. the keypad and the memory against the desktop core ----------------------------------
  {
    const page = await openPage('?lang=' + random.pick(['it', 'en', 'fr']));
    const keys = await page.$$eval('#keypad [data-key]', (all) => all.map((b) => b.dataset.key));
    const digits = ['Button1', 'Button2', 'Button3', 'Button4', 'Button5', 'Button6', 'Button7', 'Button8'];
    const operators = [
      'Button11',
      'Button12',
      'Button13',
      'Button14',
      'Button17',
      'Button20',
      'Button21',
      'Button22',
    ];
    const functions = keys.filter((k) => !['OKBtn', 'BitBtn3'].includes(k));
    const runs = [];
    for (let n = 0; n < 40; n++) {
      const words = ['OKBtn'];
      for (let k = random.between(2, 14); k > 0; k--) {
        const draw = random.next();
        words.push(
          draw < 0.45
            ? random.pick(digits)
            : draw < 0.62
              ? random.pick(operators)
              : draw < 0.7
                ? random.pick(functions)
                : draw < 0.82
                  ? 'Button15'
                  : draw < 0.92
                    ? random.pick(['Button33', 'Button34', 'Button35'])
                    : random.pick(['Button18', 'BitBtn2', 'typed=', 'deg', 'rad']),
        );
      }
      words.push('Button15', random.pick(['Button33', 'Button34']));
      runs.push(words);
    }
    // The driver opens the window at each line; the page's "Off" is a new opening too.
    const expected = run(options.driver, [], runs.map((w) => w.slice(1).join(' ')).join('\n') + '\n')
      .toString('utf8')
      .split('\n');
    let differ = 0;
    let shownMemory = 0;
    for (const [i, words] of runs.entries()) {
      for (const word of words) {
        if (word === 'deg' || word === 'rad') {
          await page.click(`#keypad [data-unit="${word === 'rad' ? 'radians' : 'degrees'}"]`);
        } else if (word === 'typed=') {
          // The line rewritten with the keypad's symbols, as a pupil types them, then "=".
          const line = await value(page, '#expression', 'value');
          const typed = line
            .replaceAll('sqrt', '√')
            .replaceAll('pi', 'π')
            .replaceAll('*', random.pick(['*', '×']))
            .replaceAll('/', random.pick(['/', '÷']));
          await page.$eval(
            '#expression',
            (e, t) => {
              e.value = t;
              e.focus();
              e.setSelectionRange(t.length, t.length);
            },
            typed,
          );
          await page.keyboard.type('=');
        } else {
          await page.click(`#keypad [data-key="${word}"]`);
        }
      }
      const shown = [
        await value(page, '#expression', 'value'),
        await value(page, '#result'),
        await value(page, '#memory'),
      ];
      // The typed symbols become their keys' texts at the next key, as in the desktop's edit.
      if (shown.join('\t') !== expected[i]) {
        differ++;
        console.log(`     keys ${words.join(' ')}: page ${JSON.stringify(shown)} desktop ${expected[i]}`);
      }
      shownMemory += shown[2] !== '';
    }
    report(
      differ === 0 && shownMemory >= 3, // the sample reached the memory
      `keypad: ${runs.length} random key runs through the page's buttons against calc_keys_driver`,
      `${shownMemory} with a memory shown${differ ? `, ${differ} differ` : ''}`,
    );
    // The keypad's symbols typed into the line give the result line of their keys' texts.
    const cases = [];
    for (let n = 0; n < 12; n++) {
      const x = random.between(1, 99);
      const y = random.between(1, 9);
      cases.push([`${x}×${y}÷${y + 1}+√${x}−${y}²`, `${x}*${y}/${y + 1}+sqrt${x}-${y}^2`]);
      cases.push([`${y}π÷${x}`, `${y}pi/${x}`]);
    }
    const lines = run(options.cli, ['eval'], cases.map((c) => c[1]).join('\n') + '\n')
      .toString('utf8')
      .split('\n');
    let typedDiffer = 0;
    for (const [i, [typed]] of cases.entries()) {
      await page.$eval(
        '#expression',
        (e, t) => {
          e.value = t;
        },
        typed,
      );
      await page.click('#evaluate');
      const shown = await value(page, '#result');
      if (shown !== lines[i]) {
        typedDiffer++;
        console.log(`     ${typed}: page ${JSON.stringify(shown)} cli ${JSON.stringify(lines[i])}`);
      }
    }
    report(typedDiffer === 0, `keypad symbols typed: ${cases.length} lines against quadrivia-cli eval`);
    await page.screenshot({ path: path.join(work, 'keypad.png') });
    await page.close();
  }

  // ---- 2. the help books ----------------------------------------------------------------------
  const books = Object.fromEntries(
    readdirSync(path.join(root, 'resources/help')).map((f) => [
      f.normalize('NFC'),
      readFileSync(path.join(root, 'resources/help', f), 'utf8'),
    ]),
  );
  const fold = (t) => t.normalize('NFKD').replace(/\p{M}/gu, '').toLowerCase();
  for (const lang of ['it', 'en', 'fr', 'es', 'pt', 'de']) {
    const page = await openPage('?lang=' + lang);
    const title = await page.title();
    const text = books[`${title}.hlp`.normalize('NFC')];
    const topics = Object.fromEntries(
      [...(text ?? '').matchAll(/^#topic (\d+) (.*?)\s*$/gmu)].map((m) => [m[1], m[2]]),
    );
    const problems = [];
    for (const [link, number] of [
      ['calculator', '101'],
      ['solver', '301'],
      ['language', '4'],
      ['language-file', '4'],
    ]) {
      const opener = `[data-help-for="${link}"]`;
      await page.focus(opener);
      await page.keyboard.press('Enter');
      try {
        await page.waitForFunction(
          (n) =>
            document.getElementById('help-topic').dataset.topic === n &&
            document.getElementById('help-dialog').open,
          { timeout: DEADLINE },
          number,
        );
      } catch {
        problems.push(`${link}: topic ${number} not shown`);
        await page.screenshot({ path: path.join(work, `help-${lang}-${link}.png`) });
        continue;
      }
      const shown = await value(page, '#help-topic-title');
      if (shown !== topics[number]) {
        problems.push(`${link}: ${shown} for ${topics[number]}`);
      }
      if (!(await page.$eval('#help-topic-title', (e) => e === document.activeElement))) {
        problems.push(`${link}: the topic has not the focus`);
      }
      await page.keyboard.press('Escape');
      await page.waitForFunction(
        (o) => document.activeElement === document.querySelector(o),
        { timeout: DEADLINE },
        opener,
      );
      await page.$eval('#help-topic', (e) => delete e.dataset.topic);
    }
    // The index in the viewer's order, and the contents in the book's.
    await page.click('#open-help');
    await page.waitForFunction(() => document.getElementById('help-dialog').open, { timeout: DEADLINE });
    const contents = await page.$$eval('#help-list button', (all) => all.map((b) => b.textContent));
    if (
      contents.join('|') !==
      Object.values([...text.matchAll(/^#topic (\d+) (.*?)\s*$/gmu)].map((m) => m[2])).join('|')
    ) {
      problems.push('contents ' + contents.join('|'));
    }
    await page.keyboard.press('ArrowRight');
    const index = await page.$$eval('#help-index-list button', (all) => all.map((b) => b.textContent));
    const keywords = (text.match(/^#index .*$/gmu) || []).flatMap((l) =>
      l
        .slice(7)
        .split(';')
        .map((k) => k.trim())
        .filter(Boolean),
    );
    for (let i = 1; i < index.length; i++) {
      const key = (t) => fold(t.split(' – ')[0]);
      if (key(index[i - 1]) > key(index[i])) {
        problems.push(`index order: ${index[i - 1]} before ${index[i]}`);
        break;
      }
    }
    if (index.length < new Set(keywords).size) {
      problems.push(`index ${index.length} of ${keywords.length} keywords`);
    }
    // A topic from the index: the first entry that starts with a random keyword's letters.
    const keyword = random.pick(keywords);
    await page.type('#help-find', keyword.slice(0, 3));
    const found = await page.$$eval('#help-index-list button', (all) => all.map((b) => b.textContent));
    if (
      !found.some((t) => t.startsWith(keyword)) ||
      found.some((t) => !t.toLowerCase().startsWith(keyword.slice(0, 3).toLowerCase()))
    ) {
      problems.push(`find ${keyword.slice(0, 3)}: ${found.join('|')}`);
    }
    if (lang === 'de') {
      await page.screenshot({ path: path.join(work, 'help-de.png') });
    }
    report(
      problems.length === 0 && text !== undefined,
      `help in ${lang}: topics from each part's link, contents, index, focus`,
      problems.join('; '),
    );
    await page.close();
  }

  // ---- 3. the About page ----------------------------------------------------------------------
  const version = run(options.cli, ['--version']).toString().trim().split(' ').at(-1);
  const privacy = new Set();
  for (const lang of ['it', 'en', 'fr', 'es', 'pt', 'de']) {
    const page = await openPage('?lang=' + lang);
    await page.click('#open-about');
    await page.waitForFunction(() => document.getElementById('about-dialog').open, { timeout: DEADLINE });
    const problems = [];
    const lines = (await value(page, '#about-text')).split('\n');
    if (lines.length !== 82) {
      problems.push(`${lines.length} lines`);
    }
    const file = { es: 'qdvespañol.lng', pt: 'qdvportuguês.lng', de: 'qdvdeutsch.lng' }[lang];
    if (file) {
      const fileLines = cp1252Lines(readFileSync(path.join(root, 'lang', file)));
      if (
        lines.join('\n') !==
        fileLines
          .slice(0, 82)
          .map((l) => l.slice(3))
          .join('\n')
      ) {
        problems.push("the About text is not the file's lines 0..81");
      }
      if ((await value(page, '#about-visit')) !== `${fileLines[115].slice(3)} ${fileLines[116].slice(3)}`) {
        problems.push("the site line is not the file's");
      }
    }
    if (!(await value(page, '#about-version')).includes(version)) {
      problems.push('no version ' + version);
    }
    const links = await page.$$eval('#about-dialog a', (all) => all.map((a) => a.getAttribute('href')));
    if (!links.some((h) => h.startsWith('mailto:')) || !links.some((h) => /^https?:\/\//.test(h))) {
      problems.push('links ' + links.join(' '));
    }
    privacy.add(await value(page, '#about-privacy'));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => document.activeElement.id === 'open-about', { timeout: DEADLINE });
    report(
      problems.length === 0,
      `About in ${lang}: the 82 lines, version, site, contact, privacy note`,
      problems.join('; '),
    );
    await page.close();
  }
  report(privacy.size === 6, 'the privacy note speaks six languages');

  // ---- 4. a translator's language file, applied and refused ------------------------------------
  {
    const page = await openPage('?lang=en');
    const name = 'qdvdeutsch.lng';
    const lines = cp1252Lines(readFileSync(path.join(root, 'lang', name))).slice(0, 118);
    // The translator's own words for degrees and the language's name, drawn at random.
    const word = 'Grad' + random.between(100, 999);
    lines[112] = lines[112].slice(0, 3) + word;
    const dir = path.join(work, 'translator');
    rmSync(dir, { recursive: true, force: true });
    execFileSync('mkdir', ['-p', dir]);
    writeFileSync(path.join(dir, name), toCp1252(lines.join('\r\n')));
    const input = await page.$('#language-file');
    await input.uploadFile(path.join(dir, name));
    await page.waitForFunction(() => document.documentElement.lang === 'de', { timeout: DEADLINE });
    await page.waitForFunction(
      (w) => document.getElementById('angle-unit').textContent === w,
      { timeout: DEADLINE },
      word,
    );
    report(true, `a translator's ${name} applied: the page in German with its word ${word}`);
    // Refused: too few lines, or the marker in capitals; the notice in the words of the page's
    // language, the loaded file's own.
    const bad = [
      ['wrong-line-count', lines.slice(0, random.between(1, 117))],
      ['bad-marker', lines.map((l, i) => (i === 82 ? l.slice(0, 4) + 'M' + l.slice(5) : l))],
    ];
    for (const [verdict, body] of bad) {
      const file = path.join(dir, `versione ${random.between(1, 99)}.lng`);
      writeFileSync(file, toCp1252(body.join('\r\n')));
      await input.uploadFile(file);
      await page.waitForFunction(() => document.getElementById('notice-dialog').open, { timeout: DEADLINE });
      const shown = [
        await value(page, '#notice-title'),
        await value(page, '#notice-message'),
        await value(page, '#notice-file'),
      ];
      const want = [lines[108].slice(3), lines[114].slice(3), path.basename(file)];
      report(
        shown.join('|') === want.join('|'),
        `a file with a ${verdict} refused with the notice's words`,
        shown.join(' | '),
      );
      if (verdict === 'bad-marker') {
        await page.screenshot({ path: path.join(work, 'notice.png') });
      }
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => !document.getElementById('notice-dialog').open, { timeout: DEADLINE });
      report(
        (await page.evaluate(() => document.documentElement.lang)) === 'de' &&
          (await value(page, '#angle-unit')) === word,
        `after the refused file the language stays the translator's`,
      );
    }
    await page.close();
  }

  // ---- 5. the language remembered, and nothing else stored ------------------------------------
  {
    const codes = ['it', 'en', 'fr', 'es', 'pt', 'de'];
    const chosen = random.pick(codes.filter((c) => c !== 'en'));
    const page = await openPage('', 'en-US');
    await page.select('#language', chosen);
    await page.waitForFunction((c) => document.documentElement.lang === c, { timeout: DEADLINE }, chosen);
    const stored = await page.evaluate(() => ({
      local: Object.entries(localStorage),
      session: sessionStorage.length,
      cookie: document.cookie,
    }));
    report(
      JSON.stringify(stored) ===
        JSON.stringify({ local: [['quadrivia.language', chosen]], session: 0, cookie: '' }),
      'the chosen language is the one thing stored',
      JSON.stringify(stored),
    );
    await page.close();
    const next = await openPage('', 'en-US');
    const lang = await next.evaluate(() => document.documentElement.lang);
    report(
      lang === chosen,
      `the next visit opens in the remembered ${chosen}, before the browser's en-US`,
      lang,
    );
    await next.evaluate(() => localStorage.clear());
    await next.close();
  }

  // ---- 6. the plot saved and copied as the tool's PNG file -------------------------------------
  {
    const cdp = await browser.target().createCDPSession();
    const downloads = path.join(work, 'downloads');
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow',
      downloadPath: downloads,
      eventsEnabled: true,
    });
    const done = new Set();
    cdp.on('Browser.downloadProgress', (e) => e.state === 'completed' && done.add(e.guid));
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(server.url, [
      'clipboard-read',
      'clipboard-write',
      'clipboard-sanitized-write',
    ]);
    const coefficient = () => (random.between(-600, 600) / 100).toFixed(2);
    for (let n = 0; n < 4; n++) {
      const [a, b, c] = [coefficient(), coefficient(), coefficient()];
      const page = await openPage(`?a=${a}&b=${b}&c=${c}&lang=en`);
      await page.setViewport({
        width: random.between(360, 1600),
        height: random.between(500, 1000),
        deviceScaleFactor: random.pick([1, 2]),
      });
      // The canvas redrawn for the new size: its pixels are the plot box's CSS pixels (a dense
      // screen enlarges them whole, so the curve keeps a CSS pixel's width).
      await page.waitForFunction(
        () => {
          const canvas = document.getElementById('plot');
          const box = document.getElementById('plot-box').getBoundingClientRect();
          return Math.abs(canvas.width - box.width) <= 1 && Math.abs(canvas.height - box.height) <= 1;
        },
        { timeout: DEADLINE },
      );
      const [w, h] = await page.$eval('#plot', (e) => [e.width, e.height]);
      const cliFile = path.join(work, 'cli.png');
      run(options.cli, ['plot', a, b, c, '--size', `${2 * w}x${h}`, '-o', cliFile]);
      const want = readFileSync(cliFile);
      const before = done.size;
      await page.click('#save-picture');
      const deadline = Date.now() + DEADLINE;
      while (done.size === before && Date.now() < deadline) {
        await new Promise((r) => setTimeout(r, 50));
      }
      const saved = readdirSync(downloads).find((f) => f.includes(`_${a}_${b}_${c}.png`));
      report(
        Boolean(saved) && readFileSync(path.join(downloads, saved)).equals(want),
        `save picture ${a} ${b} ${c} at ${w}x${h}: the bytes of quadrivia-cli plot --size ${2 * w}x${h}`,
      );
      // The canvas shows the same pixels.
      const canvas = await page.$eval('#plot', (e) =>
        Array.from(e.getContext('2d').getImageData(0, 0, e.width, e.height).data),
      );
      const decoded = decodePng(want);
      report(
        Buffer.from(canvas).equals(Buffer.from(decoded.rgba)),
        'the saved picture is the canvas, pixel for pixel',
      );
      // Copied: the clipboard holds a PNG picture of the same pixels.
      await page.click('#copy-picture');
      await page.waitForFunction(() => document.getElementById('picture-status').textContent !== '', {
        timeout: DEADLINE,
      });
      const copied = await page.evaluate(async () => {
        const [item] = await navigator.clipboard.read();
        const blob = await item.getType('image/png');
        return Array.from(new Uint8Array(await blob.arrayBuffer()));
      });
      const fromClipboard = decodePng(Buffer.from(copied));
      report(
        fromClipboard.width === decoded.width &&
          fromClipboard.height === decoded.height &&
          Buffer.from(fromClipboard.rgba).equals(Buffer.from(decoded.rgba)),
        `copy picture: a ${decoded.width}x${decoded.height} PNG of the same pixels on the clipboard`,
      );
      // The context menu, from the keyboard, with the desktop's captions.
      await page.focus('#plot');
      await page.keyboard.down('Shift');
      await page.keyboard.press('F10');
      await page.keyboard.up('Shift');
      await page.waitForFunction(() => !document.getElementById('picture-menu').hidden, {
        timeout: DEADLINE,
      });
      const captions = await page.$$eval('#picture-menu [role="menuitem"]', (all) =>
        all.map((e) => e.textContent),
      );
      report(captions.join('|') === 'Copy picture|Save picture…', 'the context menu: ' + captions.join(', '));
      await page.keyboard.press('Escape');
      await page.close();
    }
  }
  // ---- the single-file copy: its books and About come from inside it --------------------------
  if (options.file) {
    const lang = random.pick(['it', 'en', 'fr', 'es', 'pt', 'de']);
    const page = await browser.newPage();
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(`file://${options.file}?lang=${lang}`);
    await page.waitForFunction(() => document.documentElement.dataset.windows === 'ready', {
      timeout: DEADLINE,
    });
    const book = books[`${await page.title()}.hlp`.normalize('NFC')] ?? '';
    const calculatorTopic = /^#topic 101 (.*?)\s*$/mu.exec(book)?.[1];
    await page.click('[data-help-for="calculator"]');
    await page
      .waitForFunction(() => document.getElementById('help-topic').dataset.topic === '101', {
        timeout: DEADLINE,
      })
      .catch(() => {});
    const shown = await page.$eval('#help-topic-title', (e) => e.textContent).catch(() => '');
    await page.keyboard.press('Escape');
    await page.click('#open-about');
    const lines = (await value(page, '#about-text')).split('\n').length;
    report(
      calculatorTopic !== undefined && shown === calculatorTopic && lines === 82,
      `the single-file copy in ${lang}, from file://: help topic 101 and the About text`,
      `${shown}; ${lines} lines`,
    );
    await page.close();
  }
  report(errors.length === 0, 'no script error on the page', errors.join('; '));
} catch (e) {
  report(false, 'the test ran to its end', e.stack);
} finally {
  await browser.close();
  await server.close();
  console.log(`screenshots in ${work}`);
  console.log(`windows: ${failures === 0 ? 'all checks passed' : failures + ' checks failed'}`);
}
process.exit(failures === 0 ? 0 : 1);
