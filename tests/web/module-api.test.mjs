// The web module's functions for the desktop's windows against the desktop: the plot's PNG file
// and the calculator's result lines against quadrivia-cli, the keypad and its memory against the
// desktop core's own keys (calc_keys_driver, built natively with the core preset), the help
// books, the About page and the language notice against the shipped files they come from.
// Inputs are drawn from a fixed seed, so a difference comes back on the next run.
//
//   node --no-experimental-fetch --test tests/web/module-api.test.mjs
//
// The programs are looked for in the build folders of the checkout (build-web, build-core);
// QUADRIVIA_WEB_MODULE, QUADRIVIA_CLI and QUADRIVIA_CALC_DRIVER name others.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, readdirSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { generator } from './checks.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '..', '..');
const modulePath = resolve(process.env.QUADRIVIA_WEB_MODULE ?? join(root, 'build-web/site/quadrivia.js'));
const cli = resolve(process.env.QUADRIVIA_CLI ?? join(root, 'build-core/src/app/quadrivia-cli'));
const driver = resolve(process.env.QUADRIVIA_CALC_DRIVER ?? join(root, 'build-core/tests/calc_keys_driver'));
const missing = [modulePath, cli, driver].filter((file) => !existsSync(file));
const skip = missing.length > 0 ? `not built: ${missing.join(', ')}` : false;

// The page's two modules: the first (the calculator, About, the picture menu's words) and the
// second beside it (the help books, the language check, the plot as a PNG file).
let Module;
let More;
let work;
before(async () => {
  if (skip) {
    return;
  }
  const require = createRequire(import.meta.url);
  Module = await require(modulePath)();
  More = await require(join(dirname(modulePath), 'quadrivia-more.js'))();
  work = mkdtempSync(join(tmpdir(), 'quadrivia-module-api-'));
});
const SECOND = /^qv_(help_|language_check|plot_png|worksheet|class_worksheet|practice_)/;
after(() => work && rmSync(work, { recursive: true, force: true }));

const call = (name, ...args) =>
  (SECOND.test(name) ? More : Module).ccall(
    name,
    'string',
    args.map((a) => (typeof a === 'number' ? 'number' : 'string')),
    args,
  );
const json = (name, ...args) => JSON.parse(call(name, ...args));

// Bytes handed to a module as the page hands a fetched file; the function takes the address.
// The functions given bytes here are the second module's (the language file goes to both).
function withBytes(bytes, use, M = More) {
  const pointer = M._malloc(Math.max(bytes.length, 1));
  M.HEAPU8.set(bytes, pointer);
  try {
    return use(pointer, bytes.length);
  } finally {
    M._free(pointer);
  }
}

const run = (program, args, input) => {
  const result = spawnSync(program, args, {
    cwd: work,
    input: input === undefined ? undefined : Buffer.from(input, 'utf8'),
    encoding: 'buffer',
    env: { ...process.env, LC_ALL: 'C' },
  });
  assert.equal(result.error, undefined, String(result.error));
  return result;
};

// The shipped language files, as the page fetches them; "es", "pt" or "de" from qv_add_language.
const languageFiles = readdirSync(join(root, 'lang')).filter((name) => name.endsWith('.lng'));
const addLanguage = (file) => {
  const code = (M) =>
    withBytes(
      readFileSync(join(root, 'lang', file)),
      (p, n) => M.ccall('qv_add_language', 'string', ['string', 'number', 'number'], [file, p, n]),
      M,
    );
  const first = code(Module);
  assert.equal(code(More), first, `both modules take ${file}`);
  return first;
};
// Windows-1252 as the files are written (Node's own decoder of that name reads 0x80..0x9F as
// Latin-1); the five bytes it leaves undefined stay their C1 controls.
const cp1252High = '€\x81‚ƒ„…†‡ˆ‰Š‹Œ\x8dŽ\x8f\x90‘’“”•–—˜™š›œ\x9džŸ';
const cp1252Lines = (bytes) =>
  Array.from(bytes, (b) => (b >= 0x80 && b < 0xa0 ? cp1252High[b - 0x80] : String.fromCharCode(b)))
    .join('')
    .split(/\r\n|\r|\n/);

