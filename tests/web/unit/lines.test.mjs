// What covers: where a narrow screen may break a solution line (web/lines.js): the parts keep
// every character of the line, and break only at runs of three blanks or after a set's ";".
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { solutionParts } from '../../../web/lines.js';

// The parts as text, the blanks between parts in brackets.
const shape = (line) =>
  solutionParts(line)
    .map((p) => (p.keep ? p.text : `[${p.text}]`))
    .join('');

describe('solutionParts', () => {
  const cases = [
    // Two blanks at either end are no break: they stay with the part beside them.
    [
      '  ax² + bx + c > 0    for    x < -1.0000 ;  x > 3.0000  ',
      '  ax² + bx + c > 0[    ]for[    ]x < -1.0000 ;[  ]x > 3.0000  ',
    ],
    [
      '  ax² + bx + c < 0    for      -1.0000 <  x  < 3.0000  ',
      '  ax² + bx + c < 0[    ]for[      ]-1.0000 <  x  < 3.0000  ',
    ],
    ['   x > 0   ', '[   ]x > 0[   ]'],
    ['x;y', 'x;y'],
    ['x; y', 'x;[ ]y'],
    ['x ;   y', 'x ;[   ]y'],
    [';  ', ';[  ]'],
    ['   ', '[   ]'],
    ['  ', '[  ]'],
    ['', ''],
    ['a  b', 'a  b'],
    ['a   b     c', 'a[   ]b[     ]c'],
    [';; ;', ';;[ ];'],
  ];
  for (const [line, expected] of cases) {
    it(`breaks ${JSON.stringify(line)}`, () => {
      assert.equal(shape(line), expected);
    });
  }

  // The rule as one regular expression with a look-behind, which Node.js reads (the page may not).
  const byLookBehind = (line) =>
    line
      .split(/( {3,}|(?<=;) +)/)
      .filter((part) => part !== '')
      .map((part) => (/^ +$/.test(part) ? `[${part}]` : part))
      .join('');

  it('agrees with the look-behind rule on random lines of blanks, ";" and letters', () => {
    let seed = 0x9e3779b9;
    const random = () => {
      seed ^= seed << 13;
      seed >>>= 0;
      seed ^= seed >>> 17;
      seed ^= seed << 5;
      seed >>>= 0;
      return seed / 0x100000000;
    };
    for (let i = 0; i < 20000; i++) {
      let line = '';
      const length = Math.floor(random() * 24);
      for (let j = 0; j < length; j++) {
        line += ' ; ;x<-'[Math.floor(random() * 7)];
      }
      assert.equal(
        solutionParts(line)
          .map((p) => p.text)
          .join(''),
        line,
      );
      assert.equal(shape(line), byLookBehind(line), JSON.stringify(line));
    }
  });
});
