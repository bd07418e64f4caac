// Pictures of practice on the page: a phone (390 x 844) and a desktop (1280 x 900), after a
// wrong answer has been checked, and with the worked solution shown.
//
//   node tests/web/practice-screenshots.mjs --site DIR --out FOLDER [--lang it]
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'out', 'lang']);
if (!options.site || !options.out) {
  console.error('usage: node tests/web/practice-screenshots.mjs --site DIR --out FOLDER [--lang L]');
  process.exit(2);
}
const lang = options.lang || 'it';
const SCREENS = [
  {
    name: 'phone',
    viewport: { width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  },
  { name: '1280x900', viewport: { width: 1280, height: 900, deviceScaleFactor: 1 } },
];
const site = await serveFolder(options.site);
const browser = await launchChromium();
mkdirSync(options.out, { recursive: true });
try {
  for (const screen of SCREENS) {
    const page = await browser.newPage();
    await page.setViewport(screen.viewport);
    await page.goto(`${site.url}index.html?lang=${lang}`);
    // Practice starts when its section comes into view.
    await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
    await page.$eval('#practice', (s) => s.scrollIntoView());
    await page.waitForSelector(`#practice[data-ready="${lang}"]`, { timeout: 20000 });
    await page.select('#practice-level', 'mixed');
    await page.focus('#practice-answer');
    await page.keyboard.type('x < -1 o x > 3');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('practice-result').dataset.checks === '1');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const file = (what) => path.join(options.out, `practice-${lang}-${screen.name}-${what}.png`);
    await page.screenshot({ path: file('checked') });
    await page.click('#practice-show');
    await page.waitForFunction(() => !document.getElementById('practice-solution').hidden);
    await page.$eval('#practice', (s) => s.scrollIntoView());
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await page.screenshot({ path: file('solution') });
    console.log(file('checked'), file('solution'));
    await page.close();
  }
} finally {
  await browser.close();
  await site.close();
}
