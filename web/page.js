// Quadrivia in the browser: the page's side. Every number, text and pixel comes from the core
// (quadrivia.wasm); this script only moves values between the controls, the address and the core.
'use strict';

(function () {
  const LANGUAGES = ['it', 'en', 'fr', 'es', 'pt', 'de'];
  // The three languages the core learns from our shipped language files, as the desktop does.
  const LANGUAGE_FILES = { es: 'qdvespañol.lng', pt: 'qdvportuguês.lng', de: 'qdvdeutsch.lng' };
  // A language file is 118 short lines; anything much larger is not one of ours.
  const LANGUAGE_FILE_LIMIT = 64 * 1024;
  const LIMIT = 600; // the window's spin buttons: hundredths, -6.00 .. 6.00
  const START = { a: 100, b: -200, c: -300 };
  const MAX_SIDE = 4096; // device pixels each way; the core takes up to 8192 for the client area
  const SEED_MAX = 18446744073709551615n;

  // The page's own words. Where the desktop program or the worksheet already has a word (the
  // program's name, the calculator, degrees and radians, level and seed) it is the same word here.
  const WORDS = {
    it: {
      name: 'Quadrivia', language: 'Lingua', solver: 'Disequazione di secondo grado',
      coefficients: 'Coefficienti', decrease: 'Diminuisci {k}', increase: 'Aumenta {k}',
      badCoefficient: 'Scrivi per {k} un numero da -6 a 6, con al più due decimali.',
      graph: 'Grafico di {y}', graphNone: 'Grafico della parabola',
      calculator: 'Calcolatrice', expression: 'Espressione', angles: 'Angoli', degrees: 'Gradi',
      radians: 'Radianti', result: 'Risultato', worksheet: 'Scheda di esercizi',
      count: 'Numero di esercizi', level: 'Livello', easy: 'facile', mixed: 'misto', hard: 'difficile',
      seed: 'Seme', sheetLanguage: 'Lingua della scheda', download: 'Scarica la scheda',
      badCount: 'Il numero di esercizi va da 1 a 100.',
      badSeed: 'Il seme è un numero intero da 0 a 18446744073709551615.',
      loading: 'Caricamento…', loadFailed: 'Non è stato possibile caricare il programma.',
      languageFailed: 'Non è stato possibile caricare la lingua scelta.',
      sheetFailed: 'Non è stato possibile preparare la scheda.',
    },
    en: {
      name: 'Quadriway', language: 'Language', solver: 'Second-degree inequality',
      coefficients: 'Coefficients', decrease: 'Decrease {k}', increase: 'Increase {k}',
      badCoefficient: 'Type for {k} a number from -6 to 6 with at most two decimals.',
      graph: 'Graph of {y}', graphNone: 'Graph of the parabola',
      calculator: 'Calculator', expression: 'Expression', angles: 'Angles', degrees: 'Degrees',
      radians: 'Radians', result: 'Result', worksheet: 'Worksheet',
      count: 'Number of exercises', level: 'Level', easy: 'easy', mixed: 'mixed', hard: 'hard',
      seed: 'Seed', sheetLanguage: 'Language of the sheet', download: 'Download the worksheet',
      badCount: 'The number of exercises goes from 1 to 100.',
      badSeed: 'The seed is a whole number from 0 to 18446744073709551615.',
      loading: 'Loading…', loadFailed: 'The program could not be loaded.',
      languageFailed: 'The chosen language could not be loaded.',
      sheetFailed: 'The worksheet could not be made.',
    },
    fr: {
      name: 'Quadrivoie', language: 'Langue', solver: 'Inéquation du second degré',
      coefficients: 'Coefficients', decrease: 'Diminuer {k}', increase: 'Augmenter {k}',
      badCoefficient: 'Tapez pour {k} un nombre de -6 à 6 avec au plus deux décimales.',
      graph: 'Graphique de {y}', graphNone: 'Graphique de la parabole',
      calculator: 'Calculatrice', expression: 'Expression', angles: 'Angles', degrees: 'Degrés',
      radians: 'Radians', result: 'Résultat', worksheet: 'Fiche d’exercices',
      count: 'Nombre d’exercices', level: 'Niveau', easy: 'facile', mixed: 'mixte', hard: 'difficile',
      seed: 'Graine', sheetLanguage: 'Langue de la fiche', download: 'Télécharger la fiche',
      badCount: 'Le nombre d’exercices va de 1 à 100.',
      badSeed: 'La graine est un nombre entier de 0 à 18446744073709551615.',
      loading: 'Chargement…', loadFailed: 'Le programme n’a pas pu être chargé.',
      languageFailed: 'La langue choisie n’a pas pu être chargée.',
      sheetFailed: 'La fiche n’a pas pu être préparée.',
    },
    es: {
      name: 'Cuadrivía', language: 'Idioma', solver: 'Inecuación de segundo grado',
      coefficients: 'Coeficientes', decrease: 'Disminuir {k}', increase: 'Aumentar {k}',
      badCoefficient: 'Escriba para {k} un número de -6 a 6 con dos decimales como máximo.',
      graph: 'Gráfica de {y}', graphNone: 'Gráfica de la parábola',
      calculator: 'Calculadora', expression: 'Expresión', angles: 'Ángulos', degrees: 'Grados',
      radians: 'Radianes', result: 'Resultado', worksheet: 'Ficha de ejercicios',
      count: 'Número de ejercicios', level: 'Nivel', easy: 'fácil', mixed: 'mixto', hard: 'difícil',
      seed: 'Semilla', sheetLanguage: 'Idioma de la ficha', download: 'Descargar la ficha',
      badCount: 'El número de ejercicios va de 1 a 100.',
      badSeed: 'La semilla es un número entero de 0 a 18446744073709551615.',
      loading: 'Cargando…', loadFailed: 'No se pudo cargar el programa.',
      languageFailed: 'No se pudo cargar el idioma elegido.',
      sheetFailed: 'No se pudo preparar la ficha.',
    },
    pt: {
      name: 'Quadrívio', language: 'Idioma', solver: 'Inequação do segundo grau',
      coefficients: 'Coeficientes', decrease: 'Diminuir {k}', increase: 'Aumentar {k}',
      badCoefficient: 'Digite para {k} um número de -6 a 6 com no máximo duas casas decimais.',
      graph: 'Gráfico de {y}', graphNone: 'Gráfico da parábola',
      calculator: 'Calculadora', expression: 'Expressão', angles: 'Ângulos', degrees: 'Graus',
      radians: 'Radianos', result: 'Resultado', worksheet: 'Ficha de exercícios',
      count: 'Número de exercícios', level: 'Nível', easy: 'fácil', mixed: 'misto', hard: 'difícil',
      seed: 'Semente', sheetLanguage: 'Idioma da ficha', download: 'Baixar a ficha',
      badCount: 'O número de exercícios vai de 1 a 100.',
      badSeed: 'A semente é um número inteiro de 0 a 18446744073709551615.',
      loading: 'Carregando…', loadFailed: 'Não foi possível carregar o programa.',
      languageFailed: 'Não foi possível carregar o idioma escolhido.',
      sheetFailed: 'Não foi possível preparar a ficha.',
    },
    de: {
      name: 'Quadriweg', language: 'Sprache', solver: 'Quadratische Ungleichung',
      coefficients: 'Koeffizienten', decrease: '{k} verringern', increase: '{k} erhöhen',
      badCoefficient: 'Geben Sie für {k} eine Zahl von -6 bis 6 mit höchstens zwei Nachkommastellen ein.',
      graph: 'Graph von {y}', graphNone: 'Graph der Parabel',
      calculator: 'Rechner', expression: 'Ausdruck', angles: 'Winkel', degrees: 'Grad',
      radians: 'Bogenmaß', result: 'Ergebnis', worksheet: 'Arbeitsblatt',
      count: 'Anzahl der Aufgaben', level: 'Niveau', easy: 'leicht', mixed: 'gemischt', hard: 'schwer',
      seed: 'Startwert', sheetLanguage: 'Sprache des Arbeitsblatts', download: 'Arbeitsblatt herunterladen',
      badCount: 'Die Anzahl der Aufgaben geht von 1 bis 100.',
      badSeed: 'Der Startwert ist eine ganze Zahl von 0 bis 18446744073709551615.',
      loading: 'Wird geladen…', loadFailed: 'Das Programm konnte nicht geladen werden.',
      languageFailed: 'Die gewählte Sprache konnte nicht geladen werden.',
      sheetFailed: 'Das Arbeitsblatt konnte nicht erstellt werden.',
    },
  };

  const $ = (id) => document.getElementById(id);
  const say = (key, fill) => {
    let text = WORDS[state.lang][key];
    for (const name in fill || {}) text = text.split('{' + name + '}').join(fill[name]);
    return text;
  };

  const state = { a: START.a, b: START.b, c: START.c, lang: 'en' };
  let core = null;
  let firstDrawDone = false;

  // ---- coefficients as text --------------------------------------------------------------

  // Hundredths to the window's text: "1.00", "-0.05", "0.00" (never "-0.00").
  function coefficientText(p) {
    const sign = p < 0 ? '-' : '';
    const m = Math.abs(p);
    return sign + Math.floor(m / 100) + '.' + String(m % 100).padStart(2, '0');
  }

  // The shortest form for the address: 1, -2, 0.5, -1.99.
  function addressText(p) {
    return coefficientText(p).replace(/\.?0+$/, '');
  }

  // What a pupil types (a comma works as the point) to hundredths, or null. More than two
  // decimals is refused rather than rounded: the window never shows such a value.
  function parseCoefficient(text) {
    const m = /^\s*([+-−]?)(\d{1,3})?(?:[.,](\d{0,2}))?\s*$/.exec(String(text));
    if (!m || (m[2] === undefined && !m[3])) return null;
    const whole = Number(m[2] || '0');
    const hundredths = Number((m[3] || '').padEnd(2, '0'));
    let p = whole * 100 + hundredths;
    if (m[1] === '-' || m[1] === '−') p = -p;
    if (p < -LIMIT || p > LIMIT) return null;
    return p === 0 ? 0 : p;
  }

  // ---- the address -------------------------------------------------------------------------

  function readAddress() {
    const q = new URLSearchParams(location.search);
    const out = {};
    for (const k of ['a', 'b', 'c']) {
      const p = q.has(k) ? parseCoefficient(q.get(k)) : null;
      out[k] = p === null ? START[k] : p;
    }
    const lang = (q.get('lang') || '').toLowerCase();
    out.lang = LANGUAGES.includes(lang) ? lang : null;
    return out;
  }

  function addressOf(s) {
    const q = new URLSearchParams();
    q.set('a', addressText(s.a));
    q.set('b', addressText(s.b));
    q.set('c', addressText(s.c));
    q.set('lang', s.lang);
    return location.pathname + '?' + q.toString() + location.hash;
  }

  // One history entry per deliberate change, so Back undoes one click, one typed value or one
  // change of language; the steps of a held button or key only rewrite the current entry.
  function record(mode) {
    const snapshot = { a: state.a, b: state.b, c: state.c, lang: state.lang };
    const url = addressOf(snapshot);
    if (mode === 'push' && url !== location.pathname + location.search + location.hash) {
      history.pushState(snapshot, '', url);
    } else {
      history.replaceState(snapshot, '', url);
    }
  }

  function browserLanguage() {
    const wanted = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language || 'en'];
    for (const tag of wanted) {
      const code = String(tag).slice(0, 2).toLowerCase();
      if (LANGUAGES.includes(code)) return code;
    }
    return 'en';
  }

  // ---- language files ----------------------------------------------------------------------

  const languageBytes = {};
  const languageLoads = {};

  // Each shipped language file is fetched once; a failed fetch may be tried again later.
  function fetchLanguage(code) {
    if (!languageLoads[code]) {
      languageLoads[code] = (async () => {
        const response = await fetch('lang/' + encodeURIComponent(LANGUAGE_FILES[code]));
        if (!response.ok) throw new Error('language file ' + response.status);
        const declared = Number(response.headers.get('Content-Length') || 0);
        if (declared > LANGUAGE_FILE_LIMIT) throw new Error('language file too large');
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (bytes.length > LANGUAGE_FILE_LIMIT) throw new Error('language file too large');
        languageBytes[code] = bytes;
        return bytes;
      })();
      languageLoads[code].catch(() => { delete languageLoads[code]; });
    }
    return languageLoads[code];
  }

  // ---- the core ----------------------------------------------------------------------------

  // The module's C strings: texts come back as JS strings; the worksheet comes back as its raw
  // bytes so the download is byte for byte what the core wrote.
  function makeCore(Module) {
    const call = (name, ret, types, args) => Module.ccall(name, ret, types, args);
    let fileLanguage = null; // the language file the core holds now

    function bytesAt(ptr) {
      const heap = Module.HEAPU8;
      let end = ptr;
      while (heap[end] !== 0) end++;
      return heap.slice(ptr, end);
    }

    // Make sure the core speaks `code` before a call that names it: the built-in three always,
    // the others from their file, handed over again whenever another file took its place.
    function use(code) {
      if (!LANGUAGE_FILES[code] || fileLanguage === code) return true;
      const bytes = languageBytes[code];
      if (!bytes) return false;
      const got = call('qv_add_language', 'string', ['string', 'array', 'number'],
        [LANGUAGE_FILES[code], bytes, bytes.length]);
      if (got !== code) return false;
      fileLanguage = code;
      return true;
    }

    return {
      use,
      solve(a, b, c, lang) {
        use(lang);
        return JSON.parse(call('qv_solve', 'string', ['string', 'string', 'string', 'string'], [a, b, c, lang]));
      },
      explain(a, b, c, lang) {
        use(lang);
        return call('qv_explain', 'string', ['string', 'string', 'string', 'string', 'string'], [a, b, c, lang, 'html']);
      },
      worksheet(count, level, seed, lang) {
        if (!use(lang)) return null;
        const ptr = call('qv_worksheet', 'number', ['number', 'string', 'string', 'string'], [count, level, seed, lang]);
        return ptr ? bytesAt(ptr) : null;
      },
      evaluate(expression, radians) {
        return call('qv_eval', 'string', ['string', 'number'], [expression, radians ? 1 : 0]);
      },
      plot(a, b, c, width, height) {
        const ptr = call('qv_plot', 'number', ['string', 'string', 'string', 'number', 'number'], [a, b, c, width, height]);
        return ptr ? Module.HEAPU8.subarray(ptr, ptr + width * height * 4) : null;
      },
    };
  }

  // ---- drawing -------------------------------------------------------------------------------

  const plotBox = $('plot-box');
  const canvas = $('plot');
  let devicePixels = null; // [width, height] of the plot box in device pixels

  function measureBox() {
    const dpr = window.devicePixelRatio || 1;
    const rect = plotBox.getBoundingClientRect();
    return [Math.round(rect.width * dpr), Math.round(rect.height * dpr)];
  }

  function drawPlot() {
    const [w, h] = (devicePixels || measureBox()).map((v) => Math.max(2, Math.min(MAX_SIDE, v)));
    const pixels = core.plot(coefficientText(state.a), coefficientText(state.b), coefficientText(state.c), w, h);
    if (!pixels) return false;
    if (canvas.width !== w || canvas.height !== h) {
      canvas.width = w;
      canvas.height = h;
    }
    // The canvas keeps the box's CSS size, so its device pixels are the core's pixels 1:1.
    const dpr = window.devicePixelRatio || 1;
    canvas.style.width = w / dpr + 'px';
    canvas.style.height = h / dpr + 'px';
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(pixels), w, h), 0, 0);
    return true;
  }

  // The third field marks the solution lines, which a narrow screen may break only between parts.
  const TEXT_IDS = [['equation', 'text-equation'], ['value_a', 'text-value-a'],
    ['discriminant', 'text-discriminant'], ['greater', 'text-greater', true], ['less', 'text-less', true]];

  // A solution line is its inequality, a word and the set, set apart by runs of blanks; a narrow
  // screen breaks it only there or after a set's ';', never inside "-1.0000 <  x  < 3.0000".
  // The text itself, every blank included, stays the core's (textContent is unchanged).
  function showUnbroken(el, text) {
    el.replaceChildren();
    for (const part of text.split(/( {3,}|(?<=;) +)/)) {
      if (part === '') continue;
      if (/^ +$/.test(part)) {
        el.append(part);
      } else {
        const keep = document.createElement('span');
        keep.className = 'keep';
        keep.textContent = part;
        el.append(keep);
      }
    }
  }

  function showTexts() {
    const texts = core.solve(coefficientText(state.a), coefficientText(state.b), coefficientText(state.c), state.lang);
    if (texts.error) {
      $('status').textContent = texts.error;
      return false;
    }
    for (const [key, id, solution] of TEXT_IDS) {
      if (solution) showUnbroken($(id), texts[key]);
      else $(id).textContent = texts[key];
    }
    canvas.setAttribute('aria-label', texts.equation ? say('graph', { y: texts.equation.trim() }) : say('graphNone'));
    return true;
  }

  // The worked solution is the core's own HTML. It is copied element by element through a short
  // list of the tags and attributes the core writes, so nothing else could ever reach the page.
  const EXPLAIN_TAGS = new Set(['SECTION', 'H1', 'H2', 'H3', 'H4', 'P', 'SPAN', 'TABLE', 'THEAD', 'TBODY',
    'TR', 'TH', 'TD', 'PRE', 'EM', 'STRONG', 'SUB', 'SUP', 'UL', 'OL', 'LI', 'BR']);
  const EXPLAIN_ATTRIBUTES = ['class', 'lang', 'scope', 'colspan', 'rowspan'];
  // The page's headings are h1 and h2: the document's own headings move two levels down.
  const HEADING_SHIFT = { H1: 'h3', H2: 'h3', H3: 'h4', H4: 'h5' };

  function copySafely(node, into) {
    for (const child of node.childNodes) {
      if (child.nodeType === Node.TEXT_NODE) {
        into.appendChild(document.createTextNode(child.nodeValue));
      } else if (child.nodeType === Node.ELEMENT_NODE && EXPLAIN_TAGS.has(child.tagName)) {
        const copy = document.createElement(HEADING_SHIFT[child.tagName] || child.tagName.toLowerCase());
        for (const name of EXPLAIN_ATTRIBUTES) {
          if (child.hasAttribute(name)) copy.setAttribute(name, child.getAttribute(name));
        }
        copySafely(child, copy);
        into.appendChild(copy);
      }
    }
  }

  function showExplain() {
    const html = core.explain(coefficientText(state.a), coefficientText(state.b), coefficientText(state.c), state.lang);
    const doc = new DOMParser().parseFromString(html, 'text/html');
    const section = doc.querySelector('section.explain') || doc.body;
    const title = section.querySelector('h1');
    if (title) {
      $('explain-heading').textContent = title.textContent;
      title.remove();
    }
    const target = $('explain');
    const fresh = document.createDocumentFragment();
    copySafely(section, fresh);
    target.replaceChildren(fresh);
    target.setAttribute('lang', section.getAttribute('lang') || state.lang);
  }

  function update() {
    if (!core) return;
    const textsShown = showTexts();
    const plotted = drawPlot();
    if (!firstDrawDone && textsShown && plotted) {
      firstDrawDone = true;
      performance.mark('quadrivia-first-draw');
      document.documentElement.dataset.ready = 'true';
    }
    showExplain();
    for (const k of ['a', 'b', 'c']) {
      const input = $('coef-' + k);
      const text = coefficientText(state[k]);
      if (document.activeElement !== input || input.dataset.dirty !== 'true') input.value = text;
      input.setAttribute('aria-valuenow', (state[k] / 100).toString());
      input.setAttribute('aria-valuetext', text);
      input.removeAttribute('aria-invalid');
    }
  }

  // ---- words of the page -----------------------------------------------------------------------

  function applyWords() {
    document.documentElement.lang = state.lang;
    document.title = WORDS[state.lang].name;
    $('program-name').textContent = WORDS[state.lang].name;
    for (const el of document.querySelectorAll('[data-word]')) el.textContent = say(el.dataset.word);
    for (const box of document.querySelectorAll('.coefficient')) {
      const k = box.dataset.name;
      box.querySelector('[data-step="-1"]').setAttribute('aria-label', say('decrease', { k }));
      box.querySelector('[data-step="1"]').setAttribute('aria-label', say('increase', { k }));
    }
    $('language').value = state.lang;
  }

  async function setLanguage(code, mode) {
    if (LANGUAGE_FILES[code]) {
      try {
        await fetchLanguage(code);
        if (!core.use(code)) throw new Error('refused');
      } catch (e) {
        $('status').textContent = say('languageFailed');
        $('language').value = state.lang;
        return;
      }
    }
    $('status').textContent = '';
    // The sheet follows the page's language until someone picks another one for it.
    if ($('sheet-language').dataset.chosen !== 'true') $('sheet-language').value = code;
    state.lang = code;
    applyWords();
    update();
    if (mode) record(mode);
  }

  // ---- stepping -----------------------------------------------------------------------------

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
    record(mode);
  }

  // A held button steps like the window's spin button: 0.01 for the first ten steps, then 0.05.
  const held = { timer: 0, steps: 0 };
  function stopHolding() {
    clearTimeout(held.timer);
    held.timer = 0;
    held.steps = 0;
  }
  function holdStep(k, dir) {
    held.steps++;
    const size = held.steps > 10 ? 5 : 1;
    setCoefficient(k, state[k] + dir * size, held.steps === 1 ? 'push' : 'replace');
    held.timer = setTimeout(() => holdStep(k, dir), held.steps === 1 ? 400 : 60);
  }

  function wireCoefficient(box) {
    const k = box.dataset.name;
    const input = box.querySelector('input');
    for (const button of box.querySelectorAll('button.step')) {
      const dir = Number(button.dataset.step);
      button.addEventListener('pointerdown', (e) => {
        if (e.button !== 0 || !core) return;
        e.preventDefault(); // keeps the focus where it was, as a spin button does
        stopHolding();
        button.setPointerCapture(e.pointerId);
        holdStep(k, dir);
      });
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) button.addEventListener(type, stopHolding);
      // Keyboard activation (Enter, Space) and assistive technology arrive as a click without a pointer.
      button.addEventListener('click', (e) => {
        if (e.detail === 0 && core) setCoefficient(k, state[k] + dir, 'push');
      });
    }
    let repeats = 0;
    input.addEventListener('keydown', (e) => {
      if (!core) return;
      const steps = { ArrowUp: 1, ArrowDown: -1, PageUp: 10, PageDown: -10 }[e.key];
      if (steps) {
        e.preventDefault();
        repeats = e.repeat ? repeats + 1 : 0;
        const size = repeats >= 10 && Math.abs(steps) === 1 ? 5 : 1;
        setCoefficient(k, state[k] + steps * size, e.repeat ? 'replace' : 'push');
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
    input.addEventListener('keyup', () => { repeats = 0; });
    input.addEventListener('input', () => { input.dataset.dirty = 'true'; });
    input.addEventListener('change', () => commitTyped(k));
  }

  function commitTyped(k) {
    const input = $('coef-' + k);
    if (input.dataset.dirty !== 'true') return;
    const p = parseCoefficient(input.value);
    if (p === null) {
      input.setAttribute('aria-invalid', 'true');
      $('coefficient-error').textContent = say('badCoefficient', { k });
      return;
    }
    input.removeAttribute('aria-invalid');
    setCoefficient(k, p, 'push');
  }

  // ---- calculator and worksheet -------------------------------------------------------------

  function wireCalculator() {
    $('calculator-form').addEventListener('submit', (e) => {
      e.preventDefault();
      if (!core) return;
      const radians = document.querySelector('input[name="angle"]:checked').value === 'radians';
      $('result').textContent = core.evaluate($('expression').value, radians);
    });
  }

  function wireWorksheet() {
    $('worksheet-form').addEventListener('submit', async (e) => {
      e.preventDefault();
      if (!core) return;
      const error = $('worksheet-error');
      error.textContent = '';
      const count = Number($('sheet-count').value);
      const seedText = $('sheet-seed').value.trim();
      if (!Number.isInteger(count) || count < 1 || count > 100) {
        error.textContent = say('badCount');
        $('sheet-count').focus();
        return;
      }
      if (!/^\d{1,20}$/.test(seedText) || BigInt(seedText) > SEED_MAX) {
        error.textContent = say('badSeed');
        $('sheet-seed').focus();
        return;
      }
      const level = $('sheet-level').value;
      const lang = $('sheet-language').value;
      if (!['easy', 'mixed', 'hard'].includes(level) || !LANGUAGES.includes(lang)) return;
      try {
        if (LANGUAGE_FILES[lang]) await fetchLanguage(lang);
      } catch (err) {
        error.textContent = say('languageFailed');
        return;
      }
      const bytes = core.worksheet(count, level, seedText, lang);
      core.use(state.lang); // the page's language file back in place for the next step
      if (!bytes || bytes.length === 0 || bytes[0] !== 0x3c /* '<' */) {
        error.textContent = say('sheetFailed');
        return;
      }
      const url = URL.createObjectURL(new Blob([bytes], { type: 'text/html' }));
      const link = document.createElement('a');
      link.href = url;
      link.download = 'worksheet-' + lang + '-' + level + '-' + seedText + '.html';
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(url), 10000);
    });
  }

  // ---- start --------------------------------------------------------------------------------

  function watchPlotBox() {
    if (!('ResizeObserver' in window)) {
      window.addEventListener('resize', () => { devicePixels = null; if (core) drawPlot(); });
      return;
    }
    new ResizeObserver((entries) => {
      const entry = entries[entries.length - 1];
      const dpr = window.devicePixelRatio || 1;
      const css = [entry.contentRect.width * dpr, entry.contentRect.height * dpr];
      const box = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
      // The browser's own device-pixel size is the exact one, but under an emulated pixel ratio
      // (a test, the developer tools' device mode) it can be the unscaled size: then the CSS
      // size times the ratio is the better guess.
      devicePixels = box && Math.abs(box.inlineSize - css[0]) <= 1 && Math.abs(box.blockSize - css[1]) <= 1
        ? [box.inlineSize, box.blockSize]
        : css.map(Math.round);
      if (core && firstDrawDone) drawPlot();
    }).observe(plotBox, { box: 'device-pixel-content-box' });
  }

  async function start() {
    const fromAddress = readAddress();
    state.a = fromAddress.a;
    state.b = fromAddress.b;
    state.c = fromAddress.c;
    const wanted = fromAddress.lang || browserLanguage();
    state.lang = LANGUAGE_FILES[wanted] ? 'en' : wanted;
    applyWords();
    $('sheet-language').value = wanted;
    $('status').textContent = say('loading');

    for (const box of document.querySelectorAll('.coefficient')) wireCoefficient(box);
    wireCalculator();
    wireWorksheet();
    watchPlotBox();
    $('sheet-language').addEventListener('change', (e) => { e.target.dataset.chosen = 'true'; });
    $('language').addEventListener('change', (e) => { if (core) setLanguage(e.target.value, 'push'); });
    window.addEventListener('popstate', () => {
      if (!core) return;
      const s = readAddress();
      state.a = s.a;
      state.b = s.b;
      state.c = s.c;
      const lang = s.lang || state.lang;
      if (lang !== state.lang) setLanguage(lang, null);
      else update();
    });

    try {
      // The language file travels while the module compiles.
      const languageFile = LANGUAGE_FILES[wanted] ? fetchLanguage(wanted).catch(() => null) : null;
      const Module = await createQuadrivia();
      performance.mark('quadrivia-module-ready');
      core = makeCore(Module);
      if (languageFile) await languageFile;
    } catch (e) {
      $('status').textContent = say('loadFailed');
      return;
    }
    $('status').textContent = '';
    if (LANGUAGE_FILES[wanted]) await setLanguage(wanted, null);
    else update();
    record('replace');
    // The other language files come along while the page is idle, so it keeps working offline.
    setTimeout(() => {
      Promise.allSettled(Object.keys(LANGUAGE_FILES).map(fetchLanguage)).then((all) => {
        if (all.every((r) => r.status === 'fulfilled')) document.documentElement.dataset.offline = 'ready';
      });
    }, 1000);
  }

  start();
})();
