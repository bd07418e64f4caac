// Quadrivia in the browser: the page's wiring. Every number, text and pixel comes from the core
// (quadrivia.wasm, through core.js); this script only moves values between the controls, the
// address and the core.
import { createCore } from './core.js';
import {
  LIMIT,
  NAMES,
  addressQuery,
  coefficientText,
  parseCoefficient,
  readAddress,
} from './coefficients.js';
import { copySafely, patchChildren } from './explain.js';
import { fetchFile, moduleOptions } from './files.js';
import { createLanguageFiles } from './language-files.js';
import { keepOffline } from './offline.js';
import { solutionParts } from './lines.js';
import { markerCentre, nextRoot, plotGeometry, plotKey, stepAnnouncement } from './plot-access.js';
import { LANGUAGES, LANGUAGE_CODES, LANGUAGE_FILES, WORDS, preferredLanguage, say } from './words.js';
import { LEVELS, readWorksheetFields, worksheetFileName } from './worksheet.js';
import { defaultPageAddress, keyFileName, readClassFields } from './worksheet.js';
import { enterLine } from './keypad.js';
import { rememberLanguage, rememberedLanguage } from './remember.js';
import { startWindows, translatedBytes, windowsLanguage } from './windows.js';
import { asSymbolTypeface } from './symbol.js';
import { scrollableTables } from './signs.js';
import { loadSecondModule } from './second-module.js';

const MAX_SIDE = 4096; // device pixels each way; the core takes up to 8192 for the client area

const $ = (id) => document.getElementById(id);
const state = { a: 0, b: 0, c: 0, lang: 'en' };
const word = (key, fill) => say(state.lang, key, fill);
const texts = () => NAMES.map((k) => coefficientText(state[k]));
let core = null;
let firstDrawDone = false;
let plotWords = null; // the core's words for the plot now shown
const explorer = { x: 0 }; // where the keyboard's marker stands on the curve
let practice = null;

// ---- the address -------------------------------------------------------------------------------

const here = () => location.pathname + location.search + location.hash;

// One history entry per deliberate change, so Back undoes one click, one typed value or one
// change of language; the steps of a held button or key only rewrite the current entry.
// The coefficient whose run of steps the current history entry holds, or null: a run of steps of
// one coefficient (clicks, arrow keys, a held button) is one entry, so Back goes to before the
// run and leaving the page does not take a Back press per step.
let stepRun = null;

// `mode` is 'push' (a new entry), 'replace', or 'step' for a step of coefficient `k`: a new entry
// unless it goes on with the run the current entry holds.
function entryMode(mode, k) {
  if (mode === 'step') {
    mode = stepRun === k ? 'replace' : 'push';
    stepRun = k;
  } else if (mode === 'push') {
    stepRun = null;
  }
  return mode;
}

function writeEntry(mode, snapshot) {
  const url = location.pathname + addressQuery(snapshot) + location.hash;
  if (mode === 'push' && url !== here()) {
    history.pushState(snapshot, '', url);
  } else {
    history.replaceState(snapshot, '', url);
  }
}

const snapshotNow = () => ({ a: state.a, b: state.b, c: state.c, lang: state.lang });

function record(mode, k = null) {
  writeWaitingEntry();
  writeEntry(entryMode(mode, k), snapshotNow());
}

// A change of a coefficient writes its entry after its frame (see afterFrame). A newer change
// that goes on in the same entry takes the waiting one's place; one that makes an entry of its
// own writes the waiting one first, so that each still has its entry.
let waitingEntry = null; // { mode, snapshot }

function recordAfterFrame(mode, k) {
  const m = entryMode(mode, k);
  if (waitingEntry && m === 'push') {
    writeWaitingEntry();
  }
  waitingEntry = { mode: waitingEntry ? waitingEntry.mode : m, snapshot: snapshotNow() };
  afterFrame('entry', writeWaitingEntry);
}

function writeWaitingEntry() {
  const entry = waitingEntry;
  waitingEntry = null;
  dropLater('entry');
  if (entry) {
    writeEntry(entry.mode, entry.snapshot);
  }
}

function browserLanguage() {
  const wanted =
    navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
  return preferredLanguage(wanted);
}

// ---- language files ----------------------------------------------------------------------------

const languageFiles = createLanguageFiles(LANGUAGE_FILES, fetchFile);
const fetchLanguage = (code) => languageFiles.load(code);

