// The page as one file (quadrivia.html), opened from a folder that holds nothing else, as from a
// USB stick or an e-mail: it makes no request at all, and shows what the served folder shows for
// the same address (the texts, the plot's pixels, the worked solution, a calculator line), in the
// built-in languages and in those that come from a language file. With --browser firefox the copy
// is opened in Firefox and compared with the folder as Chromium shows it.
//   node tests/web/single-file-test.mjs --file build-web/quadrivia.html --site build-web/site
//                                       [--browser chromium|firefox]
import { createHash } from 'node:crypto';
import { copyFileSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createCore } from '../../web/core.js';
import { argumentsOf, canvasPixels, launchChromium, launchFirefox, serveFolder } from './browser.mjs';
import { createTally, seededRandom } from './checks.mjs';

const options = argumentsOf(process.argv.slice(2), ['file', 'site', 'seed', 'browser']);
if (!options.file || !options.site) {
  console.error('usage: node tests/web/single-file-test.mjs --file QUADRIVIA.html --site SITE [--seed N]');
  process.exit(2);
}
const DEADLINE = 60000;

const engine = options.browser || 'chromium';
const { report, finish } = createTally(`single-file test (${engine})`);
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
  const seen = await page.evaluate(() => ({
    texts: ['equation', 'value-a', 'discriminant', 'greater', 'less']
      .map((id) => document.getElementById('text-' + id).textContent)
      .join(' | '),
    explain: document.getElementById('explain').textContent,
    result: document.getElementById('result').textContent,
  }));
  // The pixels themselves: each engine writes its own PNG for the same pixels.
  const plot = await canvasPixels(page, 'plot');
  seen.plot = pixelDigest(`${plot.width}x${plot.height}`, plot.pixels);
  return seen;
}

// A plot's size and a digest of its RGBA bytes, as one text to compare.
function pixelDigest(size, pixels) {
  return `${size} ${createHash('sha256').update(pixels).digest('hex').slice(0, 16)}`;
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

// The module's own pixels for a plot of `size` ("WxH"), digested as shown() digests the canvas: in
// another engine the plot box, and so the plot, may come out a few pixels larger or smaller.
let nodeCore = null;
async function modulePlot(query, size) {
  if (!nodeCore) {
    const require = createRequire(import.meta.url);
    const createQuadrivia = require(path.resolve(options.site, 'quadrivia.js'));
    const wasmBinary = readFileSync(path.join(options.site, 'quadrivia.wasm'));
    nodeCore = createCore(await createQuadrivia({ wasmBinary }));
  }
  const address = new URLSearchParams(query);
  const [width, height] = size.split('x').map(Number);
  const pixels = nodeCore.plot(address.get('a'), address.get('b'), address.get('c'), width, height);
  return pixelDigest(size, pixels);
}

async function main() {
  const stick = mkdtempSync(path.join(tmpdir(), 'quadrivia-stick-'));
  const copy = path.join(stick, 'quadrivia.html');
  copyFileSync(options.file, copy);
  const server = await serveFolder(options.site);
  const browser = await launchChromium();
  const engineBrowser = engine === 'firefox' ? await launchFirefox() : browser;
  try {
    for (const lang of ['it', 'en', 'fr', 'es', 'pt', 'de']) {
      const query = `?a=${decimal()}&b=${decimal()}&c=${decimal()}&lang=${lang}`;
      const [x, y, z] = [90, 1000, 360].map((n) => Math.floor(random() * n));
      const expression = `${x}+sqrt(${y})*sin(${z})`;
      const requests = [];
      const single = await open(engineBrowser, `file://${copy}${query}`, requests);
      const one = await shown(single.page, expression);
      const folder = await open(browser, `${server.url}${query}`);
      const other = await shown(folder.page, expression);
      if (engine !== 'chromium') {
        other.plot = await modulePlot(query, one.plot.split(' ')[0]);
      }
      for (const key of Object.keys(one)) {
        report(
          one[key] === other[key],
          `${lang} ${query}: the single file's ${key} as the folder's`,
          key === 'plot'
            ? `${one[key]} against ${other[key]}`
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
    if (engineBrowser !== browser) {
      await engineBrowser.close();
    }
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
