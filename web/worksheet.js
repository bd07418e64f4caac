// The worksheet form's fields, checked before the core is asked, and the name of the download.

export const LEVELS = Object.freeze(['easy', 'mixed', 'hard']);
export const COUNT_MAX = 100;
export const SEED_MAX = 18446744073709551615n; // the largest seed the core takes, 2^64 - 1

// The number of exercises (the number field's value) and the seed (as typed) to { count, seed },
// or to { error, field }: the page's word for what is wrong and the field to go back to. The
// seed is kept as its decimal text: it does not fit in a JavaScript number.
export function readWorksheetFields(countValue, seedValue) {
  const count = Number(countValue);
  const seed = String(seedValue).trim();
  if (!Number.isInteger(count) || count < 1 || count > COUNT_MAX) {
    return { error: 'badCount', field: 'sheet-count' };
  }
  if (!/^\d{1,20}$/.test(seed) || BigInt(seed) > SEED_MAX) {
    return { error: 'badSeed', field: 'sheet-seed' };
  }
  return { count, seed };
}

export function worksheetFileName(lang, level, seed) {
  return 'worksheet-' + lang + '-' + level + '-' + seed + '.html';
}
