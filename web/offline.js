// Keeps the page on the device once it has been opened from a server (see sw.js): the service
// worker is registered where the browser allows one (a secure context: https, or this machine),
// and, once the page is idle, asked to keep the rest of the folder too.
export function keepOffline(win = window) {
  const workers = win.navigator.serviceWorker;
  if (!workers || !win.isSecureContext || win.location.protocol === 'file:') {
    return Promise.resolve(false);
  }
  return workers
    .register('sw.js')
    .then(() => workers.ready)
    .then(
      (registration) =>
        new Promise((resolve) => {
          const idle = win.requestIdleCallback || ((run) => win.setTimeout(run, 2000));
          idle(() => {
            workers.addEventListener('message', (event) => {
              if (event.data === 'kept-everything') {
                resolve(true);
              }
            });
            registration.active.postMessage('keep-everything');
          });
        }),
    )
    .catch(() => false);
}
