#!/usr/bin/env python3
"""Writes the sliding-tile sprites (assets/sprites/slidingball/) from the game's palette file.

Run from the repository root after changing assets/slidingball_palette.json:  tools/ballart/make_sprites.py
"""
import json
import math
import os

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "assets", "sprites", "slidingball")
P = json.load(open(os.path.join(ROOT, "assets", "slidingball_palette.json")))
SHADOW, LIGHT = P["shadow"], P["highlight"]

# Edge midpoints of a 64 x 64 tile (SVG y grows downward, so Up is the top edge).
EDGE = {"up": (32, 0), "down": (32, 64), "left": (0, 32), "right": (64, 32)}
PIPES = {"vertical": ("up", "down"), "horizontal": ("left", "right"), "up_right": ("up", "right"),
         "right_down": ("right", "down"), "down_left": ("down", "left"), "left_up": ("left", "up")}
WAYS = ["up", "down", "left", "right"]


def svg(body, size=64):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {size} {size}">\n{body}</svg>\n')


def write(name, text):
    path = os.path.join(OUT, name + ".svg")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def block(face, side, r=11):
    """A raised rounded tile with a soft shadow and a light top edge."""
    return (f'  <rect x="2" y="4" width="60" height="59" rx="{r + 2}" fill="{SHADOW}" fill-opacity="0.10"/>\n'
            f'  <rect x="3" y="4" width="58" height="58" rx="{r + 1}" fill="{SHADOW}" fill-opacity="0.10"/>\n'
            f'  <rect x="3" y="3" width="58" height="58" rx="{r}" fill="{side}"/>\n'
            f'  <rect x="3" y="1" width="58" height="56" rx="{r}" fill="{face}"/>\n'
            f'  <rect x="9" y="4" width="46" height="6" rx="3" fill="{LIGHT}" fill-opacity="0.30"/>\n')


# Where a pipe meets the edge of the tile's face, and the face's centre.
FACE_EDGE = {"up": (32, 1), "down": (32, 57), "left": (3, 29), "right": (61, 29)}
FACE_CENTRE = (32, 29)


def channel(ways, outer, inner, width=20):
    """The pipe: a band from each opening to the centre of the face, with rounded joins."""
    pts = [FACE_EDGE[w] for w in ways]
    d = f"M {pts[0][0]} {pts[0][1]} L {FACE_CENTRE[0]} {FACE_CENTRE[1]}"
    if len(pts) > 1:
        d += f" L {pts[1][0]} {pts[1][1]}"
    return (f'  <path d="{d}" fill="none" stroke="{outer}" stroke-width="{width}" stroke-linejoin="round"/>\n'
            f'  <path d="{d}" fill="none" stroke="{inner}" stroke-width="{width - 7}" stroke-linejoin="round"/>\n')


def bolts(colour):
    return "".join(f'  <circle cx="{x}" cy="{y}" r="2.6" fill="{colour}"/>\n'
                   for x, y in ((11, 9), (53, 9), (11, 49), (53, 49)))


def tiles():
    pipe = P["pipe"]
    for name, ways in PIPES.items():
        n = P["normal"]
        write(f"normal_{name}", svg(block(n["face"], n["side"]) + channel(ways, pipe["edge"], pipe["channel"])))
        f = P["fixed"]
        write(f"fixed_{name}", svg(block(f["face"], f["side"], r=6) + bolts(f["bolt"]) +
                                   channel(ways, f["side"], pipe["fixedChannel"])))
    for way in WAYS:
        s = P["start"]
        write(f"start_{way}", svg(block(s["face"], s["side"]) + channel([way], pipe["edge"], pipe["channel"]) +
                                  f'  <circle cx="32" cy="29" r="13" fill="{pipe["edge"]}"/>\n'
                                  f'  <circle cx="32" cy="29" r="9" fill="{LIGHT}" fill-opacity="0.85"/>\n'))
        g = P["goal"]
        write(f"goal_{way}", svg(block(g["face"], g["side"]) + channel([way], pipe["edge"], pipe["channel"]) +
                                 f'  <circle cx="32" cy="29" r="14" fill="{g["side"]}"/>\n'
                                 f'  <circle cx="32" cy="29" r="10" fill="{P["board"]["inner"]}"/>\n'
                                 f'  <circle cx="32" cy="31" r="7" fill="{SHADOW}" fill-opacity="0.35"/>\n'))


