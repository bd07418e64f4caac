// The page as a pupil uses it, in Debian's headless Chromium, held against quadrivia-cli: the five
// texts, the canvas pixels, the worked solution, a downloaded worksheet, the calculator line, the
// address and the Back button.
//
//   node tests/web/page-test.mjs --site DIR --cli PATH/quadrivia-cli
//   node tests/web/page-test.mjs --url http://server/quadrivia/ --cli PATH/quadrivia-cli
//   node tests/web/page-test.mjs DIR PATH/quadrivia-cli
//
// Prints every comparison; exit status 0 when all agree, 1 otherwise.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumentsOf, canvasPixels, launchChromium, serveFolder } from './browser.mjs';
import { decodePng } from './png.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'url', 'cli', 'seed']);
const everyValueMode = process.argv.includes('--every');
// Also as two bare arguments, SITE-DIR and CLI, as the web stage of the test command passes them.
const bare = process.argv
  .slice(2)
  .filter(
    (a, i, all) => !a.startsWith('--') && !(i > 0 && all[i - 1].startsWith('--') && all[i - 1] !== '--every'),
  );
if (!options.site && !options.url && bare.length === 2) {
  [options.site, options.cli] = bare;
}
if (!(options.site || options.url) || !options.cli) {
  console.error('usage: node tests/web/page-test.mjs (--site DIR | --url URL) --cli PATH/quadrivia-cli');
  process.exit(2);
}
const work = mkdtempSync(path.join(tmpdir(), 'quadrivia-page-test-'));
let failures = 0;

