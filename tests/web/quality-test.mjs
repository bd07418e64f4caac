// The page kept private, closed and readable, in Debian's headless Chromium:
// - its Content-Security-Policy is strict (no inline script, no eval, nothing from elsewhere),
//   refuses an injected inline script, and the page itself trips it nowhere;
// - a visit that uses every part of the page asks no other host for anything, sets no cookie
//   and stores nothing but the chosen language (Cache Storage holds only the folder's own files);
// - what a pupil meets: the discriminant as the window shows it, the sign table readable on a
//   phone, an invalid field readable, the page's words in the pupil's language before the module
//   has loaded, Home and End in the spin fields, the skip link, projector type, a dark page.
//
//   node tests/web/quality-test.mjs --site DIR --cli PATH/quadrivia-cli [--seed N]
//
// Prints every check; exit status 0 when all pass, 1 otherwise.
import { execFileSync } from 'node:child_process';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'cli', 'seed']);
if (!options.site || !options.cli) {
  console.error('usage: node tests/web/quality-test.mjs --site DIR --cli PATH/quadrivia-cli [--seed N]');
  process.exit(2);
}
const DEADLINE = 30000;
const LANGS = ['it', 'en', 'fr', 'es', 'pt', 'de'];
let failures = 0;
function report(ok, what, detail = '') {
  if (!ok) {
    failures++;
  }
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
}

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
const drawValue = () => Math.floor(random() * 1201) - 600;
const decimal = (p) => (p / 100).toFixed(2);

const cli = (args) => execFileSync(options.cli, args, { env: { ...process.env, LC_ALL: 'C.UTF-8' } });

