// The page for a pupil who cannot see the plot, in Debian's headless Chromium: what Chromium's
// accessibility tree exposes for the plot (its description, held against `quadrivia-cli
// describe`), what is said while the keyboard walks the curve and after a step, the marker drawn
// over the plot and gone without the focus, the curve heard, and axe-core's WCAG 2.2 AA and
// best-practice rules in the six languages on a phone and on a 1920 x 1080 screen.
//
//   node tests/web/access-test.mjs --site DIR --cli PATH/quadrivia-cli [--shots FOLDER]
//
// With --shots, pictures of the marker on a phone and a 1920 x 1080 screen go to FOLDER.
// Prints every check; exit status 0 when all pass, 1 otherwise.
import { execFileSync } from 'node:child_process';
import { mkdirSync, readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'url', 'cli', 'shots', 'seed']);
if (!(options.site || options.url) || !options.cli) {
  console.error('usage: node tests/web/access-test.mjs (--site DIR | --url URL) --cli PATH [--shots DIR]');
  process.exit(2);
}
const require = createRequire(import.meta.url);
const AXE = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const AXE_TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const LANGS = ['it', 'en', 'fr', 'es', 'pt', 'de'];
const SCREENS = [
  {
    name: 'phone',
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  },
  { name: '1920x1080', viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } },
];
const WAIT = { timeout: 15000 };
const MINUS = '\u2212';

let failures = 0;
function report(ok, what, detail = '') {
  if (!ok) {
    failures++;
  }
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}
const cli = (args) =>
  execFileSync(options.cli, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' } }).toString('utf8');

// Triples from a seed, across the whole range; each of the plot's cases comes up.
let seed = Number(options.seed ?? 0x33a11) >>> 0 || 1;
const random = () => {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed / 0x100000000;
};
const between = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));
const hundredths = () => (between(-600, 600) / 100).toFixed(2);
const addressOf = (s) => `index.html?a=${s.a}&b=${s.b}&c=${s.c}&lang=${s.lang}`;

// A number as the words read it: four decimals, the zeros that end them dropped, a true minus.
const spoken = (v) => String(Number(v.toFixed(4))).replace('-', MINUS);
const readNumber = (t) => Number(t.replace(MINUS, '-'));

async function open(page, site, s) {
  await page.goto(site.url + addressOf(s));
  await page.waitForFunction(
    (lang) => document.documentElement.dataset.ready === 'true' && document.documentElement.lang === lang,
    WAIT,
    s.lang,
  );
}

// The plot's node in Chromium's own accessibility tree (the full tree over CDP, not the DOM).
async function plotNode(page) {
  const session = await page.createCDPSession();
  try {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const value = (n, k) => (n[k] && n[k].value) || '';
    const node = nodes.find((n) => !n.ignored && value(n, 'role') === 'application');
    return node && { name: value(node, 'name'), description: value(node, 'description') };
  } finally {
    await session.detach();
  }
}

const said = (page) => page.$eval('#announce', (e) => e.textContent.replace(/\u00a0$/, ''));

// Waits for the live region to say something other than `before`, and gives it.
async function nextSaid(page, before) {
  await page
    .waitForFunction(
      (b) =>
        document.getElementById('announce').textContent.replace(/\u00a0$/, '') !== b ||
        document.getElementById('announce').textContent.endsWith('\u00a0') !== b.endsWith('\u00a0'),
      WAIT,
      before,
    )
    .catch(() => {});
  return said(page);
}

