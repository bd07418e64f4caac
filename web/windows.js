// The desktop's other windows on the page, started once the module is there: the calculator's
// keypad and memory, the help books, the About page, a translator's language file and the plot
// as a picture. page.js calls these functions; each window lives in a module of its own.
//
// What is on the screen from the start is made here and in the keypad's and the picture's
// modules: the keypad, the "?" buttons, the About button's caption, the language file field, the
// picture buttons. The help viewer, the About dialog and the language file's checks are modules
// of their own that the page imports the first time the pupil asks for them (the help's reader
// and the check are in the core's second module too), so that the first visit does without them.
import { keypadLanguage, startKeypad } from './keypad.js';
import { pictureLanguage, startPicture } from './picture.js';
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);

let started = false;
let env = null;

// The modules on demand, each imported and started once, then kept; null until then.
let helpModule = null;
let aboutModule = null;
let translatorModule = null;
const loading = {}; // name -> the promise of the started module
function onDemand(name, load, start) {
  if (!loading[name]) {
    loading[name] = load().then((module) => {
      start(module);
      return module;
    });
    loading[name].catch(() => delete loading[name]); // tried again at the next request
  }
  return loading[name];
}
const help = () =>
  onDemand(
    'help',
    () => import('./help.js'),
    (m) => {
      m.startHelp(env);
      helpModule = m;
    },
  );
const about = () =>
  onDemand(
    'about',
    () => import('./about.js'),
    (m) => {
      m.startAbout(env);
      aboutModule = m;
    },
  );
const translator = () =>
  onDemand(
    'translator',
    () => import('./translator.js'),
    (m) => {
      m.startTranslator(env);
      translatorModule = m;
    },
  );

// Opens the help at a topic (the desktop's numbers: 301 the main window, 101 the calculator, 4
// the languages), or at the contents; a help that cannot come says so.
function openHelp(number) {
  return help()
    .then((m) => m.openHelp(number))
    .catch(() => {
      $('help-status').textContent = windowWord(env.lang(), 'helpFailed');
    });
}

// The "?" button of a part of the page, which opens its topic in the help. The buttons are in the
// page from the start, so that nothing moves when the help comes to life.
function helpLink(key) {
  const button = $('help-link-' + key);
  button.addEventListener('click', () => openHelp(Number(button.dataset.helpTopic)));
  button.disabled = false;
}

// The names of the "?" buttons ("Help"; the help viewer adds its topics' titles once it is there),
// the About button's caption and the language file's label, in the page's language.
function screenWords() {
  const lang = env.lang();
  if (helpModule) {
    helpModule.helpLanguage();
  } else {
    for (const button of document.querySelectorAll('.help-link, #open-help')) {
      button.setAttribute('aria-label', windowWord(lang, 'help'));
    }
  }
  if (aboutModule) {
    aboutModule.fillAbout();
  } else {
    const words = env.core.about(lang);
    if (words) {
      $('open-about').textContent = words.caption;
    }
  }
  if (translatorModule) {
    translatorModule.translatorLanguage();
  } else {
    $('language-file-label').textContent = windowWord(lang, 'languageFile');
    $('notice-ok').setAttribute('aria-label', 'OK');
  }
}

// The bytes of the translator's file for `code`, once one was applied (see translator.js).
export function translatedBytes(code) {
  return translatorModule ? translatorModule.translatedBytes(code) : undefined;
}

// env: { core, lang() the page's language now, chooseLanguage(code), coefficients() the three texts }
export function startWindows(pageEnv) {
  env = pageEnv;
  startKeypad({ ...env, help: openHelp });
  for (const key of ['solver', 'calculator', 'language', 'language-file']) {
    helpLink(key);
  }
  $('open-help').addEventListener('click', () => openHelp(0));
  $('open-about').addEventListener('click', () =>
    about()
      .then((m) => m.openAbout())
      .catch(() => {}),
  );
  const input = $('language-file');
  input.disabled = false;
  input.addEventListener('change', () => {
    const file = input.files && input.files[0];
    input.value = '';
    if (file) {
      translator()
        .then((m) => m.tryFile(file))
        .catch(() => {});
    }
  });
  startPicture(env);
  screenWords();
  started = true;
  document.documentElement.dataset.windows = 'ready';
}

// After a change of the page's language.
export function windowsLanguage() {
  if (!started) {
    return;
  }
  keypadLanguage();
  screenWords();
  pictureLanguage();
}
