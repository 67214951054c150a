// Keeps the game playable without a network after its first visit. Every build has its own
// cache, named by a hash of its files (filled in by web/stamp.cmake), and the page asks for the
// script and the wasm with that hash in their address: a page only ever runs the script and the
// wasm of one build. A new build's worker fills its cache completely before it takes over (once
// every page of the old build is closed), then drops the old caches.
'use strict';
var BUILD = '@BUILD@';
var CACHE = 'forge-runner-' + BUILD;
var FILES = ['./', 'forge-runner.js?v=' + BUILD, 'forge-runner.wasm?v=' + BUILD, 'manifest.webmanifest',
             'icon-192.png', 'icon-512.png'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES.map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (keys) {
    return Promise.all(keys.filter(function (k) { return k.indexOf('forge-runner-') === 0 && k !== CACHE; })
                           .map(function (k) { return caches.delete(k); }));
  }).then(function () { return self.clients.claim(); }));
});

// This build's files come from its cache; the page itself whatever its query (the options).
self.addEventListener('fetch', function (event) {
  var req = event.request;
  if (req.method !== 'GET' || new URL(req.url).origin !== self.location.origin) return;
  var page = req.mode === 'navigate';
  event.respondWith(caches.open(CACHE).then(function (cache) {
    return cache.match(page ? './' : req, { ignoreSearch: page }).then(function (hit) {
      return hit || fetch(req);
    });
  }));
});