const coefficient = (random) => (random.between(-600, 600) / 100).toFixed(2);

test('the plot is the PNG file quadrivia-cli plot writes, for any size and triple', { skip }, () => {
  const random = generator(0x51ab1e);
  const sizes = [
    [2, 2],
    [8192, 2],
    [2, 3],
  ];
  while (sizes.length < 40) {
    sizes.push([random.between(2, random.next() < 0.2 ? 3000 : 1300), random.between(2, 1000)]);
  }
  for (const [width, height] of sizes) {
    const [a, b, c] = [coefficient(random), coefficient(random), coefficient(random)];
    const file = join(work, 'plot.png');
    rmSync(file, { force: true });
    assert.equal(run(cli, ['plot', a, b, c, '--size', `${width}x${height}`, '-o', file]).status, 0);
    const pointer = More.ccall(
      'qv_plot_png',
      'number',
      ['string', 'string', 'string', 'number', 'number'],
      [a, b, c, width, height],
    );
    assert.notEqual(pointer, 0);
    const size = More.ccall('qv_plot_png_size', 'number', [], []);
    const bytes = Buffer.from(More.HEAPU8.subarray(pointer, pointer + size));
    assert.ok(bytes.equals(readFileSync(file)), `plot ${a} ${b} ${c} --size ${width}x${height}`);
  }
  // What the tool refuses, the module refuses.
  for (const [a, width, height] of [
    ['1', 1, 10],
    ['1', 10, 8193],
    ['6.01', 10, 10],
    ['0.005', 10, 10],
  ]) {
    const pointer = More.ccall(
      'qv_plot_png',
      'number',
      ['string', 'string', 'string', 'number', 'number'],
      [a, '0', '0', width, height],
    );
    assert.equal(pointer, 0, `${a} ${width}x${height}`);
    assert.equal(More.ccall('qv_plot_png_size', 'number', [], []), 0);
    assert.notEqual(
      run(cli, ['plot', a, '0', '0', '--size', `${width}x${height}`, '-o', join(work, 'no.png')]).status,
      0,
    );
  }
});

// Keys drawn so that runs make expressions often enough, "=" every few keys.
function keyRun(random, keys) {
  const appending = keys.filter((key) => key.appends);
  const words = [];
  for (let n = random.between(1, 25); n > 0; n--) {
    const draw = random.next();
    if (draw < 0.45) {
      words.push(random.pick(appending.filter((key) => /^[0-9]$/.test(key.appends))).name);
    } else if (draw < 0.6) {
      words.push(random.pick(appending.filter((key) => /^[.+*/^()-]$/.test(key.appends))).name);
    } else if (draw < 0.65) {
      words.push(random.pick(appending).name);
    } else if (draw < 0.8) {
      words.push('Button15'); // "="
    } else if (draw < 0.9) {
      words.push(random.pick(['Button33', 'Button34', 'Button35'])); // M+ M- CM
    } else if (draw < 0.95) {
      words.push(random.pick(['Button18', 'BitBtn2', 'typed='])); // C, backspace, a typed "="
    } else {
      words.push(random.pick(['deg', 'rad']));
    }
  }
  return words;
}

// The same line as a pupil might have typed it, with the keypad's symbols.
function typedForm(random, entry, typed) {
  let text = entry;
  for (const { typed: symbol, appends } of typed) {
    text = text
      .split(appends)
      .map((part, i) => (i === 0 ? part : (random.next() < 0.5 ? symbol : appends) + part))
      .join('');
  }
  return text;
}