// Makes sure the core speaks `code` before a call that names it: the built-in three always,
// the others from their file, handed over again whenever another file took its place.
function use(code) {
  if (!LANGUAGE_FILES[code] || core.loaded === code) {
    return true;
  }
  const bytes = translatedBytes(code) || languageFiles.bytes(code);
  return Boolean(bytes) && core.addLanguage(LANGUAGE_FILES[code], bytes) === code;
}

// ---- drawing -----------------------------------------------------------------------------------

const plotBox = $('plot-box');
const canvas = $('plot');
// The core draws the plot at the box's CSS pixels, and the browser enlarges it to the screen's:
// at pixel ratio 1 they are the design's pixels 1:1; on a denser screen each pixel of the design,
// the curve's among them, is one CSS pixel wide, as a phone's pupil can see it (a raster of a
// ninth of the device pixels at ratio 3 is also drawn and copied in a ninth of the time).
let boxPixels = null; // [width, height] of the plot box in CSS pixels

function measureBox() {
  const rect = plotBox.getBoundingClientRect();
  return [Math.round(rect.width), Math.round(rect.height)];
}

function drawPlot() {
  const [w, h] = (boxPixels || measureBox()).map((v) => Math.max(2, Math.min(MAX_SIDE, v)));
  const pixels = core.plot(...texts(), w, h);
  if (!pixels) {
    return false;
  }
  if (canvas.width !== w || canvas.height !== h) {
    canvas.width = w;
    canvas.height = h;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
  }
  // The module's pixels go to the canvas straight from its memory: putImageData makes the one
  // copy the canvas needs, and the view is dropped before the module runs again.
  const view = new Uint8ClampedArray(pixels.buffer, pixels.byteOffset, pixels.length);
  canvas.getContext('2d').putImageData(new ImageData(view, w, h), 0, 0);
  drawMarker();
  return true;
}

// ---- the plot for a pupil who cannot see it ---------------------------------------------------

const marker = $('plot-marker');

// Says `text` once through the page's polite live region; the same words again are said again.
function announce(text) {
  const el = $('announce');
  el.textContent = el.textContent === text ? text + '\u00a0' : text;
}

// The marker over the plot while the plot has the focus; otherwise the overlay is empty and the
// plot's pixels are the core's alone.
let markerShown = false; // the overlay holds a ring: an empty one is left alone, not cleared again

function drawMarker() {
  const [w, h] = [canvas.width, canvas.height];
  if (marker.width !== w || marker.height !== h) {
    marker.width = w; // which also empties it
    marker.height = h;
    marker.style.width = canvas.style.width;
    marker.style.height = canvas.style.height;
    markerShown = false;
  }
  const g = marker.getContext('2d');
  if (markerShown) {
    g.clearRect(0, 0, w, h);
    markerShown = false;
  }
  if (!core || document.activeElement !== canvas) {
    delete marker.dataset.column;
    return;
  }
  const point = core.plotPoint(...texts(), explorer.x, state.lang);
  const { column, row } = markerCentre(plotGeometry(w, h), w, h, explorer.x, point.y);
  // A ring that stands out on black, aqua, yellow and white alike: white with a black edge.
  const scale = Math.max(1, Math.round(window.devicePixelRatio || 1));
  g.beginPath();
  g.arc(column + 0.5, row + 0.5, 6 * scale, 0, 2 * Math.PI);
  g.lineWidth = 4 * scale;
  g.strokeStyle = '#000';
  g.stroke();
  g.lineWidth = 2 * scale;
  g.strokeStyle = '#fff';
  g.stroke();
  markerShown = true;
  marker.dataset.column = String(column);
  marker.dataset.row = String(row);
}

function moveMarker(x) {
  explorer.x = Math.fround(x);
  drawMarker();
  announce(core.plotPoint(...texts(), explorer.x, state.lang).words);
}

function playCurve() {
  if (!core) {
    return;
  }
  const bytes = core.sound(...texts(), canvas.width, canvas.height);
  // The player is imported the first time the curve is played.
  import('./curve-sound.js')
    .then(({ playTrace }) => playTrace(bytes))
    .catch(() => false)
    .then((played) => {
      document.documentElement.dataset.sound = played ? 'played' : 'none';
    });
}