// Relative luminance and contrast ratio of two CSS rgb() colours, as WCAG defines them.
function luminance(css) {
  const [r, g, b] = css
    .match(/[\d.]+/g)
    .slice(0, 3)
    .map((v) => {
      const c = Number(v) / 255;
      return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
}
function contrast(a, b) {
  const [x, y] = [luminance(a), luminance(b)].sort((p, q) => q - p);
  return (x + 0.05) / (y + 0.05);
}

async function ready(page) {
  await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
}

// ---- private and closed ------------------------------------------------------------------------

async function privateAndClosed(browser, site) {
  const origin = new URL(site.url).origin;
  const page = await browser.newPage();
  const elsewhere = [];
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('data:') && !url.startsWith('blob:') && new URL(url).origin !== origin) {
      elsewhere.push(url);
    }
  });
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  // Every refusal of the policy, from the first script on.
  await page.evaluateOnNewDocument(() => {
    window.__violations = [];
    document.addEventListener('securitypolicyviolation', (e) =>
      window.__violations.push(`${e.violatedDirective} ${e.blockedURI}`),
    );
  });
  const s = { a: drawValue(), b: drawValue(), c: drawValue(), lang: pick(LANGS) };
  await page.goto(`${site.url}?a=${decimal(s.a)}&b=${decimal(s.b)}&c=${decimal(s.c)}&lang=${s.lang}`);
  await ready(page);

  const policy = await page.$eval('meta[http-equiv="Content-Security-Policy"]', (m) => m.content);
  const directives = Object.fromEntries(
    policy
      .split(';')
      .map((d) => d.trim().split(/\s+/))
      .filter((d) => d[0])
      .map(([name, ...values]) => [name, values]),
  );
  const scripts = directives['script-src'] || directives['default-src'] || [];
  report(
    (directives['default-src'] || []).join(' ') === "'none'" &&
      scripts.includes("'self'") &&
      !scripts.some((v) => ["'unsafe-inline'", "'unsafe-eval'", '*', 'data:', 'blob:'].includes(v)) &&
      !Object.values(directives).some((values) =>
        values.some((v) => /^(https?:|\*|'unsafe-inline'|'unsafe-eval')/.test(v)),
      ),
    'the policy allows only the folder itself, no inline script, no eval, no other origin',
    policy,
  );

  // Every part of the page in use: steps, a typed value, the calculator, two languages from
  // their files, a worksheet made.
  await page.click('.coefficient[data-name="b"] button[data-step="1"]');
  await page.focus('#coef-c');
  await page.keyboard.press('ArrowDown');
  await page.click('#expression');
  await page.keyboard.type('2sin30+sqrt(16)');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.getElementById('result').textContent !== '', {
    timeout: DEADLINE,
  });
  for (const lang of [pick(['es', 'pt', 'de']), pick(['it', 'en', 'fr'])]) {
    await page.select('#language', lang);
    await page.waitForFunction((l) => document.documentElement.lang === l, { timeout: DEADLINE }, lang);
  }
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'deny' });
  await page.click('#download');
  await page.waitForSelector('html[data-kept="everything"]', { timeout: DEADLINE });
  await page.waitForSelector('html[data-offline="ready"]', { timeout: DEADLINE });

  // An inline script put in by someone else must not run, and eval must be refused.
  const injected = await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.__inlineRan = true;';
    document.body.append(script);
    const before = window.__violations.length;
    await new Promise((resolve) => setTimeout(resolve, 0));
    return { ran: window.__inlineRan === true, refused: window.__violations.length > before };
  });
  report(!injected.ran, 'an inline script put into the page does not run', JSON.stringify(injected));
  const evalRefused = await page.evaluate(() => {
    const script = document.createElement('script');
    script.src = URL.createObjectURL(new Blob(['window.__blobRan = true;'], { type: 'text/javascript' }));
    document.body.append(script);
    return new Promise((resolve) => {
      script.onload = () => resolve(false);
      script.onerror = () => resolve(true);
    });
  });
  report(evalRefused, 'a script from a blob: address is refused');
  const violations = await page.evaluate(() =>
    window.__violations.filter((v) => !/^script-src-elem /.test(v)),
  );
  report(violations.length === 0, 'the page itself trips the policy nowhere', violations.join(' | '));

  report(elsewhere.length === 0, 'no request to any other host', elsewhere.slice(0, 5).join(' '));
  const { cookies } = await cdp.send('Network.getAllCookies');
  const stored = await page.evaluate(async (langs) => {
    const local = [];
    for (let i = 0; i < localStorage.length; i++) {
      const key = localStorage.key(i);
      local.push([key, localStorage.getItem(key)]);
    }
    const databases = indexedDB.databases ? (await indexedDB.databases()).map((d) => d.name) : [];
    const cached = [];
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        cached.push([name, request.url]);
      }
    }
    return {
      cookie: document.cookie,
      local,
      session: sessionStorage.length,
      databases,
      cached,
      langs,
    };
  }, LANGS);
  report(cookies.length === 0 && stored.cookie === '', 'no cookie', JSON.stringify(cookies));
  // The chosen language is the one thing the page may keep: one key, holding a language code.
  report(
    stored.local.length <= 1 && stored.local.every(([, value]) => LANGS.includes(value)),
    'localStorage holds nothing but the chosen language',
    JSON.stringify(stored.local),
  );
  report(stored.session === 0, 'nothing in sessionStorage');
  report(stored.databases.length === 0, 'no IndexedDB database', stored.databases.join(', '));
  const siteFiles = new Set(
    execFileSync('find', ['.', '-type', 'f'], { cwd: options.site })
      .toString('utf8')
      .split('\n')
      .filter(Boolean)
      .map((f) => new URL(encodeURI(f.slice(2)), site.url).href),
  );
  const foreign = stored.cached.filter(
    ([name, url]) => !name.startsWith('quadrivia-') || !siteFiles.has(url.replace(/\?.*$/, '')),
  );
  report(
    stored.cached.length > 0 && foreign.length === 0,
    `Cache Storage holds only the folder's own files (${stored.cached.length} kept)`,
    foreign.slice(0, 5).join(' '),
  );
  report(errors.length === 0, 'no script errors', errors.join(' | '));
  await page.close();
}

// ---- what a pupil meets ------------------------------------------------------------------------

// The window draws the discriminant's line in the Symbol typeface: D as Δ, a hyphen as a minus.
const asWindowShows = (text) => text.replace(/D/g, '\u0394').replace(/-/g, '\u2212');

