// What covers: the words of web/fallback.js, the classic script for a browser that cannot run the
// page's modules, are the page's own `loadFailed` words in each language (words.js).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { describe, it } from 'node:test';
import vm from 'node:vm';
import { LANGUAGE_CODES, WORDS } from '../../../web/words.js';

describe('fallback.js', () => {
  it('says the page’s own loadFailed words, in each language of the page', () => {
    const source = readFileSync(new URL('../../../web/fallback.js', import.meta.url), 'utf8');
    const table = /var WORDS = (\{[^}]*\});/.exec(source);
    assert.ok(table, 'fallback.js has its table of words');
    const words = vm.runInNewContext(`(${table[1]})`);
    assert.deepEqual(Object.keys(words).sort(), [...LANGUAGE_CODES].sort());
    for (const code of LANGUAGE_CODES) {
      assert.equal(words[code], WORDS[code].loadFailed, code);
    }
  });
});