async function checkDescription(page, site) {
  for (const lang of ['it', 'en', 'fr', 'es']) {
    for (let i = 0; i < 3; i++) {
      const s = { a: i === 0 ? '0.00' : hundredths(), b: hundredths(), c: hundredths(), lang };
      await open(page, site, s);
      const expected = cli(['describe', s.a, s.b, s.c, '--lang', lang]).trimEnd();
      const keys = await page.$eval('#plot-keys', (e) => e.textContent);
      const node = await plotNode(page);
      report(
        node && node.description === expected + ' ' + keys && node.name.length > 0,
        `accessibility tree: the plot's description of ${s.a} ${s.b} ${s.c} (${lang})`,
        node ? JSON.stringify(node.description.slice(0, 140)) : 'no plot node',
      );
    }
  }
  // Kept up to date: a step of a coefficient is a new description at once.
  const s = { a: '1.50', b: hundredths(), c: hundredths(), lang: 'en' };
  await open(page, site, s);
  await page.focus('#coef-a');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  const after = cli(['describe', '1.48', s.b, s.c, '--lang', 'en']).trimEnd();
  await page
    .waitForFunction((d) => document.getElementById('plot-description').textContent === d, WAIT, after)
    .catch(() => {});
  const node = await plotNode(page);
  report(
    node && node.description.startsWith(after),
    'the description follows a step of a',
    node && node.description,
  );
}

// The walk along the curve, in English: each key's words against y computed here.
async function checkExploring(page, site) {
  const s = {
    a: (between(50, 300) / 100).toFixed(2),
    b: hundredths(),
    c: (between(-600, -50) / 100).toFixed(2),
  };
  s.lang = 'en';
  await open(page, site, s);
  const [a, b, c] = [s.a, s.b, s.c].map((t) => Math.fround(Number(t)));
  const y = (x) => a * x * x + b * x + c;
  const plotBefore = await page.$eval('#plot', (e) => e.toDataURL());
  const check = async (what, before, xExpected) => {
    const words = await nextSaid(page, before);
    const m =
      /^x = (\S+), y = (\S+), (above the axis, positive|below the axis, negative|on the axis, zero)$/.exec(
        words,
      );
    let ok = Boolean(m);
    if (m) {
      const x = readNumber(m[1]);
      const yy = readNumber(m[2]);
      const side =
        yy === 0 ? 'on the axis, zero' : yy > 0 ? 'above the axis, positive' : 'below the axis, negative';
      // The x said is rounded to four decimals: y there may differ by the slope times half of one.
      const slope = Math.abs(2 * a * x + b);
      ok =
        (xExpected === undefined || m[1] === spoken(xExpected)) &&
        Math.abs(yy - y(Math.fround(x))) <= 5e-5 * (1 + slope) + 1e-6 * Math.abs(yy) &&
        m[3] === side;
    }
    report(ok, `walking ${s.a} ${s.b} ${s.c}: ${what}`, words);
    return words;
  };
  await page.focus('#plot');
  let last = await check('the focus says the marker at x = 0', '', 0);
  const marker = await page.$eval('#plot-marker', (e) => [e.dataset.column, e.dataset.row]);
  report(marker[0] !== undefined, 'the marker is drawn while the plot has the focus', marker.join(','));
  await page.keyboard.press('ArrowRight');
  last = await check('Right: a tenth on', last, 0.1);
  await page.keyboard.down('Control');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.up('Control');
  last = await check('Ctrl+Right: to the next whole unit', last, 1);
  await page.keyboard.press('PageDown');
  last = await check('Page Down: a unit back', last, 0);
  await page.keyboard.press('End');
  last = await check('End: the right end', last);
  await page.keyboard.press('Home');
  last = await check('Home: the left end', last);
  const words = await page.evaluate(() => document.getElementById('plot-description').textContent);
  // c < 0 < a: two roots, either side of 0.
  await page.keyboard.press('r');
  last = await check('R: the first root, on the axis', last);
  report(/on the axis, zero$/.test(last), 'R lands on the axis', last);
  await page.keyboard.press('v');
  last = await check('V: the vertex', last, -b / (2 * a));
  await page.keyboard.press('v');
  last = await check('V again: the same words said again', last + '\u00a0', -b / (2 * a));
  const vertex = /\((\S+), (\S+)\)/.exec(words);
  report(
    vertex && last.includes(`x = ${vertex[1]}, y = ${vertex[2]}`),
    'the vertex said as the description has it',
    words,
  );

  await page.focus('#coef-a');
  const overlay = await page.$eval('#plot-marker', (e) => {
    const data = e.getContext('2d').getImageData(0, 0, e.width, e.height).data;
    return data.some((v, i) => i % 4 === 3 && v !== 0);
  });
  report(!overlay, 'without the focus the overlay is empty');
  const plotAfter = await page.$eval('#plot', (e) => e.toDataURL());
  report(plotAfter === plotBefore, "the plot's own pixels are unchanged by the walk");
}

