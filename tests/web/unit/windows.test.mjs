// What covers: the two pure pieces of the page's windows: the help index in the viewer's order, and
// the one value the page keeps on the device (the language code), against junk and refusing storage.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { sortIndex } from '../../../web/help.js';
import { LANGUAGE_KEY, rememberLanguage, rememberedLanguage } from '../../../web/remember.js';
import { WINDOW_WORDS } from '../../../web/window-words.js';

const CODES = ['it', 'en', 'fr', 'es', 'pt', 'de'];

function storage(initial = {}) {
  const items = { ...initial };
  return {
    items,
    getItem: (k) => (k in items ? items[k] : null),
    setItem: (k, v) => {
      items[k] = String(v);
    },
  };
}
const refusing = {
  getItem() {
    throw new Error('SecurityError');
  },
  setItem() {
    throw new Error('QuotaExceededError');
  },
};

describe('the help index', () => {
  it('sorts by the keyword without accents and case, then by the keyword itself', () => {
    const cases = [
      [
        ['été', 'Etat', 'ete', 'etf'],
        ['Etat', 'ete', 'été', 'etf'],
      ],
      [
        ['Zeta', 'alpha', 'Übersetzer', 'uber'],
        ['alpha', 'uber', 'Übersetzer', 'Zeta'],
      ],
      [
        ['e', 'E', 'é'],
        ['E', 'e', 'é'],
      ],
      [
        ['Δ', 'π', '2sin30', '<>'],
        ['2sin30', '<>', 'Δ', 'π'],
      ],
    ];
    for (const [input, sorted] of cases) {
      const entries = input.map((keyword, i) => ({ keyword, text: keyword, topic: i }));
      assert.deepEqual(
        sortIndex(entries).map((e) => e.keyword),
        sorted,
      );
    }
  });
  it("keeps one keyword's topics in the order of their numbers and leaves the input alone", () => {
    const entries = [
      { keyword: 'hints', text: 'hints – Leaving', topic: 102 },
      { keyword: 'hints', text: 'hints – Hints', topic: 103 },
      { keyword: 'Hints', text: 'Hints', topic: 4 },
    ];
    const copy = structuredClone(entries);
    assert.deepEqual(
      sortIndex(entries).map((e) => e.topic),
      [4, 102, 103],
    );
    assert.deepEqual(entries, copy);
  });
});

describe('the remembered language', () => {
  it('keeps only a code of the page, under its one key', () => {
    for (const code of CODES) {
      const s = storage();
      rememberLanguage(code, CODES, s);
      assert.deepEqual(s.items, { [LANGUAGE_KEY]: code });
      assert.equal(rememberedLanguage(CODES, s), code);
    }
    const s = storage();
    for (const junk of ['xx', 'EN', '', 'en-US', '<b>', null]) {
      rememberLanguage(junk, CODES, s);
    }
    assert.deepEqual(s.items, {});
  });
  it('reads nothing from a stored value that is no code of the page, or from refusing storage', () => {
    for (const junk of ['xx', 'EN', ' en', 'it;fr', '{"lang":"it"}']) {
      assert.equal(rememberedLanguage(CODES, storage({ [LANGUAGE_KEY]: junk })), null);
    }
    assert.equal(rememberedLanguage(CODES, refusing), null);
    assert.doesNotThrow(() => rememberLanguage('fr', CODES, refusing));
    assert.equal(rememberedLanguage(CODES, undefined), null);
  });
});

describe("the windows' own words", () => {
  it('has every word in each of the six languages', () => {
    const keys = Object.keys(WINDOW_WORDS.en).sort();
    for (const code of CODES) {
      assert.deepEqual(Object.keys(WINDOW_WORDS[code]).sort(), keys, code);
      for (const key of keys) {
        assert.notEqual(WINDOW_WORDS[code][key].trim(), '', `${code} ${key}`);
      }
    }
  });
});
