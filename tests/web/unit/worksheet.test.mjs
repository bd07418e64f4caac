// What covers: the worksheet form's checks (web/worksheet.js): the number of exercises and the
// seed the core takes, the largest seed included, and what each wrong field gives.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  defaultPageAddress,
  keyFileName,
  readClassFields,
  readWorksheetFields,
  worksheetFileName,
} from '../../../web/worksheet.js';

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

describe('readClassFields', () => {
  const badVersions = { error: 'badVersions', field: 'sheet-versions' };
  const badAddress = { error: 'badAddress', field: 'sheet-address' };
  const address = 'https://school.example/q/';
  const cases = [
    // Versions 1 to 10, as the number field gives them.
    [['1', '', 'on', true, address], { versions: 1, title: '', key: 'on', address }],
    [['10', 'T', 'off', true, address], { versions: 10, title: 'T', key: 'off', address }],
    [['0', '', 'on', true, address], badVersions],
    [['11', '', 'on', true, address], badVersions],
    [['2.5', '', 'on', true, address], badVersions],
    [['', '', 'on', true, address], badVersions],
    // The key: on, off or a file of its own; nothing else reaches the core.
    [['1', '', 'separate', true, address], { versions: 1, title: '', key: 'separate', address }],
    [['1', '', 'both', true, address], { error: 'sheetFailed', field: 'sheet-key' }],
    // The title goes to the core as typed, blanks and all: the core decides what it takes.
    [
      ['3', ' Classe 3ªB ', 'on', false, address],
      { versions: 3, title: ' Classe 3ªB ', key: 'on', address: '' },
    ],
    // The address: http(s), no blank, quote, angle bracket or fragment; none without QR codes.
    [
      ['1', '', 'on', true, ' http://10.0.0.7/q/index.html?x=1 '],
      {
        versions: 1,
        title: '',
        key: 'on',
        address: 'http://10.0.0.7/q/index.html?x=1',
      },
    ],
    [['1', '', 'on', true, 'ftp://school.example/'], badAddress],
    [['1', '', 'on', true, 'https://school.example/#top'], badAddress],
    [['1', '', 'on', true, 'https://school.example/"onload='], badAddress],
    [['1', '', 'on', true, 'https://a b/'], badAddress],
    [['1', '', 'on', true, 'javascript:alert(1)'], badAddress],
    [['1', '', 'on', true, ''], badAddress],
    [['1', '', 'on', false, 'javascript:alert(1)'], { versions: 1, title: '', key: 'on', address: '' }],
  ];
  for (const [args, expected] of cases) {
    it(`reads ${JSON.stringify(args)}`, () => {
      assert.deepEqual(readClassFields(...args), expected);
    });
  }
});

describe('defaultPageAddress', () => {
  it('is the page itself over http(s), the build’s address for a file', () => {
    const at = (href) => {
      const url = new URL(href);
      return { protocol: url.protocol, origin: url.origin, pathname: url.pathname };
    };
    const build = 'https://example.org/quadrivia/';
    assert.equal(
      defaultPageAddress(at('https://school.example/q/index.html?a=1#x'), build),
      'https://school.example/q/index.html',
    );
    assert.equal(defaultPageAddress(at('http://127.0.0.1:8080/'), build), 'http://127.0.0.1:8080/');
    assert.equal(defaultPageAddress(at('file:///media/usb/quadrivia.html'), build), build);
  });
  it('names the key after its sheet', () => {
    assert.equal(keyFileName('de', 'hard', '7'), 'worksheet-de-hard-7-key.html');
  });
});
