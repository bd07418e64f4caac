// Makes quadrivia.html, the page as one self-contained file, from the assembled web folder: the
// style sheet, the module's script, the page's modules and every file the page reads (the
// WebAssembly module, the language files, the help books) inside it, so that it works opened
// from a USB stick or an e-mail, with no server and no network.
//   node src/web/single_file.mjs SITE_DIR OUTPUT.html
//
// The page's modules become one classic script: each module's body runs once, in the order its
// imports ask for, inside a function of its own, and hands over what it exports; a module the
// page imports only when a pupil asks for it (import('./name.js')) is in the script too, and
// runs the first time it is asked for. Only the forms of import and export the page uses are
// understood; anything else stops the build with the file and line, rather than give a copy
// that breaks in a pupil's browser. The core's second module, which the folder fetches when
// first needed, is carried as the first is: its script in the one script, its bytes embedded.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';

const [siteDir, output] = process.argv.slice(2);
if (!siteDir || !output) {
  console.error('usage: node single_file.mjs SITE_DIR OUTPUT.html');
  process.exit(2);
}

function fail(message) {
  console.error(`single_file.mjs: ${message}`);
  process.exit(1);
}

// ---- the modules -------------------------------------------------------------------------------

const IMPORT = /^import\s*\{([^}]*)\}\s*from\s*'(\.\/[A-Za-z0-9_-]+\.js)';?\s*$/;
const EXPORT_DECLARATION = /^export\s+(async\s+function\*?|function\*?|const|class)\s+([A-Za-z_$][\w$]*)/;
const EXPORT_LIST = /^export\s*\{([^}]*)\};?\s*$/;
const DYNAMIC_IMPORT = /\bimport\s*\(\s*'(\.\/[A-Za-z0-9_-]+\.js)'\s*\)/g;

