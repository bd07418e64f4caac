// The plot as a picture, as the desktop's context menu gives it: "Copy picture" to the clipboard
// and "Save picture…" as a PNG file, the bytes `quadrivia-cli plot A B C --size WxH` writes for
// the canvas on screen (its w x h device pixels are the plot of a client area 2w x h).
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);
let core = null;
let lang = () => 'en';
let coefficients = () => ['0', '0', '0'];

// A promise: the PNG file is made by the core's second module.
function png() {
  const canvas = $('plot');
  return core.plotPng(...coefficients(), canvas.width * 2, canvas.height);
}

export function pictureName(a, b, c) {
  return `quadrivia-plot_${a}_${b}_${c}.png`;
}

async function copy() {
  // The clipboard is asked at once, while the click still counts as the pupil's, and given the
  // picture when the core has made it (the first time, once its second module is there).
  const made = png();
  const blob = made.then((bytes) => {
    if (!bytes) {
      throw new Error('no picture');
    }
    return new Blob([bytes], { type: 'image/png' });
  });
  try {
    await navigator.clipboard.write([new ClipboardItem({ 'image/png': blob })]);
    $('picture-status').textContent = windowWord(lang(), 'copied');
  } catch {
    if (await made.catch(() => null)) {
      $('picture-status').textContent = windowWord(lang(), 'copyFailed');
    }
  }
}

async function save() {
  const bytes = await png().catch(() => null);
  if (!bytes) {
    return;
  }
  const url = URL.createObjectURL(new Blob([bytes], { type: 'image/png' }));
  const a = document.createElement('a');
  a.href = url;
  a.download = pictureName(...coefficients());
  document.body.append(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function closeMenu(focusPlot) {
  $('picture-menu').hidden = true;
  if (focusPlot) {
    $('plot').focus();
  }
}

// The context menu on the plot, at the pointer or, from the keyboard, at the plot's corner.
function openMenu(x, y) {
  const menu = $('picture-menu');
  const box = $('plot-box').getBoundingClientRect();
  menu.style.left = Math.max(0, x - box.left) + 'px';
  menu.style.top = Math.max(0, y - box.top) + 'px';
  menu.hidden = false;
  menu.querySelector('[role="menuitem"]').focus();
}

export function pictureLanguage() {
  if (!core) {
    return;
  }
  const words = core.pictureWords(lang());
  if (!words) {
    return;
  }
  for (const [id, word] of [
    ['copy-picture', words.copy],
    ['save-picture', words.save],
    ['menu-copy-picture', words.copy],
    ['menu-save-picture', words.save],
  ]) {
    $(id).textContent = word.caption;
    $(id).setAttribute('aria-keyshortcuts', id.includes('copy') ? 'Control+C' : 'Control+S');
  }
  $('picture-menu').setAttribute('aria-label', windowWord(lang(), 'pictureMenu'));
  $('plot-picture').dataset.words = 'true';
}

export function startPicture(env) {
  core = env.core;
  lang = env.lang;
  coefficients = env.coefficients;
  const canvas = $('plot');
  // The plot is in the Tab order (it is walked by the keyboard, see plot-access.js); Shift+F10
  // and the Menu key open its picture menu there, and the two buttons do the same from anywhere.
  $('copy-picture').addEventListener('click', copy);
  $('save-picture').addEventListener('click', save);
  $('menu-copy-picture').addEventListener('click', () => {
    closeMenu(true);
    copy();
  });
  $('menu-save-picture').addEventListener('click', () => {
    closeMenu(true);
    save();
  });
  canvas.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    openMenu(e.clientX, e.clientY);
  });
  canvas.addEventListener('keydown', (e) => {
    if ((e.key === 'F10' && e.shiftKey) || e.key === 'ContextMenu') {
      e.preventDefault();
      const box = canvas.getBoundingClientRect();
      openMenu(box.left + 8, box.top + 8);
    } else if ((e.ctrlKey || e.metaKey) && (e.key === 'c' || e.key === 's')) {
      e.preventDefault();
      (e.key === 'c' ? copy : save)();
    }
  });
  $('picture-menu').addEventListener('keydown', (e) => {
    const items = [...$('picture-menu').querySelectorAll('[role="menuitem"]')];
    const at = items.indexOf(document.activeElement);
    if (e.key === 'Escape') {
      e.preventDefault();
      closeMenu(true);
    } else if (e.key === 'ArrowDown' || e.key === 'ArrowUp') {
      e.preventDefault();
      items[(at + (e.key === 'ArrowDown' ? 1 : items.length - 1)) % items.length].focus();
    }
  });
  $('picture-menu').addEventListener('focusout', (e) => {
    if (!$('picture-menu').contains(e.relatedTarget)) {
      closeMenu(false);
    }
  });
  pictureLanguage();
}
