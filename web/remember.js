// The one thing the page keeps on the device: the code of the language the pupil chose, under one
// key, read at the next visit before the browser's language. Nothing else is ever stored. A
// browser that refuses storage (a file:// copy, a private window) just forgets.
export const LANGUAGE_KEY = 'quadrivia.language';

export function rememberedLanguage(codes, storage = globalThis.localStorage) {
  try {
    const code = storage ? storage.getItem(LANGUAGE_KEY) : null;
    return codes.includes(code) ? code : null;
  } catch {
    return null;
  }
}

export function rememberLanguage(code, codes, storage = globalThis.localStorage) {
  if (!codes.includes(code)) {
    return;
  }
  try {
    storage.setItem(LANGUAGE_KEY, code);
  } catch {
    // storage refused: the next visit follows the browser's language
  }
}
