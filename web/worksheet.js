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

// The class options of the form to { versions, title, key, address } (address '' for no QR
// codes), or to { error, field }. The core has the last word on the title and the address.
export const VERSIONS_MAX = 10;
export const KEYS = Object.freeze(['on', 'off', 'separate']);
export function readClassFields(versionsValue, title, key, qr, address) {
  const versions = Number(versionsValue);
  if (!Number.isInteger(versions) || versions < 1 || versions > VERSIONS_MAX) {
    return { error: 'badVersions', field: 'sheet-versions' };
  }
  if (!KEYS.includes(key)) {
    return { error: 'sheetFailed', field: 'sheet-key' };
  }
  const base = String(address).trim();
  if (qr && !/^https?:\/\/[^\s"<>#\\]+$/i.test(base)) {
    return { error: 'badAddress', field: 'sheet-address' };
  }
  return { versions, title: String(title), key, address: qr ? base : '' };
}

// The address the sheets' QR codes open by default: this page where it is served over http(s),
// else (a file opened from a folder) the build's address.
export function defaultPageAddress(loc, buildAddress) {
  return /^https?:$/.test(loc.protocol) ? loc.origin + loc.pathname : buildAddress;
}

export function keyFileName(lang, level, seed) {
  return 'worksheet-' + lang + '-' + level + '-' + seed + '-key.html';
}