// After a step: once, briefly, the new value and the solution sets; a held key says it when let go.
async function checkSteps(page, site) {
  for (const lang of ['it', 'de']) {
    const s = { a: hundredths(), b: (between(-590, 590) / 100).toFixed(2), c: hundredths(), lang };
    await open(page, site, s);
    const note = await page.evaluate(async (l) => (await import('./words.js')).WORDS[l].explainChanged, lang);
    // The value, then where the curve lies: the description's part after where it meets the
    // y-axis (the whole of it for a horizontal line).
    const expectedAfter = (b) => {
      const told = cli(['describe', s.a, b, s.c, '--lang', lang]).trimEnd();
      const intercept = told.indexOf('y = ' + spoken(Number(s.c)));
      const semicolon = intercept < 0 ? -1 : told.indexOf(';', intercept);
      const signs = semicolon < 0 ? told : told.slice(semicolon + 1).trim();
      return `b = ${b.replace('-', MINUS)}: ${signs} ${note}`;
    };
    const before = await said(page);
    await page.focus('.coefficient[data-name="b"] [data-step="1"]');
    await page.keyboard.press('Enter');
    const b1 = (Number(s.b) + 0.01).toFixed(2);
    const one = await nextSaid(page, before);
    report(one === expectedAfter(b1), `one step of b told once, briefly (${lang})`, one);

    // A held key: nothing while it repeats, then the value it stopped at.
    await page.focus('#coef-b');
    await page.keyboard.down('ArrowDown');
    for (let i = 0; i < 4; i++) {
      await page.keyboard.down('ArrowDown'); // repeats, as a held key sends them
    }
    await page.waitForFunction(
      (v) => document.getElementById('coef-b').value === v,
      WAIT,
      (Number(b1) - 0.05).toFixed(2),
    );
    const during = await said(page);
    await page.keyboard.up('ArrowDown');
    const b2 = (Number(b1) - 0.05).toFixed(2);
    const released = await nextSaid(page, during);
    report(
      during === one && released === expectedAfter(b2),
      `a held key told when let go (${lang})`,
      released,
    );

    // A held button: the same, by the mouse, whatever number of steps the hold took.
    const minus = await page.$('.coefficient[data-name="b"] [data-step="-1"]');
    const box = await minus.boundingBox();
    await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
    await page.mouse.down();
    await page.waitForFunction(
      (v) => Number(document.getElementById('coef-b').value) <= v,
      WAIT,
      Number(b2) - 0.03,
    );
    const holding = await said(page);
    await page.mouse.up();
    const b3 = await page.$eval('#coef-b', (e) => e.value);
    const letGo = await nextSaid(page, holding);
    report(
      holding === released && letGo === expectedAfter(b3),
      `a held button told when let go, at ${b3} (${lang})`,
      letGo,
    );
  }
}

// Pictures of the marker, walked a little way from the vertex, on a phone and on a large screen.
async function takeShots(browser, site) {
  mkdirSync(options.shots, { recursive: true });
  for (const screen of SCREENS) {
    const page = await browser.newPage();
    await page.setViewport(screen.viewport);
    await open(page, site, { a: '0.50', b: '-1.00', c: '-2.50', lang: 'it' });
    await page.focus('#plot');
    await page.keyboard.press('v');
    for (let i = 0; i < 15; i++) {
      await page.keyboard.press('ArrowRight');
    }
    await page.waitForFunction(
      () => /^x = 2\.5,/.test(document.getElementById('announce').textContent),
      WAIT,
    );
    const file = path.join(options.shots, `marker-${screen.name}.png`);
    await (await page.$('#plot-box')).screenshot({ path: file });
    console.log(`picture ${file}`);
    await page.close();
  }
}

