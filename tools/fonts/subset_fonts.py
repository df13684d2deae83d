#!/usr/bin/python3
"""Builds the shipped fonts (assets/fonts/OpenSans-Regular.ttf and OpenSans-Bold.ttf) from Debian's
fonts-open-sans as subsets that keep every glyph the app can draw:
  - printable ASCII, Latin-1 Supplement and Latin Extended-A (the editors' input fields take typed text);
  - the typographic punctuation a translation may use (dashes, quotes, ellipsis, bullet, euro, ...);
  - every character of every text in assets/i18n/*.json and of every string literal in app/, engine/, sdk/;
  - the glyphs the default shaping features reach from those (the f-ligatures), and .notdef.
The legacy 'kern' table is kept for those glyphs: the text renderer shapes with HarfBuzz, which kerns from
it because the font has no GPOS kerning. Hinting instructions are dropped: the renderer asks for light
hinting, which FreeType serves with its auto-hinter from the outlines alone, so they are never run; text
renders pixel for pixel as with the originals.

    tools/fonts/subset_fonts.py            # rewrites assets/fonts/*.ttf
    tools/fonts/subset_fonts.py --check    # exits 1 when the shipped files differ from a fresh build

Needs python3-fonttools and fonts-open-sans (Debian). The output is byte-for-byte reproducible with the same
fontTools version (Debian 12: 4.38).
"""
import argparse
import io
import json
import logging
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCE_DIR = pathlib.Path("/usr/share/fonts/truetype/open-sans")
FONTS = ["OpenSans-Regular.ttf", "OpenSans-Bold.ttf"]

RANGES = [
    (0x0020, 0x007E),  # printable ASCII
    (0x00A0, 0x00FF),  # Latin-1 Supplement
    (0x0100, 0x017F),  # Latin Extended-A
    (0x2000, 0x200B),  # typographic spaces, zero-width space
    (0x2013, 0x2015),  # en dash, em dash, horizontal bar
    (0x2018, 0x201E),  # single and double quotes, low quotes
    (0x2020, 0x2022),  # daggers, bullet
    (0x2026, 0x2026),  # ellipsis
    (0x2030, 0x2030),  # per mille
    (0x2032, 0x2033),  # prime, double prime
    (0x2039, 0x203A),  # single angle quotes
    (0x2070, 0x2070),  # superscript digits: the auto-hinter takes the height of ª º ¹ ² ³ from them
    (0x2074, 0x2079),
    (0x207F, 0x207F),
    (0x20AC, 0x20AC),  # euro
    (0x2122, 0x2122),  # trade mark
    (0x2212, 0x2212),  # minus
    (0xFB00, 0xFB04),  # the ligatures the default 'liga' feature makes; mapped so the auto-hinter hints them as Latin
    (0xFEFF, 0xFEFF),  # byte order mark, drawn as nothing
    (0xFFFD, 0xFFFD),  # replacement character for malformed UTF-8
]

SOURCE_DIRS = ["app", "engine", "sdk"]
STRING_LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')


def term_table_characters(root):
    """Every character of every text in the term tables."""
    chars = set()
    for path in sorted((root / "assets" / "i18n").glob("*.json")):
        for value in json.loads(path.read_text(encoding="utf-8")).values():
            if isinstance(value, str):
                chars.update(ord(c) for c in value)
    return chars


def literal_characters(root):
    """Every character of every string literal in the app's sources, \\u escapes included."""
    chars = set()
    for d in SOURCE_DIRS:
        for path in sorted((root / d).rglob("*")):
            if path.suffix not in (".cpp", ".h"):
                continue
            for body in STRING_LITERAL.findall(path.read_text(encoding="utf-8")):
                body = re.sub(r"\\u([0-9a-fA-F]{4})|\\U([0-9a-fA-F]{8})",
                              lambda m: chr(int(m.group(1) or m.group(2), 16)), body)
                chars.update(ord(c) for c in body)
    return chars


def kept_characters(root):
    chars = {c for lo, hi in RANGES for c in range(lo, hi + 1)}
    chars |= term_table_characters(root) | literal_characters(root)
    return {c for c in chars if c >= 0x20}


def subset_font(source, unicodes):
    """The subset font file's bytes."""
    options = subset.Options()
    options.legacy_kern = True          # the font kerns only through 'kern'
    options.hinting = False
    options.name_IDs = ["*"]            # keeps the copyright, trademark and licence records
    options.name_languages = ["*"]
    options.name_legacy = True
    options.glyph_names = False
    options.notdef_outline = True       # a missing glyph still shows as a box
    font = TTFont(source, recalcTimestamp=False)  # keeps the original's date, so the output is reproducible
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=unicodes)
    subsetter.subset(font)
    out = io.BytesIO()
    font.save(out)
    return out.getvalue()


def main():
    # The originals' single kern subtable is longer than its 16-bit length field can say; readers (fontTools,
    # HarfBuzz) take all its pairs anyway, and the subset's is short enough to state its length.
    logging.getLogger("fontTools.ttLib.tables._k_e_r_n").setLevel(logging.ERROR)
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--source-dir", type=pathlib.Path, default=SOURCE_DIR)
    parser.add_argument("--out-dir", type=pathlib.Path, default=ROOT / "assets" / "fonts")
    parser.add_argument("--check", action="store_true", help="compare with the files in --out-dir, write nothing")
    args = parser.parse_args()

    unicodes = kept_characters(ROOT)
    stale = []
    for name in FONTS:
        data = subset_font(args.source_dir / name, unicodes)
        target = args.out_dir / name
        if args.check:
            if not target.exists() or target.read_bytes() != data:
                stale.append(name)
            continue
        target.write_bytes(data)
        print(f"{target.relative_to(ROOT) if target.is_relative_to(ROOT) else target}: "
              f"{(args.source_dir / name).stat().st_size} -> {len(data)} bytes")
    if stale:
        print("out of date: " + ", ".join(stale) + " (run tools/fonts/subset_fonts.py)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
