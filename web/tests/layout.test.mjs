// The browser version on phone shapes: the notch and the home bar keep the game's controls
// away, and a phone held sideways is asked to turn upright.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser } from "./support/browser.mjs";
import { GamePage } from "./support/game_page.mjs";
import { serveSite } from "./support/site_server.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const TALL_PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
const NOTCH = 47;
const HOME_BAR = 34;

async function withContext(options, body) {
  const site = await serveSite();
  const context = await browser.newContext(options);
  try {
    await body({ site, context });
  } finally {
    await context.close();
    await site.close();
  }
}

// Where the in-game page's top buttons and the vehicle button stand, in CSS pixels from the top.
async function hudRows(game) {
  const ratio = TALL_PHONE.deviceScaleFactor;
  const pause = await game.widget("Pause");
  const vehicle = await game.widget("Vehicle");
  assert.ok(pause && vehicle, "the in-game page is up");
  return { pause: pause[1] / ratio, vehicle: vehicle[1] / ratio };
}

describe("phone shapes in the browser", () => {
  test("the notch and the home bar keep the controls inside the safe area", () => withContext(TALL_PHONE, async ({ site, context }) => {
    const plain = await GamePage.open(context, site.url);
    const open = await hudRows(plain);
    // A control a finger presses is at least 44 px: its centre stands at least 22 px inside.
    assert.ok(open.pause < NOTCH + 22, `without a notch the pause button sits near the top (${open.pause})`);
    // One tab plays at a time: the first goes before the banded one opens.
    await plain.page.close();

    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top: NOTCH, bottom: HOME_BAR, left: 0, right: 0 } });
    const game = new GamePage(page);
    await page.goto(site.url);
    await game.waitForFrames(1, 30000);
    await game.startFromMenu();
    const banded = await hudRows(game);
    assert.ok(banded.pause >= NOTCH + 22, `the pause button clears the notch (${banded.pause})`);
    assert.ok(banded.vehicle <= TALL_PHONE.viewport.height - HOME_BAR - 22,
              `the vehicle button clears the home bar (${banded.vehicle})`);
    assert.deepEqual(game.errors, []);
  }));

  test("a phone held sideways asks to be turned; a desktop window keeps its portrait box", async () => {
    await withContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true }, async ({ site, context }) => {
      const page = await context.newPage();
      await page.goto(site.url);
      assert.ok(await page.isVisible("#turn"), "the turn picture is shown");
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("canvas")).visibility), "hidden");
      await page.setViewportSize({ width: 390, height: 844 });
      assert.ok(!(await page.isVisible("#turn")), "turned upright, the game is back");
    });
    await withContext({ viewport: { width: 1280, height: 720 } }, async ({ site, context }) => {
      const page = await context.newPage();
      await page.goto(site.url);
      assert.ok(!(await page.isVisible("#turn")), "no turn picture on the desktop");
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("canvas")).visibility), "visible");
    });
  });
});
