// What covers: the worksheet form's checks (web/worksheet.js): the number of exercises and the
// seed the core takes, the largest seed included, and what each wrong field gives.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { readWorksheetFields, worksheetFileName } from '../../../web/worksheet.js';

const badCount = { error: 'badCount', field: 'sheet-count' };
const badSeed = { error: 'badSeed', field: 'sheet-seed' };

describe('readWorksheetFields', () => {
  const cases = [
    // The number of exercises, 1 to 100, as the number field gives it.
    ['1', '0', { count: 1, seed: '0' }],
    ['100', '7', { count: 100, seed: '7' }],
    ['0', '7', badCount],
    ['101', '7', badCount],
    ['-3', '7', badCount],
    ['2.5', '7', badCount],
    ['', '7', badCount], // what the field gives for a text that is no number
    ['1e1', '7', { count: 10, seed: '7' }], // a number field takes this form
    // The seed: 0 to 2^64 - 1 in decimal digits, blanks around it dropped; kept as text.
    ['5', '18446744073709551615', { count: 5, seed: '18446744073709551615' }],
    ['5', '18446744073709551616', badSeed],
    ['5', '99999999999999999999', badSeed],
    ['5', '000000000000000000001', badSeed], // 21 digits
    ['5', '00000000000000000001', { count: 5, seed: '00000000000000000001' }],
    ['5', ' 42 ', { count: 5, seed: '42' }],
    ['5', '9007199254740993', { count: 5, seed: '9007199254740993' }], // beyond a double's integers
    ['5', '', badSeed],
    ['5', '-1', badSeed],
    ['5', '+1', badSeed],
    ['5', '1e3', badSeed],
    ['5', '0x10', badSeed],
    ['5', '4 2', badSeed],
    ['5', '\u0664\u0662', badSeed], // digits of another script
    // The count is checked first.
    ['0', 'x', badCount],
  ];
  for (const [count, seed, expected] of cases) {
    it(`reads ${JSON.stringify(count)} exercises, seed ${JSON.stringify(seed)}`, () => {
      assert.deepEqual(readWorksheetFields(count, seed), expected);
    });
  }
});

describe('worksheetFileName', () => {
  it('names the download after its language, level and seed', () => {
    assert.equal(
      worksheetFileName('pt', 'hard', '18446744073709551615'),
      'worksheet-pt-hard-18446744073709551615.html',
    );
  });
});
