// Lighthouse's four marks for the page, on a phone and on a desktop, served as a school's server
// serves it (precompressed copies, revalidated caching: tests/web/browser.mjs with `compressed`),
// with Lighthouse 12.2.3 as tests/web/package.json pins it and Debian's Chromium.
//
//   node bench/web/lighthouse.mjs --site DIR [--runs 3] [--plain]
//
// --plain serves the folder uncompressed, as `python3 -m http.server` does. Prints the median
// of the runs of each mark, the largest contentful paint, the layout shift and the bytes sent.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';
import { CHROMIUM, argumentsOf, serveFolder } from '../../tests/web/browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'runs']);
if (!options.site) {
  console.error('usage: node bench/web/lighthouse.mjs --site DIR [--runs 3] [--plain]');
  process.exit(2);
}
const runs = Number(options.runs || 3);
const plain = process.argv.includes('--plain');
const LIGHTHOUSE = fileURLToPath(new URL('../../tests/web/node_modules/.bin/lighthouse', import.meta.url));
const CATEGORIES = ['performance', 'accessibility', 'best-practices', 'seo'];

function median(values) {
  const s = [...values].sort((x, y) => x - y);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

async function lighthouse(url, desktop) {
  const args = [
    url,
    '--output=json',
    '--output-path=stdout',
    '--quiet',
    `--only-categories=${CATEGORIES.join(',')}`,
    '--chrome-flags=--headless=new --no-sandbox --disable-gpu --disable-dev-shm-usage',
  ];
  if (desktop) {
    args.push('--preset=desktop');
  }
  // Not a synchronous call: the server answering Lighthouse's browser runs in this process.
  const { stdout } = await promisify(execFile)(LIGHTHOUSE, args, {
    env: { ...process.env, CHROME_PATH: CHROMIUM },
    maxBuffer: 256 << 20,
  });
  return JSON.parse(stdout);
}

async function main() {
  const site = await serveFolder(options.site, 0, { compressed: !plain });
  try {
    const url = `${site.url}?a=1&b=-2&c=-3&lang=it`;
    console.log(`Lighthouse 12.2.3, ${runs} runs each, ${plain ? 'uncompressed' : 'precompressed, no-cache'}`);
    for (const desktop of [false, true]) {
      const reports = [];
      for (let i = 0; i < runs; i++) {
        reports.push(await lighthouse(url, desktop));
      }
      const marks = CATEGORIES.map((c) => median(reports.map((r) => Math.round(r.categories[c].score * 100))));
      const audit = (id) => median(reports.map((r) => r.audits[id].numericValue));
      const failing = new Set();
      for (const r of reports) {
        for (const c of CATEGORIES) {
          for (const ref of r.categories[c].auditRefs) {
            const a = r.audits[ref.id];
            if (ref.weight > 0 && a.score !== null && a.score < 1) {
              failing.add(`${ref.id} ${a.displayValue || a.score}`);
            }
          }
        }
      }
      console.log(
        `${desktop ? 'desktop' : 'mobile '}: ${marks.join(' / ')} (Performance / Accessibility / Best practices / SEO); ` +
          `FCP ${(audit('first-contentful-paint') / 1000).toFixed(2)} s, LCP ${(audit('largest-contentful-paint') / 1000).toFixed(2)} s, ` +
          `CLS ${audit('cumulative-layout-shift').toFixed(3)}, TBT ${audit('total-blocking-time').toFixed(0)} ms, ` +
          `${Math.round(audit('total-byte-weight'))} bytes sent`,
      );
      if (failing.size) {
        console.log(`  below full marks in some run: ${[...failing].join('; ')}`);
      }
    }
  } finally {
    await site.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
