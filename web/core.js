// The module's C functions (src/web/web_api.h) as JavaScript, bound in this one place for the
// page and for the comparison with the command-line tool under Node.js. Texts come back as
// strings; the worksheet comes back as its raw bytes, so a download is byte for byte what the
// core wrote; the plot comes back as a view of the module's memory, valid until the next plot.
//
// The functions live in two modules: the first (createQuadrivia) has what the page shows from
// its first paint and answers at once; the second (createQuadriviaMore: worksheets, help books,
// the language check, the picture as a file, practice) is loaded the first time one of its
// functions is called, and those functions answer with a promise. `more` gives the second
// module: a function called once, when it is first needed, or the module (or its promise).
//
//   const core = createCore(await createQuadrivia(), () => createQuadriviaMore());

// The bytes of a C string in the module's memory, copied out.
function bytesAt(Module, ptr) {
  const heap = Module.HEAPU8;
  let end = ptr;
  while (heap[end] !== 0) {
    end++;
  }
  return heap.slice(ptr, end);
}

// Calls `name` of Module with `bytes` copied into its memory, as (address, size) where the
// arguments hold null.
function withBytes(Module, name, ret, types, args, bytes) {
  const ptr = Module._malloc(Math.max(1, bytes.length));
  try {
    Module.HEAPU8.set(bytes, ptr);
    const at = args.indexOf(null);
    const all = [...args.slice(0, at), ptr, bytes.length, ...args.slice(at + 1)];
    return Module.ccall(name, ret, types, all);
  } finally {
    Module._free(ptr);
  }
}