function report(ok, what, detail = '') {
  if (!ok) {
    failures++;
  }
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

function cli(args, input) {
  return execFileSync(options.cli, args, {
    input,
    env: { ...process.env, LC_ALL: 'C.UTF-8' },
    maxBuffer: 64 << 20,
  });
}

// The window draws the discriminant's line in the Symbol typeface, D as Δ and a hyphen as a minus
// sign; the page shows what it draws, the tool the core's text.
function asWindowShows(texts) {
  return { ...texts, discriminant: texts.discriminant.replace(/D/g, '\u0394').replace(/-/g, '\u2212') };
}

const KEYS = ['value_a', 'equation', 'discriminant', 'greater', 'less'];
const TEXT_IDS = {
  value_a: 'text-value-a',
  equation: 'text-equation',
  discriminant: 'text-discriminant',
  greater: 'text-greater',
  less: 'text-less',
};

async function pageTexts(page) {
  return page.evaluate((ids) => {
    const out = {};
    for (const key in ids) {
      out[key] = document.getElementById(ids[key]).textContent;
    }
    return out;
  }, TEXT_IDS);
}

// Waits poll on a timer, not on the page's animation frames: a page that is not in front (the
// exhaustive run keeps three side by side) draws no frames, and a wait that polls on them would
// look only once. What the page does after a change's frame it does on a timer too.
const POLL = 50;

async function pageState(page) {
  return page.evaluate(() => ({
    a: document.getElementById('coef-a').value,
    b: document.getElementById('coef-b').value,
    c: document.getElementById('coef-c').value,
    lang: document.documentElement.lang,
    search: location.search,
  }));
}

// The five texts on the page against `quadrivia-cli solve --json` for what the inputs show.
async function compareTexts(page, label) {
  const s = await pageState(page);
  const shown = await pageTexts(page);
  const expected = asWindowShows(
    JSON.parse(cli(['solve', s.a, s.b, s.c, '--lang', s.lang, '--json']).toString('utf8')),
  );
  const differing = KEYS.filter((k) => shown[k] !== expected[k]);
  report(
    differing.length === 0,
    `${label}: texts of ${s.a} ${s.b} ${s.c} (${s.lang})`,
    differing
      .map((k) => `${k} page ${JSON.stringify(shown[k])} cli ${JSON.stringify(expected[k])}`)
      .join('; '),
  );
  return shown;
}

// The canvas, read back at its own pixels, against the PNG of `quadrivia-cli plot` for the
// same client area (the plot is half the client area's width).
async function comparePlot(page, label) {
  const s = await pageState(page);
  const { width, height, pixels } = await canvasPixels(page, 'plot');
  const canvas = {
    width,
    height,
    ...(await page.evaluate(() => {
      const box = document.getElementById('plot-box').getBoundingClientRect();
      return { cssWidth: box.width, cssHeight: box.height, dpr: window.devicePixelRatio };
    })),
  };
  const file = path.join(work, 'plot.png');
  cli(['plot', s.a, s.b, s.c, '--size', `${canvas.width * 2}x${canvas.height}`, '-o', file]);
  const png = decodePng(readFileSync(file));
  // The core draws at the box's CSS pixels (the device's at pixel ratio 1, so the design's pixels
  // stay 1:1; on a denser screen each is enlarged to one CSS pixel). A box of a fractional CSS
  // size has no exact pixel size: one pixel either way is its edge.
  const boxPixels = [Math.round(canvas.cssWidth), Math.round(canvas.cssHeight)];
  report(
    Math.abs(boxPixels[0] - canvas.width) <= 1 && Math.abs(boxPixels[1] - canvas.height) <= 1,
    `${label}: canvas ${canvas.width}x${canvas.height} fills its box at CSS pixels`,
    `box ${canvas.cssWidth}x${canvas.cssHeight} CSS px at DPR ${canvas.dpr}`,
  );
  if (png.width !== canvas.width || png.height !== canvas.height) {
    report(
      false,
      `${label}: plot size`,
      `canvas ${canvas.width}x${canvas.height}, cli ${png.width}x${png.height}`,
    );
    return;
  }
  let differ = 0;
  for (let p = 0; p < png.width * png.height; p++) {
    const i = p * 4;
    if (
      pixels[i] !== png.rgba[i] ||
      pixels[i + 1] !== png.rgba[i + 1] ||
      pixels[i + 2] !== png.rgba[i + 2] ||
      pixels[i + 3] !== 255
    ) {
      differ++;
    }
  }
  report(
    differ === 0,
    `${label}: ${png.width}x${png.height} plot pixels of ${s.a} ${s.b} ${s.c} against quadrivia-cli plot`,
    differ ? `${differ} pixels differ` : '',
  );
}

// The worked solution on the page holds the words of `quadrivia-cli explain --format html`.
async function compareExplain(page, label) {
  const s = await pageState(page);
  // The worked solution follows a step by a frame: wait until it is the one of what is shown.
  await page
    .waitForFunction(
      (w) => document.getElementById('explain').dataset.shows === w,
      { timeout: 10000, polling: POLL },
      [s.a, s.b, s.c, s.lang].join(' '),
    )
    .catch(() => {}); // what it shows is compared below
  const html = cli(['explain', s.a, s.b, s.c, '--lang', s.lang, '--format', 'html']).toString('utf8');
  const result = await page.evaluate((html) => {
    // Without the file's style sheet, which the page's policy would refuse (and report) here.
    const doc = new DOMParser().parseFromString(html.replace(/<style>[^]*?<\/style>/g, ''), 'text/html');
    const section = doc.querySelector('section.explain');
    const squash = (t) => t.replace(/\s+/g, ' ').trim();
    return {
      expected: squash(section.textContent),
      shown: squash(
        document.getElementById('explain-heading').textContent +
          ' ' +
          document.getElementById('explain').textContent,
      ),
    };
  }, html);
  report(
    result.shown === result.expected,
    `${label}: worked solution of ${s.a} ${s.b} ${s.c} (${s.lang})`,
    result.shown === result.expected
      ? ''
      : `page "${result.shown.slice(0, 120)}…" cli "${result.expected.slice(0, 120)}…"`,
  );
}

// Resolves once the browser reports download `guid` complete, rejects when it is cancelled or
// after `ms`. Progress events may have come before this is called: the listener stays on until
// the end, and a download already complete is seen through its last event.
const finishedDownloads = new Set();
function waitForDownload(cdp, guid, ms) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => {
      cdp.off('Browser.downloadProgress', seen);
      reject(new Error('download not complete'));
    }, ms);
    function seen(e) {
      if (e.guid === guid && (e.state === 'completed' || e.state === 'canceled')) {
        clearTimeout(timer);
        cdp.off('Browser.downloadProgress', seen);
        if (e.state === 'completed') {
          resolve();
        } else {
          reject(new Error('download cancelled'));
        }
      }
    }
    if (finishedDownloads.has(guid)) {
      clearTimeout(timer);
      resolve();
      return;
    }
    cdp.on('Browser.downloadProgress', seen);
  });
}

// Waits until the canvas has followed its box to the box's CSS pixels after a change of the
// window's size (what comparePlot checks), 10 s at most; comparePlot reports it if not.
async function plotFollowsBox(page) {
  await page
    .waitForFunction(
      () => {
        const canvas = document.getElementById('plot');
        const box = document.getElementById('plot-box').getBoundingClientRect();
        return (
          Math.abs(Math.round(box.width) - canvas.width) <= 1 &&
          Math.abs(Math.round(box.height) - canvas.height) <= 1
        );
      },
      { timeout: 10000, polling: POLL },
    )
    .catch(() => {});
}

// The address is written once the frame that shows a change is drawn: a check of the address
// waits for it as for the fields.
async function waitForState(page, wanted, search) {
  await page.waitForFunction(
    (w, search) => {
      const v = (id) => document.getElementById(id).value;
      return (
        (!w.a || v('coef-a') === w.a) &&
        (!w.b || v('coef-b') === w.b) &&
        (!w.c || v('coef-c') === w.c) &&
        (!w.lang || document.documentElement.lang === w.lang) &&
        (!search || location.search === search)
      );
    },
    { timeout: 5000, polling: POLL },
    wanted,
    search,
  );
}