async function discriminant(browser, site) {
  const page = await browser.newPage();
  const differ = [];
  for (let i = 0; i < 8; i++) {
    const s = [drawValue(), drawValue(), drawValue()];
    // The tool solves in the built-in three; the line is the same in every language.
    const lang = pick(['it', 'en', 'fr']);
    if (i === 0) {
      s[0] = 0; // no discriminant line at all: the page shows none either
    }
    await page.goto(`${site.url}?a=${decimal(s[0])}&b=${decimal(s[1])}&c=${decimal(s[2])}&lang=${lang}`);
    await ready(page);
    await page.waitForFunction((l) => document.documentElement.lang === l, { timeout: DEADLINE }, lang);
    const shown = await page.$eval('#text-discriminant', (e) => e.textContent);
    const cliLine = JSON.parse(cli(['solve', ...s.map(decimal), '--lang', lang, '--json'])).discriminant;
    if (shown !== asWindowShows(cliLine) || (cliLine && !shown.includes('\u0394 = '))) {
      differ.push(
        `${s.map(decimal).join(' ')}: page ${JSON.stringify(shown)} cli ${JSON.stringify(cliLine)}`,
      );
    }
  }
  report(differ.length === 0, 'the discriminant reads "Δ = …" as the window shows it', differ.join(' | '));
  await page.close();
}

async function phoneTable(browser, site) {
  const page = await browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  for (const lang of ['it', pick(['en', 'fr', 'es', 'pt', 'de'])]) {
    // Two roots: the widest table, five columns.
    const a = pick([1, -1]) * (100 + Math.floor(random() * 500));
    const c = -Math.sign(a) * (100 + Math.floor(random() * 500));
    await page.goto(`${site.url}?a=${decimal(a)}&b=${decimal(drawValue())}&c=${decimal(c)}&lang=${lang}`);
    await ready(page);
    await page.waitForFunction((l) => document.documentElement.lang === l, { timeout: DEADLINE }, lang);
    const box = await page.evaluate(() => {
      const table = document.querySelector('#explain table');
      const scroller = table.closest('.table-scroll');
      const name = scroller && document.getElementById(scroller.getAttribute('aria-labelledby'));
      return {
        fits: table.getBoundingClientRect().width <= document.getElementById('explain').clientWidth,
        scroller: Boolean(scroller),
        role: scroller && scroller.getAttribute('role'),
        tabIndex: scroller ? scroller.tabIndex : -1,
        scrolls: scroller ? getComputedStyle(scroller).overflowX : '',
        wider: scroller ? scroller.scrollWidth > scroller.clientWidth : false,
        inside: scroller ? scroller.getBoundingClientRect().right <= innerWidth : false,
        name: name ? name.textContent : '',
        pageWidth: document.documentElement.scrollWidth <= innerWidth,
      };
    });
    report(
      box.pageWidth &&
        (box.fits ||
          (box.scroller &&
            box.role === 'region' &&
            box.tabIndex === 0 &&
            box.scrolls === 'auto' &&
            box.inside &&
            box.name.trim() !== '')),
      `phone 390x844 (${lang}): the sign table fits, or scrolls in a named box that takes the focus`,
      JSON.stringify(box),
    );
    if (box.scroller && box.wider) {
      await page.focus('#explain .table-scroll');
      await page.keyboard.press('ArrowRight');
      await page
        .waitForFunction(() => document.querySelector('#explain .table-scroll').scrollLeft > 0, {
          timeout: 5000,
        })
        .catch(() => {});
      const left = await page.$eval('#explain .table-scroll', (e) => e.scrollLeft);
      report(
        left > 0,
        `phone (${lang}): the focused sign table scrolls with the arrow key`,
        `scrollLeft ${left}`,
      );
    }
  }
  await page.close();
}

async function invalidField(browser, site) {
  for (const scheme of ['light', 'dark']) {
    const page = await browser.newPage();
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    await page.goto(`${site.url}?lang=${pick(LANGS)}`);
    await ready(page);
    const k = pick(['a', 'b', 'c']);
    const colours = async () =>
      page.$eval(`#coef-${k}`, (e) => [getComputedStyle(e).color, getComputedStyle(e).backgroundColor]);
    const valid = await colours();
    await page.click(`#coef-${k}`, { clickCount: 3 });
    await page.keyboard.type(pick(['7', '-6.5', '1.234', 'x', '2..1', '--1']));
    await page.keyboard.press('Enter');
    await page.waitForSelector(`#coef-${k}[aria-invalid="true"]`, { timeout: DEADLINE });
    const invalid = await colours();
    report(
      luminance(valid[0]) > 0.9 && luminance(valid[1]) < 0.01,
      `${scheme}: a coefficient field is white on black`,
      valid.join(' on '),
    );
    report(
      contrast(...invalid) >= 4.5,
      `${scheme}: an invalid field stays readable (contrast ${contrast(...invalid).toFixed(2)}:1)`,
      invalid.join(' on '),
    );
    await page.close();
  }
}

