#!/usr/bin/env python3
"""Writes the falling-bricks challenge levels: assets/World_1 .. World_4, "level_1" .. "level_15" (.json).

Each level is a JSON object: "bricks" (rows from the top, cut by ".", columns by spaces, "x" a cell, "o" none),
"time" (seconds) and "difficulty" (the speed-curve level). The output is the same on every run (fixed seeds).

Worlds 1 and 2 are height profiles: every gap is open from above and at least one column is empty, so every row
has a gap that a dropped brick reaches. Worlds 3 and 4 are rows with one to three gaps each, which may lie under
cells of the rows above: clearing from the top down opens them. No row is full, no cell is above row 12, and the
rows, the speed and the time grow through each world.

usage: make_levels.py [ASSETS_DIR]   (default: the assets folder beside tools/)
"""
import json
import os
import random
import sys

COLS = 10
LEVELS = 15
# world: (rows from, rows to, difficulty from, to, time from, to)
WORLDS = {
    1: (2, 4, 0, 3, 120, 120),
    2: (4, 6, 3, 6, 120, 100),
    3: (6, 8, 6, 9, 120, 90),
    4: (8, 10, 9, 12, 90, 60),
}


def lerp(a, b, t):
    return int(round(a + (b - a) * t))


def profile_rows(rng, rows):
    """Column heights, one or two columns left empty, the rest between 1 and rows."""
    empty = set(rng.sample(range(COLS), rng.choice([1, 1, 2])))
    heights = [0 if c in empty else rng.randint(max(1, rows - 2), rows) for c in range(COLS)]
    heights[rng.choice([c for c in range(COLS) if c not in empty])] = rows  # the level is `rows` high
    return [[heights[c] > y for c in range(COLS)] for y in range(rows)]


def gapped_rows(rng, rows):
    out = []
    for _ in range(rows):
        gaps = set(rng.sample(range(COLS), rng.choice([1, 1, 2, 2, 3])))
        out.append([c not in gaps for c in range(COLS)])
    return out  # row 0 first


def bricks_text(rows):
    lines = [" ".join("x" if cell else "o" for cell in row) for row in reversed(rows)]
    return " . ".join(lines)


def make(world, index):
    lo, hi, d0, d1, t0, t1 = WORLDS[world]
    t = (index - 1) / (LEVELS - 1)
    rng = random.Random(world * 1000 + index)
    rows = lerp(lo, hi, t)
    grid = profile_rows(rng, rows) if world <= 2 else gapped_rows(rng, rows)
    return {"bricks": bricks_text(grid), "time": lerp(t0, t1, t), "difficulty": lerp(d0, d1, t)}


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "..", "assets")
    for world in WORLDS:
        folder = os.path.join(root, "World_%d" % world)
        os.makedirs(folder, exist_ok=True)
        for name in os.listdir(folder):
            os.remove(os.path.join(folder, name))
        for index in range(1, LEVELS + 1):
            with open(os.path.join(folder, "level_%d.json" % index), "w") as f:
                json.dump(make(world, index), f)
                f.write("\n")


if __name__ == "__main__":
    main()
