// Undo, the hint and tap to slide with a finger on a phone, from level 12 on (the tutorial
// levels have no undo and no hint).
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchBrowser, PHONE } from "./support/browser.mjs";
import { GamePage } from "./support/game_page.mjs";
import { serveSite } from "./support/site_server.mjs";

let browser;
before(async () => { browser = await launchBrowser(); });
after(async () => { await browser?.close(); });

// A phone whose save stands at `level`, the game open on it and taking swipes.
async function onPhoneAt(level, body) {
  const site = await serveSite();
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript((done) => {
      if (localStorage.getItem("challangesDone") === null) localStorage.setItem("challangesDone", done);
    }, String(level));
    const game = await GamePage.open(context, site.url);
    await game.waitFor((s) => s.swipes && s.level === level, `level ${level} taking swipes`);
    await game.waitForFrames(60);
    await body(game);
    assert.deepEqual(game.errors, []);
  } finally {
    await context.close();
    await site.close();
  }
}

const near = (a, b) => a.every((p, i) => Math.abs(p[0] - b[i][0]) + Math.abs(p[1] - b[i][1]) < 3);

describe("the in-game aids by touch", () => {
  test("a tap slides a block into its one free cell, Undo takes it back and the bulb shows a hint", async () => {
    // Level 12 has one empty cell.
    await onPhoneAt(12, async (game) => {
      assert.equal(await game.text("Slide count"), "SLIDES 0");
      const before = (await game.state()).blocks;

      // The solver's block stands next to the one empty cell: a tap on it slides it there.
      const slide = await game.nextSlide();
      const at = await game.toPage(slide.from);
      await game.touch("touchStart", [{ x: at.x, y: at.y, id: 1 }]);
      await game.waitForFrames(2);
      await game.touch("touchEnd", []);
      await game.waitFor((s) => s.swipes, "the slide's end");
      const moved = (await game.state()).blocks;
      assert.ok(!near(moved, before), "the tapped block slid");
      assert.equal(await game.text("Slide count"), "SLIDES 1");

      await game.tap("Undo");
      await game.waitFor((s) => s.swipes, "the undo's end");
      await game.waitForFrames(20);
      assert.ok(near((await game.state()).blocks, before), "the board is back where it was");
      assert.equal(await game.text("Slide count"), "SLIDES 0");

      await game.tap("Hint");
      await game.waitFor((s) => s.hint, "the hint's arrow");
    });
  });

  // How many frames the thinking takes depends on how near a whole road lies, so the page is
  // only seen to say whether the bulb thinks and to end it with the arrow.
  test("on the last level the page tells whether the bulb thinks, and the thinking ends with the arrow", async () => {
    await onPhoneAt(100, async (game) => {
      assert.equal((await game.state()).hintThinking, false, "nothing asked yet");
      await game.tap("Hint");
      await game.waitFor((s) => s.hint && s.hintThinking === false, "the hint's arrow");
    });
  });
});