// The worked solution as Chromium exposes it: its formulas as MathML (identifiers, numbers,
// operators, powers, roots), and the sign table with its caption and header cells, as many as
// `quadrivia-cli explain --format html` writes.
async function checkWorkedSolution(page, site) {
  for (const lang of ['en', 'de']) {
    const s = {
      a: (between(1, 600) / 100).toFixed(2),
      b: hundredths(),
      c: (between(-600, -1) / 100).toFixed(2),
    };
    s.lang = lang;
    await open(page, site, s);
    const html = cli(['explain', s.a, s.b, s.c, '--lang', lang, '--format', 'html']);
    const count = (re) => (html.match(re) || []).length;
    const session = await page.createCDPSession();
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    await session.detach();
    const roles = {};
    for (const n of nodes) {
      const r = n.role && n.role.value;
      roles[r] = (roles[r] || 0) + 1;
    }
    const caption = nodes.find((n) => n.role && n.role.value === 'caption');
    const heading = html.match(/<h2>([^<]*)<\/h2>\n<table/);
    report(
      roles.MathMLMath === count(/<math>/g) &&
        roles.MathMLSup === count(/<msup>/g) &&
        roles.MathMLSquareRoot === count(/<msqrt>/g) &&
        roles.MathMLIdentifier > 0 &&
        roles.MathMLOperator > 0,
      `accessibility tree: the formulas as MathML (${s.a} ${s.b} ${s.c}, ${lang})`,
      `${roles.MathMLMath} formulas, ${roles.MathMLSup} powers, ${roles.MathMLSquareRoot} roots`,
    );
    report(
      roles.columnheader === count(/<th scope="col">/g) &&
        roles.rowheader === 2 &&
        roles.table === 1 &&
        Boolean(caption) &&
        Boolean(heading),
      `accessibility tree: the sign table with its caption and header cells (${lang})`,
      `${roles.columnheader} column headers, ${roles.rowheader} row headers, ` +
        `caption ${heading && heading[1]}`,
    );
  }
}

async function checkSound(page, site) {
  await open(page, site, { a: hundredths(), b: hundredths(), c: hundredths(), lang: 'fr' });
  await page.click('#play-curve');
  const played = await page
    .waitForFunction(() => document.documentElement.dataset.sound, WAIT)
    .then((h) => h.jsonValue())
    .catch(() => 'nothing');
  report(played === 'played', 'the button plays the curve to its end', String(played));
}

async function checkAxe(browser, site) {
  for (const screen of SCREENS) {
    for (const lang of LANGS) {
      const page = await browser.newPage();
      await page.setBypassCSP(true);
      await page.setViewport(screen.viewport);
      await open(page, site, { a: hundredths(), b: hundredths(), c: hundredths(), lang });
      await page.addScriptTag({ content: AXE });
      const violations = await page.evaluate(
        async (tags) =>
          (await window.axe.run(document, { runOnly: { type: 'tag', values: tags } })).violations.map(
            (v) => `${v.id} (${v.impact}, ${v.nodes.length}): ${v.nodes[0].target.join(' ')}`,
          ),
        AXE_TAGS,
      );
      report(
        violations.length === 0,
        `axe-core, WCAG 2.2 AA and best practice, ${lang} at ${screen.name}`,
        violations.join('; '),
      );
      await page.close();
    }
  }
}

const site = options.url
  ? { url: options.url.replace(/\/?$/, '/'), close: async () => {} }
  : await serveFolder(options.site);
const browser = await launchChromium();
try {
  const page = await browser.newPage();
  await page.setViewport(SCREENS[1].viewport);
  await checkDescription(page, site);
  await checkExploring(page, site);
  await checkSteps(page, site);
  await checkWorkedSolution(page, site);
  await checkSound(page, site);
  await page.close();
  await checkAxe(browser, site);
  if (options.shots) {
    await takeShots(browser, site);
  }
} catch (e) {
  report(false, 'the checks ran to their end', String(e && e.stack));
} finally {
  await browser.close();
  await site.close();
}
console.log(failures ? `${failures} check(s) failed` : 'all checks pass');
process.exit(failures ? 1 : 0);
