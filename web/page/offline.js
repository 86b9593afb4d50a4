// The page without a network: the service worker (sw.js) keeps the page,
// its icons and every program's module in the browser's cache, one cache
// per build. A new build is fetched in the background while this one runs;
// it takes over when the page is opened again, or at once by the button the
// chooser then shows ("Neue Fassung laden"). The programs' files are in
// IndexedDB, which the service worker never touches.
'use strict';

(function () {
  if (!('serviceWorker' in navigator)) return;
  const $ = (id) => document.getElementById(id);
  let reloading = false;
  let updateRequested = false;

  function offerUpdate(registration) {
    const waiting = registration.waiting;
    if (!waiting || !navigator.serviceWorker.controller) return;
    const note = $('update-note');
    if (!note) return;
    note.hidden = false;
    $('update-now').onclick = () => {
      const page = window.fraktalPage;
      if (page && page.state().running) return;  // the chooser only
      updateRequested = true;
      waiting.postMessage('take-over');
    };
  }

  navigator.serviceWorker.addEventListener('controllerchange', () => {
    // Only after the button: a first installation takes no reload.
    if (reloading || !updateRequested) return;
    reloading = true;
    window.location.reload();
  });

  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').then((registration) => {
      offerUpdate(registration);
      registration.addEventListener('updatefound', () => {
        const worker = registration.installing;
        if (!worker) return;
        worker.addEventListener('statechange', () => {
          if (worker.state === 'installed') offerUpdate(registration);
        });
      });
    }).catch((error) => {
      console.warn('Ohne Service Worker (die Seite braucht dann das Netz): ' + error);
    });
  });

})();