function wirePlot() {
  canvas.addEventListener('focus', () => {
    if (core) {
      moveMarker(explorer.x);
    }
  });
  canvas.addEventListener('blur', drawMarker);
  canvas.addEventListener('keydown', (e) => {
    const action = core && plotKey(e);
    if (!action) {
      return;
    }
    e.preventDefault();
    if (action.sound) {
      playCurve();
    } else if (action.step) {
      moveMarker(core.plotStep(explorer.x, ...action.step));
    } else if (action.root) {
      const to = nextRoot(plotWords.roots.map(Math.fround), explorer.x, action.root);
      if (to === null) {
        announce(plotWords.noRoot);
      } else {
        moveMarker(to);
      }
    } else if (action.to === 'vertex') {
      if (plotWords.vertex === null) {
        announce(plotWords.noVertex);
      } else {
        moveMarker(plotWords.vertex);
      }
    } else {
      const ends = plotGeometry(canvas.width, canvas.height);
      moveMarker(action.to === 'left' ? ends.left : ends.right);
    }
  });
  $('play-curve').addEventListener('click', playCurve);
}

// The third field marks the solution lines, which a narrow screen may break only between parts.
const TEXT_IDS = [
  ['equation', 'text-equation'],
  ['value_a', 'text-value-a'],
  ['discriminant', 'text-discriminant'],
  ['greater', 'text-greater', true],
  ['less', 'text-less', true],
];

// The text itself, every blank included, stays the core's (textContent is unchanged). A line
// whose parts fall as before keeps its nodes and only their text changes, so a step makes no
// new boxes for the browser to style and lay out.
function showUnbroken(el, text) {
  if (el.textContent === text) {
    return;
  }
  const parts = solutionParts(text);
  const nodes = el.childNodes;
  const sameShape =
    nodes.length === parts.length && parts.every((part, i) => part.keep === (nodes[i].nodeType === 1));
  if (sameShape) {
    parts.forEach((part, i) => {
      const node = part.keep ? nodes[i].firstChild : nodes[i];
      if (node.data !== part.text) {
        node.data = part.text;
      }
    });
    return;
  }
  el.replaceChildren();
  for (const part of parts) {
    if (part.keep) {
      const keep = document.createElement('span');
      keep.className = 'keep';
      keep.textContent = part.text;
      el.append(keep);
    } else {
      el.append(part.text);
    }
  }
}

// Sets a text only where it changed: the same text set again is still work for the browser.
function showText(el, text) {
  if (el.textContent !== text) {
    el.textContent = text;
  }
}

function showTexts() {
  const shown = core.solve(...texts(), state.lang);
  if (shown.error) {
    $('status').textContent = shown.error;
    return false;
  }
  for (const [key, id, solution] of TEXT_IDS) {
    if (solution) {
      showUnbroken($(id), shown[key]);
    } else if (key === 'discriminant') {
      showText($(id), asSymbolTypeface(shown[key]));
    } else {
      showText($(id), shown[key]);
    }
  }
  plotWords = core.plotWords(...texts(), state.lang);
  showText($('legend-greater'), plotWords.aqua);
  showText($('legend-less'), plotWords.yellow);
  // What only a screen reader reads, the plot's name and its description, follows after the frame.
  const label = shown.equation ? word('graph', { y: shown.equation.trim() }) : word('graphNone');
  const description = plotWords.description;
  afterFrame('plot-words', () => {
    if (canvas.getAttribute('aria-label') !== label) {
      canvas.setAttribute('aria-label', label);
    }
    showText($('plot-description'), description);
  });
  return true;
}

function showExplain() {
  // The document's own style sheet is for the file the command writes; the page has its own, and
  // a strict Content-Security-Policy refuses even a parsed, unused one.
  const html = core.explain(...texts(), state.lang).replace(/<style>[^<]*<\/style>/g, '');
  const doc = new DOMParser().parseFromString(html, 'text/html');
  const section = doc.querySelector('section.explain') || doc.body;
  const title = section.querySelector('h1');
  if (title) {
    $('explain-heading').textContent = title.textContent;
    title.remove();
  }
  const target = $('explain');
  const fresh = document.createDocumentFragment();
  copySafely(section, fresh, document);
  // A sign table wider than a phone scrolls sideways in a box that takes the focus, so that the
  // keyboard can scroll it too; the box is named by the table's caption.
  for (const [i, table] of [...fresh.querySelectorAll('table.signs')].entries()) {
    const box = document.createElement('div');
    box.className = 'table-scroll';
    box.tabIndex = 0;
    box.setAttribute('role', 'region');
    const caption = table.querySelector('caption');
    if (caption) {
      caption.id = 'signs-caption-' + i;
      box.setAttribute('aria-labelledby', caption.id);
    }
    table.replaceWith(box);
    box.append(table);
  }
  patchChildren(target, fresh); // what a step leaves as it was stays, with its focus and scroll
  scrollableTables(target);
  target.setAttribute('lang', section.getAttribute('lang') || state.lang);
  target.dataset.shows = [...texts(), state.lang].join(' ');
}