// Before the module has loaded (it never does here), the page already speaks the pupil's language.
async function firstWords(browser, site) {
  const fresh = await browser.createBrowserContext();
  const page = await fresh.newPage();
  await page.setRequestInterception(true);
  page.on('request', (request) =>
    /quadrivia\.(wasm|js)$/.test(new URL(request.url()).pathname) ? request.abort() : request.continue(),
  );
  const words = (await import('../../web/words.js')).WORDS;
  for (const lang of LANGS) {
    const a = decimal(drawValue());
    await page.goto(`${site.url}?a=${a}&lang=${lang}`);
    await page.waitForFunction((l) => document.documentElement.lang === l, { timeout: DEADLINE }, lang);
    const shown = await page.evaluate(() => ({
      solver: document.getElementById('solver-heading').textContent,
      calculator: document.getElementById('calculator-heading').textContent,
      explain: document.getElementById('explain-heading').textContent,
      lead: document.getElementById('lead').textContent,
      a: document.getElementById('coef-a').value,
      title: document.title,
      ready: document.documentElement.dataset.ready === 'true',
    }));
    // The worked solution's title as the core gives it, from the tool.
    const html = cli(['explain', '1', '0', '-1', '--lang', lang, '--format', 'html']).toString('utf8');
    const title = /<h1>([^<]*)<\/h1>/.exec(html)[1];
    report(
      !shown.ready &&
        shown.solver === words[lang].solver &&
        shown.calculator === words[lang].calculator &&
        shown.title === words[lang].name &&
        shown.lead === words[lang].lead &&
        shown.a === a &&
        shown.explain === title,
      `before the module has loaded, the page's words are in ${lang} and a is the address's`,
      JSON.stringify(shown),
    );
  }
  // A browser that cannot run the page's modules (here: page.js refused) says so in its language.
  await fresh.close();
  // A context of its own, where no service worker of the earlier visits answers for the network.
  const context = await browser.createBrowserContext();
  const old = await context.newPage();
  await old.setRequestInterception(true);
  old.on('request', (request) =>
    new URL(request.url()).pathname.endsWith('/page.js') ? request.abort() : request.continue(),
  );
  for (const lang of [pick(['it', 'en', 'fr']), pick(['es', 'pt', 'de'])]) {
    await old.goto(`${site.url}?lang=${lang}`);
    const said = await old
      .waitForSelector('html[data-failed="true"]', { timeout: DEADLINE })
      .then(() => old.$eval('#status', (e) => [e.textContent, getComputedStyle(e).display]))
      .catch(() => ['', 'none']);
    report(
      said[0] === words[lang].loadFailed && said[1] !== 'none',
      `with no module to run, the page says so in ${lang}`,
      JSON.stringify(said),
    );
  }
  await context.close();
}

async function homeAndEnd(browser, site) {
  const page = await browser.newPage();
  await page.goto(
    `${site.url}?a=${decimal(drawValue())}&b=${decimal(drawValue())}&c=${decimal(drawValue())}`,
  );
  await ready(page);
  const wrong = [];
  for (const k of ['a', 'b', 'c']) {
    await page.focus(`#coef-${k}`);
    for (const [key, wanted] of [
      ['End', '6.00'],
      ['Home', '-6.00'],
    ]) {
      await page.keyboard.press(key);
      // The address follows the field once the frame that shows the change is drawn.
      await page
        .waitForFunction(
          (id, w) =>
            document.getElementById(id).value === w &&
            Number(new URLSearchParams(location.search).get(id.slice(-1))) === Number(w),
          { timeout: 5000 },
          `coef-${k}`,
          wanted,
        )
        .catch(() => {});
      const shown = await page.evaluate(
        (id) => [document.getElementById(id).value, new URLSearchParams(location.search).get(id.slice(-1))],
        `coef-${k}`,
      );
      if (shown[0] !== wanted || Number(shown[1]) !== Number(wanted)) {
        wrong.push(`${key} on ${k}: ${shown.join(' ')}`);
      }
    }
  }
  report(wrong.length === 0, 'Home and End take each spin field to -6 and 6', wrong.join(' | '));
  await page.close();
}

