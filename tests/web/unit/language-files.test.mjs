// What covers: the fetching of the shipped language files (web/language-files.js): the address
// of each file, the size bound, one fetch per file, and a failed fetch tried again.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { LANGUAGE_FILE_LIMIT, createLanguageFiles } from '../../../web/language-files.js';

const FILES = { es: 'qdvespañol.lng', pt: 'qdvportuguês.lng' };

// A server of canned answers: each fetch takes the next answer for its address.
function server(answers) {
  const asked = [];
  const fetchFile = async (url) => {
    asked.push(url);
    const answer = (answers[url] || []).shift() || { status: 404, body: 0 };
    const size = answer.body;
    return {
      ok: answer.status === 200,
      status: answer.status,
      headers: { get: (name) => (name === 'Content-Length' ? (answer.declared ?? String(size)) : null) },
      arrayBuffer: async () => {
        answer.read = true;
        return new Uint8Array(size).fill(0x41).buffer;
      },
    };
  };
  return { asked, fetchFile };
}
const ES = 'lang/qdvespa%C3%B1ol.lng';
const PT = 'lang/qdvportugu%C3%AAs.lng';

describe('createLanguageFiles', () => {
  it('fetches each file once, at its encoded name, and keeps its bytes', async () => {
    const { asked, fetchFile } = server({
      [ES]: [{ status: 200, body: 3000 }],
      [PT]: [{ status: 200, body: 10 }],
    });
    const files = createLanguageFiles(FILES, fetchFile);
    const [first, second] = await Promise.all([files.load('es'), files.load('es')]);
    assert.equal(first, second);
    assert.equal(first.length, 3000);
    assert.equal(files.bytes('es'), first);
    assert.equal(files.bytes('pt'), undefined);
    await files.load('es');
    assert.equal((await files.load('pt')).length, 10);
    assert.deepEqual(asked, [ES, PT]);
  });

  it('tries a failed file again on the next load', async () => {
    const { asked, fetchFile } = server({
      [ES]: [
        { status: 503, body: 0 },
        { status: 200, body: 5 },
      ],
    });
    const files = createLanguageFiles(FILES, fetchFile);
    await assert.rejects(files.load('es'), /503/);
    assert.equal(files.bytes('es'), undefined);
    assert.equal((await files.load('es')).length, 5);
    assert.deepEqual(asked, [ES, ES]);
  });

  const sizes = [
    ['takes a file of exactly the limit', { status: 200, body: LANGUAGE_FILE_LIMIT }, LANGUAGE_FILE_LIMIT],
    ['refuses a file one byte over the limit', { status: 200, body: LANGUAGE_FILE_LIMIT + 1 }, null],
    ['refuses a file declared too large, unread', { status: 200, body: 4, declared: '1000000' }, null],
    [
      'refuses a file larger than it declared',
      { status: 200, body: LANGUAGE_FILE_LIMIT + 1, declared: '10' },
      null,
    ],
    ['takes a file that declares no length', { status: 200, body: 7, declared: '' }, 7],
  ];
  for (const [name, answer, expected] of sizes) {
    it(name, async () => {
      const files = createLanguageFiles(FILES, server({ [ES]: [answer] }).fetchFile);
      if (expected === null) {
        await assert.rejects(files.load('es'), /too large/);
        assert.equal(files.bytes('es'), undefined);
        if (answer.declared === '1000000') {
          assert.equal(answer.read, undefined);
        }
      } else {
        assert.equal((await files.load('es')).length, expected);
      }
    });
  }
});