// Until a change's history entry is written (after the frame that shows it), Back would go from
// the entry before it: waits until the address holds what the page shows.
async function waitForEntry(page) {
  await page
    .waitForFunction(
      () => {
        const q = new URLSearchParams(location.search);
        return (
          ['a', 'b', 'c'].every(
            (k) => Number(q.get(k)) === Number(document.getElementById('coef-' + k).value),
          ) && q.get('lang') === document.documentElement.lang
        );
      },
      { timeout: 5000, polling: POLL },
    )
    .catch(() => {}); // what Back reaches is checked by the caller
}

async function expectState(page, label, wanted, search) {
  try {
    await waitForState(page, wanted, search);
  } catch {
    // reported below with what the page shows
  }
  const s = await pageState(page);
  const ok = Object.keys(wanted).every((k) => s[k] === wanted[k]) && (!search || s.search === search);
  report(
    ok,
    label,
    ok ? s.search : `page shows ${JSON.stringify(s)}, expected ${JSON.stringify(wanted)} ${search || ''}`,
  );
}

// ---- every way a coefficient comes in, on values drawn over the whole range -----------------------
// Addresses as a link may write them, texts as a pupil types them, the step buttons and keys, and
// Back, on coefficients drawn from a seeded generator over -6.00 .. 6.00 (positive ones as often
// as negative ones). Each value the page shows is held against a text made here, independently of
// the page's code, and its five texts against `quadrivia-cli solve`. With --every, every value of
// each coefficient, typed and in an address, instead of a sample.

const RANGE = 600; // hundredths each way
// A load of the page on a busy machine may take seconds: the deadline is far beyond that.
const WAIT = { timeout: 30000, polling: POLL };
let seed = Number(options.seed ?? process.env.QUADRIVIA_PAGE_SEED ?? 20270103) >>> 0 || 1;
const random = () => {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed / 0x100000000;
};
const pick = (list) => list[Math.floor(random() * list.length)];
const drawValue = () => Math.floor(random() * (2 * RANGE + 1)) - RANGE;
const clamp = (p) => Math.max(-RANGE, Math.min(RANGE, p));
// What the field shows and what the address holds for p hundredths, made with the number
// routines of JavaScript rather than the page's own.
const shownText = (p) => (p / 100).toFixed(2).replace(/^-0\.00$/, '0.00');
const shortText = (p) => String(Number((p / 100).toFixed(2)));
const queryOf = (s) => `?a=${shortText(s.a)}&b=${shortText(s.b)}&c=${shortText(s.c)}&lang=${s.lang}`;

// One of the ways a pupil may type p: a sign or none where it means the same ("+", "-", "−"),
// a point or a comma, the decimals in full or cut short, a whole part of 0 left off, blanks.
function typedWriting(p) {
  const m = Math.abs(p);
  const whole = String(Math.floor(m / 100));
  const cents = String(m % 100).padStart(2, '0');
  const point = pick(['.', ',']);
  const bodies = [whole + point + cents];
  if (cents.endsWith('0')) {
    bodies.push(whole + point + cents[0]);
  }
  if (cents === '00') {
    bodies.push(whole, whole + point);
  }
  if (whole === '0' && cents !== '00') {
    bodies.push(point + cents);
  }
  const signs = p < 0 ? ['-', '\u2212'] : p > 0 ? ['', '', '+'] : ['', '+', '-', '\u2212'];
  const space = () => pick(['', '', '', ' ']);
  return space() + pick(signs) + pick(bodies) + space();
}

// One of the ways a link may carry p: the short form, two decimals, a comma, a "+" written as
// %2B, the minus sign U+2212 written as UTF-8.
function addressWriting(p) {
  const forms = [shortText(p), shownText(p), shownText(p).replace('.', ',')];
  if (p > 0) {
    forms.push('%2B' + shortText(p));
  }
  if (p < 0) {
    forms.push('%E2%88%92' + shortText(-p));
  }
  return pick(forms);
}

const solved = new Map();
function cliTexts(s) {
  const args = [shownText(s.a), shownText(s.b), shownText(s.c), s.lang];
  const key = args.join(' ');
  if (!solved.has(key)) {
    solved.set(
      key,
      JSON.parse(cli(['solve', ...args.slice(0, 3), '--lang', s.lang, '--json']).toString('utf8')),
    );
  }
  return solved.get(key);
}

// Script errors of every page the test opens.
const errors = [];
async function newPage(browser) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => errors.push(String(e)));
  page.on('console', (m) => {
    if (m.type() === 'error') {
      errors.push(m.text());
    }
  });
  return page;
}

