// The plot for a pupil who cannot see it: the keys that walk a marker along the curve (the
// desktop's keys), where the marker stands on the canvas, and the brief words said after a
// step. The words themselves come from the core; nothing here touches the page, so that Node's
// test runner can hold the keys and the geometry against their tables.

export const FINE_STEP = 10; // hundredths: the plot's own distance between samples
export const COARSE_STEP = 100;
export const PIXELS_PER_UNIT = 20;

// The plot's geometry on a canvas of width x height device pixels, as the core draws it for a
// client area twice as wide: the origin, and the plot's left and right ends in whole
// hundredths (the first and last abscissas whose column is on the canvas).
export function plotGeometry(width, height) {
  const originX = Math.trunc((2 * width) / 4);
  const originY = Math.trunc(height / 2);
  return {
    originX,
    originY,
    left: Math.ceil((-100 * originX) / PIXELS_PER_UNIT) / 100,
    right: Math.floor((100 * (width - 1 - originX)) / PIXELS_PER_UNIT) / 100,
  };
}

// Rounding to the nearest integer with ties to the even one, as the core places its samples.
export function roundToEven(v) {
  const r = Math.round(v);
  return Math.abs(v % 1) === 0.5 && r % 2 !== 0 ? r - 1 : r;
}

// The marker's centre for the point (x, y) of the curve; a point off the canvas is marked at its
// edge, where the curve leaves it.
export function markerCentre(geometry, width, height, x, y) {
  const clamp = (v, hi) => Math.max(0, Math.min(hi, v));
  return {
    column: clamp(roundToEven(PIXELS_PER_UNIT * x) + geometry.originX, width - 1),
    row: clamp(geometry.originY - roundToEven(PIXELS_PER_UNIT * y), height - 1),
  };
}

// What a key does on the focused plot: { step: [direction, hundredths] }, { to: 'left' |
// 'right' | 'vertex' }, { root: +1 | -1 } (the next or previous root), { sound: true }, or null
// for a key the plot leaves to the browser. Ctrl (or Cmd) with an arrow takes the coarse step.
export function plotKey(e) {
  const control = e.ctrlKey || e.metaKey;
  switch (e.key) {
    case 'ArrowLeft':
    case 'ArrowRight':
      return { step: [e.key === 'ArrowRight' ? 1 : -1, control ? COARSE_STEP : FINE_STEP] };
    case 'PageUp':
    case 'PageDown':
      return { step: [e.key === 'PageUp' ? 1 : -1, COARSE_STEP] };
    case 'Home':
      return { to: 'left' };
    case 'End':
      return { to: 'right' };
    case 'r':
    case 'R':
      return control || e.altKey ? null : { root: e.shiftKey ? -1 : 1 };
    case 'v':
    case 'V':
      return control || e.altKey ? null : { to: 'vertex' };
    case 's':
    case 'S':
      return control || e.altKey ? null : { sound: true };
    default:
      return null;
  }
}

// The next root beyond x in `direction`, going round at the end; null when there is none.
export function nextRoot(roots, x, direction) {
  if (roots.length === 0) {
    return null;
  }
  const sorted = [...roots].sort((p, q) => p - q);
  if (direction > 0) {
    const next = sorted.find((r) => r > x);
    return next === undefined ? sorted[0] : next;
  }
  const before = sorted.filter((r) => r < x);
  return before.length ? before[before.length - 1] : sorted[sorted.length - 1];
}

// What is said once after a step of a coefficient: the new value (with a true minus sign, which
// screen readers say as "minus"), then where the curve lies now, which is the two solution sets
// in the core's words, then the short note that the worked solution below has followed.
export function stepAnnouncement(name, valueText, signs, explainNote) {
  return [`${name} = ${valueText.replace(/^-/, '\u2212')}:`, signs, explainNote].filter(Boolean).join(' ');
}
