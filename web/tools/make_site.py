#!/usr/bin/env python3
"""Writes the site beside the linked game: the page, the manifest, the icons, and a service
worker that keeps every file of this build for offline visits.

    make_site.py --page web/page --icons ICON_DIR --out build-web
"""
import argparse
import hashlib
import json
import pathlib
import shutil
import sys

# The files a visit needs, besides the icons; the service worker caches them all.
GAME_FILES = ["game.js", "game.wasm"]
PAGE_FILES = ["index.html", "manifest.webmanifest"]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    page, out = pathlib.Path(args.page), pathlib.Path(args.out)
    icons = sorted(pathlib.Path(args.icons).glob("icon-*.png")) if args.icons else []
    if not icons:
        print(f"make_site: no icons in '{args.icons}' (the native roadblocks-icons tool paints them)",
              file=sys.stderr)
        return 1
    for name in GAME_FILES:
        if not (out / name).is_file():
            print(f"make_site: {out / name} is missing", file=sys.stderr)
            return 1
    (out / "icons").mkdir(parents=True, exist_ok=True)
    for icon in icons:
        shutil.copyfile(icon, out / "icons" / icon.name)
    wasm_size = (out / "game.wasm").stat().st_size
    html = (page / "index.html").read_text(encoding="utf-8").replace("@WASM_SIZE@", str(wasm_size))
    (out / "index.html").write_text(html, encoding="utf-8")
    shutil.copyfile(page / "manifest.webmanifest", out / "manifest.webmanifest")

    files = ["./"] + PAGE_FILES + GAME_FILES + [f"icons/{i.name}" for i in icons]
    digest = hashlib.sha256()
    for name in files[1:]:
        digest.update(name.encode())
        digest.update((out / name).read_bytes())
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(files))
    (out / "sw.js").write_text(worker, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