export function createCore(Module, more = null) {
  const call = (name, ret, types, args) => Module.ccall(name, ret, types, args);
  let loaded = null; // the code of the language file the core holds now
  let language = null; // [fileName, bytes] of that file, for the second module
  const second = secondModule(more, () => language);

  return {
    // The code of the extra language the core holds now, or null.
    get loaded() {
      return loaded;
    },
    // `quadrivia-cli solve A B C --lang L --json`, as its text and as the object it holds.
    solveJson(a, b, c, lang) {
      return call('qv_solve', 'string', ['string', 'string', 'string', 'string'], [a, b, c, lang]);
    },
    solve(a, b, c, lang) {
      return JSON.parse(this.solveJson(a, b, c, lang));
    },
    explain(a, b, c, lang, format = 'html') {
      const types = ['string', 'string', 'string', 'string', 'string'];
      return call('qv_explain', 'string', types, [a, b, c, lang, format]);
    },
    // The worksheet file's bytes, or null on a bad argument (a promise: the second module's).
    worksheet(count, level, seed, lang) {
      return second.run((M) => {
        const types = ['number', 'string', 'string', 'string'];
        const ptr = M.ccall('qv_worksheet', 'number', types, [count, level, seed, lang]);
        return ptr ? bytesAt(M, ptr) : null;
      });
    },
    evaluate(expression, radians) {
      return call('qv_eval', 'string', ['string', 'number'], [expression, radians ? 1 : 0]);
    },
    // width x height RGBA pixels, or null on a bad argument.
    plot(a, b, c, width, height) {
      const types = ['string', 'string', 'string', 'number', 'number'];
      const ptr = call('qv_plot', 'number', types, [a, b, c, width, height]);
      return ptr ? Module.HEAPU8.subarray(ptr, ptr + width * height * 4) : null;
    },
    // Hands the core one of our language files; its code, or '' when the core refused it.
    // The second module, once loaded, takes the same file, so both speak the same languages.
    addLanguage(fileName, bytes) {
      const code = addLanguageTo(Module, fileName, bytes);
      if (code) {
        loaded = code;
        language = [fileName, bytes];
        second.addLanguage(fileName, bytes);
      }
      return code;
    },
    // The languages the core speaks now: [{ code, name }], as qv_languages lists them.
    languages() {
      return JSON.parse(call('qv_languages', 'string', [], []));
    },

    // ---- the plot for a pupil who cannot see it (any of the six codes, no language file) ----

    // `quadrivia-cli describe A B C --lang L`: the plot told in one sentence, with its "\n".
    describe(a, b, c, lang) {
      return call('qv_describe', 'string', ['string', 'string', 'string', 'string'], [a, b, c, lang]);
    },
    // { description, aqua, yellow, roots, signs, vertex, noRoot, noVertex }, or null on a bad argument.
    plotWords(a, b, c, lang) {
      const json = call('qv_plot_words', 'string', ['string', 'string', 'string', 'string'], [a, b, c, lang]);
      return json ? JSON.parse(json) : null;
    },
    // The point of the curve at x: { x, y, sign, words }, or null on a bad argument.
    plotPoint(a, b, c, x, lang) {
      const types = ['string', 'string', 'string', 'number', 'string'];
      const json = call('qv_plot_point', 'string', types, [a, b, c, x, lang]);
      return json ? JSON.parse(json) : null;
    },
    // The next abscissa of a grid of `hundredths` hundredths beyond x, in `direction` (+1 or -1).
    plotStep(x, direction, hundredths) {
      return call('qv_plot_step', 'number', ['number', 'number', 'number'], [x, direction, hundredths]);
    },
    // The curve heard across a canvas of width x height as a WAV file's bytes (a copy), or null.
    sound(a, b, c, width, height) {
      const types = ['string', 'string', 'string', 'number', 'number'];
      const ptr = call('qv_sound', 'number', types, [a, b, c, width, height]);
      if (!ptr) {
        return null;
      }
      const heap = Module.HEAPU8;
      // RIFF: the length after the first eight bytes, little-endian, at byte 4.
      const size = 8 + (heap[ptr + 4] | (heap[ptr + 5] << 8) | (heap[ptr + 6] << 16) | (heap[ptr + 7] << 24));
      return heap.slice(ptr, ptr + size);
    },
    // The class worksheet's file (part 'sheet') or its separate key (part 'key') as bytes, or
    // null on a bad argument: `quadrivia-cli worksheet` with --versions, --title, --key, --qr
    // (a promise: the second module's).
    classWorksheet(count, level, seed, lang, versions, title, key, pageAddress, part) {
      const types = [
        'number',
        'string',
        'string',
        'string',
        'number',
        'string',
        'string',
        'string',
        'string',
      ];
      const args = [count, level, seed, lang, versions, title, key, pageAddress, part];
      return second.run((M) => {
        const ptr = M.ccall('qv_class_worksheet', 'number', types, args);
        return ptr && M.HEAPU8[ptr] !== 0 ? bytesAt(M, ptr) : null;
      });
    },
    // Practice: the session's state, a check's verdict and hint, the worked solution and the
    // practice window's words, each parsed from the module's JSON; null on a bad argument (a
    // promise: the second module's).
    practice(name, ...args) {
      const calls = {
        start: ['qv_practice_start', ['string', 'string', 'string']],
        level: ['qv_practice_level', ['string']],
        relation: ['qv_practice_relation', ['string']],
        next: ['qv_practice_next', []],
        state: ['qv_practice_state', []],
        check: ['qv_practice_check', ['string', 'string']],
        solution: ['qv_practice_solution', ['string']],
      };
      const [fn, types] = calls[name];
      return second.run((M) => {
        const text = M.ccall(fn, 'string', types, args);
        return text ? JSON.parse(text) : null;
      });
    },
    // The address the build gives the worksheets' QR codes by default.
    pageAddress() {
      return call('qv_page_address', 'string', [], []);
    },
    practiceWords(lang, book) {
      const bytes = book || new Uint8Array(0);
      return second.run((M) => {
        const types = ['string', 'number', 'number'];
        const text = withBytes(M, 'qv_practice_words', 'string', types, [lang, null], bytes);
        return text ? JSON.parse(text) : null;
      });
    },
    // The second module loaded (a promise), so that the calls after it start at once, in the
    // order they are made.
    more: () => second.run(() => true),
    // ---- the desktop's other windows: calculator keys, help books, About, language check, picture
    ...windowCalls(call, second),
  };
}

