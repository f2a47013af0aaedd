// Serves a built site on a free port of this machine with the server `make serve` runs
// (web/tools/serve_site.py); close() stops it, connections and all.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const server = join(dirname(fileURLToPath(import.meta.url)), "..", "..", "tools", "serve_site.py");

export function siteDirectory() {
  const dir = process.env.RB_WEB_SITE;
  if (!dir) throw new Error("RB_WEB_SITE names the built site folder, build-web/site (make test sets it)");
  return dir;
}

// `freshFor`: seconds every file is called fresh for, as many static hosts do.
export async function serveSite(root = siteDirectory(), { freshFor } = {}) {
  const args = [server, "--root", root, "--port", "0", "--quiet"];
  if (freshFor !== undefined) args.push("--fresh-for", String(freshFor));
  const child = spawn("python3", args, { stdio: ["ignore", "pipe", "inherit"] });
  const exited = once(child, "exit");
  const lines = createInterface({ input: child.stdout });
  const [url] = await Promise.race([
    once(lines, "line"),
    exited.then(([code]) => { throw new Error(`the site server stopped at once (${code})`); }),
  ]);
  return {
    url,
    close: async () => {
      if (child.exitCode === null && child.signalCode === null) {
        child.kill("SIGTERM");
        await exited;
      }
    },
  };
}
