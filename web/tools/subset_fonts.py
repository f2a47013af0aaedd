#!/usr/bin/env python3
"""Cuts fonts down to the characters the game's texts can show, for the web build.

The characters are printable ASCII (every label, number and formatted line the game writes)
and every other character that appears in the sources' string literals.

    subset_fonts.py --sources SRC_DIR --out OUT_DIR FONT.ttf=NAME.ttf ...
"""
import argparse
import pathlib
import re
import sys

from fontTools import subset

STRING_LITERAL = re.compile(r'(?:u8|u|U|L)?"((?:[^"\\\n]|\\.)*)"')


def used_characters(sources):
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in sorted(pathlib.Path(sources).rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for literal in STRING_LITERAL.findall(path.read_text(encoding="utf-8", errors="replace")):
            chars.update(c for c in literal if ord(c) >= 0xA0)
    return chars


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--sources", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("fonts", nargs="+", help="SOURCE.ttf=NAME.ttf")
    args = parser.parse_args()
    chars = used_characters(args.sources)
    out = pathlib.Path(args.out)
    out.mkdir(parents=True, exist_ok=True)
    for pair in args.fonts:
        source, _, name = pair.partition("=")
        options = subset.Options()
        # The glyphs and their spacing and kerning; no hinting, names or layout tables the
        # renderer never reads.
        options.hinting = False
        options.layout_features = ["kern"]
        options.name_IDs = []
        options.notdef_outline = True
        font = subset.load_font(source, options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[ord(c) for c in chars])
        subsetter.subset(font)
        subset.save_font(font, str(out / name), options)
        print(f"{name}: {len(chars)} characters, {(out / name).stat().st_size} bytes")
    return 0


if __name__ == "__main__":
    sys.exit(main())