def hints():
    h = P["hint"]
    def band(ways):
        pts = [EDGE[w] for w in ways]
        d = f"M {pts[0][0]} {pts[0][1]} L 32 32" + (f" L {pts[1][0]} {pts[1][1]}" if len(pts) > 1 else "")
        cap = (f'  <circle cx="32" cy="32" r="13" fill="{h["fill"]}" fill-opacity="0.75" stroke="{h["edge"]}" '
               f'stroke-width="3"/>\n') if len(pts) == 1 else ""
        return (f'  <path d="{d}" fill="none" stroke="{h["edge"]}" stroke-width="22" stroke-opacity="0.55" '
                f'stroke-linejoin="round"/>\n'
                f'  <path d="{d}" fill="none" stroke="{h["fill"]}" stroke-width="15" stroke-opacity="0.75" '
                f'stroke-linejoin="round"/>\n' + cap)
    for way in WAYS:
        write(f"hint_end_{way}", svg(band([way])))
    for name, ways in PIPES.items():
        write(f"hint_{name}", svg(band(ways)))


def star_points(cx, cy, outer, inner, turn=0.0):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i + turn)
        r = outer if i % 2 == 0 else inner
        pts.append(f"{cx + r * math.cos(a):.2f},{cy + r * math.sin(a):.2f}")
    return " ".join(pts)


def star_body(turn=0.0, glow=0.0, size=48):
    c = size / 2
    s = P["star"]
    out = ""
    if glow > 0:
        out += f'  <circle cx="{c}" cy="{c}" r="{c - 1}" fill="{s["glow"]}" fill-opacity="{glow:.2f}"/>\n'
    out += (f'  <polygon points="{star_points(c, c + 2, c - 4, (c - 4) * 0.48, turn)}" fill="{SHADOW}" '
            f'fill-opacity="0.18"/>\n'
            f'  <polygon points="{star_points(c, c, c - 4, (c - 4) * 0.48, turn)}" fill="{s["face"]}" '
            f'stroke="{s["edge"]}" stroke-width="2.5" stroke-linejoin="round"/>\n'
            f'  <polygon points="{star_points(c - 2, c - 3, (c - 4) * 0.42, (c - 4) * 0.2, turn)}" fill="{LIGHT}" '
            f'fill-opacity="0.45"/>\n')
    return out


def stars():
    # The still star (slidingball/star) is the level selection's; these are the board's twinkling frames.
    for i in range(8):
        t = i / 8
        write(f"star/star_{i}", svg(star_body(turn=6 * math.sin(2 * math.pi * t),
                                              glow=0.12 + 0.18 * (0.5 + 0.5 * math.cos(2 * math.pi * t))), 48))
    slot = P["board"]
    write("star_slot", svg(f'  <polygon points="{star_points(24, 24, 20, 9.6)}" fill="{slot["inner"]}" '
                           f'stroke="{slot["frameEdge"]}" stroke-width="2.5" stroke-linejoin="round"/>\n', 48))


def board():
    b = P["board"]
    write("cell", svg(f'  <rect x="2" y="2" width="60" height="60" rx="10" fill="{b["cell"]}"/>\n'
                      f'  <rect x="2" y="2" width="60" height="60" rx="10" fill="none" stroke="{b["cellEdge"]}" '
                      f'stroke-width="2"/>\n'
                      f'  <rect x="6" y="5" width="52" height="4" rx="2" fill="{SHADOW}" fill-opacity="0.15"/>\n'))
    write("board", f'<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96" '
                   f'data-border="32">\n'
                   f'  <rect x="2" y="6" width="92" height="89" rx="28" fill="{SHADOW}" fill-opacity="0.12"/>\n'
                   f'  <rect x="3" y="6" width="90" height="88" rx="27" fill="{SHADOW}" fill-opacity="0.12"/>\n'
                   f'  <rect x="3" y="3" width="90" height="88" rx="26" fill="{b["frameEdge"]}"/>\n'
                   f'  <rect x="3" y="2" width="90" height="86" rx="26" fill="{b["frame"]}"/>\n'
                   f'  <rect x="11" y="10" width="74" height="70" rx="18" fill="{b["inner"]}"/>\n</svg>\n')


def ball():
    b = P["ball"]
    write("ball", svg(f'  <ellipse cx="32" cy="40" rx="24" ry="20" fill="{SHADOW}" fill-opacity="0.25"/>\n'
                      f'  <circle cx="32" cy="32" r="26" fill="{b["shade"]}"/>\n'
                      f'  <circle cx="30" cy="29" r="23" fill="{b["face"]}"/>\n'
                      f'  <ellipse cx="23" cy="20" rx="8" ry="6" fill="{LIGHT}" fill-opacity="0.7"/>\n'
                      f'  <circle cx="40" cy="42" r="5" fill="{LIGHT}" fill-opacity="0.15"/>\n'))


if __name__ == "__main__":
    tiles()
    hints()
    stars()
    board()
    ball()
