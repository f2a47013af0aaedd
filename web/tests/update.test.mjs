// A new build released over the one a player has: the new worker takes the new files whole and
// checked, and the next visit plays them, online and offline; a release half done is not taken.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { appendFileSync, copyFileSync, cpSync, mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";

import { launchBrowser, PHONE } from "./support/browser.mjs";
import { GamePage } from "./support/game_page.mjs";
import { serveSite, siteDirectory } from "./support/site_server.mjs";

const web = join(dirname(fileURLToPath(import.meta.url)), "..");
const first = siteDirectory();
let browser, scratch, second;

// The same game built again with a difference: a comment in the script, a custom section in
// the wasm, so every hash and the build's id change.
function buildAgain(site, out) {
  const link = join(scratch, "link");
  mkdirSync(link, { recursive: true });
  for (const suffix of ["js", "wasm"]) {
    const name = readdirSync(site).find((n) => n.startsWith("game.") && n.endsWith(`.${suffix}`));
    copyFileSync(join(site, name), join(link, `game.${suffix}`));
  }
  appendFileSync(join(link, "game.js"), "\n// built again\n");
  const payload = Buffer.from("built again");
  appendFileSync(join(link, "game.wasm"), Buffer.concat([Buffer.from([0, 2 + payload.length, 1]), Buffer.from("r"), payload]));
  execFileSync("python3", [join(web, "tools", "make_site.py"), "--game", link, "--page", join(web, "page"),
    "--icons", join(site, "icons"), "--out", out], { stdio: "ignore" });
}

// The served folder's content replaced by `site`'s, as a host's upload does.
function release(live, site) {
  rmSync(live, { recursive: true, force: true });
  cpSync(site, live, { recursive: true });
}

before(async () => {
  browser = await launchBrowser();
  scratch = mkdtempSync(join(tmpdir(), "rb-release-"));
  second = join(scratch, "second");
  buildAgain(first, second);
});
after(async () => {
  await browser?.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

// A player's tab on the first build, its worker and files in place, over a folder the test
// releases into. The server calls every file fresh for ten minutes, as many hosts do.
async function playerOnFirstBuild(body) {
  const live = join(scratch, "live");
  release(live, first);
  const site = await serveSite(live, { freshFor: 600 });
  const context = await browser.newContext(PHONE);
  try {
    const game = await GamePage.open(context, site.url);
    const build = await game.page.evaluate(() => Module.build);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.waitForFunction((b) => caches.keys().then((k) => k.join() === `roadblocks-${b}`), build);
    await body({ game, site, live, build });
  } finally {
    await context.close();
    await site.close();
  }
}

const kept = (game) => game.page.evaluate(async () => {
  const names = await caches.keys();
  const files = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((r) => new URL(r.url).pathname) : [];
  return { names, files };
});

// Asks the browser to look for a new worker and tells how its install ended.
const lookForUpdate = (game) => game.page.evaluate(async () => {
  const registration = await navigator.serviceWorker.getRegistration();
  const ended = new Promise((resolve) => registration.addEventListener("updatefound", () => {
    const worker = registration.installing;
    worker.addEventListener("statechange", () => {
      if (worker.state === "activated" || worker.state === "redundant") resolve(worker.state);
    });
  }));
  await registration.update().catch(() => {});
  return ended;
});

const playedBuild = (game) => game.page.evaluate(() => ({
  build: Module.build,
  script: performance.getEntriesByType("resource").map((e) => new URL(e.name).pathname).find((p) => p.endsWith(".js")),
}));

describe("a new release", () => {
  test("plays on the next visit once its worker has its files, online and then offline", () => playerOnFirstBuild(async ({ game, site, live, build }) => {
    release(live, second);
    assert.equal(await lookForUpdate(game), "activated");
    const { names, files } = await kept(game);
    assert.equal(names.length, 1, "the old build's files are gone");
    assert.notEqual(names[0], `roadblocks-${build}`);
    // The worker itself is kept by the browser.
    const secondFiles = readdirSync(second).filter((n) => !/\.(gz|br)$/.test(n) && n !== "icons" && n !== "sw.js");
    for (const name of secondFiles) assert.ok(files.includes(`/${name}`), `the new set holds ${name}`);

    await game.reload();
    const played = await playedBuild(game);
    assert.equal(`roadblocks-${played.build}`, names[0], "the second build plays");
    assert.ok(secondFiles.includes(played.script.slice(1)), `its own script (${played.script})`);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");

    await site.close();
    await game.reload();
    assert.equal((await playedBuild(game)).build, played.build, "offline too");
    await game.waitFor((s) => s.swipes, "level 1 taking swipes offline");
    assert.deepEqual(game.errors, []);
  }));

  test("half uploaded (the new worker beside the old page) is not taken, and the old build plays on", () => playerOnFirstBuild(async ({ game, site, live, build }) => {
    release(live, second);
    for (const name of readdirSync(first).filter((n) => n.startsWith("index.html"))) copyFileSync(join(first, name), join(live, name));
    assert.equal(await lookForUpdate(game), "redundant");
    assert.deepEqual((await kept(game)).names, [`roadblocks-${build}`]);

    await site.close();
    await game.reload();
    assert.equal((await playedBuild(game)).build, build);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes offline");
  }));
});
