// The browser version played in Chromium on a phone-sized screen, through touches.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, PHONE } from "./support/browser.mjs";
import { GamePage } from "./support/game_page.mjs";
import { decodePng } from "./support/png.mjs";
import { serveSite } from "./support/site_server.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// Each test gets its own server and its own browser profile, so nothing carries over.
async function onPhone(body) {
  const site = await serveSite();
  const context = await browser.newContext(PHONE);
  try {
    await body({ site, context });
  } finally {
    await context.close();
    await site.close();
  }
}

const difference = (a, b) => Math.abs(a[0] - b[0]) + Math.abs(a[1] - b[1]) + Math.abs(a[2] - b[2]);

describe("the web build", () => {
  test("loads without console errors and shows the board", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    const size = await game.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { width: c.width, height: c.height, css: c.clientWidth, ratio: devicePixelRatio,
               scrolls: document.scrollingElement.scrollHeight > innerHeight };
    });
    // The canvas fills the phone's width at its pixel density, and the page does not scroll.
    assert.equal(size.css, PHONE.viewport.width);
    assert.equal(size.width, PHONE.viewport.width * PHONE.deviceScaleFactor);
    assert.equal(size.height, PHONE.viewport.height * PHONE.deviceScaleFactor);
    assert.equal(size.scrolls, false);

    const { blocks } = await game.state();
    const picture = decodePng(await game.page.locator("#canvas").screenshot());
    // Screenshots come in CSS pixels: scale the canvas points down.
    const scale = picture.width / size.width;
    const land = picture.at(10, picture.height - 150 * scale);
    const roads = blocks.filter(([x, y]) => difference(picture.at(x * scale, y * scale), land) > 30);
    assert.ok(blocks.length >= 6, `level 1 has its blocks (${blocks.length})`);
    assert.ok(roads.length >= 6, `road blocks drawn apart from the land (${roads.length} of ${blocks.length})`);
    assert.deepEqual(game.errors, []);
  }));

  test("a turned phone keeps the portrait box, at the device's pixel ratio", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.page.setViewportSize({ width: 640, height: 360 });
    await game.waitForFrames(5);
    const turned = await game.page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { css: [c.clientWidth, c.clientHeight], pixels: [c.width, c.height] };
    });
    assert.deepEqual(turned.css, [Math.round((360 * 9) / 16), 360]);
    assert.deepEqual(turned.pixels, turned.css.map((v) => v * PHONE.deviceScaleFactor));
    assert.ok(await game.widget("Pause"), "the page is laid out for the new size");
  }));

  test("a browser without WebGL 2 gets a message instead of the game", () => onPhone(async ({ site, context }) => {
    await context.addInitScript(() => {
      const original = HTMLCanvasElement.prototype.getContext;
      HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
        return kind === "webgl2" ? null : original.call(this, kind, ...rest);
      };
    });
    const page = await context.newPage();
    await page.goto(site.url);
    await page.waitForFunction(() => document.getElementById("message").textContent.includes("WebGL 2"));
    assert.equal(await page.evaluate(() => typeof window.Module), "undefined", "the game was not loaded");
  }));

  test("a one-finger swipe slides the block, a second finger is ignored, and the solved board drives the car", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    const before = await game.state();
    const slide = await game.nextSlide();
    assert.ok(slide, "the bot has a slide for level 1");
    // A second finger lands on the other side and drags the opposite way: the slide follows
    // the first.
    const other = await game.toPage([before.blocks[0][0], before.blocks[0][1]]);
    await game.swipe(slide.from, slide.to, [{ x: other.x, y: other.y, id: 2 }]);
    await game.waitFor((s) => s.swipes || s.driving, "the slide's end");
    const afterSlide = await game.state();
    const moved = afterSlide.blocks.filter((p, i) => difference([...p, 0], [...before.blocks[i], 0]) > 4);
    assert.equal(moved.length, 1, "exactly the swiped block moved");
    await game.solve();
    await game.waitFor((s) => s.driving, "the car driving");
    assert.deepEqual(game.errors, []);
  }));

  test("the sound switch stays off across a reload", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    // Pages take their clicks once they have settled (two seconds of game time at most).
    const settle = () => game.waitForFrames(150, 60000);
    const openSettings = async () => {
      await game.waitFor((s) => s.swipes, "level 1 taking swipes");
      await settle();
      await game.tap("Pause");
      await settle();
      await game.tap("Settings");
      await settle();
    };
    await openSettings();
    const knobOn = await game.widget("Sound/Toggle/Knob");
    assert.ok(knobOn, "the pause page leads to the settings");
    await game.tap("Sound/Toggle");
    await settle();
    const knobOff = await game.widget("Sound/Toggle/Knob");
    assert.ok(knobOff[0] < knobOn[0], "the switch moved to off");
    assert.equal((await game.localStorage()).soundsIsOn, "0");

    await game.reload();
    assert.equal((await game.localStorage()).soundsIsOn, "0");
    await openSettings();
    assert.deepEqual(await game.widget("Sound/Toggle/Knob"), knobOff, "the switch is still off");
    assert.deepEqual(game.errors, []);
  }));

  test("progress survives a reload", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.solve();
    await game.waitFor((s) => !s.driving, "the drive's end", 1200);
    await game.waitForFrames(120);
    const level = (await game.state()).level;
    const saved = await game.localStorage();
    assert.ok(Object.keys(saved).length > 0, "the game saved something");
    await game.reload();
    await game.waitFor((s) => s.swipes, "a level taking swipes after the reload");
    assert.equal((await game.state()).level, level);
    const reloaded = await game.localStorage();
    // Every start schedules the reminders afresh from its own time; everything else is kept as saved.
    const rescheduled = "localNotifications.pending";
    for (const [key, value] of Object.entries(saved)) {
      if (key === rescheduled) assert.ok(reloaded[key], "the reminders are scheduled again");
      else assert.equal(reloaded[key], value, key);
    }
    assert.deepEqual(game.errors, []);
  }));

  test("a full storage is a log line and the game goes on", () => onPhone(async ({ site, context }) => {
    await context.addInitScript(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("the quota has been exceeded", "QuotaExceededError");
      };
    });
    const game = await GamePage.open(context, site.url);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    assert.ok(game.errors.some((e) => e.includes("Progress could not be saved") && e.includes("QuotaExceededError")),
              game.errors.join("\n"));
    await game.solve();
  }));

  test("a storage filled to the brim refuses the game's writes whole, and they are saved once there is room", () => onPhone(async ({ site, context }) => {
    const page = await context.newPage();
    // The site's own origin, without the game: filled in the real browser until nothing fits.
    await page.goto(site.url + "manifest.webmanifest");
    const fillers = await page.evaluate(() => {
      let n = 0;
      for (let size = 1 << 20; size >= 1;) {
        try { localStorage.setItem("filler-" + n, "x".repeat(size)); ++n; } catch (e) { size = Math.floor(size / 2); }
      }
      for (let c = 0; c < 5000; ++c) {
        try { localStorage.setItem(String.fromCharCode(0x4e00 + c), ""); ++n; } catch (e) { break; }
      }
      return n;
    });
    const gameKeys = async () => Object.keys(await game.localStorage()).filter((k) => !k.startsWith("filler-") && k.length > 1);
    const game = new GamePage(page);
    await page.goto(site.url);
    await GamePage.start(page);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    assert.ok(fillers > 0);
    assert.ok(game.errors.some((e) => e.includes("Progress could not be saved") && e.includes("QuotaExceededError")),
              game.errors.join("\n"));
    assert.deepEqual(await gameKeys(), [], "nothing written");
    // Room for the first few values of a batch, not for all it carries: what went in is undone.
    await page.evaluate(() => { for (let c = 0; c < 40; ++c) localStorage.removeItem(String.fromCharCode(0x4e00 + c)); });
    await game.playToNextLevel();
    assert.deepEqual(await gameKeys(), [], "nothing half written");
    // Room again (the player cleared some space): the next level's write takes everything with it.
    await page.evaluate(() => { for (const k of Object.keys(localStorage)) if (k.startsWith("filler-")) localStorage.removeItem(k); });
    await game.playToNextLevel();
    const saved = await game.localStorage();
    assert.equal(saved.challangesDone, "3");
    assert.ok(Number(saved.totalCoins) > 0, "the coins earned while the storage was full");
    assert.equal(saved.musicIsOn, "1", "the first run's defaults, refused at the start");
    await game.reload();
    assert.equal((await game.state()).level, 3);
  }));

  test("a second tab waits while the first plays, then plays on from what the first saved", () => onPhone(async ({ site, context }) => {
    const first = await GamePage.open(context, site.url);
    await first.playToNextLevel();
    const second = await context.newPage();
    await second.goto(site.url);
    await second.waitForFunction(() => document.getElementById("message").textContent.includes("open in another tab"));
    assert.equal(await second.evaluate(() => typeof window.Module), "undefined", "the second tab has not started the game");
    const earned = await first.localStorage();
    await first.page.close();
    // A tab in the background gets no frames.
    await second.bringToFront();
    const game = await GamePage.start(second);
    assert.equal((await game.state()).level, 2);
    await game.playToNextLevel();
    const saved = await game.localStorage();
    assert.equal(saved.challangesDone, "3");
    assert.ok(Number(saved.totalCoins) > Number(earned.totalCoins),
              `the second tab adds to the first's ${earned.totalCoins} coins (${saved.totalCoins})`);
    assert.deepEqual(game.errors, []);
  }));

  test("a second visit plays with the network cut", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.page.waitForFunction(async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 4;
    });
    await site.close();
    await game.reload();
    await game.waitFor((s) => s.swipes, "level 1 taking swipes offline");
    await game.waitForFrames(10);
  }));

  test("a hidden page stands still and carries on where it was", () => onPhone(async ({ site, context }) => {
    const game = await GamePage.open(context, site.url);
    await game.waitFor((s) => s.swipes, "level 1 taking swipes");
    const hide = (hidden) => game.page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await hide(true);
    const frames = await game.frames();
    await game.page.waitForTimeout(500);
    assert.equal(await game.frames(), frames, "no frames while hidden");
    await hide(false);
    await game.waitForFrames(5);
    assert.ok((await game.state()).swipes);
  }));
});
