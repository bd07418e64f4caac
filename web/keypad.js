// The calculator's keypad and memory, as the desktop window lays them out: every key is the
// module's (qv_calc_keys), every press goes to the core's own key handling (qv_calc_key), which
// answers with the entry line, the result line, the memory display and the angle unit. The page
// only shows them and keeps its entry line, which the pupil may also type into.
import { windowWord } from './window-words.js';

const $ = (id) => document.getElementById(id);

// Picture keys shown as the symbol they stand for; their names for screen readers are the page's.
const PICTURES = { 'square-root': '√', backspace: '⌫' };

let core = null;
let lang = () => 'en';
let help = () => {};
let keys = [];
let units = [];

function radians() {
  const checked = document.querySelector('input[name="angle"]:checked');
  return Boolean(checked) && checked.value === 'radians';
}

function show(state, entry = true) {
  if (!state) {
    return;
  }
  if (entry) {
    $('expression').value = state.entry;
  }
  $('result').textContent = state.result;
  $('memory').textContent = state.memory;
  $('memory').hidden = state.memory === '';
  $('angle-unit').textContent = state.unit;
  $('calc-fault').textContent = state.fault;
  pressedUnits();
  $('calculator').dataset.beep = state.beep ? 'true' : 'false';
}

// A new opening of the window ("Off", or the page's first start): empty lines, degrees; the
// memory's value stays in the core.
function open() {
  const state = core.calcOpen(lang());
  const degrees = document.querySelector('input[name="angle"][value="degrees"]');
  if (degrees) {
    degrees.checked = true;
  }
  show(state);
}

function press(name) {
  if (!core) {
    return;
  }
  core.calcUnit(radians(), lang());
  const state = core.calcKey(name, $('expression').value, lang());
  if (!state) {
    return;
  }
  if (state.action === 'close') {
    open();
  } else if (state.action === 'help') {
    help(state.helpTopic);
  } else {
    show(state);
  }
}

// The page's own "=" button and Enter: the whole line evaluated as the typed "=" does, the line
// left as it is; the result line is `quadrivia-cli eval`'s, a fault of the arithmetic included.
export function enterLine(text) {
  if (!core) {
    return ''; // the windows start a moment after the module: until then the line is not evaluated
  }
  core.calcUnit(radians(), lang());
  const state = core.calcEnter(text, lang());
  show(state, false);
  return state.fault || state.result;
}

function build() {
  const pad = $('keypad');
  pad.replaceChildren();
  for (const key of keys) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key key-' + key.style;
    button.dataset.key = key.name;
    button.textContent = key.caption || PICTURES[key.picture] || '';
    // The desktop's grid: columns at left 24, 72, 128, 176, 232 (the wide keys span theirs).
    button.style.gridRow = String(Math.round((key.top - 112) / 32) + 1);
    button.style.gridColumn = String([24, 72, 120, 176, 224].findIndex((l) => key.left <= l + 8) + 1);
    button.addEventListener('click', () => press(key.name));
    pad.append(button);
  }
  // The two unit keys in the first column: the same choice as the angle fields of the form.
  for (const unit of units) {
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'key key-unit';
    button.dataset.unit = unit.radians ? 'radians' : 'degrees';
    // The key's own sign for those who see it; its name, the angle field's word, for those who
    // hear it (a name of other words than the visible ones would confuse voice control).
    const sign = document.createElement('span');
    sign.setAttribute('aria-hidden', 'true');
    sign.textContent = unit.caption || 'αʳ';
    const word = document.createElement('span');
    word.className = 'visually-hidden unit-word';
    button.append(sign, word);
    button.style.gridRow = String(Math.round((unit.top - 112) / 32) + 1);
    button.style.gridColumn = '1';
    if (unit.hint) {
      button.title = unit.hint;
    }
    button.addEventListener('click', () => {
      const input = document.querySelector(`input[name="angle"][value="${button.dataset.unit}"]`);
      input.checked = true;
      input.dispatchEvent(new Event('change', { bubbles: true }));
    });
    pad.prepend(button);
  }
  name();
}

function pressedUnits() {
  for (const button of document.querySelectorAll('#keypad [data-unit]')) {
    button.setAttribute('aria-pressed', String((button.dataset.unit === 'radians') === radians()));
  }
}

// Names for screen readers in the page's language: the picture keys and the memory strip.
function name() {
  for (const key of keys) {
    const button = document.querySelector(`#keypad [data-key="${key.name}"]`);
    if (button && key.picture) {
      button.setAttribute('aria-label', windowWord(lang(), key.picture));
    }
  }
  $('keypad').setAttribute('aria-label', windowWord(lang(), 'keypad'));
  $('memory').setAttribute('aria-label', windowWord(lang(), 'memory'));
  $('angle-unit').setAttribute('aria-label', windowWord(lang(), 'unit'));
  $('calc-fault').setAttribute('aria-label', windowWord(lang(), 'fault'));
  for (const button of document.querySelectorAll('#keypad [data-unit]')) {
    const label = document
      .querySelector(`input[name="angle"][value="${button.dataset.unit}"]`)
      .closest('label');
    button.querySelector('.unit-word').textContent = label.textContent.trim();
  }
}

export function startKeypad(env) {
  core = env.core;
  lang = env.lang;
  help = env.help;
  ({ keys, units } = core.calcKeys());
  build();
  open();
  for (const input of document.querySelectorAll('input[name="angle"]')) {
    input.addEventListener('change', () => show(core.calcUnit(radians(), lang()), false));
  }
  // The "=" typed into the line: the core evaluates the whole line, then the field inserts the
  // "=" at the caret as any character, unless the arithmetic failed.
  $('expression').addEventListener('keydown', (e) => {
    if (e.key !== '=' || e.ctrlKey || e.altKey || e.metaKey) {
      return;
    }
    core.calcUnit(radians(), lang());
    const state = core.calcEnter($('expression').value, lang());
    show(state, false);
    if (state.fault) {
      e.preventDefault();
    }
  });
}

// The unit's word and the names after a change of language.
export function keypadLanguage() {
  if (!core) {
    return;
  }
  name();
  $('angle-unit').textContent = core.calcUnit(radians(), lang()).unit;
}
