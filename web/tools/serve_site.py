#!/usr/bin/env python3
"""Serves the built site on this machine the way a static host should: the files only (no
folder listings, nothing outside the site), each with its type, the brotli or gzip copy when
the browser takes it (with Content-Encoding and Vary), validators for revalidation, and
caching that keeps the hash-named files for good and checks the others on every use.

    serve_site.py --root build-web/site [--port 8080]   (port 0: any free port)

The first line on standard output names the address served.
"""
import argparse
import email.utils
import hashlib
import http.server
import os
import re
import sys
import urllib.parse

TYPES = {
    ".html": "text/html; charset=utf-8",
    ".js": "text/javascript; charset=utf-8",
    ".wasm": "application/wasm",
    ".webmanifest": "application/manifest+json",
    ".png": "image/png",
}
# Best first.
ENCODINGS = [("br", ".br"), ("gzip", ".gz")]
# game.<hash>.js and the like never change under their name.
HASHED = re.compile(r"\.[0-9a-f]{16}\.[a-z]+$")


def accepted(header):
    """The content codings an Accept-Encoding header allows (q=0 refuses one)."""
    codings = set()
    for part in header.split(","):
        name, _, params = part.strip().partition(";")
        q = re.search(r"q\s*=\s*([0-9.]+)", params)
        if name and not (q and float(q.group(1)) == 0):
            codings.add(name.strip().lower())
    return codings


_tags = {}


def content_tag(path, stat):
    """A tag of the file's content, so a file written again unchanged still revalidates."""
    key = (path, stat.st_mtime_ns, stat.st_size)
    if key not in _tags:
        with open(path, "rb") as f:
            _tags[key] = hashlib.sha256(f.read()).hexdigest()[:20]
    return _tags[key]


class SiteHandler(http.server.BaseHTTPRequestHandler):
    root = ""
    quiet = False
    fresh_for = None
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        if not self.quiet:
            super().log_message(format, *args)

    def cache_control(self, full):
        if self.fresh_for is not None:
            return f"max-age={self.fresh_for}"
        return "public, max-age=31536000, immutable" if HASHED.search(full) else "no-cache"

    def file_for(self, url_path):
        """The regular file under the root that the path names, or None."""
        path = urllib.parse.unquote(urllib.parse.urlsplit(url_path).path)
        if path.endswith("/"):
            path += "index.html"
        parts = [p for p in path.split("/") if p]
        if any(p.startswith(".") for p in parts):
            return None
        full = os.path.realpath(os.path.join(self.root, *parts))
        if not full.startswith(self.root + os.sep) or not os.path.isfile(full):
            return None
        return full

    def do_HEAD(self):
        self.respond(body=False)

    def do_GET(self):
        self.respond(body=True)

    def respond(self, body):
        full = self.file_for(self.path)
        if full is None:
            self.send_response(404)
            self.send_header("Content-Type", "text/plain; charset=utf-8")
            self.send_header("Content-Length", "10")
            self.end_headers()
            if body:
                self.wfile.write(b"not found\n")
            return
        chosen, coding, variants = full, None, False
        wanted = accepted(self.headers.get("Accept-Encoding", ""))
        for name, suffix in ENCODINGS:
            if os.path.isfile(full + suffix):
                variants = True
                if coding is None and name in wanted:
                    chosen, coding = full + suffix, name
        stat = os.stat(chosen)
        etag = f'"{content_tag(chosen, stat)}{"-" + coding if coding else ""}"'
        headers = {
            "Content-Type": TYPES.get(os.path.splitext(full)[1], "application/octet-stream"),
            "ETag": etag,
            "Last-Modified": email.utils.formatdate(stat.st_mtime, usegmt=True),
            "Cache-Control": self.cache_control(full),
        }
        if variants:
            headers["Vary"] = "Accept-Encoding"
        if coding:
            headers["Content-Encoding"] = coding
        if etag in [t.strip() for t in self.headers.get("If-None-Match", "").split(",")]:
            self.send_response(304)
            for key in ("ETag", "Cache-Control", "Vary"):
                if key in headers:
                    self.send_header(key, headers[key])
            self.end_headers()
            return
        self.send_response(200)
        for key, value in headers.items():
            self.send_header(key, value)
        self.send_header("Content-Length", str(stat.st_size))
        self.end_headers()
        if body:
            with open(chosen, "rb") as f:
                self.wfile.write(f.read())


class SiteServer(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        # A browser that goes away mid-answer (a reload, a closed tab) is no fault of the site.
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--root", required=True)
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--quiet", action="store_true", help="no line per request")
    parser.add_argument("--fresh-for", type=int, metavar="SECONDS",
                        help="call every file fresh for SECONDS, as many static hosts do (to try updates against)")
    args = parser.parse_args()
    root = os.path.realpath(args.root)
    if not os.path.isfile(os.path.join(root, "index.html")):
        print(f"serve_site: no site in {root} (make web builds it)", file=sys.stderr)
        return 1
    SiteHandler.root = root
    SiteHandler.quiet = args.quiet
    SiteHandler.fresh_for = args.fresh_for
    server = SiteServer(("127.0.0.1", args.port), SiteHandler)
    print(f"http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    return 0


if __name__ == "__main__":
    sys.exit(main())