// What a step does not show in its own frame (the worked solution further down, the plot told
// to a screen reader, the step said in the live region, the history entry) is done just after
// that frame, so that the frame shows the new texts and plot as soon as a press that does
// nothing would: a phone with a slow processor would miss the frame otherwise. Each job has a
// name, and a newer step's job of that name takes the place of the older one still waiting, so a
// run of steps makes the worked solution once, for where it stopped. A hidden tab draws no
// frames: the timer does it all the same.
const LATER = ['entry', 'plot-words', 'announce', 'explain']; // the order they run in
const later = new Map();
let laterRound = 0; // the round of waiting now; 0 when nothing waits

function afterFrame(name, job) {
  later.set(name, job);
  if (laterRound) {
    return;
  }
  const round = ++laterRound;
  const run = () => {
    if (laterRound === round) {
      runLater();
    }
  };
  requestAnimationFrame(() => setTimeout(run, 0));
  setTimeout(run, 250);
}

// Does now what waits, in its order; the jobs of a step made while these run wait for the next frame.
function runLater() {
  laterRound = 0;
  const jobs = LATER.map((name) => later.get(name)).filter(Boolean);
  later.clear();
  for (const job of jobs) {
    job();
  }
}

// Drops a job still waiting (a Back that came before the step's entry was written).
function dropLater(name) {
  later.delete(name);
}

function scheduleExplain() {
  afterFrame('explain', showExplain);
}

function update() {
  if (!core) {
    return;
  }
  const textsShown = showTexts();
  const plotted = drawPlot();
  if (!firstDrawDone && textsShown && plotted) {
    firstDrawDone = true;
    runLater(); // the first draw: the plot's words before the page says it is ready
    performance.mark('quadrivia-first-draw');
    document.documentElement.dataset.ready = 'true';
    showExplain();
  } else {
    scheduleExplain();
  }
  showFields();
}

// The three fields and their values for a screen reader, as the state holds them; from the first
// frame on, before the module is there (an address with other coefficients shows them at once).
function showFields() {
  for (const k of NAMES) {
    const input = $('coef-' + k);
    const text = coefficientText(state[k]);
    if ((document.activeElement !== input || input.dataset.dirty !== 'true') && input.value !== text) {
      input.value = text;
    }
    const value = (state[k] / 100).toString();
    if (input.getAttribute('aria-valuenow') !== value) {
      input.setAttribute('aria-valuenow', value);
    }
    if (input.getAttribute('aria-valuetext') !== text) {
      input.setAttribute('aria-valuetext', text);
    }
    input.removeAttribute('aria-invalid');
  }
}

// ---- words of the page -------------------------------------------------------------------------

// Both language menus, one option per language of the page in its own name.
function fillLanguageMenus() {
  for (const id of ['language', 'sheet-language']) {
    $(id).replaceChildren(
      ...LANGUAGES.map((l) => {
        const option = document.createElement('option');
        option.value = l.code;
        option.lang = l.code;
        option.textContent = l.name;
        return option;
      }),
    );
  }
}

// `lang` is the page's language but for the first words, shown in the wanted language before
// the core has that language's file.
function applyWords(lang = state.lang) {
  const word = (key, fill) => say(lang, key, fill);
  document.documentElement.lang = lang;
  document.title = WORDS[lang].name;
  $('program-name').textContent = WORDS[lang].name;
  for (const el of document.querySelectorAll('[data-word]')) {
    el.textContent = word(el.dataset.word);
  }
  for (const box of document.querySelectorAll('.coefficient')) {
    const k = box.dataset.name;
    box.querySelector('[data-step="-1"]').setAttribute('aria-label', word('decrease', { k }));
    box.querySelector('[data-step="1"]').setAttribute('aria-label', word('increase', { k }));
  }
  $('language').value = lang;
  windowsLanguage();
}