// The worked solution a page has put together change after change (each over the one before),
// node for node against the one a page opened at the same address makes at once.
async function explainAsNew(browser, site, page, label) {
  const shownNow = (p) =>
    p
      .waitForFunction(
        () => {
          const v = (id) => document.getElementById(id).value;
          const state = [v('coef-a'), v('coef-b'), v('coef-c'), document.documentElement.lang].join(' ');
          return document.getElementById('explain').dataset.shows === state;
        },
        { timeout: 10000, polling: POLL },
      )
      .catch(() => {}) // what it shows is compared below
      .then(() =>
        p.evaluate(() => ({
          search: location.search,
          html:
            document.getElementById('explain-heading').outerHTML +
            document.getElementById('explain').outerHTML,
        })),
      );
  const patched = await shownNow(page);
  const fresh = await newPage(browser);
  await fresh.goto(`${site.url}index.html${patched.search}`);
  await fresh.waitForSelector('html[data-ready="true"]', WAIT);
  const made = await shownNow(fresh);
  await fresh.close();
  report(
    patched.html === made.html,
    `${label}: the worked solution of ${patched.search} as a new page makes it`,
    patched.html === made.html ? '' : `${patched.html.length} and ${made.html.length} characters`,
  );
}

// Tallies per way in: how many states were compared, and the first few that differ.
const tallies = new Map();
function tally(way, difference) {
  if (!tallies.has(way)) {
    tallies.set(way, { compared: 0, differ: [] });
  }
  const t = tallies.get(way);
  t.compared++;
  if (difference) {
    t.differ.push(difference);
  }
}

// Waits until the page shows state s (the three fields, the address), then holds its five texts
// against the tool's. What differs is tallied under `way`.
async function expectShown(page, way, s, what) {
  const wanted = { a: shownText(s.a), b: shownText(s.b), c: shownText(s.c), search: queryOf(s) };
  try {
    await page.waitForFunction(
      (w) => {
        const v = (id) => document.getElementById(id).value;
        return (
          document.documentElement.dataset.ready === 'true' &&
          v('coef-a') === w.a &&
          v('coef-b') === w.b &&
          v('coef-c') === w.c &&
          location.search === w.search
        );
      },
      WAIT,
      wanted,
    );
  } catch {
    const got = await pageState(page);
    const ready = await page.evaluate(() => document.documentElement.dataset.ready === 'true');
    tally(
      way,
      `${what}: the page ${ready ? 'shows' : 'has not drawn yet, and shows'} ` +
        `${got.a} ${got.b} ${got.c} ${got.search}, ` +
        `expected ${wanted.a} ${wanted.b} ${wanted.c} ${wanted.search}`,
    );
    return;
  }
  const shown = await pageTexts(page);
  const expected = asWindowShows(cliTexts(s));
  const differing = KEYS.filter((k) => shown[k] !== expected[k]);
  const told = (k) => `${k} page ${JSON.stringify(shown[k])} cli ${JSON.stringify(expected[k])}`;
  tally(way, differing.length === 0 ? null : `${what}: ${differing.map(told).join('; ')}`);
}

async function openAddress(page, site, s) {
  const query = `?a=${addressWriting(s.a)}&b=${addressWriting(s.b)}&c=${addressWriting(s.c)}&lang=${s.lang}`;
  await page.goto(`${site.url}index.html${query}`);
  await expectShown(page, 'opened from an address', s, `address ${query}`);
}

async function typeValue(page, k, p) {
  const text = typedWriting(p);
  await page.focus(`#coef-${k}`);
  await page.$eval(`#coef-${k}`, (e) => e.select());
  await page.keyboard.type(text);
  await page.keyboard.press('Enter');
  return text;
}

// Runs `work` on each item with `pages` pages side by side. Each page is replaced by a fresh one
// after 100 items: a tab that has loaded the page thousands of times runs out of the browser's
// resources for it (net::ERR_INSUFFICIENT_RESOURCES), which says nothing about the page.
async function onPages(browser, pages, items, work) {
  let next = 0;
  await Promise.all(
    Array.from({ length: pages }, async () => {
      while (next < items.length) {
        const page = await newPage(browser);
        await page.setViewport({ width: 1280, height: 900 });
        for (let done = 0; done < 100 && next < items.length; done++) {
          await work(page, items[next++]);
        }
        await page.close();
      }
    }),
  );
}

function reportTallies() {
  for (const [way, t] of tallies) {
    report(
      t.differ.length === 0,
      `${way}: ${t.compared} states compared with quadrivia-cli solve, ${t.differ.length} differ`,
      t.differ.slice(0, 5).join(' | '),
    );
  }
  tallies.clear();
}

// Every value of each coefficient, the other two drawn at random: opened from an address, and
// typed into the field (the other two as the previous value left them).
async function everyValue(browser, site) {
  const items = [];
  for (const k of ['a', 'b', 'c']) {
    for (let p = -RANGE; p <= RANGE; p++) {
      items.push({ k, p });
    }
  }
  await onPages(browser, 3, items, async (page, { k, p }) => {
    const s = { a: drawValue(), b: drawValue(), c: drawValue(), lang: pick(['it', 'en', 'fr']), [k]: p };
    await openAddress(page, site, s);
  });
  await Promise.all(
    ['a', 'b', 'c'].map(async (k) => {
      const page = await newPage(browser);
      await page.setViewport({ width: 1280, height: 900 });
      const s = { a: drawValue(), b: drawValue(), c: drawValue(), lang: pick(['it', 'en', 'fr']) };
      await openAddress(page, site, s);
      for (let p = -RANGE; p <= RANGE; p++) {
        const text = await typeValue(page, k, p);
        s[k] = p;
        await expectShown(page, 'typed', s, `${k} typed as ${JSON.stringify(text)}`);
      }
      await page.close();
    }),
  );
  reportTallies();
}

