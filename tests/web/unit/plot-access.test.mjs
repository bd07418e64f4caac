// What covers: the keys that walk the plot, where the marker stands, the next root, what is said
// after a step (web/plot-access.js), and the trace's samples read from a WAV file
// (web/curve-sound.js).
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { traceSamples } from '../../../web/curve-sound.js';
import {
  COARSE_STEP,
  FINE_STEP,
  markerCentre,
  nextRoot,
  plotGeometry,
  plotKey,
  roundToEven,
  stepAnnouncement,
} from '../../../web/plot-access.js';

// A fixed generator, so that a failure comes back on the next run.
let seed = 0x9e3779b9;
const random = () => {
  seed ^= seed << 13;
  seed >>>= 0;
  seed ^= seed >>> 17;
  seed ^= seed << 5;
  seed >>>= 0;
  return seed / 0x100000000;
};
const between = (lo, hi) => lo + Math.floor(random() * (hi - lo + 1));

describe('plotKey', () => {
  const key = (k, mods = {}) => plotKey({ key: k, ctrlKey: false, shiftKey: false, altKey: false, ...mods });
  const cases = [
    ['ArrowRight', {}, { step: [1, FINE_STEP] }],
    ['ArrowLeft', {}, { step: [-1, FINE_STEP] }],
    ['ArrowRight', { ctrlKey: true }, { step: [1, COARSE_STEP] }],
    ['ArrowLeft', { metaKey: true }, { step: [-1, COARSE_STEP] }],
    ['PageUp', {}, { step: [1, COARSE_STEP] }],
    ['PageDown', {}, { step: [-1, COARSE_STEP] }],
    ['Home', {}, { to: 'left' }],
    ['End', {}, { to: 'right' }],
    ['r', {}, { root: 1 }],
    ['R', { shiftKey: true }, { root: -1 }],
    ['v', {}, { to: 'vertex' }],
    ['s', {}, { sound: true }],
    // The browser's own shortcuts and every other key stay the browser's.
    ['r', { ctrlKey: true }, null],
    ['s', { ctrlKey: true }, null],
    ['v', { altKey: true }, null],
    ['Tab', {}, null],
    ['ArrowUp', {}, null],
    ['x', {}, null],
  ];
  for (const [k, mods, expected] of cases) {
    it(`${JSON.stringify(mods)} ${k}`, () => assert.deepEqual(key(k, mods), expected));
  }
});

describe('plotGeometry and markerCentre', () => {
  it('places the origin and the ends as the core draws a client area twice as wide', () => {
    for (let i = 0; i < 200; i++) {
      const w = between(1, 4096);
      const h = between(2, 8192);
      const g = plotGeometry(w, h);
      assert.equal(g.originX, Math.floor(w / 2));
      assert.equal(g.originY, Math.floor(h / 2));
      // The ends are the outermost hundredths whose column (20 per unit) is on the canvas.
      const column = (x) => Math.round(20 * x) + g.originX;
      assert.ok(column(g.left) >= 0 && column(g.left - 0.01) < 0.5, `left ${g.left} of ${w}`);
      assert.ok(column(g.right) <= w - 1 && 20 * (g.right + 0.01) + g.originX > w - 1, `right ${g.right}`);
    }
  });
  it('marks a point at its pixel, and one off the canvas at the edge it leaves by', () => {
    const g = plotGeometry(512, 700); // origin (256, 350)
    const cases = [
      [0, 0, 256, 350],
      [1, -4, 276, 430],
      [-0.05, 0.025, 255, 350], // -1 and 0.5 round to even: -1 and 0
      [100, 1000, 511, 0],
      [-100, -1000, 0, 699],
    ];
    for (const [x, y, column, row] of cases) {
      assert.deepEqual(markerCentre(g, 512, 700, x, y), { column, row }, `${x}, ${y}`);
    }
  });
  it('rounds halves to the even neighbour', () => {
    assert.deepEqual([0.5, 1.5, 2.5, -0.5, -1.5, 2.4, -2.6].map(roundToEven), [0, 2, 2, -0, -2, 2, -3]);
  });
});

describe('nextRoot', () => {
  const cases = [
    [[-1, 3], 0, 1, 3],
    [[-1, 3], 0, -1, -1],
    [[3, -1], 3, 1, -1], // past the last: round to the first
    [[-1, 3], -1, -1, 3], // before the first: round to the last
    [[2], 2, 1, 2],
    [[], 0, 1, null],
  ];
  for (const [roots, x, direction, expected] of cases) {
    it(`${JSON.stringify(roots)} from ${x} by ${direction}`, () =>
      assert.equal(nextRoot(roots, x, direction), expected));
  }
});

describe('stepAnnouncement', () => {
  const cases = [
    [
      'b',
      '-1.99',
      'above the x-axis, in aqua, for every x.',
      'b = \u22121.99: above the x-axis, in aqua, for every x.',
    ],
    ['a', '0.00', 'below, in yellow, for x < 2.', 'a = 0.00: below, in yellow, for x < 2.'],
    ['c', '6.00', '', 'c = 6.00:'],
  ];
  for (const [name, value, signs, said] of cases) {
    it(`${name} = ${value}`, () => {
      assert.equal(stepAnnouncement(name, value, signs, ''), said);
      assert.equal(stepAnnouncement(name, value, signs, 'Note.'), said + ' Note.');
    });
  }
});

describe('traceSamples', () => {
  // A WAV file as the core writes one: RIFF, PCM, mono, 16-bit.
  function wav(samples, rate) {
    const bytes = new Uint8Array(44 + 2 * samples.length);
    const view = new DataView(bytes.buffer);
    const put = (at, text) => [...text].forEach((ch, i) => (bytes[at + i] = ch.charCodeAt(0)));
    put(0, 'RIFF');
    view.setUint32(4, 36 + 2 * samples.length, true);
    put(8, 'WAVEfmt ');
    view.setUint32(16, 16, true);
    view.setUint16(20, 1, true);
    view.setUint16(22, 1, true);
    view.setUint32(24, rate, true);
    view.setUint32(28, rate * 2, true);
    view.setUint16(32, 2, true);
    view.setUint16(34, 16, true);
    put(36, 'data');
    view.setUint32(40, 2 * samples.length, true);
    samples.forEach((s, i) => view.setInt16(44 + 2 * i, s, true));
    return bytes;
  }
  it('reads every sample, the last included, scaled to -1..1', () => {
    const samples = Array.from({ length: 301 }, () => between(-32768, 32767));
    samples[300] = -32768;
    const trace = traceSamples(wav(samples, 22050));
    assert.equal(trace.rate, 22050);
    assert.deepEqual(
      [...trace.samples],
      samples.map((s) => Math.fround(s / 32768)),
    );
  });
  it('refuses what is not a PCM trace', () => {
    const good = wav([1, 2, 3], 8000);
    const notRiff = good.slice();
    notRiff[0] = 0x58;
    const notPcm = good.slice();
    notPcm[20] = 3;
    for (const bytes of [notRiff, notPcm, good.subarray(0, 40)]) {
      assert.equal(traceSamples(bytes), null);
    }
  });
});
