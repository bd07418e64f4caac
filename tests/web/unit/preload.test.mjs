// Every module the page imports is asked for beside page.js (a modulepreload link in
// index.html), so the browser fetches them all at once instead of one round trip per level of
// imports; and no link names a module nothing imports.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';

const web = new URL('../../../web/', import.meta.url);

function importsOf(name, seen = new Set()) {
  const source = readFileSync(new URL(name, web), 'utf8');
  for (const m of source.matchAll(/^import\s[^;]*?from\s+'\.\/([a-z0-9-]+\.js)';/gms)) {
    if (!seen.has(m[1])) {
      seen.add(m[1]);
      importsOf(m[1], seen);
    }
  }
  return seen;
}

test('each imported module is preloaded, and each preloaded one imported', () => {
  const html = readFileSync(new URL('index.html', web), 'utf8');
  const preloaded = new Set([...html.matchAll(/<link rel="modulepreload" href="([^"]+)"/g)].map((m) => m[1]));
  const imported = importsOf('page.js');
  assert.ok(imported.size > 5, 'page.js imports the page modules');
  assert.deepEqual([...imported].sort(), [...preloaded].sort());
  for (const name of imported) {
    assert.ok(readdirSync(web).includes(name), `${name} is in web/`);
  }
});
