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

// What createQuadrivia needs to start the module: nothing beside the folder, the module's bytes
// in the single-file copy.
export function moduleOptions() {
  return embedded ? { wasmBinary: bytesOf(embedded['quadrivia.wasm']) } : {};
}
