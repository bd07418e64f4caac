// Where the page's own files come from: the folder it was served from, or, in the single-file
// copy (quadrivia.html, opened from a USB stick or an e-mail), the copy itself, which carries
// them as base64 in QUADRIVIA_FILES and can fetch nothing.
const embedded = globalThis.QUADRIVIA_FILES || null;

function bytesOf(base64) {
  const text = atob(base64);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; i++) {
    bytes[i] = text.charCodeAt(i);
  }
  return bytes;
}

// fetch() for a file of the folder, named as the folder names it ('lang/qdvdeutsch.lng').
export function fetchFile(url) {
  if (embedded) {
    const name = decodeURIComponent(url);
    return Object.prototype.hasOwnProperty.call(embedded, name)
      ? Promise.resolve(new Response(bytesOf(embedded[name])))
      : Promise.reject(new Error(`${name} is not in this copy`));
  }
  return fetch(url);
}

// A help book is far smaller than this; a larger file is not one of ours.
export const HELP_BOOK_LIMIT = 1024 * 1024;

// The bytes of a fetched file, read no further than `limit` bytes and one: a file that ends later
// is refused while it travels, before all of it is in memory (a declared length says so at once).
export async function boundedBytes(response, limit, what) {
  const declared = Number(response.headers?.get('Content-Length') || 0);
  if (declared > limit) {
    throw new Error(what + ' too large');
  }
  if (!response.body) {
    const bytes = new Uint8Array(await response.arrayBuffer());
    if (bytes.length > limit) {
      throw new Error(what + ' too large');
    }
    return bytes;
  }
  const reader = response.body.getReader();
  const parts = [];
  let length = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) {
      break;
    }
    length += value.length;
    if (length > limit) {
      await reader.cancel();
      throw new Error(what + ' too large');
    }
    parts.push(value);
  }
  const bytes = new Uint8Array(length);
  let at = 0;
  for (const part of parts) {
    bytes.set(part, at);
    at += part.length;
  }
  return bytes;
}

// What createQuadrivia (or createQuadriviaMore, with its .wasm) needs to start the module:
// nothing beside the folder, the module's bytes in the single-file copy.
export function moduleOptions(wasm = 'quadrivia.wasm') {
  return embedded ? { wasmBinary: bytesOf(embedded[wasm]) } : {};
}
