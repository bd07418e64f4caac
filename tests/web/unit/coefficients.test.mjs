// What covers: the page's reading of typed coefficients and of the address, and the texts it
// writes for them, on every value from -6.00 to 6.00 and on the texts a pupil may type.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  LIMIT,
  START,
  addressQuery,
  addressText,
  coefficientText,
  parseCoefficient,
  readAddress,
} from '../../../web/coefficients.js';

const LANGUAGES = ['it', 'en', 'fr', 'es', 'pt', 'de'];
const EVERY = Array.from({ length: 2 * LIMIT + 1 }, (_, i) => i - LIMIT);

// Every way a pupil may write p hundredths: each sign that means it, point or comma, the
// decimals written out or left off, a whole part of 0 left off, blanks around it.
function writings(p) {
  const m = Math.abs(p);
  const whole = String(Math.floor(m / 100));
  const cents = String(m % 100).padStart(2, '0');
  const signs = p < 0 ? ['-', '\u2212'] : p > 0 ? ['', '+'] : ['', '+', '-', '\u2212'];
  const bodies = [];
  for (const point of ['.', ',']) {
    bodies.push(whole + point + cents);
    if (cents.endsWith('0')) {
      bodies.push(whole + point + cents[0]);
    }
    if (cents === '00') {
      bodies.push(whole, whole + point);
    }
    if (whole === '0' && cents !== '00') {
      bodies.push(point + cents);
    }
  }
  const out = [];
  for (const sign of signs) {
    for (const body of bodies) {
      out.push(sign + body, ` ${sign}${body}\t`);
    }
  }
  return out;
}

describe('parseCoefficient', () => {
  it('reads every writing of every value from -6.00 to 6.00', () => {
    let read = 0;
    for (const p of EVERY) {
      for (const text of writings(p)) {
        assert.equal(parseCoefficient(text), p, JSON.stringify(text));
        read++;
      }
    }
    assert.ok(read > 10 * EVERY.length);
  });

  const cases = [
    // Without a sign: the first digit is part of the number, never a sign.
    ['2.5', 250],
    ['12', null],
    ['1', 100],
    ['3', 300],
    ['5', 500],
    ['6', 600],
    ['0', 0],
    ['4,75', 475],
    ['0,05', 5],
    ['.5', 50],
    [',07', 7],
    ['6.', 600],
    ['06', 600],
    ['000', 0],
    // Signs: "+", "-" and the minus sign U+2212; a zero is never negative.
    ['+2.5', 250],
    ['-2.5', -250],
    ['\u22122.5', -250],
    ['-0', 0],
    ['\u22120.00', 0],
    ['+0,0', 0],
    ['-6', -600],
    ['\u22126,00', -600],
    ['+6.00', 600],
    // Out of range, or more than two decimals: refused, never rounded or clamped.
    ['6.01', null],
    ['-6.01', null],
    ['7', null],
    ['-600', null],
    ['1.234', null],
    ['0.001', null],
    // Not a number of the window at all.
    ['', null],
    ['  ', null],
    ['+', null],
    ['-', null],
    ['\u2212', null],
    ['.', null],
    [',', null],
    ['+-1', null],
    ['--1', null],
    ['1-', null],
    ['1.2.3', null],
    ['1,2,3', null],
    ['1e0', null],
    ['0x1', null],
    ['Infinity', null],
    ['NaN', null],
    ['1 2', null],
    ['- 1', null],
    ['1.5x', null],
    // Digits and signs of other scripts and look-alikes: refused.
    ['\u0663', null],
    ['\uff13', null],
    ['\u2013' + '1', null],
    ['\u2010' + '1', null],
    ['\u00b11', null],
    ['1\u066b5', null],
    ['1\u00b75', null],
    // The characters between "+" and U+2212 that a range of them would let in.
    ['/1', null],
    ['*1', null],
    ['=1', null],
    ['a1', null],
    ['\u00e91', null],
  ];
  for (const [text, expected] of cases) {
    it(`reads ${JSON.stringify(text)} as ${expected}`, () => {
      assert.equal(parseCoefficient(text), expected);
    });
  }

  it('takes anything, not only strings', () => {
    assert.equal(parseCoefficient(2), 200);
    assert.equal(parseCoefficient(null), null);
    assert.equal(parseCoefficient(undefined), null);
  });
});

describe('coefficientText and addressText', () => {
  it('write every value as the window and the shortest address form', () => {
    for (const p of EVERY) {
      const expected = (p / 100).toFixed(2).replace(/^-0\.00$/, '0.00');
      assert.equal(coefficientText(p), expected);
      const short = addressText(p);
      assert.equal(Number(short), p / 100, short);
      assert.match(short, /^-?\d(\.\d?[1-9])?$/);
      assert.equal(parseCoefficient(short), p);
    }
  });
});

describe('readAddress', () => {
  const cases = [
    ['?a=2&b=1.5&c=3', { a: 200, b: 150, c: 300, lang: null }],
    ['?a=0.5&b=-1.99&c=-3.01&lang=it', { a: 50, b: -199, c: -301, lang: 'it' }],
    ['?a=6&b=-6&c=0&lang=DE', { a: 600, b: -600, c: 0, lang: 'de' }],
    // What a link may carry: "%2B" is "+", a bare "+" is a blank in a query, "%E2%88%92" is U+2212.
    ['?a=%2B4.25&b=+4.25&c=%E2%88%924,25', { a: 425, b: 425, c: -425, lang: null }],
    ['?a=5,5&b=.05&c=-.5', { a: 550, b: 5, c: -50, lang: null }],
    // Missing, empty, out of range or not a number: that coefficient starts at its start value.
    ['', { ...START, lang: null }],
    ['?b=2', { a: START.a, b: 200, c: START.c, lang: null }],
    ['?a=&b=7&c=1.001&lang=xx', { ...START, lang: null }],
    ['?a=1e0&b=0x2&c=Infinity&lang=english', { ...START, lang: null }],
    // The first of repeated names counts, as URLSearchParams.get reads it.
    ['?a=2&a=3&lang=fr&lang=it', { a: 200, b: START.b, c: START.c, lang: 'fr' }],
  ];
  for (const [search, expected] of cases) {
    it(`reads ${JSON.stringify(search)}`, () => {
      assert.deepEqual(readAddress(search, LANGUAGES), expected);
    });
  }

  it('reads back every value the page writes, in every language', () => {
    for (const p of EVERY) {
      const state = {
        a: p,
        b: p === 0 ? 0 : -p,
        c: (p * 7) % (LIMIT + 1),
        lang: LANGUAGES[Math.abs(p) % LANGUAGES.length],
      };
      const query = addressQuery(state);
      assert.deepEqual(readAddress(query, LANGUAGES), state, query);
    }
  });

  it('writes the short form of each coefficient and the language', () => {
    assert.equal(addressQuery({ a: 150, b: -200, c: 5, lang: 'pt' }), '?a=1.5&b=-2&c=0.05&lang=pt');
    assert.equal(addressQuery({ a: 0, b: 600, c: -600, lang: 'it' }), '?a=0&b=6&c=-6&lang=it');
  });
});
