// What covers: the page's languages and own words (web/words.js): every language has every word
// with the same blanks to fill, its language file is one we ship, and the browser's languages
// choose the page's.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { describe, it } from 'node:test';
import {
  LANGUAGES,
  LANGUAGE_CODES,
  LANGUAGE_FILES,
  WORDS,
  preferredLanguage,
  say,
} from '../../../web/words.js';

const blanks = (text) => [...text.matchAll(/\{(\w+)\}/g)].map((m) => m[1]).sort();

describe('the page’s words', () => {
  it('has the same words, with the same blanks, in each language of the menus', () => {
    assert.deepEqual(Object.keys(WORDS).sort(), [...LANGUAGE_CODES].sort());
    for (const code of LANGUAGE_CODES) {
      assert.deepEqual(Object.keys(WORDS[code]).sort(), Object.keys(WORDS.en).sort(), code);
      for (const key of Object.keys(WORDS.en)) {
        assert.ok(WORDS[code][key].trim(), `${code} ${key}`);
        assert.deepEqual(blanks(WORDS[code][key]), blanks(WORDS.en[key]), `${code} ${key}`);
      }
    }
  });

  it('fills each blank and leaves the rest as it is', () => {
    for (const code of LANGUAGE_CODES) {
      const filled = say(code, 'badCoefficient', { k: 'b' });
      assert.equal(filled, WORDS[code].badCoefficient.split('{k}').join('b'));
      assert.doesNotMatch(filled, /\{k\}/);
      assert.equal(say(code, 'graph', { y: 'y = {k}' }), WORDS[code].graph.replace('{y}', 'y = {k}'));
      assert.equal(say(code, 'loading'), WORDS[code].loading);
    }
  });

  it('names a language file we ship for each language the core has not built in', () => {
    assert.deepEqual(LANGUAGE_CODES.slice(0, 3), ['it', 'en', 'fr']);
    for (const { code, file } of LANGUAGES.slice(3)) {
      assert.equal(LANGUAGE_FILES[code], file);
      assert.ok(existsSync(new URL(`../../../lang/${file}`, import.meta.url)), file);
    }
    assert.equal(Object.keys(LANGUAGE_FILES).length, 3);
  });
});

describe('preferredLanguage', () => {
  const cases = [
    [['de-AT', 'en'], 'de'],
    [['zh-CN', 'pt-BR', 'it'], 'pt'],
    [['EN-us'], 'en'],
    [['fr'], 'fr'],
    [['es-419'], 'es'],
    [['it-CH', 'fr'], 'it'],
    [['ja', 'ko'], 'en'],
    [['i'], 'en'],
    [[], 'en'],
  ];
  for (const [tags, expected] of cases) {
    it(`takes ${expected} for ${JSON.stringify(tags)}`, () => {
      assert.equal(preferredLanguage(tags), expected);
    });
  }
});
