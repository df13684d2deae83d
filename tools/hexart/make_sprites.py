#!/usr/bin/env python3
"""Writes the six-sided game's cell sprites (assets/sprites/sixsided/cell_*.svg and tile_1..12.svg) from the
colours of assets/sixsided_palette.json: flat-topped cells of 84 x 72.744 board units with rounded corners."""
import json
import math
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
PALETTE = json.loads((ROOT / "assets" / "sixsided_palette.json").read_text())
OUT = ROOT / "assets" / "sprites" / "sixsided"
W, H = 84.0, 72.744


def hexagon(scale=1.0, dy=0.0, radius=7.0):
    """A rounded flat-topped hexagon centred in the cell, as an SVG path."""
    cx, cy = W / 2, H / 2 + dy
    rx, ry = W / 2 * scale, H / 2 * scale
    pts = [(cx - rx, cy), (cx - rx / 2, cy - ry), (cx + rx / 2, cy - ry), (cx + rx, cy), (cx + rx / 2, cy + ry),
           (cx - rx / 2, cy + ry)]
    r = radius * scale
    d = []
    for i, (x, y) in enumerate(pts):
        px, py = pts[i - 1]
        nx, ny = pts[(i + 1) % 6]
        def toward(ax, ay):
            length = math.hypot(ax - x, ay - y)
            return x + (ax - x) * r / length, y + (ay - y) * r / length
        a = toward(px, py)
        b = toward(nx, ny)
        d.append(("M" if i == 0 else "L") + f"{a[0]:.2f} {a[1]:.2f}")
        d.append(f"Q{x:.2f} {y:.2f} {b[0]:.2f} {b[1]:.2f}")
    return " ".join(d) + " Z"


def circle(cx, cy, r):
    return f"M{cx - r:.2f} {cy:.2f} A{r} {r} 0 1 0 {cx + r:.2f} {cy:.2f} A{r} {r} 0 1 0 {cx - r:.2f} {cy:.2f} Z"


def svg(paths):
    body = "\n".join(f'  <path d="{d}" fill="{fill}"' + (f' fill-opacity="{op}"' if op < 1 else "") + "/>"
                     for d, fill, op in paths)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="84" height="72.744" viewBox="0 0 84 72.744">\n'
            f"{body}\n</svg>\n")


def write(name, paths):
    (OUT / f"{name}.svg").write_text(svg(paths))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    board, light, shade = PALETTE["board"], PALETTE["light"], PALETTE["shade"]
    write("cell_rim", [(hexagon(1.0), board["rim"], 1)])
    write("cell_board", [(hexagon(0.9, 0.8), board["cellSide"], 1), (hexagon(0.9), board["cell"], 1),
                         (hexagon(0.62, -1.5), board["cellInner"], 1)])
    stone = PALETTE["stone"]
    # A rock sitting in the cell: a darker rim, a lit facet and a few pits, so it never reads as a free cell.
    write("cell_stone", [(hexagon(0.9, 2.4), shade, 0.3), (hexagon(0.88, 1.8), stone["side"], 1),
                         (hexagon(0.88), stone["face"], 1), (hexagon(0.5, -8.0, 5), stone["facet"], 1),
                         (circle(30, 44, 4.5), stone["pit"], 1), (circle(52, 49, 3.5), stone["pit"], 1),
                         (circle(45, 33, 2.5), stone["pit"], 1)])
    write("cell_tray", [(hexagon(0.9), light, 0.10), (hexagon(0.7), light, 0.06)])
    write("cell_shadow", [(hexagon(0.96), shade, 0.30)])
    for i, colour in enumerate(PALETTE["tiles"], start=1):
        write(f"tile_{i}", [(hexagon(0.93, 1.5), colour["side"], 1), (hexagon(0.93, -1.0), colour["face"], 1),
                            (hexagon(0.5, -10.0, 6), light, 0.28)])


if __name__ == "__main__":
    main()
