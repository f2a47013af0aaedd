// A first visit as a player makes it, in Debian's headless Chromium on a phone's viewport: the
// bytes the page's requests took on the wire, the time from navigation to the first frame and
// to the first swipe the game took (Start tapped as soon as the menu takes it, then the bot's
// slide), and the longest frames of level 1 up to its level-complete page. Once on this
// machine as it is, once over a slow 4G link with a 4 × slower CPU (Chromium's throttling).
//   RB_WEB_SITE=build-web/site node bench/web/first_visit.mjs   (from web/, which has playwright-core;
//   RUNS=N visits per profile, 3 by default; DETAIL=1 also lists every frame over 8 ms)
import { launchBrowser, PHONE } from "../../web/tests/support/browser.mjs";
import { GamePage } from "../../web/tests/support/game_page.mjs";
import { serveSite } from "../../web/tests/support/site_server.mjs";
import { PHONE_CPU_SLOWDOWN, SLOW_4G, throttle } from "../../web/tests/support/throttle.mjs";

const RUNS = Number(process.env.RUNS || 3);
const profiles = [
  { name: "this machine", network: null, cpu: null },
  { name: `slow 4G, CPU ${PHONE_CPU_SLOWDOWN} x slower`, network: SLOW_4G, cpu: PHONE_CPU_SLOWDOWN },
];

// Each frame's work as the game reports it, read once an animation frame, and the main
// thread's long tasks.
function watchFrames() {
  window.frameWork = [];
  window.longTasks = [];
  let last = 0;
  const read = () => {
    if (window.Module && Module.frames !== last && Module.frameWorkMs !== undefined) {
      last = Module.frames;
      window.frameWork.push([last, Module.frameWorkMs, window.phase || ""]);
    }
    requestAnimationFrame(read);
  };
  requestAnimationFrame(read);
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) window.longTasks.push([Math.round(e.startTime), Math.round(e.duration)]);
  }).observe({ type: "longtask", buffered: true });
}

async function visit(browser, site, profile) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(watchFrames);
  const page = await context.newPage();
  const cdp = await throttle(page, { network: profile.network, cpu: profile.cpu });
  await cdp.send("Network.enable");
  let sent = 0;
  cdp.on("Network.loadingFinished", (e) => { sent += e.encodedDataLength; });
  // The worker's own requests (it keeps the build's files once the first frame is out).
  const workerRequests = [];
  context.on("requestfinished", (r) => { if (r.serviceWorker()) workerRequests.push(r.sizes()); });
  await page.goto(site.url);
  const game = new GamePage(page);
  await game.waitForFrames(1, 120000);
  const firstFrame = await page.evaluate(() => Module.firstFrameAt);
  await game.startFromMenu(3000);
  await game.waitFor((s) => s.swipes, "level 1 taking swipes", 3000);
  const slide = await game.nextSlide();
  const before = (await game.state()).blocks;
  await game.swipe(slide.from, slide.to);
  await game.waitFor((s) => !s.swipes || s.blocks.some((p, i) => Math.hypot(p[0] - before[i][0], p[1] - before[i][1]) > 4),
                     "the swipe taken", 3000);
  const firstSwipe = await page.evaluate(() => performance.now());
  const bytes = sent;
  await page.evaluate(() => { window.phase = "level 1"; });
  await game.solve();
  await page.evaluate(() => { window.phase = "drive"; });
  await game.waitFor((s) => !s.driving, "the drive's end", 3000);
  await page.evaluate(() => { window.phase = "level complete"; });
  await game.waitForFrames(120, 120000);
  const { frameWork, longTasks } = await page.evaluate(() => ({ frameWork: window.frameWork, longTasks: window.longTasks }));
  await page.waitForFunction(() => caches.keys().then((k) => k.length === 1));
  const worker = (await Promise.all(workerRequests)).reduce((sum, z) => sum + z.responseBodySize + z.responseHeadersSize, 0);
  await context.close();
  const worst = (phase) => Math.max(0, ...frameWork.filter((f) => f[2] === phase).map((f) => f[1]));
  if (process.env.DETAIL) console.log(JSON.stringify(frameWork.filter((f) => f[1] > 8)));
  return {
    bytes, worker, requests: workerRequests.length, firstFrame, firstSwipe,
    firstFrames: frameWork.filter((f) => f[0] <= 3).map((f) => f[1]),
    worst: { boot: Math.max(0, ...frameWork.filter((f) => f[2] === "" && f[0] > 1).map((f) => f[1])),
             level: worst("level 1"), drive: worst("drive"), complete: worst("level complete") },
    longTasks: longTasks.filter(([start]) => start > firstFrame).length,
  };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const browser = await launchBrowser();
const site = await serveSite();
for (const profile of profiles) {
  const runs = [];
  for (let i = 0; i < RUNS; ++i) runs.push(await visit(browser, site, profile));
  const m = (f) => median(runs.map(f));
  console.log(`first visit, ${profile.name} (median of ${RUNS}):`);
  console.log(`  sent ${(m((r) => r.bytes) / 1024).toFixed(1)} KiB to the page, ${(m((r) => r.worker) / 1024).toFixed(1)} KiB to its worker ` +
              `(${m((r) => r.requests)} requests); first frame ${m((r) => r.firstFrame).toFixed(0)} ms, ` +
              `first swipe taken ${m((r) => r.firstSwipe).toFixed(0)} ms after navigation`);
  console.log(`  frame work: frames 1-3 ${runs.map((r) => r.firstFrames.map((w) => w.toFixed(0)).join("/")).join(", ")} ms; ` +
              `worst after the first frame: boot and menu ${m((r) => r.worst.boot).toFixed(0)}, level 1 ${m((r) => r.worst.level).toFixed(0)}, ` +
              `drive ${m((r) => r.worst.drive).toFixed(0)}, level complete ${m((r) => r.worst.complete).toFixed(0)} ms; ` +
              `long tasks after the first frame: ${m((r) => r.longTasks)}`);
}
await site.close();
await browser.close();