// One module as a function body: its imports taken from the modules it names, its exports
// handed out at the end. `order` collects the modules depth first, dependencies first.
function bundleModule(name, modules, order, visiting) {
  if (modules.has(name)) {
    return;
  }
  if (visiting.has(name)) {
    fail(`${name} imports itself through a cycle; the copy cannot order it`);
  }
  visiting.add(name);
  const source = readFileSync(path.join(siteDir, name), 'utf8');
  // Joins an import or export list written over several lines into one line first.
  const statements = [];
  let pending = null;
  for (const line of source.split('\n')) {
    if (pending !== null) {
      pending += ' ' + line.trim();
      if (line.includes('}')) {
        statements.push(pending);
        pending = null;
      }
      continue;
    }
    if (/^(import|export)\s*\{/.test(line) && !line.includes('}')) {
      pending = line;
      continue;
    }
    statements.push(line);
  }
  const body = [];
  const exported = [];
  const later = []; // the modules this one imports on demand: bundled after it
  statements.forEach((line, index) => {
    const where = `${name}:${index + 1}`;
    // import('./x.js') of one of the page's modules: the bundled module, as a promise.
    line = line.replace(DYNAMIC_IMPORT, (_, target) => {
      later.push(target);
      return `Promise.resolve().then(() => require(${JSON.stringify(target)}))`;
    });
    if (/\bimport\s*\(|\bimport\.meta\b/.test(line)) {
      fail(`${where}: import() of anything but a page module, or import.meta, has no place in the copy`);
    }
    if (/^import\b/.test(line)) {
      const m = IMPORT.exec(line);
      if (!m) {
        fail(`${where}: an import the copy does not understand: ${line.trim()}`);
      }
      bundleModule(m[2], modules, order, visiting);
      const bindings = m[1]
        .split(',')
        .map((part) => part.trim())
        .filter(Boolean)
        .map((part) => {
          const [imported, local] = part.split(/\s+as\s+/);
          return local ? `${imported}: ${local}` : imported;
        });
      body.push(`const { ${bindings.join(', ')} } = require(${JSON.stringify(m[2])});`);
      return;
    }
    if (/^export\b/.test(line)) {
      const declaration = EXPORT_DECLARATION.exec(line);
      const list = EXPORT_LIST.exec(line);
      if (declaration) {
        exported.push([declaration[2], declaration[2]]);
        body.push(line.replace(/^export\s+/, ''));
      } else if (list) {
        for (const part of list[1].split(',').map((p) => p.trim()).filter(Boolean)) {
          const [local, as] = part.split(/\s+as\s+/);
          exported.push([as || local, local]);
        }
      } else {
        // export let / var would be live bindings, export default has no name to import by.
        fail(`${where}: an export the copy does not understand: ${line.trim()}`);
      }
      return;
    }
    body.push(line);
  });
  const handOver = exported.map(([as, local]) => `exports.${as} = ${local};`).join('\n');
  modules.set(name, `function (exports, require) {\n${body.join('\n')}\n${handOver}\n}`);
  order.push(name);
  visiting.delete(name);
  for (const target of later) {
    bundleModule(target, modules, order, new Set());
  }
}

function bundle(entry) {
  const modules = new Map();
  const order = [];
  bundleModule(entry, modules, order, new Set());
  const table = order.map((name) => `${JSON.stringify(name)}: ${modules.get(name)}`).join(',\n');
  return `(function () {
'use strict';
const bodies = {
${table}
};
const done = {};
function require(name) {
  if (!done[name]) {
    done[name] = {};
    bodies[name](done[name], require);
  }
  return done[name];
}
require(${JSON.stringify(entry)});
})();`;
}

// ---- the files the page reads ------------------------------------------------------------------

function filesUnder(folder) {
  const out = [];
  for (const entry of readdirSync(path.join(siteDir, folder))) {
    const relative = folder ? `${folder}/${entry}` : entry;
    if (statSync(path.join(siteDir, relative)).isDirectory()) {
      out.push(...filesUnder(relative));
    } else if (!/\.(br|gz)$/.test(entry)) {
      // The precompressed copies are the server's; the copy carries each file once.
      out.push(relative);
    }
  }
  return out.sort();
}

const embedded = {};
for (const name of ['quadrivia.wasm', 'quadrivia-more.wasm', ...filesUnder('lang'), ...filesUnder('help')]) {
  embedded[name] = readFileSync(path.join(siteDir, name)).toString('base64');
}

// ---- the page ----------------------------------------------------------------------------------

// "</script" inside a script would end it early; in JavaScript "<\/" means the same.
const scriptText = (text) => text.replace(/<\/(script)/gi, '<\\/$1');

let html = readFileSync(path.join(siteDir, 'index.html'), 'utf8');
const css = readFileSync(path.join(siteDir, 'page.css'), 'utf8');
const script = [
  `globalThis.QUADRIVIA_FILES = ${JSON.stringify(embedded)};`,
  readFileSync(path.join(siteDir, 'quadrivia.js'), 'utf8'),
  // Defines createQuadriviaMore, which second-module.js finds and calls the first time it is needed.
  readFileSync(path.join(siteDir, 'quadrivia-more.js'), 'utf8'),
  bundle('./page.js'),
].join('\n');

const replace = (pattern, by, what) => {
  if (!pattern.test(html)) {
    fail(`index.html has no ${what} to replace`);
  }
  html = html.replace(pattern, by);
};
// What only a served folder has: the manifest, the app icon, the preloaded module.
html = html.replace(/^\s*<link rel="(manifest|apple-touch-icon|preload|modulepreload)"[^>]*>\n/gm, '');
html = html.replace(/^\s*<!-- The page script's modules[^>]*-->\n/m, '');
replace(/<link rel="stylesheet" href="page\.css"\s*\/?>/, () => `<style>\n${css}</style>`, 'style sheet');
replace(/^\s*<script src="quadrivia\.js"[^>]*><\/script>\n/m, '', 'module script');
// A module script waits for the whole document; the one classic script does so by standing last.
replace(/^\s*<script type="module" src="page\.js"[^>]*><\/script>\n/m, '', 'page script');
replace(/<\/body>/, () => `<script>\n${scriptText(script)}\n</script>\n</body>`, 'end of the body');
// The words for a browser that cannot run the page stay a classic script of their own, where the
// folder has it, so that a script the browser cannot parse does not take them along.
const fallback = readFileSync(path.join(siteDir, 'fallback.js'), 'utf8');
replace(
  /<script src="fallback\.js"[^>]*><\/script>/,
  () => `<script>\n${scriptText(fallback)}</script>`,
  'fallback script',
);

// A strict policy of its own: the one script and the one style sheet by their hashes, the module
// compiled from its bytes, no request to anywhere.
const hash = (text) => `'sha256-${createHash('sha256').update(text, 'utf8').digest('base64')}'`;
const policy = [
  "default-src 'none'",
  `script-src ${hash(`\n${scriptText(script)}\n`)} ${hash(`\n${scriptText(fallback)}`)} 'wasm-unsafe-eval'`,
  `style-src ${hash(`\n${css}`)}`,
  'img-src data: blob:',
  "base-uri 'none'",
  "form-action 'none'",
].join('; ');
// The folder's own policy gives way (its tag may be written over several lines).
replace(/[ \t]*<meta\s+http-equiv="Content-Security-Policy"[^>]*>\n?/i, '', "the folder's policy");
replace(/(<meta charset="utf-8"\s*\/?>\n)/, (m) => `${m}    <meta http-equiv="Content-Security-Policy" content="${policy}" />\n`, 'character set');

writeFileSync(output, html);
