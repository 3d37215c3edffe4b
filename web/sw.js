// The page's service worker: after one visit the game starts with the network off. The page's
// files are kept in a cache named after the build (tools/web-package writes BUILD and FILES), and
// answered from it; everything else (replay files, the network probe) goes to the network as
// before. A new build is a new worker: it fetches its files while the old build keeps playing,
// takes over once the game's open pages are closed (never in the middle of a page, whose script,
// wasm and data must come from one build), and then removes the old build's cache.
const BUILD = '@BUILD@';
const FILES = @FILES@;
const CACHE = `strikebar-${BUILD}`;

self.addEventListener('install', (event) => {
  // Past the browser's HTTP cache, so that the files kept are this build's.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) =>
    Promise.all(names.filter((n) => n.startsWith('strikebar-') && n !== CACHE).map((n) => caches.delete(n)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return;
  if (!FILES.includes(url.pathname.slice(scope.pathname.length))) return;
  // The page's own flags are in its address (?scene=1...): the file is the same.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