// A sample of each way in, and Back through every change made.
async function sampleValues(browser, site) {
  const page = await newPage(browser);
  await page.setViewport({ width: 1280, height: 900 });
  const drawState = () => ({
    a: drawValue(),
    b: drawValue(),
    c: drawValue(),
    lang: pick(['it', 'en', 'fr']),
  });
  let s = null;
  for (let i = 0; i < 12; i++) {
    s = drawState();
    await openAddress(page, site, s);
  }
  // Each change that moves a value is one history entry, but a run of steps of one coefficient
  // is one entry all told; Back walks the entries in reverse.
  const visited = [{ ...s }];
  let run = null; // the coefficient whose steps the last entry holds
  const moved = (stepped = null) => {
    const last = visited[visited.length - 1];
    if (['a', 'b', 'c'].some((k) => last[k] !== s[k])) {
      if (stepped !== null && stepped === run) {
        visited[visited.length - 1] = { ...s };
      } else {
        visited.push({ ...s });
      }
      run = stepped;
    }
  };
  for (let i = 0; i < 10; i++) {
    const next = drawState();
    for (const k of ['a', 'b', 'c'].sort(() => random() - 0.5)) {
      const text = await typeValue(page, k, next[k]);
      s = { ...s, [k]: next[k] };
      await expectShown(page, 'typed', s, `${k} typed as ${JSON.stringify(text)}`);
      moved();
    }
  }
  const steps = [
    ['the + button', 1, (k) => page.click(`.coefficient[data-name="${k}"] button[data-step="1"]`)],
    ['the − button', -1, (k) => page.click(`.coefficient[data-name="${k}"] button[data-step="-1"]`)],
    ['ArrowUp', 1, () => page.keyboard.press('ArrowUp')],
    ['ArrowDown', -1, () => page.keyboard.press('ArrowDown')],
    ['PageUp', 10, () => page.keyboard.press('PageUp')],
    ['PageDown', -10, () => page.keyboard.press('PageDown')],
  ];
  for (let i = 0; i < 30; i++) {
    const k = pick(['a', 'b', 'c']);
    if (random() < 0.25) {
      // Near an end of the range, where a step stops.
      const end = pick([-RANGE, RANGE]);
      const edge = end - Math.sign(end) * Math.floor(random() * 12);
      await typeValue(page, k, edge);
      s = { ...s, [k]: edge };
      await expectShown(page, 'typed', s, `${k} typed near an end`);
      moved();
    }
    const [name, delta, act] = pick(steps);
    await page.focus(`#coef-${k}`);
    await act(k);
    s = { ...s, [k]: clamp(s[k] + delta) };
    await expectShown(page, 'stepped', s, `${name} on ${k}`);
    moved(k);
  }
  await explainAsNew(browser, site, page, 'after typing and stepping');
  // The browser keeps the last 50 entries of a tab's history; Back walks the last 40 changes.
  for (let i = visited.length - 2; i >= Math.max(0, visited.length - 41); i--) {
    await page.evaluate(() => history.back());
    await expectShown(page, 'Back', visited[i], `Back to entry ${i}`);
  }
  await explainAsNew(browser, site, page, 'after Back');
  await page.close();
  reportTallies();
}

async function main() {
  const site = options.url
    ? { url: options.url.replace(/\/?$/, '/'), close: async () => {} }
    : await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    if (everyValueMode) {
      await everyValue(browser, site);
    } else {
      await wholePage(browser, site);
      await sampleValues(browser, site);
    }
    report(errors.length === 0, 'no script errors in the page', errors.join(' | '));
  } finally {
    await browser.close();
    await site.close();
    rmSync(work, { recursive: true, force: true });
  }
}

