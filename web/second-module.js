// The core's second module (quadrivia-more.js and quadrivia-more.wasm: worksheets, help books,
// the language check, the picture as a file, practice), fetched the first time the page needs
// one of its functions, so that the first visit waits only for the module that solves and draws.
// Its script is one of the folder's, as the first module's is; the single-file copy carries
// both scripts and both modules' bytes inside it and fetches nothing.
import { moduleOptions } from './files.js';

const SCRIPT = 'quadrivia-more.js';
const WASM = 'quadrivia-more.wasm';

// A promise of the started module. A script that failed to load goes, so a later call tries again.
export function loadSecondModule(win = globalThis) {
  return new Promise((resolve, reject) => {
    if (typeof win.createQuadriviaMore === 'function') {
      resolve();
      return;
    }
    const doc = win.document;
    const script = doc.createElement('script');
    script.src = SCRIPT;
    script.addEventListener('load', () => resolve());
    script.addEventListener('error', () => {
      script.remove();
      reject(new Error(SCRIPT + ' did not load'));
    });
    doc.head.append(script);
  }).then(() => win.createQuadriviaMore(moduleOptions(WASM)));
}
