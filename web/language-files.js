// The language files the page fetches from its folder (lang/), each once: the core learns es, pt
// and de from them, as the desktop does from the same files.

import { boundedBytes } from './files.js';

// A language file is 118 short lines; anything much larger is not one of ours.
export const LANGUAGE_FILE_LIMIT = 64 * 1024;

// `files` maps a language code to its file name; `fetchFile(url)` is the browser's fetch. load(code)
// gives the file's bytes (a promise, shared by every caller while it travels); a failed load is
// forgotten, so a later one tries again. bytes(code) is what has arrived, or undefined.
export function createLanguageFiles(files, fetchFile) {
  const arrived = {};
  const loads = {};

  async function fetchBytes(code) {
    const response = await fetchFile('lang/' + encodeURIComponent(files[code]));
    if (!response.ok) {
      throw new Error('language file ' + response.status);
    }
    const bytes = await boundedBytes(response, LANGUAGE_FILE_LIMIT, 'language file');
    arrived[code] = bytes;
    return bytes;
  }

  return {
    load(code) {
      if (!loads[code]) {
        loads[code] = fetchBytes(code);
        loads[code].catch(() => {
          delete loads[code];
        });
      }
      return loads[code];
    },
    bytes(code) {
      return arrived[code];
    },
  };
}