// The page as a pupil goes through it, from a teacher's link to the worksheet.
async function wholePage(browser, site) {
  {
    const page = await newPage(browser);
    await page.setViewport({ width: 1280, height: 900, deviceScaleFactor: 2 });

    // Loaded from a teacher's link.
    await page.goto(`${site.url}index.html?a=1&b=-2&c=-3&lang=it`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    await expectState(
      page,
      'the address sets a, b, c and the language',
      { a: '1.00', b: '-2.00', c: '-3.00', lang: 'it' },
      '?a=1&b=-2&c=-3&lang=it',
    );
    await compareTexts(page, 'from the address');
    await comparePlot(page, 'from the address');
    await compareExplain(page, 'from the address');

    // The + button of b, with the mouse: one step of 0.01.
    await page.click('.coefficient[data-name="b"] button[data-step="1"]');
    await expectState(page, 'the + button steps b by 0.01', { b: '-1.99' }, '?a=1&b=-1.99&c=-3&lang=it');
    await compareTexts(page, 'after the + button');
    await comparePlot(page, 'after the + button');

    // The keyboard: ArrowUp in c, then a typed value of a with a comma.
    await page.focus('#coef-c');
    await page.keyboard.press('ArrowUp');
    await expectState(page, 'ArrowUp steps c by 0.01', { c: '-2.99' }, '?a=1&b=-1.99&c=-2.99&lang=it');
    await compareTexts(page, 'after ArrowUp');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await expectState(page, 'ArrowDown twice steps c back past its start', { c: '-3.01' });
    await compareTexts(page, 'after ArrowDown');
    await page.click('#coef-a', { clickCount: 3 });
    await page.keyboard.type('0,5');
    await page.keyboard.press('Enter');
    await expectState(page, 'a typed with a comma', { a: '0.50' }, '?a=0.5&b=-1.99&c=-3.01&lang=it');
    await compareTexts(page, 'after typing a');
    await comparePlot(page, 'after typing a');
    await compareExplain(page, 'after typing a');
    await page.click('#coef-b', { clickCount: 3 });
    await page.keyboard.type('7x');
    await page.keyboard.press('Enter');
    const refused = await page.evaluate(
      () =>
        document.getElementById('coef-b').getAttribute('aria-invalid') === 'true' &&
        new URLSearchParams(location.search).get('b') === '-1.99',
    );
    report(refused, 'a value that is no coefficient is refused and leaves b as it was');
    await page.keyboard.press('Escape');
    await page.click('#coef-a', { clickCount: 3 });
    await page.keyboard.type('-5.97');
    await page.keyboard.press('Enter');
    for (let i = 0; i < 5; i++) {
      await page.click('.coefficient[data-name="a"] button[data-step="-1"]');
    }
    await expectState(
      page,
      'a stops at the end of the range',
      { a: '-6.00' },
      '?a=-6&b=-1.99&c=-3.01&lang=it',
    );
    await compareTexts(page, 'at a = -6');
    await comparePlot(page, 'at a = -6');

    // Back steps through what was done, one change at a time, where a run of steps of one
    // coefficient is one change; the steps past the end made none.
    const back = async (label, wanted, search) => {
      await waitForEntry(page);
      await page.evaluate(() => history.back());
      await expectState(page, label, wanted, search);
    };
    await back('Back undoes the run of steps of a, to the typed -5.97', { a: '-5.97' });
    await back(
      'Back to the a typed with a comma',
      { a: '0.50', b: '-1.99', c: '-3.01' },
      '?a=0.5&b=-1.99&c=-3.01&lang=it',
    );
    await back('Back undoes the typed a', { a: '1.00', c: '-3.01' }, '?a=1&b=-1.99&c=-3.01&lang=it');
    await back('Back undoes the run of arrow keys on c', { c: '-3.00', b: '-1.99' });
    await back('Back undoes the + button', { a: '1.00', b: '-2.00', c: '-3.00' }, '?a=1&b=-2&c=-3&lang=it');
    await compareTexts(page, 'after Back');
    await comparePlot(page, 'after Back');

    // The language menu: the built-in three against the CLI, Spanish from its file.
    const before = await pageTexts(page);
    for (const lang of ['en', 'fr']) {
      await page.select('#language', lang);
      await expectState(page, `the menu switches to ${lang}`, { lang }, `?a=1&b=-2&c=-3&lang=${lang}`);
      await compareTexts(page, `in ${lang}`);
      await compareExplain(page, `in ${lang}`);
    }
    await page.select('#language', 'es');
    await expectState(
      page,
      'the menu switches to es (from its language file)',
      { lang: 'es' },
      '?a=1&b=-2&c=-3&lang=es',
    );
    const spanish = await pageTexts(page);
    report(
      spanish.greater !== before.greater &&
        / para /.test(spanish.greater) &&
        spanish.equation === before.equation,
      'the Spanish texts use the words of the language file',
      JSON.stringify(spanish.greater),
    );
    await compareExplain(page, 'in es');
    const words = await page.evaluate(() => [
      document.getElementById('calculator-heading').textContent,
      document.querySelector('[data-word="degrees"]').textContent,
      document.title,
    ]);
    report(
      words.join('|') === 'Calculadora|Grados|Cuadrivía',
      "the page's own words follow the language",
      words.join(', '),
    );
    await page.click('.coefficient[data-name="c"] button[data-step="1"]');
    await expectState(page, 'a step in Spanish keeps the language', { c: '-2.99', lang: 'es' });
    await back('Back leaves the step in Spanish', { c: '-3.00', lang: 'es' });
    await back('Back returns to French', { lang: 'fr' }, '?a=1&b=-2&c=-3&lang=fr');
    await compareTexts(page, 'back in fr');

    // Holding + steps like the window's spin button: 0.01 for ten steps, then 0.05; one history
    // entry for the whole hold and the steps of c that follow it. Held until it has gone past the
    // tenth step by two more (-2.80), however slowly a busy machine runs the page's timer.
    const plus = await page.$('.coefficient[data-name="c"] button[data-step="1"]');
    const box = await plus.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page
      .waitForFunction(() => Number(document.getElementById('coef-c').value) >= -2.8, {
        timeout: 20000,
        polling: POLL,
      })
      .catch(() => {}); // what it reached is reported below
    await page.mouse.up();
    const held = await pageState(page);
    const steps = Math.round(Number(held.c) * 100) + 300;
    report(steps >= 20, 'holding + keeps stepping while held', `c went from -3.00 to ${held.c}`);
    report(
      steps >= 1 && (steps <= 10 || (steps - 10) % 5 === 0),
      'holding + moves 0.01 ten times, then 0.05',
      `c went from -3.00 to ${held.c}`,
    );
    await compareTexts(page, 'after holding +');
    await page.focus('.coefficient[data-name="c"] button[data-step="-1"]');
    await page.keyboard.press('Space');
    await expectState(page, 'Space on the focused − button steps c', {
      c: (Number(held.c) - 0.01).toFixed(2),
    });
    // The hold and the step after it are one run of steps of c, so one history entry.
    const afterSpace = (Number(held.c) - 0.01).toFixed(2);
    await back(
      'one Back undoes the whole hold and the step after it',
      { c: '-3.00', lang: 'fr' },
      '?a=1&b=-2&c=-3&lang=fr',
    );
    await page.evaluate(() => history.forward());
    await expectState(page, 'Forward brings the run of steps back', { c: afterSpace });

    // Once loaded, the page needs the server no more: every language and the worksheet work offline.
    await page.waitForSelector('html[data-offline="ready"]', { timeout: 10000 });
    await page.setOfflineMode(true);
    await page.select('#language', 'de');
    await expectState(page, 'offline, the menu still switches to de', { lang: 'de' });
    const german = await pageTexts(page);
    report(
      / für /.test(german.greater),
      'offline, the German texts come from the language file',
      JSON.stringify(german.greater),
    );
    await page.select('#language', 'fr');
    await expectState(page, 'offline, back to fr', { lang: 'fr' });
    await page.setOfflineMode(false);

    // Phone and projector sizes: the canvas follows its box, at CSS pixels.
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await plotFollowsBox(page);
    await comparePlot(page, 'phone 390x844 @3');
    const sets = await page.evaluate(() => {
      const parts = [...document.querySelectorAll('#text-greater .keep, #text-less .keep')];
      return {
        parts: parts.length,
        broken: parts
          .filter((e) => e.getClientRects().length !== 1 || e.getBoundingClientRect().right > innerWidth)
          .map((e) => e.textContent),
      };
    });
    report(
      sets.parts >= 6 && sets.broken.length === 0,
      'phone 390x844: no solution set broken or cut at the edge',
      JSON.stringify(sets),
    );
    await page.setViewport({ width: 1920, height: 1080, deviceScaleFactor: 1 });
    await plotFollowsBox(page);
    await comparePlot(page, 'screen 1920x1080');

    // The calculator line, in degrees and then in radians, against `quadrivia-cli eval`.
    const expressions = [
      '2sin30+sqrt(16)',
      '1/3',
      '2^0.5',
      'ln(10)',
      'log(2)',
      'cos(60)',
      'tan(45)',
      'arctan(1)',
      'e',
      '2pi',
      '-7/2',
      '1e10*3',
      '123456789*1000',
      '1/0',
      'sqrt(-1)',
      '((2)',
      '2**3',
      'abs(-2.5)',
    ];
    for (const unit of ['degrees', 'radians']) {
      await page.click(`input[name="angle"][value="${unit}"]`);
      let expected;
      try {
        expected = cli(['eval', `--${unit}`, '--', ...expressions]).toString('utf8');
      } catch (e) {
        if (e.status !== 1) {
          throw e;
        } // 1: some expression gave an error line, as some here must
        expected = e.stdout.toString('utf8');
      }
      const lines = expected.split('\n');
      let differ = 0;
      for (let i = 0; i < expressions.length; i++) {
        await page.click('#expression', { clickCount: 3 });
        await page.keyboard.press('Backspace');
        await page.keyboard.type(expressions[i]);
        await page.keyboard.press('Enter');
        const shown = await page.$eval('#result', (e) => e.textContent);
        if (shown !== lines[i]) {
          differ++;
          console.log(
            `     ${unit} ${expressions[i]}: page ${JSON.stringify(shown)} cli ${JSON.stringify(lines[i])}`,
          );
        }
      }
      report(
        differ === 0,
        `calculator in ${unit}: ${expressions.length} expressions against quadrivia-cli eval`,
        differ ? `${differ} differ` : '',
      );
    }

    // A worksheet downloaded from the page is the file quadrivia-cli writes.
    const downloads = path.join(work, 'downloads');
    const cdp = await browser.target().createCDPSession();
    await cdp.send('Browser.setDownloadBehavior', {
      behavior: 'allow',
      downloadPath: downloads,
      eventsEnabled: true,
    });
    cdp.on('Browser.downloadProgress', (e) => {
      if (e.state === 'completed') {
        finishedDownloads.add(e.guid);
      }
    });
    for (const sheet of [
      { count: '6', level: 'hard', seed: '12345', lang: 'es' },
      { count: '3', level: 'easy', seed: '18446744073709551615', lang: 'it' },
    ]) {
      await page.click('#sheet-count', { clickCount: 3 });
      await page.keyboard.type(sheet.count);
      await page.select('#sheet-level', sheet.level);
      await page.click('#sheet-seed', { clickCount: 3 });
      await page.keyboard.type(sheet.seed);
      await page.select('#sheet-language', sheet.lang);
      // On a loaded machine a triple click may not have selected the old value before the keys
      // came: the sheet is asked for only once the form holds what was typed.
      const formHolds = () =>
        page.evaluate(
          (wanted) =>
            document.getElementById('sheet-count').value === wanted.count &&
            document.getElementById('sheet-seed').value === wanted.seed &&
            document.getElementById('sheet-level').value === wanted.level &&
            document.getElementById('sheet-language').value === wanted.lang,
          sheet,
        );
      if (!(await formHolds())) {
        for (const [id, value] of [
          ['sheet-count', sheet.count],
          ['sheet-seed', sheet.seed],
        ]) {
          await page.click('#' + id, { clickCount: 3 });
          await page.keyboard.press('End');
          for (let i = 0; i < 24; i++) {
            await page.keyboard.press('Backspace');
          }
          await page.keyboard.type(value);
        }
      }
      report(await formHolds(), `worksheet form holds ${JSON.stringify(sheet)}`);
      rmSync(downloads, { recursive: true, force: true });
      const begun = new Promise((resolve) => cdp.once('Browser.downloadWillBegin', (e) => resolve(e.guid)));
      await page.click('#download');
      // The download is done when the browser says so (a file of the final name may still be
      // growing on a busy machine); 30 s at most.
      let file = null;
      try {
        const guid = await Promise.race([
          begun,
          new Promise((resolve, reject) => setTimeout(() => reject(new Error('no download')), 30000)),
        ]);
        await waitForDownload(cdp, guid, 30000);
        const done = readdirSync(downloads).find((n) => n.endsWith('.html'));
        file = done ? path.join(downloads, done) : null;
      } catch {
        file = null;
      }
      if (!file) {
        report(false, `worksheet ${JSON.stringify(sheet)} downloaded`);
        continue;
      }
      const got = readFileSync(file);
      const want = path.join(work, 'sheet.html');
      // The QR codes open the page the sheet was made on, by default.
      const address = await page.$eval('#sheet-address', (el) => el.value);
      report(
        address === new URL('index.html', site.url).href,
        `the sheet's QR codes open this page by default (${address})`,
      );
      cli([
        'worksheet',
        '--page-address',
        address,
        '--count',
        sheet.count,
        '--level',
        sheet.level,
        '--seed',
        sheet.seed,
        '--lang',
        sheet.lang,
        '-o',
        want,
      ]);
      const expected = readFileSync(want);
      report(
        got.equals(expected),
        `worksheet ${sheet.count} ${sheet.level} seed ${sheet.seed} ${sheet.lang}: ` +
          `${got.length} bytes downloaded as ${path.basename(file)}`,
        got.equals(expected) ? 'same bytes as quadrivia-cli worksheet' : `cli wrote ${expected.length} bytes`,
      );
    }
    await cdp.detach();

    // Every control has a name a screen reader can say, and Tab reaches each of them.
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const unnamed = [];
    const controls = new Set(['button', 'textbox', 'spinbutton', 'combobox', 'radio', 'checkbox', 'link']);
    (function walk(node) {
      if (controls.has(node.role) && !String(node.name || '').trim()) {
        unnamed.push(node.role);
      }
      for (const child of node.children || []) {
        walk(child);
      }
    })(tree);
    report(unnamed.length === 0, 'every control has an accessible name', unnamed.join(', '));
    const wanted = await page.evaluate(
      () =>
        [...document.querySelectorAll('a[href], button, input, select, [tabindex="0"]')].filter(
          (e) => !e.disabled && e.getClientRects().length && !(e.type === 'radio' && !e.checked),
        ).length,
    );
    await page.evaluate(() => {
      document.activeElement.blur();
      window.getSelection().removeAllRanges();
    });
    const reached = new Set();
    for (let i = 0; i < wanted + 5; i++) {
      await page.keyboard.press('Tab');
      reached.add(
        await page.evaluate(() => {
          const e = document.activeElement;
          return e === document.body
            ? ''
            : e.id || e.name + ':' + (e.getAttribute('aria-label') || e.textContent);
        }),
      );
    }
    reached.delete('');
    report(reached.size === wanted, `Tab reaches every control (${reached.size} of ${wanted})`);
  }
}

main().then(
  () => {
    console.log(failures ? `${failures} comparison(s) failed` : 'all comparisons agree');
    process.exit(failures ? 1 : 0);
  },
  (e) => {
    console.error(e);
    process.exit(1);
  },
);
