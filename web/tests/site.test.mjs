// The built site folder and the server `make serve` runs, asked as a browser would.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { readdirSync, readFileSync } from "node:fs";
import { request } from "node:http";
import { join } from "node:path";
import { brotliDecompressSync, gunzipSync } from "node:zlib";

import { serveSite, siteDirectory } from "./support/site_server.mjs";

const root = siteDirectory();
const named = (pattern) => readdirSync(root).find((n) => pattern.test(n));

let site;
before(async () => { site = await serveSite(root); });
after(async () => { await site?.close(); });

// The raw answer, undecoded.
function get(path, headers = {}) {
  return new Promise((resolve, reject) => {
    // The path as it stands: a URL object would tidy away the dots.
    const { hostname, port } = new URL(site.url);
    const r = request({ hostname, port, path, headers }, (response) => {
      const parts = [];
      response.on("data", (p) => parts.push(p));
      response.on("end", () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    r.on("error", reject);
    r.end();
  });
}

const decode = { br: brotliDecompressSync, gzip: gunzipSync, undefined: (b) => b };

describe("the site and its server", () => {
  test("the site folder holds the site only: page, worker, manifest, icons, hash-named game files and their copies", () => {
    const allowed = /^(index\.html|sw\.js|manifest\.webmanifest|game\.[0-9a-f]{16}\.(js|wasm)|icons)(\.gz|\.br)?$/;
    assert.deepEqual(readdirSync(root).filter((n) => !allowed.test(n)), []);
    for (const name of ["index.html", "sw.js"]) {
      const text = readFileSync(join(root, name), "utf8");
      assert.doesNotMatch(text, /@[A-Z_]+@/, `${name} has every placeholder filled`);
    }
    const html = readFileSync(join(root, "index.html"), "utf8");
    assert.ok(html.includes(named(/^game\.[0-9a-f]{16}\.js$/)) && html.includes(named(/^game\.[0-9a-f]{16}\.wasm$/)),
              "the page names this build's script and wasm");
  });

  const wasm = () => named(/^game\.[0-9a-f]{16}\.wasm$/);
  const cases = [
    { accept: "gzip, deflate, br", coding: "br" },
    { accept: "gzip", coding: "gzip" },
    { accept: "br;q=0, gzip;q=0.5", coding: "gzip" },
    { accept: "", coding: undefined },
    { accept: "identity", coding: undefined },
  ];
  for (const { accept, coding } of cases) {
    test(`Accept-Encoding "${accept}" gets ${coding ?? "the file itself"}, which decodes to the file`, async () => {
      for (const [path, file, type] of [["/", "index.html", "text/html"], [`/${wasm()}`, wasm(), "application/wasm"]]) {
        const answer = await get(path, accept ? { "accept-encoding": accept } : {});
        assert.equal(answer.status, 200);
        assert.equal(answer.headers["content-encoding"], coding, path);
        assert.equal(answer.headers.vary, "Accept-Encoding", path);
        assert.ok(answer.headers["content-type"].startsWith(type), answer.headers["content-type"]);
        assert.ok(decode[coding](answer.body).equals(readFileSync(join(root, file))), `${path} decodes to ${file}`);
      }
    });
  }

  test("hash-named files are kept for good, the page and the worker are checked on each use and revalidate", async () => {
    assert.match((await get(`/${wasm()}`)).headers["cache-control"], /immutable/);
    for (const path of ["/", "/sw.js", "/manifest.webmanifest"]) {
      const first = await get(path, { "accept-encoding": "br" });
      assert.equal(first.headers["cache-control"], "no-cache", path);
      const again = await get(path, { "accept-encoding": "br", "if-none-match": first.headers.etag });
      assert.equal(again.status, 304, path);
      assert.equal(again.body.length, 0);
      // Another encoding is another entity.
      assert.equal((await get(path, { "if-none-match": first.headers.etag })).status, 200, path);
    }
  });

  test("no folder listings, nothing outside the site", async () => {
    for (const path of ["/icons/", "/icons", "/../", "/%2e%2e/cmake/CMakeCache.txt", "/..%2fcmake/CMakeCache.txt",
                        "/cmake/", "/nothing.js"]) {
      const answer = await get(path);
      assert.equal(answer.status, 404, path);
      assert.ok(!answer.body.toString().includes("<a href"), path);
    }
  });
});
