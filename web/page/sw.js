// Keeps every file of this build, so a second visit plays without a network. A new build comes
// with a new worker, which fetches its own files from the server, checks that each is the one
// this build was made with, and only then replaces the old set, whole; the next visit plays it.
const BUILD = "@BUILD@";
const CACHE = "roadblocks-" + BUILD;
// Every file with the SHA-256 of its content.
const FILES = @FILES@;

async function hex(buffer) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
  return Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
}

// From the server, never the browser's copy without asking: an unchanged file costs a
// revalidation only, and a changed one comes new.
async function fetchChecked(file) {
  const response = await fetch(file.url, { cache: "no-cache" });
  if (!response.ok) throw new Error(`${file.url}: ${response.status}`);
  if ((await hex(await response.clone().arrayBuffer())) !== file.sha256) {
    throw new Error(`${file.url} is not the file of build ${BUILD} (a release half done?)`);
  }
  return response;
}

self.addEventListener("install", (event) => {
  // A failed install leaves the worker before it, and its files, in charge.
  event.waitUntil((async () => {
    const responses = await Promise.all(FILES.map(fetchChecked));
    await caches.delete(CACHE);
    const cache = await caches.open(CACHE);
    await Promise.all(responses.map((response, i) => cache.put(FILES[i].url, response)));
    await self.skipWaiting();
  })());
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
