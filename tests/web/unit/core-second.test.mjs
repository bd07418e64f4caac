// What covers: the façade's second module (web/core.js): fetched once, on the first call of one
// of its functions and not before, however many calls wait for it; a failed load tried again at
// the next call; the language file the first module holds handed to the second when it starts
// and each accepted file after, a refused one not; the calls answered in the order they were made.
// The modules are fakes that keep what they were given, as the module's C functions would.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { createCore } from '../../../web/core.js';
import { generator } from '../checks.mjs';

const CODES = { 'qdvespañol.lng': 'es', 'qdvportuguês.lng': 'pt', 'qdvdeutsch.lng': 'de' };

// A module of ccall, malloc, free and HEAPU8 that takes language files by name, as
// qv_add_language does, and answers qv_help_file with the code of the language it holds.
function fakeModule() {
  const heap = new Uint8Array(1 << 20);
  let top = 8;
  const module = {
    HEAPU8: heap,
    holds: null, // [code, bytes] of the language file taken last
    calls: [],
    _malloc(size) {
      const at = top;
      top += size;
      return at;
    },
    _free() {},
    ccall(name, ret, types, args) {
      module.calls.push(name);
      if (name === 'qv_add_language') {
        const [fileName, ptr, size] = args;
        const code = CODES[fileName] || '';
        if (code) {
          module.holds = [code, heap.slice(ptr, ptr + size)];
        }
        return code;
      }
      if (name === 'qv_help_file') {
        return module.holds ? module.holds[0] : '';
      }
      return '';
    },
  };
  return module;
}

// The second module's loader: counts its calls, fails the first `failures` of them.
function loader(failures = 0) {
  const second = fakeModule();
  const load = () => {
    load.count++;
    return load.count <= failures ? Promise.reject(new Error('offline')) : Promise.resolve(second);
  };
  load.count = 0;
  load.second = second;
  return load;
}

const randomBytes = (random) =>
  Uint8Array.from({ length: random.between(0, 300) }, () => random.between(0, 255));

describe('the second module behind the façade', () => {
  it('is fetched once, at the first call of one of its functions, and answers in order', async () => {
    const random = generator(0x5ec0);
    for (let round = 0; round < 20; round++) {
      const load = loader();
      const core = createCore(fakeModule(), load);
      core.evaluate('1+1', false); // the first module's functions leave the second alone
      core.addLanguage('qdvdeutsch.lng', randomBytes(random));
      assert.equal(load.count, 0, 'nothing fetched before it is needed');
      const waiting = random.between(1, 12);
      const answers = await Promise.all(Array.from({ length: waiting }, () => core.helpFile('de')));
      assert.equal(load.count, 1, `${waiting} calls waiting, one fetch`);
      assert.deepEqual(answers, Array(waiting).fill('de'));
      await core.helpFile('de');
      assert.equal(load.count, 1, 'later calls reuse it');
    }
  });

  it('is fetched again after a failed load', async () => {
    const random = generator(0xfa11);
    for (let round = 0; round < 10; round++) {
      const failures = random.between(1, 3);
      const load = loader(failures);
      const core = createCore(fakeModule(), load);
      for (let i = 0; i < failures; i++) {
        await assert.rejects(core.helpFile('en'));
      }
      assert.equal(await core.helpFile('en'), '');
      assert.equal(load.count, failures + 1);
    }
  });

  it('holds the language file the first module holds: at its start and after each change', async () => {
    const random = generator(0x1a9);
    const files = [...Object.keys(CODES), 'qdvklingon.lng', 'other.txt'];
    for (let round = 0; round < 30; round++) {
      const first = fakeModule();
      const load = loader();
      const core = createCore(first, load);
      const before = random.between(0, 3);
      const after = random.between(1, 4);
      for (let step = 0; step < before + after; step++) {
        if (step === before) {
          await core.more();
        }
        const file = random.pick(files);
        const bytes = randomBytes(random);
        const code = core.addLanguage(file, bytes);
        assert.equal(code, CODES[file] || '');
        // Whatever the second module holds is what the first holds, byte for byte.
        if (step >= before) {
          assert.deepEqual(load.second.holds, first.holds, `after ${file}`);
        }
      }
      assert.deepEqual(load.second.holds, first.holds);
      const held = first.holds ? first.holds[0] : '';
      assert.equal(await core.helpFile('xx'), held);
    }
  });
});
