// The browser version's figures: what a first visit downloads (gzip, as a server sends it),
// how soon the first frame shows after the page's load, and how long a frame of the game scene
// takes at a phone's viewport, in Debian's headless Chromium.
//   RB_WEB_SITE=build-web/site node bench/web/site_figures.mjs   (from web/, which has playwright-core)
import { readFileSync, readdirSync } from "node:fs";
import { join } from "node:path";
import { gzipSync } from "node:zlib";

import { launchBrowser, PHONE } from "../../web/tests/support/browser.mjs";
import { GamePage } from "../../web/tests/support/game_page.mjs";
import { serveSite, siteDirectory } from "../../web/tests/support/site_server.mjs";

const KB = 1024;
const site = siteDirectory();
const files = [...readdirSync(site).filter((n) => !/\.(gz|br)$/.test(n) && n !== "icons"),
  ...readdirSync(join(site, "icons")).map((i) => `icons/${i}`)];
let total = 0;
console.log("first visit, gzip -9:");
for (const name of files) {
  const bytes = readFileSync(join(site, name));
  const packed = gzipSync(bytes, { level: 9 }).length;
  total += packed;
  console.log(`  ${name.padEnd(24)} ${(bytes.length / KB).toFixed(1).padStart(8)} KiB -> ${(packed / KB).toFixed(1).padStart(7)} KiB`);
}
console.log(`  total ${(total / KB).toFixed(1)} KiB (${(total / (1000 * 1000)).toFixed(3)} MB)`);

const browser = await launchBrowser();
const server = await serveSite(site);
const runs = [];
for (let run = 0; run < 5; ++run) {
  const context = await browser.newContext(PHONE);
  const game = await GamePage.open(context, server.url);
  runs.push(await game.page.evaluate(() => ({
    sinceLoad: Module.firstFrameAt - performance.getEntriesByType("navigation")[0].loadEventStart,
    sinceStart: Module.firstFrameAt,
  })));
  if (run === 4) {
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    const work = [];
    for (let i = 0; i < 120; ++i) {
      await game.waitForFrames(1);
      work.push(await game.page.evaluate(() => Module.frameWorkMs));
    }
    work.sort((a, b) => a - b);
    const mean = work.reduce((a, b) => a + b, 0) / work.length;
    console.log(`game scene frame at ${PHONE.viewport.width}x${PHONE.viewport.height} CSS px x${PHONE.deviceScaleFactor}: ` +
      `mean ${mean.toFixed(2)} ms, median ${work[60].toFixed(2)} ms, 95th ${work[114].toFixed(2)} ms (budget 16.7 ms)`);
  }
  await context.close();
}
const median = (key) => runs.map((r) => r[key]).sort((a, b) => a - b)[2];
console.log(`first frame: ${median("sinceLoad").toFixed(0)} ms after the load event, ` +
  `${median("sinceStart").toFixed(0)} ms after navigation began (median of ${runs.length})`);
await server.close();
await browser.close();