async function setLanguage(code, mode) {
  if (LANGUAGE_FILES[code]) {
    try {
      await fetchLanguage(code);
      if (!use(code)) {
        throw new Error('refused');
      }
    } catch {
      $('status').textContent = word('languageFailed');
      $('language').value = state.lang;
      return;
    }
  }
  $('status').textContent = '';
  // The sheet follows the page's language until someone picks another one for it.
  if ($('sheet-language').dataset.chosen !== 'true') {
    $('sheet-language').value = code;
  }
  state.lang = code;
  applyWords();
  update();
  if (practice) {
    practice.setLanguage(code);
  }
  if (mode) {
    record(mode);
  }
  if (mode === 'push') {
    rememberLanguage(code, LANGUAGE_CODES); // a deliberate choice, kept for the next visit
  }
}

// ---- stepping ----------------------------------------------------------------------------------

function setCoefficient(k, p, mode) {
  p = Math.max(-LIMIT, Math.min(LIMIT, p));
  $('coefficient-error').textContent = '';
  const input = $('coef-' + k);
  input.dataset.dirty = 'false';
  if (p === state[k]) {
    input.value = coefficientText(p);
    return;
  }
  state[k] = p;
  update();
  recordAfterFrame(mode, k);
  // A held button or key says what changed when it is let go, not at every step.
  pendingAnnouncement = k;
  if (!held.active && !keyHeld) {
    announceStep();
  }
}

let pendingAnnouncement = null; // the coefficient whose step is still to be told
let keyHeld = false; // a stepping key is down: its steps are told when it comes up

function announceStep() {
  const k = pendingAnnouncement;
  pendingAnnouncement = null;
  if (k === null || !plotWords) {
    return;
  }
  const text = stepAnnouncement(k, coefficientText(state[k]), plotWords.signs, word('explainChanged'));
  afterFrame('announce', () => announce(text)); // a live region's change is no sight: after the frame
}

// A held button steps like the window's spin button: 0.01 for the first ten steps, then 0.05.
const held = { timer: 0, steps: 0, active: false };
function stopHolding() {
  const wasHeld = held.active;
  clearTimeout(held.timer);
  held.timer = 0;
  held.steps = 0;
  held.active = false;
  if (wasHeld) {
    announceStep();
  }
}
function holdStep(k, dir) {
  held.steps++;
  const size = held.steps > 10 ? 5 : 1;
  setCoefficient(k, state[k] + dir * size, held.steps === 1 ? 'step' : 'replace');
  held.timer = setTimeout(() => holdStep(k, dir), held.steps === 1 ? 400 : 60);
}

