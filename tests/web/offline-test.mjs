// The page kept on the device by its service worker: after one visit it opens and works with the
// server gone (the texts of random coefficients and a language from its file compared with
// quadrivia-cli, the help from the core's second module), Chromium finds nothing that keeps it
// from being installed as an app, and a new version of the folder replaces the old one whole.
//   node tests/web/offline-test.mjs --site build-web/site --cli PATH/quadrivia-cli
import { execFileSync } from 'node:child_process';
import { cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';
import { createTally, seededRandom } from './checks.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'cli', 'seed']);
if (!options.site || !options.cli) {
  console.error('usage: node tests/web/offline-test.mjs --site SITE --cli QUADRIVIA-CLI [--seed N]');
  process.exit(2);
}
const DEADLINE = 60000; // a busy machine compiles the module slowly; nothing here waits a fixed time

const { report, finish } = createTally('offline test');
const random = seededRandom(Number(options.seed || 20270103));
const position = () => Math.floor(random() * 1201) - 600;
const decimal = (p) => (p / 100).toFixed(2);

function cliTexts(a, b, c, lang) {
  const out = execFileSync(options.cli, [
    'solve',
    decimal(a),
    decimal(b),
    decimal(c),
    '--lang',
    lang,
    '--json',
  ]);
  return JSON.parse(out.toString('utf8'));
}

async function shownTexts(page) {
  return page.evaluate(() => ({
    equation: document.getElementById('text-equation').textContent,
    value_a: document.getElementById('text-value-a').textContent,
    discriminant: document.getElementById('text-discriminant').textContent,
    greater: document.getElementById('text-greater').textContent,
    less: document.getElementById('text-less').textContent,
  }));
}

async function expectTexts(page, what, a, b, c, lang) {
  const wanted = cliTexts(a, b, c, lang);
  // The window, and so the page, draws the discriminant's D as Δ and a hyphen as a minus sign.
  wanted.discriminant = wanted.discriminant.replace(/D/g, '\u0394').replace(/-/g, '\u2212');
  let shown = null;
  try {
    await page.waitForFunction(
      (equation) => document.getElementById('text-equation').textContent === equation,
      { timeout: DEADLINE },
      wanted.equation,
    );
    shown = await shownTexts(page);
  } catch {
    shown = await shownTexts(page);
  }
  const differ = Object.keys(shown).filter((k) => shown[k] !== wanted[k]);
  report(
    differ.length === 0,
    what,
    differ.map((k) => `${k}: ${JSON.stringify(shown[k])} against ${JSON.stringify(wanted[k])}`).join('; '),
  );
}

async function visitAndKeep(browser, url) {
  const page = await browser.newPage();
  await page.goto(url);
  await page.waitForSelector('html[data-kept="everything"]', { timeout: DEADLINE });
  return page;
}

async function cacheNames(page) {
  return page.evaluate(async () => (await caches.keys()).filter((name) => name.startsWith('quadrivia-')));
}

async function main() {
  const browser = await launchChromium();
  const work = mkdtempSync(path.join(tmpdir(), 'quadrivia-offline-'));
  try {
    // A copy of the folder, so that the test can make a new version of it.
    const folder = path.join(work, 'site');
    cpSync(options.site, folder, { recursive: true });
    let server = await serveFolder(folder);
    const origin = server.url;

    // A triple in German, as the page shows it online: its words come from the language file.
    const german = [position(), position(), position()];
    const query = german.map((p, i) => `${'abc'[i]}=${decimal(p)}`).join('&');
    const germanAddress = `${origin}?${query}&lang=de`;
    const page = await visitAndKeep(browser, germanAddress);
    await page.waitForFunction(() => document.documentElement.lang === 'de', { timeout: DEADLINE });
    const germanOnline = await shownTexts(page);
    const client = await page.target().createCDPSession();
    const { installabilityErrors } = await client.send('Page.getInstallabilityErrors');
    report(
      installabilityErrors.length === 0,
      'Chromium finds the page installable',
      JSON.stringify(installabilityErrors),
    );
    const manifest = await client.send('Page.getAppManifest');
    report(
      Boolean(manifest.data) && manifest.errors.length === 0,
      'the manifest reads without errors',
      JSON.stringify(manifest.errors),
    );

    // The server goes away: everything now comes from the device. (The same port stays closed.)
    await server.close();
    const offline = await browser.newPage();
    for (let round = 0; round < 4; round++) {
      const [a, b, c] = [position(), position(), position()];
      const lang = ['it', 'en', 'fr'][Math.floor(random() * 3)];
      await offline.goto(`${origin}?a=${decimal(a)}&b=${decimal(b)}&c=${decimal(c)}&lang=${lang}`);
      await expectTexts(
        offline,
        `offline, from the address, in ${lang}: ${decimal(a)} ${decimal(b)} ${decimal(c)}`,
        a,
        b,
        c,
        lang,
      );
    }
    // A language from its file, chosen while offline: the same words as online.
    await offline.goto(germanAddress.replace('lang=de', 'lang=en'));
    await expectTexts(offline, 'offline, before the change of language', ...german, 'en');
    await offline.select('#language', 'de');
    await offline
      .waitForFunction(
        (equation) => document.getElementById('text-greater').textContent === equation,
        { timeout: DEADLINE },
        germanOnline.greater,
      )
      .catch(() => {});
    const germanOffline = await shownTexts(offline);
    const english = cliTexts(...german, 'en');
    report(
      JSON.stringify(germanOffline) === JSON.stringify(germanOnline) &&
        germanOnline.greater !== english.greater,
      'offline, German from its language file as online',
      `${JSON.stringify(germanOffline)} against ${JSON.stringify(germanOnline)}`,
    );
    const bookOk = await offline.evaluate(async () => {
      const response = await fetch('help/Quadriweg.hlp');
      return response.ok && (await response.arrayBuffer()).byteLength > 1000;
    });
    report(bookOk, 'offline, a help book is on the device');
    // The help's reader is the core's second module, which the first visit did not load: kept
    // too, it opens the German book offline with the book's own contents.
    await offline.click('#open-help');
    const helpOpened = await offline
      .waitForFunction(() => document.getElementById('help-dialog').open, { timeout: DEADLINE })
      .then(() => true)
      .catch(() => false);
    const contents = await offline.$$eval('#help-list button', (all) => all.map((b) => b.textContent));
    const book = readFileSync(path.join(options.site, 'help', 'Quadriweg.hlp'), 'utf8');
    const topics = [...book.matchAll(/^#topic \d+ (.*?)\s*$/gmu)].map((m) => m[1]);
    report(
      helpOpened && topics.length > 0 && contents.join('|') === topics.join('|'),
      "offline, the help opens in German with the book's contents (the second module)",
      contents.join('|'),
    );
    await offline.close();

    // A new version of the folder: another page.css and another version in the worker, served
    // again on the same address. The new one takes over and the old cache goes.
    const before = await cacheNames(page);
    const css = path.join(folder, 'page.css');
    writeFileSync(css, readFileSync(css, 'utf8') + '\n/* the next version */\n');
    const worker = path.join(folder, 'sw.js');
    writeFileSync(
      worker,
      readFileSync(worker, 'utf8').replace(/const VERSION = '[^']*'/, "const VERSION = 'next-version'"),
    );
    server = await serveFolder(folder, new URL(origin).port);
    const again = await browser.newPage();
    await again.goto(origin);
    await again
      .waitForFunction(
        async () =>
          (await caches.keys()).includes('quadrivia-next-version') &&
          (await caches.keys()).filter((n) => n.startsWith('quadrivia-')).length === 1,
        { timeout: DEADLINE, polling: 200 },
      )
      .catch(() => {});
    const after = await cacheNames(again);
    report(
      before.length === 1 && after.length === 1 && after[0] === 'quadrivia-next-version',
      'a new version replaces the old cache',
      `${before} then ${after}`,
    );
    await again.reload();
    const served = await again.evaluate(async () =>
      (await (await fetch('page.css')).text()).includes('the next version'),
    );
    report(served, 'the new version is what the page gets');
    await server.close();
  } finally {
    await browser.close();
    rmSync(work, { recursive: true, force: true });
  }
  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
