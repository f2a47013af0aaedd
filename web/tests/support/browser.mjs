// Debian's Chromium, headless, drawing WebGL 2 in software and staying off the network.
import { execFileSync } from "node:child_process";
import { chromium } from "playwright-core";

function chromiumOnPath() {
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error("no chromium on PATH (scripts/install-deps --web installs it)");
}

export function launchBrowser() {
  const args = [
    "--use-gl=angle", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--no-first-run", "--disable-quic",
    // Hidden pages would otherwise be slowed; the tests hide them on purpose only.
    "--disable-renderer-backgrounding", "--disable-background-timer-throttling",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumOnPath(), headless: true, args });
}

// A phone held upright: small CSS viewport, dense pixels, fingers.
export const PHONE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
