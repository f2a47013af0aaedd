// The browser build keeps the visit's recording: the player's swipes with their frames, which
// the pause page hands over as a download (docs/replays.md).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, PHONE } from "./support/browser.mjs";
import { GamePage } from "./support/game_page.mjs";
import { serveSite } from "./support/site_server.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

const recording = (game) => game.page.evaluate(() => Module.ccall("rb_recording", "string", [], []));

describe("the visit's recording", () => {
  test("holds the touches that solved level 1, in the documented form", async () => {
    const site = await serveSite();
    const context = await browser.newContext(PHONE);
    try {
      const game = await GamePage.open(context, site.url);
      await game.solve();
      const text = await recording(game);
      const lines = text.trim().split("\n");
      assert.equal(lines[0], "input-recording 1");
      assert.match(text, /\nfact levels [0-9a-f]{16}\n/);
      assert.match(lines.at(-1), /^end \d+$/);
      const downs = lines.filter((l) => /^frame \d+ down -?[\d.]+ -?[\d.]+$/.test(l));
      // The Start tap and the touch of each of the level's slides at least.
      assert.ok(downs.length >= 2, `touches recorded (${downs.length})`);
      assert.ok(Number(lines.at(-1).split(" ")[1]) >= Number(downs.at(-1).split(" ")[1]));
      assert.deepEqual(game.errors, []);
    } finally {
      await context.close();
      await site.close();
    }
  });
});