async function skipLink(browser, site) {
  const page = await browser.newPage();
  const lang = pick(LANGS);
  await page.goto(`${site.url}?lang=${lang}`);
  await ready(page);
  await page.keyboard.press('Tab');
  const first = await page.evaluate(() => {
    const e = document.activeElement;
    const r = e.getBoundingClientRect();
    return { href: e.getAttribute('href'), text: e.textContent, visible: r.top >= 0 && r.height > 0 };
  });
  await page.keyboard.press('Enter');
  await page.keyboard.press('Tab');
  const after = await page.evaluate(() => document.activeElement.closest('#solver') !== null);
  report(
    first.href === '#solver-heading' && first.visible && first.text.trim() !== '' && after,
    `the first Tab shows a skip link (${lang}), which leads past the bar to the solver`,
    JSON.stringify(first),
  );
  await page.close();
}

async function projectorAndDark(browser, site) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1920, height: 1080 });
  await page.goto(site.url);
  await ready(page);
  const type = await page.evaluate(() => ({
    root: parseFloat(getComputedStyle(document.documentElement).fontSize),
    line: parseFloat(getComputedStyle(document.getElementById('text-greater')).fontSize),
    wide: document.documentElement.scrollWidth <= innerWidth,
  }));
  report(
    type.root >= 20 && type.line >= 20 && type.wide,
    'a 1920x1080 projector gets type of at least 20 px, with nothing wider than the screen',
    JSON.stringify(type),
  );
  await page.setViewport({ width: 1280, height: 800 });
  const desk = await page.evaluate(() => parseFloat(getComputedStyle(document.documentElement).fontSize));
  report(desk === 16, 'a 1280-pixel screen keeps 16 px type', String(desk));

  // Once the canvas has followed its box to the new size of the window.
  const plotOf = async () => {
    await page
      .waitForFunction(
        () => {
          const c = document.getElementById('plot');
          const box = document.getElementById('plot-box').getBoundingClientRect();
          return (
            Math.abs(Math.round(box.width) - c.width) <= 1 && Math.abs(Math.round(box.height) - c.height) <= 1
          );
        },
        { timeout: DEADLINE },
      )
      .catch(() => {});
    return page.evaluate(() => document.getElementById('plot').toDataURL());
  };
  const light = await plotOf();
  // Without motion, no colour is caught halfway through the buttons' transition.
  await page.emulateMediaFeatures([
    { name: 'prefers-color-scheme', value: 'dark' },
    { name: 'prefers-reduced-motion', value: 'reduce' },
  ]);
  const dark = await page.evaluate(() => {
    const of = (el) => [getComputedStyle(el).color, getComputedStyle(el).backgroundColor];
    const transparent = (c) => /rgba\(.*, 0\)$/.test(c) || c === 'transparent';
    const pairs = {};
    for (const sel of ['body', '#text-greater', '#explain', 'button.step', '#expression', '#result']) {
      const el = document.querySelector(sel);
      const [fg, first] = of(el);
      let bg = first;
      for (let up = el; transparent(bg) && up; up = up.parentElement) {
        bg = getComputedStyle(up).backgroundColor;
      }
      if (transparent(bg)) {
        bg = getComputedStyle(document.documentElement).backgroundColor;
      }
      pairs[sel] = [fg, bg];
    }
    return pairs;
  });
  const darkBackground = luminance(dark.body[1]) < 0.05;
  const unreadable = Object.entries(dark).filter(([, [fg, bg]]) => contrast(fg, bg) < 4.5);
  report(darkBackground, 'a dark desktop gets a dark page', dark.body.join(' on '));
  report(
    unreadable.length === 0,
    'every text of the dark page has a contrast of 4.5:1 or more',
    JSON.stringify(unreadable),
  );
  report((await plotOf()) === light, 'the plot stays as the window draws it on the dark page');
  await page.close();
}

