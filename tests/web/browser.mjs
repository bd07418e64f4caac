// What the page test, the screenshots and the load benchmark share: a small static server for the
// site folder and Debian's Chromium started headless through puppeteer-core (never a downloaded
// browser).
import { createServer } from 'node:http';
import { mkdtempSync, rmSync, realpathSync, statSync, createReadStream } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.ico': 'image/x-icon',
};

// Serves the files under `root` (on `port`, or on any free one) and nothing else: a path that
// leaves the folder, through ".." or through a link, is answered 404 like a missing file. With
// `compressed`, as a school's server is set up in the README: a file's precompressed copy
// beside it (FILE.br, FILE.gz, as the build writes them) when the browser takes that encoding,
// and every answer to be checked with the server before it is used again (no-cache), which a
// browser does with If-Modified-Since.
export function serveFolder(root, port = 0, { compressed = false } = {}) {
  const base = realpathSync(root);
  const server = createServer((request, response) => {
    let file = null;
    try {
      const pathname = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const wanted = path.join(base, pathname.endsWith('/') ? pathname + 'index.html' : pathname);
      const real = realpathSync(wanted);
      if ((real === base || real.startsWith(base + path.sep)) && statSync(real).isFile()) {
        file = real;
      }
    } catch {
      file = null;
    }
    if (!file || (request.method !== 'GET' && request.method !== 'HEAD')) {
      response.writeHead(file ? 405 : 404, { 'Content-Type': 'text/plain' });
      response.end(file ? 'method not allowed' : 'not found');
      return;
    }
    // Headers as a plain static server sends them, so the browser caches (and keeps the compiled
    // module) as it would on a school's server.
    const info = statSync(file);
    const headers = {
      'Content-Type': TYPES[path.extname(file).toLowerCase()] || 'application/octet-stream',
      'Content-Length': info.size,
      'Last-Modified': info.mtime.toUTCString(),
    };
    let sent = file;
    if (compressed) {
      headers['Cache-Control'] = 'no-cache';
      headers.Vary = 'Accept-Encoding';
      const since = Date.parse(request.headers['if-modified-since'] || '');
      if (since && Math.floor(info.mtimeMs / 1000) * 1000 <= since) {
        response.writeHead(304, { 'Cache-Control': 'no-cache', 'Last-Modified': headers['Last-Modified'] });
        response.end();
        return;
      }
      const accepts = String(request.headers['accept-encoding'] || '');
      for (const [encoding, suffix] of [
        ['br', '.br'],
        ['gzip', '.gz'],
      ]) {
        const copy = file + suffix;
        if (accepts.includes(encoding) && statSync(copy, { throwIfNoEntry: false })?.isFile()) {
          sent = copy;
          headers['Content-Encoding'] = encoding;
          headers['Content-Length'] = statSync(copy).size;
          break;
        }
      }
    }
    response.writeHead(200, headers);
    if (request.method === 'HEAD') {
      response.end();
    } else {
      createReadStream(sent).pipe(response);
    }
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      const { port } = server.address();
      resolve({ url: `http://127.0.0.1:${port}/`, close: () => new Promise((done) => server.close(done)) });
    });
  });
}

export const CHROMIUM = process.env.QUADRIVIA_CHROMIUM || '/usr/bin/chromium';

// A browser on a fresh profile of its own, which goes with it when it is closed.
async function launchFresh(name, options) {
  const profile = mkdtempSync(path.join(tmpdir(), `quadrivia-${name}-`));
  const browser = await puppeteer.launch({ headless: true, userDataDir: profile, ...options });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    try {
      await close();
    } finally {
      rmSync(profile, { recursive: true, force: true });
    }
  };
  return browser;
}

// Nothing talking to the network on its own.
export function launchChromium() {
  return launchFresh('chromium', {
    executablePath: CHROMIUM,
    args: [
      '--no-sandbox',
      '--disable-gpu',
      '--disable-quic',
      '--no-first-run',
      '--disable-background-networking',
      '--disable-component-update',
      '--disable-sync',
      '--disable-dev-shm-usage',
    ],
  });
}

// Firefox, a second engine for the page as one file, driven the same way (WebDriver BiDi).
export const FIREFOX = process.env.QUADRIVIA_FIREFOX || '/usr/bin/firefox-esr';

export function launchFirefox() {
  return launchFresh('firefox', { browser: 'firefox', executablePath: FIREFOX });
}

// A canvas of the page read back at its own pixels: { width, height, pixels } (RGBA bytes).
export async function canvasPixels(page, id) {
  const got = await page.evaluate((id) => {
    const canvas = document.getElementById(id);
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let binary = '';
    for (let i = 0; i < data.length; i += 0x8000) {
      binary += String.fromCharCode.apply(null, data.subarray(i, i + 0x8000));
    }
    return { width: canvas.width, height: canvas.height, base64: btoa(binary) };
  }, id);
  return { width: got.width, height: got.height, pixels: Buffer.from(got.base64, 'base64') };
}

export function argumentsOf(argv, names) {
  const out = {};
  for (let i = 0; i < argv.length; i++) {
    const name = argv[i].replace(/^--/, '');
    if (argv[i].startsWith('--') && names.includes(name) && i + 1 < argv.length) {
      out[name] = argv[++i];
    }
  }
  return out;
}
