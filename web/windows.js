// The desktop's other windows on the page, started once the module is there: the calculator's
// keypad and memory, the help books, the About page, a translator's language file and the plot
// as a picture. page.js calls these three functions; each window lives in a module of its own.
import { startAbout, fillAbout } from './about.js';
import { helpLanguage, openHelp, startHelp } from './help.js';
import { keypadLanguage, startKeypad } from './keypad.js';
import { pictureLanguage, startPicture } from './picture.js';
import { startTranslator, translatorLanguage } from './translator.js';

let started = false;

// env: { core, lang() the page's language now, chooseLanguage(code), coefficients() the three texts }
export function startWindows(env) {
  startKeypad({ ...env, help: openHelp });
  startHelp(env);
  startAbout(env);
  startTranslator(env);
  startPicture(env);
  started = true;
  document.documentElement.dataset.windows = 'ready';
}

// After a change of the page's language.
export function windowsLanguage() {
  if (!started) {
    return;
  }
  keypadLanguage();
  helpLanguage();
  fillAbout();
  translatorLanguage();
  pictureLanguage();
}