test("the keypad and the memory give the desktop core's lines for random key runs", { skip }, () => {
  const table = json('qv_calc_keys');
  const random = generator(20270103);
  // Each run ends as a pupil's often does: "C", a few keys, "=" and a memory key.
  const runs = Array.from({ length: 400 }, () => [
    ...keyRun(random, table.keys),
    'Button18',
    ...keyRun(random, table.keys).filter((w) => /^Button([1-9]|1[0-4])$/.test(w)),
    'Button15',
    random.pick(['Button33', 'Button34', 'Button33']),
  ]);
  const desktop = run(driver, [], runs.map((words) => words.join(' ')).join('\n') + '\n');
  assert.equal(desktop.status, 0, desktop.stderr.toString());
  const expected = desktop.stdout.toString('utf8').split('\n');
  let memoryShown = 0;
  let values = 0;
  runs.forEach((words, i) => {
    const lang = random.pick(['it', 'en', 'fr']);
    let state = json('qv_calc_open', lang);
    // The page's entry line, which the page keeps: the module answers each key with the line after it.
    let line = '';
    for (const word of words) {
      // The line as the pupil may have rewritten it with the keypad's symbols.
      const entry = typedForm(random, line, table.typed);
      if (word === 'deg' || word === 'rad') {
        state = json('qv_calc_unit', word === 'rad' ? 1 : 0, lang);
      } else if (word === 'typed=') {
        state = json('qv_calc_enter', entry, lang);
        assert.equal(state.entry, entry);
        // The edit inserts the "=" itself, unless a fault ended the key's handling.
        line = state.fault ? line : line + '=';
      } else {
        state = json('qv_calc_key', word, entry, lang);
        assert.equal(state.action, 'none');
        line = state.entry;
      }
    }
    state.entry = line;
    assert.equal(
      [state.entry, state.result, state.memory].join('\t'),
      expected[i],
      `keys: ${words.join(' ')}`,
    );
    memoryShown += state.memory !== '';
    values += /^-?[ 0-9]/.test(state.result);
  });
  assert.ok(
    memoryShown > 150 && values > 100,
    `${memoryShown} runs with a memory shown, ${values} with a value`,
  );
});

test("a key's result line and a typed line's are quadrivia-cli eval's", { skip }, () => {
  const table = json('qv_calc_keys');
  const random = generator(0xe7a1);
  for (const radians of [false, true]) {
    const lang = random.pick(['it', 'en', 'fr']);
    json('qv_calc_open', lang);
    json('qv_calc_unit', radians ? 1 : 0, lang);
    const texts = [];
    const results = [];
    while (texts.length < 300) {
      const words = keyRun(random, table.keys).filter(
        (w) => !['Button15', 'typed=', 'deg', 'rad'].includes(w),
      );
      let state = json('qv_calc_key', 'Button18', '', lang); // C
      for (const word of words) {
        state = json('qv_calc_key', word, state.entry, lang);
      }
      if (state.entry === '') {
        continue;
      }
      texts.push(state.entry);
      if (random.next() < 0.5) {
        results.push(json('qv_calc_key', 'Button15', state.entry, lang));
      } else {
        // Typed with the keypad's symbols and evaluated by the typed "=".
        results.push(json('qv_calc_enter', typedForm(random, state.entry, table.typed), lang));
      }
    }
    const lines = run(cli, ['eval', ...(radians ? ['--radians'] : [])], texts.join('\n') + '\n')
      .stdout.toString('utf8')
      .split('\n');
    texts.forEach((text, i) => {
      const line = lines[i];
      if (line.startsWith('Floating point') || line.startsWith('Invalid floating')) {
        assert.equal(results[i].fault, line, text);
      } else {
        assert.equal(results[i].result, line, `${radians ? 'radians' : 'degrees'}: ${text}`);
      }
    });
  }
});

test("the keypad is the desktop window's and the typed symbols are its captions", { skip }, () => {
  const { keys, units, typed } = json('qv_calc_keys');
  assert.equal(keys.length, 38);
  assert.deepEqual(
    units.map((u) => [u.name, u.radians]),
    [
      ['gradi', false],
      ['SpeedButton2', true],
    ],
  );
  for (const key of keys) {
    assert.ok(
      key.left >= 8 && key.left + key.width <= 273 && key.top >= 96 && key.top + key.height <= 377,
      key.name,
    );
    assert.ok((key.caption === '') === (key.picture !== ''), key.name);
  }
  // Every caption outside ASCII can be typed and means its key.
  for (const key of keys.filter((k) => [...k.caption].some((ch) => ch.codePointAt(0) > 0x7f))) {
    assert.equal(typed.find((t) => t.typed === key.caption)?.appends, key.appends, key.name);
  }
  assert.equal(call('qv_calc_key', 'gradi', '', 'en'), '');
  assert.equal(json('qv_calc_key', 'OKBtn', '1', 'en').action, 'close');
  const help = json('qv_calc_key', 'BitBtn3', '1', 'en');
  assert.deepEqual([help.action, help.helpTopic], ['help', 101]);
});

