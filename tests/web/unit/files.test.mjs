// What covers: the bounded read of a fetched file (web/files.js boundedBytes): the bytes whole up
// to the bound, a longer file refused while it streams (read no further than the bound and one
// chunk), a declared length above the bound refused before reading, and a body-less answer.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { boundedBytes } from '../../../web/files.js';
import { generator as seeded } from '../checks.mjs';

// Seeded so a failure repeats: a whole number from 0 to n - 1.
function generator(seed) {
  const { between } = seeded(seed);
  return (n) => between(0, n - 1);
}

// A streamed answer of `bytes` in chunks of random size, counting the chunks pulled.
function streamed(bytes, random, headers = {}) {
  const counts = { pulled: 0, cancelled: false };
  let at = 0;
  const body = new ReadableStream(
    {
      pull(controller) {
        if (at >= bytes.length) {
          controller.close();
          return;
        }
        const size = 1 + random(4096);
        controller.enqueue(bytes.slice(at, at + size));
        at += size;
        counts.pulled = at;
      },
      cancel() {
        counts.cancelled = true;
      },
    },
    { highWaterMark: 0 },
  ); // pulled only when read, so `pulled` is what the reader asked for
  return { response: new Response(body, { headers }), counts };
}

describe('boundedBytes', () => {
  it('gives every byte of a file up to the bound and refuses a longer one while it streams', async () => {
    const random = generator(20270103);
    for (let run = 0; run < 60; run++) {
      const limit = 1 + random(50000);
      const length = random(2 * limit + 2);
      const bytes = Uint8Array.from({ length }, () => random(256));
      const { response, counts } = streamed(bytes, random);
      if (length <= limit) {
        assert.deepEqual(await boundedBytes(response, limit, 'file'), bytes, `${length} of ${limit}`);
      } else {
        await assert.rejects(boundedBytes(response, limit, 'file'), /file too large/);
        assert.ok(counts.cancelled, `${length} of ${limit}: the stream cancelled`);
        assert.ok(counts.pulled <= limit + 4096, `${length} of ${limit}: read ${counts.pulled}`);
      }
    }
  });

  it('refuses a declared length above the bound before reading', async () => {
    const { response, counts } = streamed(new Uint8Array(10), generator(7), { 'Content-Length': '101' });
    await assert.rejects(boundedBytes(response, 100, 'book'), /book too large/);
    assert.equal(counts.pulled, 0);
  });

  it('reads an answer without a stream whole and bounds it too', async () => {
    const plain = (n) => ({ headers: { get: () => null }, arrayBuffer: async () => new ArrayBuffer(n) });
    assert.equal((await boundedBytes(plain(100), 100, 'file')).length, 100);
    await assert.rejects(boundedBytes(plain(101), 100, 'file'), /file too large/);
  });
});
