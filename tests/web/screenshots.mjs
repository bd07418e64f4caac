// Pictures of the page as pupils see it: a phone and a 1920 x 1080 screen, in Italian and Spanish.
//
//   node tests/web/screenshots.mjs (--site DIR | --url URL) --out FOLDER
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'url', 'out']);
if (!(options.site || options.url) || !options.out) {
  console.error('usage: node tests/web/screenshots.mjs (--site DIR | --url URL) --out FOLDER');
  process.exit(2);
}
const SCREENS = [
  {
    name: 'phone',
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  },
  { name: '1920x1080', viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } },
];

const site = options.url
  ? { url: options.url.replace(/\/?$/, '/'), close: async () => {} }
  : await serveFolder(options.site);
const browser = await launchChromium();
mkdirSync(options.out, { recursive: true });
try {
  for (const lang of ['it', 'es']) {
    for (const screen of SCREENS) {
      const page = await browser.newPage();
      await page.setViewport(screen.viewport);
      await page.goto(`${site.url}index.html?a=1&b=-2&c=-3&lang=${lang}`);
      await page.waitForSelector('html[data-ready="true"]', { timeout: 20000 });
      await page.waitForFunction((l) => document.documentElement.lang === l, {}, lang);
      await page.type('#expression', '2sin30+sqrt(16)');
      await page.keyboard.press('Enter');
      await page.evaluate(() => {
        document.activeElement.blur();
        window.scrollTo(0, 0);
      });
      // The picture is taken once the page has drawn the frame after these changes.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      for (const full of [false, true]) {
        const file = path.join(options.out, `quadrivia-${lang}-${screen.name}${full ? '-full' : ''}.png`);
        await page.screenshot({ path: file, fullPage: full });
        console.log(file);
      }
      await page.close();
    }
  }
} finally {
  await browser.close();
  await site.close();
}
