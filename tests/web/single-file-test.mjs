// The page as one file (quadrivia.html), opened from a folder that holds nothing else, as from a
// USB stick or an e-mail: it makes no request at all, and shows what the served folder shows for
// the same address (the texts, the plot's pixels, the worked solution, a calculator line), in the
// built-in languages and in those that come from a language file.
//   node tests/web/single-file-test.mjs --file build-web/quadrivia.html --site build-web/site
import { copyFileSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { argumentsOf, launchChromium, serveFolder } from './browser.mjs';
import { createTally, seededRandom } from './checks.mjs';

const options = argumentsOf(process.argv.slice(2), ['file', 'site', 'seed']);
if (!options.file || !options.site) {
  console.error('usage: node tests/web/single-file-test.mjs --file QUADRIVIA.html --site SITE [--seed N]');
  process.exit(2);
}
const DEADLINE = 60000;

const { report, finish } = createTally('single-file test');
const random = seededRandom(Number(options.seed || 4242));
const decimal = () => ((Math.floor(random() * 1201) - 600) / 100).toFixed(2);

// What a pupil sees: the five texts, the worked solution's text, the plot's pixels.
async function shown(page, expression) {
  await page.waitForSelector('html[data-ready="true"]', { timeout: DEADLINE });
  if (expression) {
    await page.$eval('#expression', (input, text) => (input.value = text), expression);
    await page.click('#evaluate');
    await page.waitForFunction(() => document.getElementById('result').textContent !== '', {
      timeout: DEADLINE,
    });
  }
  return page.evaluate(() => ({
    texts: ['equation', 'value-a', 'discriminant', 'greater', 'less']
      .map((id) => document.getElementById('text-' + id).textContent)
      .join(' | '),
    explain: document.getElementById('explain').textContent,
    plot: document.getElementById('plot').toDataURL(),
    result: document.getElementById('result').textContent,
  }));
}

async function open(browser, url, requests) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 800 });
  if (requests) {
    page.on('request', (request) => requests.push(request.url()));
  }
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') {
      errors.push(message.text());
    }
  });
  await page.goto(url);
  return { page, errors };
}

async function main() {
  const stick = mkdtempSync(path.join(tmpdir(), 'quadrivia-stick-'));
  const copy = path.join(stick, 'quadrivia.html');
  copyFileSync(options.file, copy);
  const server = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    for (const lang of ['it', 'en', 'fr', 'es', 'pt', 'de']) {
      const query = `?a=${decimal()}&b=${decimal()}&c=${decimal()}&lang=${lang}`;
      const [x, y, z] = [90, 1000, 360].map((n) => Math.floor(random() * n));
      const expression = `${x}+sqrt(${y})*sin(${z})`;
      const requests = [];
      const single = await open(browser, `file://${copy}${query}`, requests);
      const one = await shown(single.page, expression);
      const folder = await open(browser, `${server.url}${query}`);
      const other = await shown(folder.page, expression);
      for (const key of Object.keys(one)) {
        report(
          one[key] === other[key],
          `${lang} ${query}: the single file's ${key} as the folder's`,
          key === 'plot'
            ? ''
            : `${JSON.stringify(one[key]).slice(0, 200)} against ${JSON.stringify(other[key]).slice(0, 200)}`,
        );
      }
      const elsewhere = requests.filter((url) => !url.startsWith('file:') && !url.startsWith('data:'));
      report(elsewhere.length === 0, `${lang}: the single file asks for nothing`, elsewhere.join(' '));
      report(
        single.errors.length === 0,
        `${lang}: no script error or refused resource`,
        single.errors.join(' | '),
      );
      await single.page.close();
      await folder.page.close();
    }
  } finally {
    await browser.close();
    await server.close();
    rmSync(stick, { recursive: true, force: true });
  }
  finish();
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