function addLanguageTo(M, fileName, bytes) {
  return withBytes(M, 'qv_add_language', 'string', ['string', 'number', 'number'], [fileName, null], bytes);
}

// The second module, fetched and started once, the first time run() is called: run(use) gives
// a promise of use(Module). Once the module is there, use runs at once, in the order of the
// calls. A module that failed to load is tried again at the next call. It gets the language
// file the first module holds (language() gives [fileName, bytes] or null) when it starts, and
// every file the first one takes after.
function secondModule(more, language) {
  let ready = null; // the module, once started
  let starting = null;
  function start() {
    if (!starting) {
      starting = Promise.resolve()
        .then(() => (typeof more === 'function' ? more() : more))
        .then((M) => {
          if (!M) {
            throw new Error('the second module is not there');
          }
          const file = language();
          if (file) {
            addLanguageTo(M, ...file);
          }
          ready = M;
          return M;
        });
      starting.catch(() => {
        starting = null;
      });
    }
    return starting;
  }
  return {
    run(use) {
      if (ready) {
        try {
          return Promise.resolve(use(ready));
        } catch (e) {
          return Promise.reject(e);
        }
      }
      return start().then(use);
    },
    addLanguage(fileName, bytes) {
      if (ready) {
        addLanguageTo(ready, fileName, bytes);
      }
    },
  };
}

// The functions of the desktop's windows; each gives what its C function gives, JSON parsed
// (null where the function answers ""), bytes copied out of the module's memory. The help
// books, the language check and the picture as a file are the second module's: they answer
// with a promise.
function windowCalls(call, second) {
  const json = (text) => (text ? JSON.parse(text) : null);
  const text = (name, types, args) => call(name, 'string', types, args);
  const later = (name, types, args) => second.run((M) => M.ccall(name, 'string', types, args));
  const laterJson = (name, types, args) => later(name, types, args).then(json);
  // Calls `name` of the second module with the bytes in its memory: (..., address, size, ...after).
  const withBytesLater = (name, before, bytes, after) =>
    second.run((M) => {
      const types = [...before.map(() => 'string'), 'number', 'number', ...after.map(() => 'string')];
      return json(withBytes(M, name, 'string', types, [...before, null, ...after], bytes));
    });
  return {
    calcKeys: () => json(text('qv_calc_keys', [], [])),
    calcOpen: (lang) => json(text('qv_calc_open', ['string'], [lang])),
    calcKey: (name, entry, lang) =>
      json(text('qv_calc_key', ['string', 'string', 'string'], [name, entry, lang])),
    calcEnter: (entry, lang) => json(text('qv_calc_enter', ['string', 'string'], [entry, lang])),
    calcUnit: (radians, lang) => json(text('qv_calc_unit', ['number', 'string'], [radians ? 1 : 0, lang])),
    helpFile: (lang) => later('qv_help_file', ['string'], [lang]),
    helpAdd: (lang, bytes) => withBytesLater('qv_help_add', [lang], bytes, []),
    helpContents: (lang) => laterJson('qv_help_contents', ['string'], [lang]),
    helpIndex: (lang) => laterJson('qv_help_index', ['string'], [lang]),
    helpTopic: (lang, number) => laterJson('qv_help_topic', ['string', 'number'], [lang, number]),
    about: (lang) => json(text('qv_about', ['string'], [lang])),
    languageCheck: (fileName, bytes, lang) => withBytesLater('qv_language_check', [fileName], bytes, [lang]),
    pictureWords: (lang) => json(text('qv_picture_words', ['string'], [lang])),
    // The PNG file's bytes (a copy), or null on a bad argument.
    plotPng(a, b, c, width, height) {
      return second.run((M) => {
        const types = ['string', 'string', 'string', 'number', 'number'];
        const ptr = M.ccall('qv_plot_png', 'number', types, [a, b, c, width, height]);
        const size = M.ccall('qv_plot_png_size', 'number', [], []);
        return ptr ? M.HEAPU8.slice(ptr, ptr + size) : null;
      });
    },
  };
}
