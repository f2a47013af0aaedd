// The game's page in a browser tab, and what a player does to it.
export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on("console", (m) => { if (m.type() === "error") this.errors.push(m.text()); });
    page.on("pageerror", (e) => this.errors.push(String(e)));
  }

  static async open(context, url) {
    return GamePage.start(await context.newPage(), url);
  }

  // The game on a page of one's own (its errors heard from the first frame on).
  static async start(page, url) {
    const game = new GamePage(page);
    if (url) await page.goto(url);
    await game.waitForFrames(1, 30000);
    await game.startFromMenu();
    return game;
  }

  async reload() {
    await this.page.reload();
    await this.waitForFrames(1, 30000);
    await this.startFromMenu();
  }

  // The game opens on its menu, as for a player: tap Start (once the menu's entrance has made it
  // clickable) until the level's board is up.
  async startFromMenu(frames = 900) {
    for (let i = 0; i < frames; i += 30) {
      if ((await this.state()).blocks.length > 0) return;
      if (await this.widget("Start")) await this.tap("Start");
      await this.waitForFrames(25);
    }
    throw new Error("the menu's Start never led to a level");
  }

  frames() { return this.page.evaluate(() => (window.Module && Module.frames) || 0); }

  async waitForFrames(count, timeout = 20000) {
    const start = await this.frames();
    await this.page.waitForFunction((n) => window.Module && Module.frames >= n, start + count, { timeout, polling: 20 });
  }

  ask(fn, ...args) {
    return this.page.evaluate(([name, a]) => {
      const answer = Module.ccall(name, "string", a.map(() => "string"), a);
      return JSON.parse(answer);
    }, [fn, args]);
  }
  state() { return this.ask("rb_game_state"); }
  nextSlide() { return this.ask("rb_next_slide"); }
  widget(path) { return this.ask("rb_widget_center", path); }

  async waitFor(test, what, frames = 600) {
    for (let i = 0; i < frames; i += 5) {
      if (test(await this.state())) return;
      await this.waitForFrames(5);
    }
    throw new Error(`the game never reached: ${what}`);
  }

  // Canvas pixels to the page's CSS pixels.
  async toPage([x, y]) {
    return this.page.evaluate(([cx, cy]) => {
      const c = document.getElementById("canvas");
      const box = c.getBoundingClientRect();
      return { x: box.left + (cx * box.width) / c.width, y: box.top + (cy * box.height) / c.height };
    }, [x, y]);
  }

  async touch(type, points) {
    if (!this.cdp) this.cdp = await this.page.context().newCDPSession(this.page);
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
  }

  // One finger from `from` to `to` (canvas pixels), over a few frames; `extra` fingers (page
  // points with ids) are put down after it and dragged the other way.
  async swipe(from, to, extra = []) {
    const a = await this.toPage(from), b = await this.toPage(to);
    await this.touch("touchStart", [{ x: a.x, y: a.y, id: 1 }]);
    await this.waitForFrames(2);
    if (extra.length) {
      await this.touch("touchStart", [{ x: a.x, y: a.y, id: 1 }, ...extra]);
      await this.waitForFrames(1);
    }
    for (let step = 1; step <= 4; ++step) {
      const t = step / 4;
      const point = { x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t, id: 1 };
      const others = extra.map((e) => ({ ...e, x: e.x - (b.x - a.x) * t, y: e.y - (b.y - a.y) * t }));
      await this.touch("touchMove", [point, ...others]);
      await this.waitForFrames(1);
    }
    await this.touch("touchEnd", extra.length ? extra.map((e) => ({ ...e })) : []);
    if (extra.length) await this.touch("touchEnd", []);
    await this.waitForFrames(2);
  }

  async tap(path) {
    const at = await this.widget(path);
    if (!at) throw new Error(`no widget ${path} on the screen`);
    const p = await this.toPage(at);
    await this.touch("touchStart", [{ x: p.x, y: p.y, id: 1 }]);
    await this.waitForFrames(2);
    await this.touch("touchEnd", []);
    await this.waitForFrames(2);
  }

  // Swipes the bot's slides until the car drives.
  async solve(maxSlides = 40) {
    for (let i = 0; i < maxSlides; ++i) {
      if ((await this.state()).driving) return;
      await this.waitFor((s) => s.swipes || s.driving, "a board that takes swipes");
      if ((await this.state()).driving) return;
      const slide = await this.nextSlide();
      if (!slide) throw new Error("the bot sees no slide on this board");
      await this.swipe(slide.from, slide.to);
      await this.waitFor((s) => s.swipes || s.driving, "the slide's end");
    }
    throw new Error("the board was not solved");
  }

  localStorage() { return this.page.evaluate(() => ({ ...window.localStorage })); }

  // Plays the level on the board to its paid page and presses Next there.
  async playToNextLevel() {
    const level = (await this.state()).level;
    await this.solve();
    for (let i = 0; i < 3000 && !(await this.widget("Next")); i += 30) await this.waitForFrames(30, 60000);
    // The page takes its clicks once it has settled.
    await this.waitForFrames(150, 60000);
    await this.tap("Next");
    await this.waitFor((s) => s.level === level + 1 && s.swipes, `level ${level + 1} taking swipes`, 1800);
  }
}
