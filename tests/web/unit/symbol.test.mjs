// What covers: web/symbol.js, the characters the desktop's Symbol typeface draws for the
// discriminant's line: Latin letters as Greek ones, in that typeface's order, a hyphen as a minus.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { asSymbolTypeface } from '../../../web/symbol.js';

describe('asSymbolTypeface', () => {
  it('draws the discriminant lines as the window does', () => {
    for (const [text, shown] of [
      ['  D = 16.0000  ', '  Δ = 16.0000  '],
      ['  D = -0.0400  ', '  Δ = −0.0400  '],
      ['  D = 0.0000  ', '  Δ = 0.0000  '],
      ['', ''],
    ]) {
      assert.equal(asSymbolTypeface(text), shown);
    }
  });

  it('maps each Latin letter to the Greek one of the Symbol typeface and keeps the rest', () => {
    assert.equal(asSymbolTypeface('ABCDEFGHIJKLMNOPQRSTUVWXYZ'), 'ΑΒΧΔΕΦΓΗΙϑΚΛΜΝΟΠΘΡΣΤΥςΩΞΨΖ');
    assert.equal(asSymbolTypeface('abcdefghijklmnopqrstuvwxyz'), 'αβχδεφγηιϕκλμνοπθρστυϖωξψζ');
    assert.equal(asSymbolTypeface('0123456789 .=+,;()²'), '0123456789 .=+,;()²');
    assert.equal(asSymbolTypeface('Δ − é'), 'Δ − é');
  });
});