// The plot at pixel ratio 1 is the design's pixels 1:1; on a dense screen its pixels, the curve's
// among them, are enlarged to one CSS pixel each, as whole pixels.
async function plotPixels(browser, site) {
  const page = await browser.newPage();
  await page.goto(
    `${site.url}?a=${decimal(drawValue())}&b=${decimal(drawValue())}&c=${decimal(drawValue())}`,
  );
  await ready(page);
  for (const [width, height, ratio] of [
    [1280, 900, 1],
    [390, 844, 3],
    [pick([412, 768]), 900, pick([1.5, 2, 2.625])],
  ]) {
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: ratio > 1 });
    const fits = () => {
      const c = document.getElementById('plot');
      const box = document.getElementById('plot-box').getBoundingClientRect();
      return (
        Math.abs(Math.round(box.width) - c.width) <= 1 && Math.abs(Math.round(box.height) - c.height) <= 1
      );
    };
    await page.waitForFunction(fits, { timeout: DEADLINE }).catch(() => {});
    const shown = await page.evaluate(() => {
      const c = document.getElementById('plot');
      const r = c.getBoundingClientRect();
      return {
        ratio: devicePixelRatio,
        pixels: [c.width, c.height],
        css: [r.width, r.height],
        rendering: getComputedStyle(c).imageRendering,
      };
    });
    const cssPerPixel = shown.css[0] / shown.pixels[0];
    report(
      Math.abs(cssPerPixel - 1) < 1e-9 &&
        Math.abs(shown.css[1] / shown.pixels[1] - 1) < 1e-9 &&
        shown.ratio * cssPerPixel >= 1 &&
        shown.rendering === 'pixelated',
      `at pixel ratio ${ratio}, each pixel of the plot is one CSS pixel (${shown.ratio} device pixels)`,
      JSON.stringify(shown),
    );
  }
  await page.close();
}

// Nothing on the page moves while it loads: the module is held back until the first frame has
// been painted, then the page is watched until the solution, the plot, the keypad and the worked
// solution are all in place. Any layout shift on the way is a fault, at a phone's size and on
// two desktop screens.
async function stillWhileLoading(browser, site) {
  for (const viewport of [
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    { width: 1350, height: 940 },
    { width: 1920, height: 1080 },
  ]) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.__shifts = [];
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) {
          const moved = entry.sources.map(
            (source) => source.node && (source.node.id || source.node.className),
          );
          window.__shifts.push(`${entry.value.toFixed(5)} ${moved.join(',')}`);
        }
      }).observe({ type: 'layout-shift', buffered: true });
    });
    await page.setRequestInterception(true);
    let hold;
    const module = new Promise((resolve) => (hold = resolve));
    page.on('request', (request) =>
      new URL(request.url()).pathname.endsWith('/quadrivia.wasm') ? hold(request) : request.continue(),
    );
    const lang = pick(LANGS);
    await page.goto(`${site.url}?a=${decimal(drawValue())}&b=${decimal(drawValue())}&lang=${lang}`, {
      waitUntil: 'domcontentloaded',
    });
    await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, {
      timeout: DEADLINE,
    });
    (await module).continue();
    await ready(page);
    await page.waitForFunction(
      () =>
        document.getElementById('keypad').childElementCount > 0 &&
        document.getElementById('explain').textContent !== '' &&
        document.getElementById('plot-picture').dataset.words === 'true',
      { timeout: DEADLINE },
    );
    // One more frame, for a shift that the last change would make.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))));
    const shifts = await page.evaluate(() => window.__shifts);
    report(
      shifts.length === 0,
      `nothing moves while the page loads, ${lang} at ${viewport.width} x ${viewport.height}`,
      shifts.join(' | '),
    );
    await context.close();
  }
}

async function main() {
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    await privateAndClosed(browser, site);
    await discriminant(browser, site);
    await phoneTable(browser, site);
    await invalidField(browser, site);
    await firstWords(browser, site);
    await homeAndEnd(browser, site);
    await skipLink(browser, site);
    await projectorAndDark(browser, site);
    await plotPixels(browser, site);
    await stillWhileLoading(browser, site);
  } finally {
    await browser.close();
    await site.close();
  }
}

main().then(
  () => {
    console.log(failures ? `${failures} check(s) failed` : 'all checks pass');
    process.exit(failures ? 1 : 0);
  },
  (e) => {
    console.error(e);
    process.exit(1);
  },
);
