// Keeps every file of this build, so a second visit plays without a network. A new build has
// a new version, which replaces the old files once it is installed.
const CACHE = "roadblocks-@VERSION@";
const FILES = @FILES@;

self.addEventListener("install", (event) => {
  // The page registers the worker once it runs, so these requests find what this visit
  // fetched still fresh in the browser's cache rather than downloading it again.
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith("roadblocks-") && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(request, { ignoreSearch: true }))
      .then((kept) => kept || fetch(request)));
});
