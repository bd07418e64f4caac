// How long a step of a coefficient takes on a phone-size page, from the press of its + or −
// button to the frame that shows it, with the CPU at full speed and slowed down (Chromium's CPU
// throttling, as the developer tools' "4× slowdown").
//
//   node bench/web/step-time.mjs --site DIR [--steps 40] [--rates 1,4,6] [--trace 12] [--gap MS]
//                                [--screen 390x844@3]
//
// Each step is a press of a step button (pointerdown, pointerup) on a 390 × 844 page at pixel
// ratio 3 (or the --screen given: 1366x768@1 is a school's laptop), made once the page is idle again after the step before (as a pupil's next tap comes
// while the fade of the last one may still run), or --gap MS after it (presses in quick
// succession: 60 is a held button's pace). For each it measures, from the event's own time stamp:
//   shown      when the frame after the press was on the screen: the browser's own Event Timing
//              (PerformanceEventTiming's duration, which the browser gives in steps of 8 ms, and
//              only from 16 ms up), and in how many display frames: the animation frames that
//              began after the press up to that moment (within the 8 ms), counted by a
//              requestAnimationFrame loop.
//              A press that does nothing is shown in one at most.
//   frame end  a task queued from the first animation frame after the press, which runs once
//              that frame's work on the page's thread is done (queued before the page's own
//              work after the frame, which it does not count);
//   handler    the time until the page's own listeners have run.
// Each is given as the median and the largest, beside the same for a press on the page's title,
// which does nothing: the wait for the display's next frame that every input has.
//
// With --trace N, N more steps at each rate are traced (Chromium's devtools.timeline) and the
// page's thread is told apart from the press to the end of the frame that shows the step: the
// handler, style, layout, pre-paint, paint, the commit to the compositor and the canvases'
// own work; the time until that frame was on the screen by the compositor's own account of the
// press (EventLatency, to the microsecond); then the work the page leaves until after that frame
// and the frames that show it.
// Tracing slows the page itself a little: its times are for the parts' shares, not for the above.
import { argumentsOf, launchChromium, serveFolder } from '../../tests/web/browser.mjs';

const options = argumentsOf(process.argv.slice(2), ['site', 'steps', 'rates', 'trace', 'gap', 'screen']);
if (!options.site) {
  console.error(
    'usage: node bench/web/step-time.mjs --site DIR [--steps 40] [--rates 1,4,6] [--trace 12] [--gap MS] [--screen 390x844@3]',
  );
  process.exit(2);
}
const steps = Number(options.steps || 40);
const rates = (options.rates || '1,4').split(',').map(Number);
const traced = Number(options.trace || 0);
const gap = options.gap === undefined ? null : Number(options.gap);
const screen = /^(\d+)x(\d+)@([\d.]+)$/.exec(options.screen || '390x844@3');
if (!screen) {
  console.error('--screen is WIDTHxHEIGHT@RATIO, as 390x844@3');
  process.exit(2);
}

function median(values) {
  const s = [...values].sort((x, y) => x - y);
  const m = s.length >> 1;
  return s.length % 2 ? s[m] : (s[m - 1] + s[m]) / 2;
}

const ms = (v) => v.toFixed(1);
const spread = (values) =>
  values.length ? `median ${ms(median(values))} ms (largest ${ms(Math.max(...values))})` : 'none';

// "1 frame ×38, 2 frames ×2"; a press with no event timing was shown in under 16 ms.
function frameCounts(all) {
  const counts = new Map();
  for (const s of all) {
    counts.set(s.frames, (counts.get(s.frames) || 0) + 1);
  }
  return [...counts]
    .sort((x, y) => (x[0] === null ? 1 : y[0] === null ? -1 : x[0] - y[0]))
    .map(([n, c]) => (n === null ? `under 16 ms ×${c}` : `${n} frame${n === 1 ? '' : 's'} ×${c}`))
    .join(', ');
}

