// The page's service worker: it keeps the web folder on the device, so that after one visit the
// page opens and works with no network at all (a room with the network off, a test with the
// devices offline). The build writes the folder's files and a version made from their contents
// into this file; a new folder is a new version, installed beside the old one, whose cache is
// dropped only once the new one holds every file the page needs to start.
const VERSION = '@VERSION@';
// What the page needs to start and to solve: fetched when the worker installs.
const START = ['@START@'];
// What it needs later (the core's second module, the modules the page imports on a pupil's
// action, the language files, the help books, the app's icons): fetched when first asked for,
// and all of it once the page says it is idle, so that it is there offline too.
const LATER = ['@LATER@'];
const CACHE = 'quadrivia-' + VERSION;
const PREFIX = 'quadrivia-';

self.addEventListener('install', (event) => {
  event.waitUntil(
    (async () => {
      const cache = await caches.open(CACHE);
      // Checked with the server, not taken from the browser's HTTP cache, which may still hold
      // the old folder; what the page has just loaded comes back as "not modified".
      await cache.addAll(START.map((file) => new Request(file, { cache: 'no-cache' })));
      await self.skipWaiting();
    })(),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    (async () => {
      for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX) && name !== CACHE) {
          await caches.delete(name);
        }
      }
      await self.clients.claim();
    })(),
  );
});

async function keepLater() {
  const cache = await caches.open(CACHE);
  for (const file of LATER) {
    if (!(await cache.match(file))) {
      try {
        await cache.add(new Request(file, { cache: 'no-cache' }));
      } catch {
        // Offline or a file gone: it is fetched again the next time it is asked for.
      }
    }
  }
}

self.addEventListener('message', (event) => {
  if (event.data === 'keep-everything') {
    event.waitUntil(keepLater().then(() => event.source && event.source.postMessage('kept-everything')));
  }
});

const KEPT = new Set([...START, ...LATER].map((file) => new URL(file, self.location).href));

async function answer(request) {
  const cache = await caches.open(CACHE);
  // Every address of the page (with a, b, c and lang in its query) is the one page.
  if (request.mode === 'navigate') {
    const page = await cache.match('index.html');
    if (page) {
      return page;
    }
  }
  const kept = await cache.match(request);
  if (kept) {
    return kept;
  }
  const response = await fetch(request);
  if (response.ok && KEPT.has(request.url)) {
    await cache.put(request, response.clone());
  }
  return response;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method === 'GET' && new URL(request.url).origin === self.location.origin) {
    event.respondWith(answer(request));
  }
});
