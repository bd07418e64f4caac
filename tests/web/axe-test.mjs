// The page held against axe-core (pinned in package.json): no violation of WCAG 2.2 A and AA or
// of axe's best practices, in each of the page's six languages, at a phone's size and at
// 1920 × 1080, light and dark, and with a coefficient typed wrong (the invalid field's style).
//
//   node tests/web/axe-test.mjs --site DIR [--seed N]
//
// Prints every page checked with its violations; exit status 0 when there are none.
import { createRequire } from 'node:module';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'seed']);
if (!options.site) {
  console.error('usage: node tests/web/axe-test.mjs --site DIR [--seed N]');
  process.exit(2);
}
const AXE = createRequire(import.meta.url).resolve('axe-core/axe.min.js');
const TAGS = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'];
const DEADLINE = 30000;
const SIZES = [
  {
    name: 'phone 390x844',
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  },
  { name: 'screen 1920x1080', viewport: { width: 1920, height: 1080, deviceScaleFactor: 1 } },
];

let seed = Number(options.seed ?? process.env.QUADRIVIA_PAGE_SEED ?? 20270103) >>> 0 || 1;
const random = () => {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed / 0x100000000;
};
const decimal = () => ((Math.floor(random() * 1201) - 600) / 100).toFixed(2);

let failures = 0;
let checked = 0;

async function check(page, what) {
  // axe comes in as the test's own script, past the page's policy (setBypassCSP), never the page's.
  await page.addScriptTag({ path: AXE });
  const result = await page.evaluate(
    (tags) =>
      window.axe.run(document, { runOnly: { type: 'tag', values: tags }, resultTypes: ['violations'] }),
    TAGS,
  );
  checked++;
  const found = result.violations.map(
    (v) =>
      `${v.id} (${v.impact}, ${v.nodes.length}: ${v.nodes
        .slice(0, 2)
        .map((n) => n.target.join(' '))
        .join(', ')})`,
  );
  if (found.length) {
    failures++;
  }
  console.log(`${found.length ? 'FAIL' : 'ok  '} ${what}${found.length ? ': ' + found.join('; ') : ''}`);
}

async function main() {
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    for (const size of SIZES) {
      const page = await browser.newPage();
      await page.setBypassCSP(true);
      await page.setViewport(size.viewport);
      for (const lang of ['it', 'en', 'fr', 'es', 'pt', 'de']) {
        await page.goto(`${site.url}?a=${decimal()}&b=${decimal()}&c=${decimal()}&lang=${lang}`);
        await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
        await page.waitForFunction(
          (l) => document.documentElement.lang === l && document.getElementById('status').textContent === '',
          { timeout: DEADLINE },
          lang,
        );
        await check(page, `${size.name}, ${lang}`);
      }
      // A coefficient typed wrong, on the light page and on the dark one.
      for (const scheme of ['light', 'dark']) {
        await page.emulateMediaFeatures([
          { name: 'prefers-color-scheme', value: scheme },
          { name: 'prefers-reduced-motion', value: 'reduce' },
        ]);
        await page.goto(`${site.url}?lang=${['it', 'en', 'fr'][Math.floor(random() * 3)]}`);
        await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
        await page.click('#coef-b', { clickCount: 3 });
        await page.keyboard.type('7');
        await page.keyboard.press('Enter');
        await page.waitForSelector('#coef-b[aria-invalid="true"]', { timeout: DEADLINE });
        await check(page, `${size.name}, ${scheme}, an invalid coefficient`);
      }
      await page.close();
    }
  } finally {
    await browser.close();
    await site.close();
  }
}

main().then(
  () => {
    console.log(`axe-core: ${checked} pages checked, ${failures} with violations`);
    process.exit(failures ? 1 : 0);
  },
  (e) => {
    console.error(e);
    process.exit(1);
  },
);
