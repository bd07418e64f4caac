// How quickly the page shows its first texts and parabola, and how much a web server sends for it.
//
//   node bench/web/load-time.mjs --site DIR [--loads 20] [--url ?a=1&b=-2&c=-3&lang=it]
//
// Each load is a new tab, first with the browser's cache off, then with it on. The time is the page's own mark "quadrivia-first-draw", set once the five texts are in
// place and the parabola is on the canvas, counted from the start of the navigation.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';
import { argumentsOf, launchChromium, serveFolder } from '../../tests/web/browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'loads', 'url']);
if (!options.site) {
  console.error('usage: node bench/web/load-time.mjs --site DIR [--loads 20] [--url QUERY]');
  process.exit(2);
}
const loads = Number(options.loads || 20);
const query = options.url || '?a=1&b=-2&c=-3&lang=it';

function filesUnder(folder) {
  const out = [];
  for (const name of readdirSync(folder)) {
    const file = path.join(folder, name);
    const info = statSync(file);
    if (info.isDirectory()) out.push(...filesUnder(file));
    else if (info.isFile()) out.push(file);
  }
  return out.sort();
}

function kb(bytes) {
  return (bytes / 1024).toFixed(1).padStart(8) + ' KB';
}

function sizes(folder) {
  let raw = 0;
  let gz = 0;
  let br = 0;
  console.log(`files of ${folder}: plain, gzip -9, brotli 11`);
  for (const file of filesUnder(folder)) {
    const bytes = readFileSync(file);
    const g = gzipSync(bytes, { level: 9 }).length;
    const b = brotliCompressSync(bytes, {
      params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
    }).length;
    raw += bytes.length;
    gz += g;
    br += b;
    console.log(`  ${path.relative(folder, file).padEnd(28)}${kb(bytes.length)}${kb(g)}${kb(b)}`);
  }
  console.log(`  ${'total'.padEnd(28)}${kb(raw)}${kb(gz)}${kb(br)}`);
}

function median(values) {
  const s = [...values].sort((x, y) => x - y);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

async function main() {
  sizes(options.site);
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    // Cold: a new tab with the cache off, so the module is fetched and compiled every time.
    // Warm: the same address opened again with the cache on, as a pupil's second visit.
    for (const cached of [false, true]) {
      const drawn = [];
      const loaded = [];
      const ready = [];
      const parsed = [];
      for (let i = 0; i < loads + 1; i++) {
        const page = await browser.newPage();
        await page.setCacheEnabled(cached);
        await page.setViewport({ width: 1280, height: 800, deviceScaleFactor: 1 });
        await page.goto(site.url + 'index.html' + query);
        await page.waitForFunction(() => performance.getEntriesByName('quadrivia-first-draw').length > 0, { timeout: 30000 });
        const [d, l, m, c] = await page.evaluate(() => [
          performance.getEntriesByName('quadrivia-first-draw')[0].startTime,
          performance.getEntriesByType('navigation')[0].loadEventEnd,
          performance.getEntriesByName('quadrivia-module-ready')[0].startTime,
          performance.getEntriesByType('navigation')[0].domContentLoadedEventStart,
        ]);
        await page.close();
        if (i === 0) continue; // the first load starts the browser's page process (and fills the cache)
        drawn.push(d);
        loaded.push(l);
        ready.push(m);
        parsed.push(c);
      }
      console.log(`${cached ? 'warm (cache on)' : 'cold (cache off)'}, ${loads} loads: first texts and parabola drawn, ms after navigation start:`);
      console.log(`  median ${median(drawn).toFixed(1)}  min ${Math.min(...drawn).toFixed(1)}  max ${Math.max(...drawn).toFixed(1)}`
        + `   (medians: page parsed ${median(parsed).toFixed(1)}, module ready ${median(ready).toFixed(1)},`
        + ` load event over ${median(loaded).toFixed(1)})`);
    }
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
