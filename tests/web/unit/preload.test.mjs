// Every module the page imports statically is asked for beside page.js (a modulepreload link in
// index.html), so the browser fetches them all at once instead of one round trip per level of
// imports; and no link names a module nothing imports. A module the page imports only when a
// pupil asks for it (import()) is neither preloaded nor imported statically anywhere, or the
// first visit would fetch it after all.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { test } from 'node:test';

const web = new URL('../../../web/', import.meta.url);
const source = (name) => readFileSync(new URL(name, web), 'utf8');
const STATIC = /^import\s[^;]*?from\s+'\.\/([a-z0-9-]+\.js)';/gms;
const DYNAMIC = /\bimport\(\s*'\.\/([a-z0-9-]+\.js)'\s*\)/g;

function importsOf(name, seen = new Set()) {
  for (const m of source(name).matchAll(STATIC)) {
    if (!seen.has(m[1])) {
      seen.add(m[1]);
      importsOf(m[1], seen);
    }
  }
  return seen;
}

// The modules import()ed by page.js and by every module it reaches, statically or not.
function lazyImportsOf(entry) {
  const lazy = new Set();
  const done = new Set();
  const walk = (name) => {
    if (done.has(name)) {
      return;
    }
    done.add(name);
    for (const m of source(name).matchAll(DYNAMIC)) {
      lazy.add(m[1]);
      walk(m[1]);
    }
    for (const m of source(name).matchAll(STATIC)) {
      walk(m[1]);
    }
  };
  walk(entry);
  return lazy;
}

const preloaded = () =>
  new Set([...source('index.html').matchAll(/<link rel="modulepreload" href="([^"]+)"/g)].map((m) => m[1]));

test('each imported module is preloaded, and each preloaded one imported', () => {
  const imported = importsOf('page.js');
  assert.ok(imported.size > 5, 'page.js imports the page modules');
  assert.deepEqual([...imported].sort(), [...preloaded()].sort());
  for (const name of imported) {
    assert.ok(readdirSync(web).includes(name), `${name} is in web/`);
  }
});

test('a module imported on demand is not preloaded and not imported statically', () => {
  const lazy = lazyImportsOf('page.js');
  assert.ok(lazy.size > 0, 'the page imports some modules on demand');
  const imported = importsOf('page.js');
  const links = preloaded();
  for (const name of lazy) {
    assert.ok(readdirSync(web).includes(name), `${name} is in web/`);
    assert.ok(!links.has(name), `${name} is imported on demand, yet preloaded`);
    assert.ok(!imported.has(name), `${name} is imported on demand, yet also statically`);
  }
});