// In the page: the listeners on the window (the capturing one runs before the page's, the
// bubbling one after), the browser's event timings, and the loop that counts animation frames.
function listen() {
  window.__steps = [];
  window.__frames = [];
  let current = null;
  window.addEventListener(
    'pointerdown',
    (e) => {
      const step = { start: e.timeStamp };
      current = step;
      requestAnimationFrame(() =>
        setTimeout(() => {
          step.frame = performance.now() - step.start;
          window.__steps.push(step);
        }, 0),
      );
    },
    true,
  );
  window.addEventListener('pointerdown', () => {
    current.handler = performance.now() - current.start;
  });
  window.__timings = [];
  new PerformanceObserver((list) => {
    for (const entry of list.getEntries()) {
      if (entry.name === 'pointerdown') {
        window.__timings.push({ start: entry.startTime, duration: entry.duration });
      }
    }
  }).observe({ type: 'event', durationThreshold: 16 });
  const loop = (t) => {
    window.__frames.push(t);
    requestAnimationFrame(loop);
  };
  requestAnimationFrame(loop);
}

// ---- the trace's parts ----------------------------------------------------------------------

// Parts of the page's thread, by the trace events that hold them; an event inside another of the
// same part is counted once, in the outer one.
const PARTS = {
  handler: ['EventDispatch'],
  style: ['UpdateLayoutTree'],
  layout: ['Layout'],
  'pre-paint': ['PrePaint'],
  paint: ['Paint'],
  commit: ['Layerize', 'Commit'],
  canvas: ['CanvasRenderingContext2D::FinalizeFrame', 'Canvas2DResourceProvider::ProduceCanvasResource'],
};

function partsOf(trace) {
  const events = JSON.parse(new TextDecoder().decode(trace)).traceEvents;
  const threads = new Map();
  for (const e of events) {
    if (e.ph === 'M' && e.name === 'thread_name' && e.args.name === 'CrRendererMain') {
      threads.set(`${e.pid}:${e.tid}`, 0);
    }
  }
  for (const e of events) {
    const key = `${e.pid}:${e.tid}`;
    if (threads.has(key)) {
      threads.set(key, threads.get(key) + 1);
    }
  }
  const main = [...threads].sort((x, y) => y[1] - x[1])[0][0]; // the page's, the busiest
  const onMain = events
    .filter((e) => e.ph === 'X' && `${e.pid}:${e.tid}` === main)
    .sort((x, y) => x.ts - y.ts || y.dur - x.dur);
  const presses = onMain.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'pointerdown');
  // The compositor's own account of each press, from the input to the frame on the screen.
  const latency = (kind) =>
    events.filter((e) => e.name === 'EventLatency' && e.ph === kind).sort((x, y) => x.ts - y.ts);
  const begun = latency('b').filter((e) => e.args?.event_latency?.event_type === 'MOUSE_PRESSED');
  const ended = latency('e');
  const idOf = (e) => `${e.pid}:${e.id2?.local ?? e.id}`;
  const onScreen = (press) => {
    const b = begun.filter((e) => e.ts <= press.ts && e.ts > press.ts - 100000).pop();
    const e = b && ended.find((x) => idOf(x) === idOf(b) && x.ts > b.ts);
    return e ? (e.ts - b.ts) / 1000 : NaN;
  };
  const sum = (from, to, names, only = () => true) => {
    let total = 0;
    let until = 0;
    for (const e of onMain) {
      if (e.ts >= from && e.ts < to && e.ts >= until && names.includes(e.name) && only(e)) {
        total += e.dur;
        until = e.ts + e.dur;
      }
    }
    return total / 1000;
  };
  return presses.map((press, i) => {
    const next = i + 1 < presses.length ? presses[i + 1].ts : Infinity;
    const handled = press.ts + press.dur;
    // The frame that shows the step: the first commit after the handler.
    const commit = onMain.find((e) => e.name === 'Commit' && e.ts > handled);
    const shown = commit ? commit.ts + commit.dur : handled;
    const out = {};
    for (const [part, names] of Object.entries(PARTS)) {
      out[part] = sum(
        press.ts,
        shown,
        names,
        (e) => part !== 'handler' || e.args?.data?.type === 'pointerdown',
      );
    }
    out['to the end of the frame'] = (shown - press.ts) / 1000;
    out['on the screen'] = onScreen(press);
    // After it: the page's own tasks (its timers), and the frames that show what they did.
    out['later: the page'] = sum(shown, next, ['TimerFire']);
    out['later: its frames'] = sum(shown, next, [
      'UpdateLayoutTree',
      'Layout',
      'PrePaint',
      'Paint',
      'Commit',
    ]);
    return out;
  });
}

