// Writes beside each file of the assembled web folder that compresses (the page, its scripts, its
// style sheet, the module, the language files with their flags, the help books) its precompressed
// copies, FILE.br (brotli, quality 11) and FILE.gz (gzip -9), for a server that sends them as they
// are (nginx's gzip_static and brotli_static, Apache's MultiViews: see the README), so that no
// visit carries more bytes than it must without the server compressing each answer again. A copy
// that would not be smaller is not written, and a stale one is removed.
//   node src/web/compress_site.mjs SITE_DIR
import { readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const [siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node compress_site.mjs SITE_DIR');
  process.exit(2);
}
const COMPRESSIBLE = /\.(html|js|css|wasm|webmanifest|json|lng|hlp|bmp)$/;
const FOLDERS = ['', 'lang', 'help'];
for (const folder of FOLDERS) {
  const dir = path.join(siteDir, folder);
  if (!statSync(dir, { throwIfNoEntry: false })?.isDirectory()) {
    continue;
  }
  for (const name of readdirSync(dir)) {
    const file = path.join(dir, name);
    if (statSync(file).isFile() && COMPRESSIBLE.test(name)) {
      writeCopies(file);
    }
  }
}

function writeCopies(file) {
  const bytes = readFileSync(file);
  const copies = {
    '.br': brotliCompressSync(bytes, {
      params: {
        [constants.BROTLI_PARAM_QUALITY]: 11,
        [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      },
    }),
    '.gz': gzipSync(bytes, { level: 9 }),
  };
  for (const [suffix, copy] of Object.entries(copies)) {
    if (copy.length < bytes.length) {
      writeFileSync(file + suffix, copy);
    } else {
      rmSync(file + suffix, { force: true });
    }
  }
}
