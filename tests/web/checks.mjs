// What the browser tests share beside the browser: a tally of checks printed one per line as
// "ok" or "FAIL", closing with the "N passed, N failed" line the test command reads, and a small
// seeded generator, so that a failing draw comes back with the same seed.
export function createTally(name) {
  let passes = 0;
  let failures = 0;
  return {
    report(ok, what, detail = '') {
      if (ok) {
        passes++;
        console.log(`ok   ${what}`);
      } else {
        failures++;
        console.log(`FAIL ${what}${detail ? ': ' + detail : ''}`);
      }
    },
    finish() {
      console.log(`${name}: ${passes} passed, ${failures} failed`);
      process.exit(failures === 0 ? 0 : 1);
    },
  };
}

// Uniform in [0, 1), from a 32-bit seed (mulberry32).
export function seededRandom(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// A small fixed generator (xorshift32) from a seed: next() uniform in [0, 1), between(low, high) a
// whole number from low to high, pick(list) one of the list.
export function generator(seed) {
  let state = seed >>> 0 || 1;
  const next = () => {
    state ^= state << 13;
    state >>>= 0;
    state ^= state >>> 17;
    state ^= state << 5;
    state >>>= 0;
    return state / 0x100000000;
  };
  const between = (low, high) => low + Math.floor(next() * (high - low + 1));
  return { next, between, pick: (list) => list[between(0, list.length - 1)] };
}
