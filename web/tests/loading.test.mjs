// A first visit over a slow phone link: both game files asked for at once and sent compressed,
// the wasm compiled as it streams, and the loading bar following it to the end.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, PHONE } from "./support/browser.mjs";
import { serveSite } from "./support/site_server.mjs";
import { SLOW_4G, throttle } from "./support/throttle.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

test("a first visit on a slow link loads the script and the wasm together, compressed, compiling as it streams", async () => {
  const site = await serveSite();
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(() => {
      window.seen = { bar: [], streamed: 0 };
      const streaming = WebAssembly.instantiateStreaming;
      WebAssembly.instantiateStreaming = (...args) => { window.seen.streamed += 1; return streaming(...args); };
      document.addEventListener("DOMContentLoaded", () => {
        const fill = document.getElementById("fill");
        new MutationObserver(() => window.seen.bar.push(parseFloat(fill.style.width))).observe(fill, { attributes: true });
      });
    });
    const page = await context.newPage();
    await throttle(page, { network: SLOW_4G });
    await page.goto(site.url);
    await page.waitForFunction(() => window.Module && Module.frames >= 1, null, { timeout: 60000 });
    const { seen, files } = await page.evaluate(() => ({
      seen: window.seen,
      files: performance.getEntriesByType("resource").filter((e) => /game\.[0-9a-f]+\.(js|wasm)$/.test(e.name)).map((e) => ({
        kind: e.name.split(".").pop(), start: e.startTime, end: e.responseEnd, sent: e.encodedBodySize, size: e.decodedBodySize,
      })),
    }));
    const script = files.find((f) => f.kind === "js"), wasm = files.find((f) => f.kind === "wasm");
    assert.ok(script && wasm, JSON.stringify(files));
    assert.ok(script.start < wasm.end - 500, `the script was asked for while the wasm came (${JSON.stringify(files)})`);
    for (const f of files) assert.ok(f.sent < f.size / 2, `game.${f.kind} sent compressed (${f.sent} of ${f.size} bytes)`);
    assert.equal(seen.streamed, 1, "compiled from the stream");
    const during = seen.bar.filter((w) => w > 0 && w < 90);
    assert.ok(during.length >= 5, `the bar moved while the bytes came (${seen.bar.join(" ")})`);
    assert.deepEqual(seen.bar, [...seen.bar].sort((a, b) => a - b), "and never went back");
    assert.equal(seen.bar.at(-1), 100, "full once compiled");
  } finally {
    await context.close();
    await site.close();
  }
});
