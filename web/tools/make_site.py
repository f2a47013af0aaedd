#!/usr/bin/env python3
"""Writes the site from the linked game: the page, the manifest, the icons, the script and the
wasm under names that carry their content's hash, a service worker that keeps every file of
this build for offline visits, and gzip and brotli copies of the files that shrink.

    make_site.py --game LINK_DIR --page web/page --icons ICON_DIR --out build-web/site

LINK_DIR holds game.js and game.wasm as the linker wrote them. The site folder is written
afresh, so it holds this build's files and nothing else.
"""
import argparse
import gzip
import hashlib
import json
import pathlib
import shutil
import subprocess
import sys

# The script and the wasm change with every build of the game; the page names them.
GAME_FILES = ["game.js", "game.wasm"]
# Text and code shrink; pictures are compressed already.
COMPRESSED_SUFFIXES = {".html", ".js", ".wasm", ".webmanifest"}


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def hashed_name(name, data):
    stem, suffix = name.rsplit(".", 1)
    return f"{stem}.{sha256(data)[:16]}.{suffix}"


def compress(path, brotli):
    """Writes path.gz, and path.br when Debian's brotli tool is at hand; a copy that would not
    be smaller than the file is left out (a server then sends the file itself)."""
    data = path.read_bytes()
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        path.with_name(path.name + ".gz").write_bytes(packed)
    if brotli:
        packed = subprocess.run([brotli, "-q", "11", "-c", str(path)], check=True, stdout=subprocess.PIPE).stdout
        if len(packed) < len(data):
            path.with_name(path.name + ".br").write_bytes(packed)


def write_site(game, page, icons, out):
    sources = {name: (game / name).read_bytes() for name in GAME_FILES}
    names = {name: hashed_name(name, data) for name, data in sources.items()}
    files = {}  # site path -> bytes
    for name, data in sources.items():
        files[names[name]] = data
    for icon in icons:
        files[f"icons/{icon.name}"] = icon.read_bytes()
    files["manifest.webmanifest"] = (page / "manifest.webmanifest").read_bytes()
    # The build is named by everything it is made of.
    digest = hashlib.sha256()
    for name in sorted(files):
        digest.update(name.encode() + b"\0" + files[name])
    digest.update((page / "index.html").read_bytes())
    digest.update((page / "sw.js").read_bytes())
    build = digest.hexdigest()[:16]
    html = (page / "index.html").read_text(encoding="utf-8")
    for key, value in {"@BUILD@": build, "@GAME_JS@": names["game.js"], "@GAME_WASM@": names["game.wasm"],
                       "@WASM_SIZE@": str(len(sources["game.wasm"]))}.items():
        html = html.replace(key, value)
    files["index.html"] = html.encode("utf-8")

    # What the worker fetches and checks: every file with the hash of its content; the site's
    # own address is the page.
    kept = [{"url": "./", "sha256": sha256(files["index.html"])}]
    kept += [{"url": name, "sha256": sha256(data)} for name, data in sorted(files.items())]
    worker = (page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@BUILD@", build).replace("@FILES@", json.dumps(kept, indent=1))
    files["sw.js"] = worker.encode("utf-8")

    shutil.rmtree(out, ignore_errors=True)
    brotli = shutil.which("brotli")
    for name, data in files.items():
        path = out / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(data)
        if path.suffix in COMPRESSED_SUFFIXES:
            compress(path, brotli)
    if not brotli:
        print("make_site: no brotli tool (Debian's brotli package): gzip copies only", file=sys.stderr)
    return build


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--page", required=True)
    parser.add_argument("--icons", required=True)
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    game, page, out = pathlib.Path(args.game), pathlib.Path(args.page), pathlib.Path(args.out)
    icons = sorted(pathlib.Path(args.icons).glob("icon-*.png")) if args.icons else []
    if not icons:
        print(f"make_site: no icons in '{args.icons}' (the native roadblocks-icons tool paints them)",
              file=sys.stderr)
        return 1
    if out.is_dir() and any(p.is_dir() and p.name != "icons" for p in out.iterdir()):
        # It is emptied first: never a folder that is not a site.
        print(f"make_site: {out} holds something other than a site; not writing there", file=sys.stderr)
        return 1
    for name in GAME_FILES:
        if not (game / name).is_file():
            print(f"make_site: {game / name} is missing", file=sys.stderr)
            return 1
    build = write_site(game, page, icons, out)
    print(f"make_site: build {build} in {out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