function wireCoefficient(box) {
  const k = box.dataset.name;
  const input = box.querySelector('input');
  for (const button of box.querySelectorAll('button.step')) {
    const dir = Number(button.dataset.step);
    button.addEventListener('pointerdown', (e) => {
      if (e.button !== 0 || !core) {
        return;
      }
      e.preventDefault(); // keeps the focus where it was, as a spin button does
      stopHolding();
      button.setPointerCapture(e.pointerId);
      held.active = true;
      holdStep(k, dir);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      button.addEventListener(type, stopHolding);
    }
    // Keyboard activation (Enter, Space) and assistive technology arrive as a click without a pointer.
    button.addEventListener('click', (e) => {
      if (e.detail === 0 && core) {
        setCoefficient(k, state[k] + dir, 'step');
      }
    });
  }
  let repeats = 0;
  input.addEventListener('keydown', (e) => {
    if (!core) {
      return;
    }
    const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[e.key];
    const end = { Home: -LIMIT, End: LIMIT }[e.key];
    if (end !== undefined && !e.shiftKey) {
      // A spin button's Home and End go to its minimum and maximum.
      e.preventDefault();
      setCoefficient(k, end, 'push');
    } else if (steps) {
      e.preventDefault();
      repeats = e.repeat ? repeats + 1 : 0;
      keyHeld = true;
      const size = repeats >= 10 && Math.abs(steps) === 1 ? 5 : 1;
      setCoefficient(k, state[k] + steps * size, e.repeat ? 'replace' : 'step');
    } else if (e.key === 'Enter') {
      e.preventDefault();
      commitTyped(k);
    } else if (e.key === 'Escape') {
      input.value = coefficientText(state[k]);
      input.dataset.dirty = 'false';
      input.removeAttribute('aria-invalid');
      $('coefficient-error').textContent = '';
    }
  });
  input.addEventListener('keyup', () => {
    repeats = 0;
    if (keyHeld) {
      keyHeld = false;
      announceStep();
    }
  });
  input.addEventListener('input', () => {
    input.dataset.dirty = 'true';
  });
  input.addEventListener('change', () => commitTyped(k));
}

function commitTyped(k) {
  const input = $('coef-' + k);
  if (input.dataset.dirty !== 'true') {
    return;
  }
  const p = parseCoefficient(input.value);
  if (p === null) {
    input.setAttribute('aria-invalid', 'true');
    $('coefficient-error').textContent = word('badCoefficient', { k });
    return;
  }
  input.removeAttribute('aria-invalid');
  setCoefficient(k, p, 'push');
}

// ---- calculator and worksheet ------------------------------------------------------------------

function wireCalculator() {
  $('calculator-form').addEventListener('submit', (e) => {
    e.preventDefault();
    if (!core) {
      return;
    }
    // The keypad's core evaluates the line in the unit the angle fields show.
    $('result').textContent = enterLine($('expression').value);
  });
}

function wireWorksheet() {
  $('worksheet-form').addEventListener('submit', async (e) => {
    e.preventDefault();
    if (!core) {
      return;
    }
    const error = $('worksheet-error');
    error.textContent = '';
    const fields = readWorksheetFields($('sheet-count').value, $('sheet-seed').value);
    if (fields.error) {
      error.textContent = word(fields.error);
      $(fields.field).focus();
      return;
    }
    const level = $('sheet-level').value;
    const lang = $('sheet-language').value;
    if (!LEVELS.includes(level) || !LANGUAGE_CODES.includes(lang)) {
      return;
    }
    try {
      if (LANGUAGE_FILES[lang]) {
        await fetchLanguage(lang);
      }
    } catch {
      error.textContent = word('languageFailed');
      return;
    }
    const options = readClassFields(
      $('sheet-versions').value,
      $('sheet-title').value,
      $('sheet-key').value,
      $('sheet-qr').checked,
      $('sheet-address').value,
    );
    if (options.error) {
      error.textContent = word(options.error);
      $(options.field).focus();
      return;
    }
    const make = (part) =>
      core.classWorksheet(
        fields.count,
        level,
        fields.seed,
        lang,
        options.versions,
        options.title,
        options.key,
        options.address,
        part,
      );
    // The sheets come from the second module: once it is there, both are made at once, before
    // anything else can change the language the core holds.
    try {
      await core.more();
    } catch {
      error.textContent = word('sheetFailed');
      return;
    }
    const sheetMade = use(lang) ? make('sheet') : null;
    const keyMade = sheetMade && options.key === 'separate' ? make('key') : null;
    use(state.lang); // the page's language file back in place for the next step
    const sheet = await sheetMade;
    const key = sheet ? await keyMade : null;
    const isPage = (bytes) => bytes && bytes.length > 0 && bytes[0] === 0x3c; /* '<' */
    if (!isPage(sheet) || (options.key === 'separate' && !isPage(key))) {
      error.textContent = word('sheetFailed');
      return;
    }
    download(sheet, worksheetFileName(lang, level, fields.seed));
    if (key) {
      download(key, keyFileName(lang, level, fields.seed));
    }
  });
  $('sheet-qr').addEventListener('change', (e) => {
    $('sheet-address').disabled = !e.target.checked;
  });
}

function download(bytes, name) {
  const url = URL.createObjectURL(new Blob([bytes], { type: 'text/html' }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// ---- practice ----------------------------------------------------------------------------------

// Practice is the core's second module's: its section starts when it first comes near the
// screen or takes the focus, not at the first paint, which waits only for the first module.
function startPracticeWhenSeen() {
  const section = $('practice');
  let observer = null;
  let asked = false;
  const begin = () => {
    if (asked) {
      return;
    }
    asked = true;
    if (observer) {
      observer.disconnect();
    }
    section.removeEventListener('focusin', begin);
    import('./practice.js').then(({ createPractice }) => {
      practice = createPractice({
        core,
        use,
        fetchFile,
        lang: () => state.lang,
      });
      practice.setLanguage(state.lang);
    });
  };
  section.addEventListener('focusin', begin);
  if (!('IntersectionObserver' in window)) {
    begin();
    return;
  }
  observer = new IntersectionObserver((entries) => entries.some((e) => e.isIntersecting) && begin(), {
    rootMargin: '0px 0px 200px 0px',
  });
  observer.observe(section);
}

// ---- start -------------------------------------------------------------------------------------

function watchPlotBox() {
  if (!('ResizeObserver' in window)) {
    window.addEventListener('resize', () => {
      boxPixels = null;
      if (core) {
        drawPlot();
      }
    });
    return;
  }
  new ResizeObserver((entries) => {
    const rect = entries[entries.length - 1].contentRect;
    boxPixels = [Math.round(rect.width), Math.round(rect.height)];
    if (core && firstDrawDone) {
      drawPlot();
    }
  }).observe(plotBox);
}

function takeAddress() {
  const s = readAddress(location.search, LANGUAGE_CODES);
  for (const k of NAMES) {
    state[k] = s[k];
  }
  return s.lang;
}

// Resolves once the page's first frame, already in the pupil's words, is on the screen, so that
// the module's download does not hold it up on a slow network (a hidden tab paints nothing, and
// does not wait; nor does a browser that does not tell its paints, after half a second).
function firstPaint() {
  const painted = () => performance.getEntriesByName('first-contentful-paint').length > 0;
  if (document.visibilityState === 'hidden' || typeof PerformanceObserver !== 'function' || painted()) {
    return Promise.resolve();
  }
  return new Promise((resolve) => {
    const observer = new PerformanceObserver(() => {
      if (painted()) {
        observer.disconnect();
        resolve();
      }
    });
    try {
      observer.observe({ type: 'paint', buffered: true });
    } catch {
      resolve();
    }
    setTimeout(resolve, 500);
  });
}

async function start() {
  document.documentElement.dataset.started = 'true'; // fallback.js: the modules run
  fillLanguageMenus();
  const wanted = takeAddress() || rememberedLanguage(LANGUAGE_CODES) || browserLanguage();
  state.lang = LANGUAGE_FILES[wanted] ? 'en' : wanted;
  // The page's own words are here in every language from the start; only the core's texts
  // wait for a language file.
  applyWords(wanted);
  showFields();
  $('sheet-language').value = wanted;
  $('status').textContent = say(wanted, 'loading');

  for (const box of document.querySelectorAll('.coefficient')) {
    wireCoefficient(box);
  }
  wireCalculator();
  wireWorksheet();
  wirePlot();
  watchPlotBox();
  $('sheet-language').addEventListener('change', (e) => {
    e.target.dataset.chosen = 'true';
  });
  $('language').addEventListener('change', (e) => {
    if (core) {
      setLanguage(e.target.value, 'push');
    }
  });
  window.addEventListener('popstate', () => {
    if (!core) {
      return;
    }
    stepRun = null; // a step after Back starts an entry of its own
    waitingEntry = null; // the entry of a step just before Back is not written over the one Back took
    dropLater('entry');
    const lang = takeAddress() || state.lang;
    if (lang !== state.lang) {
      setLanguage(lang, null);
    } else {
      update();
    }
  });

  try {
    await firstPaint();
    // The language file travels while the module compiles.
    const languageFile = LANGUAGE_FILES[wanted] ? fetchLanguage(wanted).catch(() => null) : null;
    // createQuadrivia comes from quadrivia.js, a classic script before this one.
    const Module = await createQuadrivia(moduleOptions());
    performance.mark('quadrivia-module-ready');
    core = createCore(Module, () => loadSecondModule());
    if (languageFile) {
      await languageFile;
    }
  } catch {
    $('status').textContent = say(wanted, 'loadFailed');
    return;
  }
  $('status').textContent = '';
  if (!$('sheet-address').value) {
    $('sheet-address').value = defaultPageAddress(location, core.pageAddress());
  }
  if (LANGUAGE_FILES[wanted]) {
    await setLanguage(wanted, null);
  } else {
    update();
  }
  startPracticeWhenSeen();
  record('replace');
  startWindows({
    core,
    lang: () => state.lang,
    chooseLanguage: (code) => setLanguage(code, 'push'),
    coefficients: texts,
  });
  keepOffline().then((kept) => {
    if (kept) {
      document.documentElement.dataset.kept = 'everything';
    }
  });
  // The other language files come along while the page is idle, so it keeps working offline.
  setTimeout(() => {
    Promise.allSettled(Object.keys(LANGUAGE_FILES).map(fetchLanguage)).then((all) => {
      if (all.every((r) => r.status === 'fulfilled')) {
        document.documentElement.dataset.offline = 'ready';
      }
    });
  }, 1000);
}

start();