// ---- the presses ----------------------------------------------------------------------------

async function main() {
  const site = await serveFolder(options.site);
  const browser = await launchChromium();
  try {
    const page = await browser.newPage();
    await page.setViewport({
      width: Number(screen[1]),
      height: Number(screen[2]),
      deviceScaleFactor: Number(screen[3]),
      isMobile: Number(screen[1]) < 768,
      hasTouch: false,
    });
    await page.goto(`${site.url}?a=0.5&b=-1.25&c=-2&lang=it`);
    await page.waitForSelector('html[data-ready="true"]', { timeout: 60000 });
    await page.evaluate(listen);
    const cdp = await page.createCDPSession();
    const buttons = {
      up: await page.$('.coefficient[data-name="b"] button[data-step="1"]'),
      down: await page.$('.coefficient[data-name="b"] button[data-step="-1"]'),
      title: await page.$('#program-name'),
    };
    const pause = () =>
      gap === null
        ? page.evaluate(() => new Promise((done) => requestIdleCallback(() => done(), { timeout: 2000 })))
        : new Promise((done) => setTimeout(done, gap));
    const press = async (which, count) => {
      await page.evaluate(() => {
        window.__steps = [];
        window.__timings = [];
      });
      for (let i = 0; i < count + 3; i++) {
        const box = await buttons[which(i)].boundingBox();
        await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
        await pause();
        await page.mouse.down();
        await page.mouse.up();
        await page.waitForFunction((n) => window.__steps.length >= n, { timeout: 60000 }, i + 1);
      }
      // The event timings come once their frame is on the screen; none comes under 16 ms.
      await page
        .waitForFunction((n) => window.__timings.length >= n, { timeout: 2000 }, count + 3)
        .catch(() => {});
      const got = await page.evaluate(() => ({
        all: window.__steps,
        t: window.__timings,
        f: window.__frames,
      }));
      return got.all.slice(3).map((s) => {
        const timing = got.t.find((t) => t.start === s.start);
        const shown = timing ? timing.duration : null;
        // The browser rounds the duration to 8 ms: a frame begun within 4 ms after it is counted.
        const frames = timing ? got.f.filter((t) => t > s.start && t < s.start + shown + 4).length : null;
        return { ...s, shown, frames };
      }); // the first ones warm up
    };
    const upAndDown = (i) => (i % 2 ? 'down' : 'up');
    for (const rate of rates) {
      await cdp.send('Emulation.setCPUThrottlingRate', { rate });
      const all = await press(upAndDown, steps);
      const none = await press(() => 'title', 20);
      const shown = (list) => list.map((s) => s.shown).filter((v) => v !== null);
      console.log(
        `CPU ${rate}x, ${all.length} steps: shown ${spread(shown(all))}, in ${frameCounts(all)}; ` +
          `frame end ${spread(all.map((s) => s.frame))}; handler ${spread(all.map((s) => s.handler))}`,
      );
      console.log(
        `  a press that does nothing: shown ${spread(shown(none))}, in ${frameCounts(none)}; ` +
          `frame end ${spread(none.map((s) => s.frame))}`,
      );
      if (traced > 0) {
        await page.tracing.start({
          categories: [
            'devtools.timeline',
            'disabled-by-default-devtools.timeline',
            'blink',
            'toplevel',
            'cc',
            'benchmark',
            'input',
          ],
        });
        await press(upAndDown, traced);
        const parts = partsOf(await page.tracing.stop()).slice(3);
        const names = Object.keys(parts[0] || {});
        console.log(
          `  traced, ${parts.length} steps, median ms: ` +
            names
              .map((n) => `${n} ${ms(median(parts.map((p) => p[n]).filter((v) => !Number.isNaN(v))))}`)
              .join(', '),
        );
      }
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
