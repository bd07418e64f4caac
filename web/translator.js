// A translator's language file opened from the device: the core checks it as the desktop's menu
// command does (qv_language_check: extension, size, line count, marker) and, when it passes and
// carries the name of one of the page's languages, takes it as that language (qv_add_language);
// a refused file gets the desktop's notice, with its own words.
import { LANGUAGE_FILES } from './words.js';
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);
const READ_LIMIT = 1024 * 1024 + 1; // the core's bound and one byte: enough for it to say "too large"

let core = null;
let lang = () => 'en';
let choose = () => {};
const translated = {}; // code -> the translator's bytes, which stay that language's file

// The bytes the page hands the core for `code`: the translator's file once one was applied.
export function translatedBytes(code) {
  return translated[code];
}

function notice(words) {
  $('notice-title').textContent = words.title;
  $('notice-message').textContent = words.message;
  $('notice-file').textContent = words.file;
  $('notice-dialog').showModal();
  $('notice-ok').focus();
}

// The file the pupil chose in the page's language file field (windows.js).
export async function tryFile(file) {
  const bytes = new Uint8Array(await file.slice(0, READ_LIMIT).arrayBuffer());
  const name = file.name.normalize('NFC');
  const check = await core.languageCheck(name, bytes, lang());
  $('language-file-status').textContent = '';
  if (!check || check.verdict === 'wrong-extension') {
    return; // passed over in silence, as on the desktop
  }
  if (check.verdict !== 'accepted') {
    notice(check.notice);
    return;
  }
  const shipped = Object.entries(LANGUAGE_FILES).find(([, fileName]) => fileName === name);
  const code = shipped ? core.addLanguage(shipped[1], bytes) : '';
  if (!code) {
    $('language-file-status').textContent = windowWord(lang(), 'languageName', {
      names: Object.values(LANGUAGE_FILES).join(', '),
    });
    return;
  }
  translated[code] = bytes;
  await choose(code);
  $('language-file-status').textContent = windowWord(lang(), 'languageApplied', { file: name });
}

export function translatorLanguage() {
  $('language-file-label').textContent = windowWord(lang(), 'languageFile');
  $('notice-ok').setAttribute('aria-label', 'OK');
}

// Imported the first time the pupil chooses a file; the field is windows.js's, enabled from the start.
export function startTranslator(env) {
  core = env.core;
  lang = env.lang;
  choose = env.chooseLanguage;
  $('notice-ok').addEventListener('click', () => $('notice-dialog').close());
  $('notice-dialog').addEventListener('close', () => $('language-file').focus());
  translatorLanguage();
}
