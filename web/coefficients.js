// The coefficients as the page shows, reads and links them: whole hundredths from -6.00 to
// 6.00, as the window's spin buttons hold them. No page or browser state here, so that Node's
// test runner can hold every value against it.

export const LIMIT = 600; // hundredths each way
export const START = Object.freeze({ a: 100, b: -200, c: -300 });
export const NAMES = Object.freeze(['a', 'b', 'c']);

// Hundredths to the window's text: "1.00", "-0.05", "0.00" (never "-0.00").
export function coefficientText(p) {
  const sign = p < 0 ? '-' : '';
  const m = Math.abs(p);
  return sign + Math.floor(m / 100) + '.' + String(m % 100).padStart(2, '0');
}

// The shortest form for the address: 1, -2, 0.5, -1.99.
export function addressText(p) {
  return coefficientText(p).replace(/\.?0+$/, '');
}

// What a pupil types to hundredths, or null: an optional sign ("+", "-" or the minus sign
// U+2212), up to three digits, and a point or a comma with up to two decimals. More than two
// decimals is refused rather than rounded: the window never shows such a value. The sign is a
// list of three characters, not a range (a range from "+" to U+2212 holds the digits), and \d is
// the ASCII digits only.
const TYPED = /^\s*([+\-\u2212]?)(\d{1,3})?(?:[.,](\d{0,2}))?\s*$/;

export function parseCoefficient(text) {
  const m = TYPED.exec(String(text));
  if (!m || (m[2] === undefined && !m[3])) {
    return null;
  }
  const whole = Number(m[2] || '0');
  const hundredths = Number((m[3] || '').padEnd(2, '0'));
  let p = whole * 100 + hundredths;
  if (m[1] === '-' || m[1] === '\u2212') {
    p = -p;
  }
  if (p < -LIMIT || p > LIMIT) {
    return null;
  }
  return p === 0 ? 0 : p; // never -0
}

// The coefficients and the language an address's query asks for ("?a=2&b=-1.5&c=3&lang=it"):
// a coefficient that is missing or no coefficient is its start value; a language the page does
// not know is null.
export function readAddress(search, languages) {
  const q = new URLSearchParams(search);
  const out = {};
  for (const k of NAMES) {
    const p = q.has(k) ? parseCoefficient(q.get(k)) : null;
    out[k] = p === null ? START[k] : p;
  }
  const lang = (q.get('lang') || '').toLowerCase();
  out.lang = languages.includes(lang) ? lang : null;
  return out;
}

// The query the page writes for a state, read back by readAddress as the same state.
export function addressQuery(s) {
  const q = new URLSearchParams();
  for (const k of NAMES) {
    q.set(k, addressText(s[k]));
  }
  q.set('lang', s.lang);
  return '?' + q.toString();
}
