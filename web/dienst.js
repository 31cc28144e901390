// Keeps the page's files once it was visited over http or https, so that it opens with no
// network. The network comes first: a new version arrives as soon as there is one, and the kept
// files answer only when it fails.
'use strict';

const Ablage = 'brimlo-seite-1';
const Dateien = ['index.html', 'brimlo.css', 'seite.js', 'brimlo.js', 'brimlo.webmanifest', 'symbol-256.png'];

self.addEventListener('install', function (e) {
  e.waitUntil(caches.open(Ablage).then(function (c) { return c.addAll(Dateien); }).then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (e) {
  e.waitUntil(caches.keys().then(function (Namen) {
    return Promise.all(Namen.filter(function (n) { return n.startsWith('brimlo-seite-') && n !== Ablage; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (e) {
  const Frage = e.request;
  if (Frage.method !== 'GET' || new URL(Frage.url).origin !== self.location.origin) return;
  e.respondWith(fetch(Frage).then(function (Antwort) {
    if (Antwort.ok && Antwort.type === 'basic') {
      const Kopie = Antwort.clone();
      caches.open(Ablage).then(function (c) { return c.put(Frage, Kopie); });
    }
    return Antwort;
  }).catch(function () {
    return caches.match(Frage, { ignoreSearch: true }).then(function (Gehalten) {
      if (Gehalten) return Gehalten;
      // The folder itself (…/) is the page.
      if (Frage.mode === 'navigate') return caches.match('index.html');
      return Response.error();
    });
  }));
});