// The books as the page fetches them from help/, by the name the module gives.
const helpFiles = readdirSync(join(root, 'resources/help')).filter((name) => name.endsWith('.hlp'));

test('each shipped help book is read with its topics, index and words', { skip }, () => {
  for (const file of languageFiles) {
    addLanguage(file);
    const lang = JSON.parse(call('qv_languages')).at(-1).code;
    for (const code of ['it', 'en', 'fr', lang]) {
      const name = call('qv_help_file', code);
      assert.ok(helpFiles.includes(name.normalize('NFC')) || helpFiles.includes(name), `${code}: ${name}`);
      const text = readFileSync(join(root, 'resources/help', name)).toString('utf8');
      const contents = withBytes(Buffer.from(text), (p, n) => json('qv_help_add', code, p, n));
      // The contents are the book's "#topic" lines in order.
      const topics = [...text.matchAll(/^#topic (\d+) (.*?)\s*$/gmu)].map((m) => ({
        number: Number(m[1]),
        title: m[2],
      }));
      assert.deepEqual(contents.topics, topics, name);
      assert.deepEqual(
        topics.map((t) => t.number).sort((x, y) => x - y),
        [4, 101, 102, 103, 301],
      );
      assert.equal(contents.title, /^(?:\ufeff)?#book (.*?)\s*$/mu.exec(text)[1]);
      for (const word of Object.values(contents.words)) {
        assert.notEqual(word.trim(), '', `${name}: a viewer word`);
      }
      // A book's own "#word" lines are its viewer's words in the languages without built-in ones.
      if (code === lang) {
        for (const [, key, value] of text.matchAll(/^#word (\S+) (.*?)\s*$/gmu)) {
          if (key in contents.words) {
            assert.equal(contents.words[key], value, `${name}: #word ${key}`);
          }
        }
      }
      for (const { number } of topics) {
        const topic = json('qv_help_topic', code, number);
        assert.equal(topic.title, topics.find((t) => t.number === number).title);
        assert.ok(
          topic.paragraphs.length > 0 && topic.paragraphs.every((p) => p.trim() !== ''),
          `${name} ${number}`,
        );
      }
      assert.equal(call('qv_help_topic', code, 5), '');
      // Every "#index" keyword is an entry of its topic.
      const index = json('qv_help_index', code);
      let current = 0;
      const expected = [];
      for (const line of text.split(/\r?\n/)) {
        const topic = /^#topic (\d+)/.exec(line);
        current = topic ? Number(topic[1]) : current;
        if (line.startsWith('#index ')) {
          for (const keyword of line
            .slice(7)
            .split(';')
            .map((k) => k.trim().replace(/\s+/gu, ' '))
            .filter(Boolean)) {
            expected.push([keyword, current]);
          }
        }
      }
      const entries = index.map((e) => [e.keyword, e.topic]);
      for (const entry of expected) {
        assert.ok(
          entries.some((e) => e[0] === entry[0] && e[1] === entry[1]),
          `${name}: ${entry}`,
        );
      }
      for (const entry of index.filter((e) => e.text !== e.keyword)) {
        assert.ok(index.filter((e) => e.keyword === entry.keyword).length > 1, entry.text);
      }
    }
  }
});

test('a damaged help book is refused with its line and leaves the last good one', { skip }, () => {
  const random = generator(0xb00c);
  const name = call('qv_help_file', 'en');
  const lines = readFileSync(join(root, 'resources/help', name))
    .toString('utf8')
    .split('\n');
  const good = json('qv_help_contents', 'en');
  for (let n = 0; n < 10; n++) {
    const at = random.between(1, lines.length - 1);
    const damaged = [...lines.slice(0, at), '#chapter two', ...lines.slice(at)].join('\n');
    const refusal = withBytes(Buffer.from(damaged), (p, size) => json('qv_help_add', 'en', p, size));
    assert.equal(refusal.line, at + 1, refusal.error);
    assert.notEqual(refusal.error, '');
    assert.deepEqual(json('qv_help_contents', 'en'), good);
  }
});

test("the About page is the window's, with the build's version and addresses", { skip }, () => {
  const version = run(cli, ['--version']).stdout.toString().trim().split(' ').at(-1);
  const titles = new Set();
  for (const code of ['it', 'en', 'fr']) {
    const about = json('qv_about', code);
    assert.equal(about.lines.length, 82);
    assert.equal(about.lines[81], '');
    assert.equal(about.version, version);
    assert.equal(about.mailto, `mailto:${about.email}`);
    assert.match(about.site, /^https?:\/\//);
    titles.add(about.title);
  }
  assert.equal(titles.size, 3);
  for (const file of languageFiles) {
    addLanguage(file);
    const code = JSON.parse(call('qv_languages')).at(-1).code;
    const lines = cp1252Lines(readFileSync(join(root, 'lang', file)));
    const about = json('qv_about', code);
    // A loaded language's About text is its file's lines 0..81 without their first three characters.
    assert.deepEqual(
      about.lines,
      lines.slice(0, 82).map((line) => line.slice(3)),
      file,
    );
    assert.equal(about.siteName, lines[116].slice(3, 63), file);
    assert.equal(about.translator, lines[111].slice(3, 63), file);
  }
});

test("a language file is checked as the desktop does, and refused with the notice's words", { skip }, () => {
  const random = generator(0x1a9);
  for (const file of languageFiles) {
    addLanguage(file);
    const code = JSON.parse(call('qv_languages')).at(-1).code;
    const bytes = readFileSync(join(root, 'lang', file));
    const lines = cp1252Lines(bytes);
    const check = (name, data, lang) =>
      withBytes(data, (p, n) => json('qv_language_check', name, p, n, lang));
    assert.deepEqual(check(file, bytes, code), { verdict: 'accepted', notice: null });
    // A wrong extension is passed over in silence.
    assert.deepEqual(check(file.replace(/lng$/, 'LNG'), bytes, code), {
      verdict: 'wrong-extension',
      notice: null,
    });
    const body = lines.slice(0, 118);
    const cases = [
      ['wrong-line-count', body.slice(0, random.between(0, 117)).join('\r\n')],
      ['wrong-line-count', [...body, ...Array(random.between(1, 5)).fill('xx')].join('\r\n')],
      ['bad-marker', body.map((l, i) => (i === 82 ? l.slice(0, 4) + 'M' + l.slice(5) : l)).join('\r\n')],
      ['bad-marker', body.map((l, i) => (i === 82 ? l.slice(0, random.between(0, 4)) : l)).join('\r\n')],
    ];
    for (const [verdict, data] of cases) {
      for (const lang of ['it', 'en', 'fr', code]) {
        const folder = random.pick(['', 'C:\\Users\\pupil\\', '/home/pupil/', 'D:']);
        const name = `${folder}versione ${random.between(1, 99)}.lng`;
        const result = check(name, Buffer.from(data, 'utf8'), lang);
        assert.equal(result.verdict, verdict, `${file} ${lang}`);
        assert.equal(result.notice.file, name.slice(folder.length));
        if (lang === code) {
          // The notice's words are the loaded file's own WindowTitle and CannotOpenText lines.
          assert.equal(result.notice.title, lines[108].slice(3, 63));
          assert.equal(result.notice.message, lines[114].slice(3, 63));
        } else {
          assert.notEqual(result.notice.message, '');
        }
      }
    }
  }
  const messages = new Set(
    ['it', 'en', 'fr'].map(
      (lang) =>
        withBytes(Buffer.from('x\n'), (p, n) => json('qv_language_check', 'a.lng', p, n, lang)).notice
          .message,
    ),
  );
  assert.equal(messages.size, 3, 'the notice speaks each language');
});
