#!/usr/bin/env python3
"""Draws the open sea that the game controller can lay behind a beach or fishing view
(GameControl::createWaterEff puts "Prefabs/other/Ocean" on the main camera), and writes that
template. The picture is a tile of sea teal with soft wave crests in the house style; the
template draws it under the map, large enough to fill the view beyond the map's edges, and
follows the camera. Run from the repository root: python3 scripts/make-ocean.py"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import rect  # noqa: E402

PICTURE = os.path.join("assets", "Resources", "fx", "ocean.png")
PREFAB = os.path.join("assets", "Resources", "Prefabs", "other", "Ocean.prefab.json")
WIDTH, HEIGHT = 512, 288
# The controller places the template at (-35, 43.5) from the camera; the sheet sits back on the
# camera's centre, covering a view of 960x540 at 96 pixels a unit with room to spare.
CAMERA_OFFSET = (-35, 43.5)
SHEET = (24, 13.5)


def draw():
    rng = random.Random(9)
    sea = Svg(WIDTH, HEIGHT)
    sea.fill(rect(0, 0, WIDTH, HEIGHT), palette.SEA_DEEP)
    for _ in range(70):
        x, y = rng.uniform(0, WIDTH), rng.uniform(0, HEIGHT)
        span = rng.uniform(18, 46)
        crest = [(x - span, y + 3), (x - span / 2, y - 2), (x, y), (x + span / 2, y - 2), (x + span, y + 3)]
        sea.line(crest, palette.SEA, rng.uniform(3, 6), opacity=0.8, curve=True)
        sea.line([(p[0], p[1] - 2) for p in crest[1:4]], palette.tint(palette.SEA), 1.5, opacity=0.6, curve=True)
    os.makedirs(os.path.dirname(PICTURE), exist_ok=True)
    sea.write(PICTURE)


def template():
    return {
        "name": "Ocean",
        "components": [],
        "children": [{
            "name": "sea",
            "position": [-CAMERA_OFFSET[0], -CAMERA_OFFSET[1]],
            "components": [{"type": "SpriteRenderer", "sprite": "fx/ocean", "size": list(SHEET),
                            "sortingLayer": "Default", "sortingOrder": -1000}],
        }],
    }


def main():
    draw()
    os.makedirs(os.path.dirname(PREFAB), exist_ok=True)
    with open(PREFAB, "w") as f:
        json.dump(template(), f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
