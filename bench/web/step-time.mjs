// How long a step of a coefficient takes on a phone-size page, from the press of its + or −
// button to the next frame, with the CPU at full speed and slowed down (Chromium's CPU
// throttling, as the developer tools' "4× slowdown").
//
//   node bench/web/step-time.mjs --site DIR [--steps 40] [--rates 1,4,6]
//
// Each step is a press of a step button (pointerdown, pointerup) on a 390 × 844 page at pixel
// ratio 3. The time runs from the event's own time stamp to a task queued from the first
// animation frame after it, when that frame has been drawn; "handler" is the time until the
// page's own listeners have run. Prints the median and the largest of each, beside the same
// time for a press on the page's title, which does nothing: the wait for the display's next
// frame that every input has, whatever it costs.
import { argumentsOf, launchChromium, serveFolder } from '../../tests/web/browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'steps', 'rates']);
if (!options.site) {
  console.error('usage: node bench/web/step-time.mjs --site DIR [--steps 40] [--rates 1,4,6]');
  process.exit(2);
}
const steps = Number(options.steps || 40);
const rates = (options.rates || '1,4').split(',').map(Number);

function median(values) {
  const s = [...values].sort((x, y) => x - y);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

async function main() {
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: false });
    await page.goto(`${site.url}?a=0.5&b=-1.25&c=-2&lang=it`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 60000 });
    // Listeners on the window: the capturing one runs before the page's, the bubbling one after.
    await page.evaluate(() => {
      window.__steps = [];
      let current = null;
      window.addEventListener(
        'pointerdown',
        (e) => {
          current = { start: e.timeStamp };
        },
        true,
      );
      window.addEventListener('pointerdown', () => {
        const step = current;
        step.handler = performance.now() - step.start;
        requestAnimationFrame(() =>
          setTimeout(() => {
            step.frame = performance.now() - step.start;
            window.__steps.push(step);
          }, 0),
        );
      });
    });
    const cdp = await page.createCDPSession();
    const buttons = {
      up: await page.$('.coefficient[data-name="b"] button[data-step="1"]'),
      down: await page.$('.coefficient[data-name="b"] button[data-step="-1"]'),
      title: await page.$('#program-name'),
    };
    const press = async (which, count) => {
      await page.evaluate(() => (window.__steps = []));
      for (let i = 0; i < count + 3; i++) {
        const box = await buttons[which(i)].boundingBox();
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await page.mouse.down();
        await page.mouse.up();
        await page.waitForFunction((n) => window.__steps.length >= n, { timeout: 60000 }, i + 1);
      }
      return (await page.evaluate(() => window.__steps)).slice(3); // the first ones warm up
    };
    for (const rate of rates) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const all = await press((i) => (i % 2 ? 'down' : 'up'), steps);
      const idle = (await press(() => 'title', 20)).map((s) => s.frame);
      const frame = all.map((s) => s.frame);
      const handler = all.map((s) => s.handler);
      console.log(
        `CPU ${rate}x: ${all.length} steps, to the next frame median ${median(frame).toFixed(1)} ms ` +
          `(largest ${Math.max(...frame).toFixed(1)}), in the page's handler median ` +
          `${median(handler).toFixed(1)} ms (largest ${Math.max(...handler).toFixed(1)}); ` +
          `a press that does nothing: ${median(idle).toFixed(1)} ms`,
      );
    }
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  } finally {
    await browser.close();
    await site.close();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
