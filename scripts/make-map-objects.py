#!/usr/bin/env python3
"""Draws the pictures of the map objects that the weather and light code gives behaviour to and
the map generator's props do not cover: the area-name banner of the HUD (ui/world/area_tip,
nine-sliced, used by Prefabs/findAreaTip) and a torch on a post for the light points of paths
and caves (camp fires, lamp posts and foliage are the generator's props). Builds on the drawing
helpers of make-characters.py. Standard library only;
the output is committed, so the build never runs this. Run from the repository root:
python3 scripts/make-map-objects.py

The torch is seen from above with a slight three-quarter tilt, 100 pixels to one world unit, with
a sidecar giving its pivot (the point that stands on the ground)."""
import importlib.util
import json
import math
import os

_spec = importlib.util.spec_from_file_location("make_characters", os.path.join(os.path.dirname(__file__), "make-characters.py"))
chars = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(chars)

Picture, hex_rgb, darker, png_bytes = chars.Picture, chars.hex_rgb, chars.darker, chars.png_bytes

RESOURCES = os.path.join("assets", "Resources")

SLATE = "#2c3440"
SAND = "#d8c08c"
MOSS = "#6f8a4a"
BARK = "#6b4a2e"
FLAME = "#f0a040"
FLAME_CORE = "#ffe49a"


def write(path, picture, sidecar=None):
    full = os.path.join(RESOURCES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png_bytes(picture.width, picture.height, picture.rgba))
    if sidecar:
        with open(os.path.join(RESOURCES, path + ".sprite.json"), "w") as f:
            json.dump(sidecar, f)
            f.write("\n")


def area_tip():
    """A slate ribbon with a sand rim and a moss marker on its left end, for the area's name."""
    w, h = 256, 40
    p = Picture(w, h)
    p.rounded(0, 0, w, h, 12, hex_rgb(SAND), 0.95)
    p.rounded(2, 2, w - 2, h - 2, 10, hex_rgb(SLATE), 0.9)
    # The marker: a small diamond, the look of a map pin seen from above.
    cx, cy = 20, h / 2
    p.paint(lambda x, y: abs(x - cx) + abs(y - cy) <= 8, darker(hex_rgb(MOSS)))
    p.paint(lambda x, y: abs(x - cx) + abs(y - cy) <= 6, hex_rgb(MOSS))
    p.paint(lambda x, y: abs(x - cx + 1.5) + abs(y - cy + 1.5) <= 2, hex_rgb("#b8d08a"))
    write("ui/world/area_tip", p, {"border": [40, 14, 16, 14]})


def flame(p, cx, base_y, height, width):
    """A tongue of fire standing on (cx, base_y), its tip up."""
    def tongue(scale, colour):
        hw, hh = width * scale / 2, height * scale

        def inside(x, y):
            t = (base_y - y) / hh  # 0 at the base, 1 at the tip
            if t < -0.25 or t > 1:
                return False
            half = hw * (1 - t) ** 0.8 if t >= 0 else hw * math.sqrt(max(0.0, 1 - (t / 0.25) ** 2))
            return abs(x - cx) <= half
        p.paint(inside, hex_rgb(colour))
    tongue(1.0, "#d0602a")
    tongue(0.78, FLAME)
    tongue(0.45, FLAME_CORE)


def torch():
    """A torch on a wooden post, about 1.2 units tall: the flame is what the light hole centres
    on (the map objects set the pivot there)."""
    k = 1.6  # drawn on a grid of the first sketch, scaled up to stand beside the map's props

    def s(*values):
        return [v * k for v in values]
    p = Picture(round(28 * k), round(72 * k))
    p.ellipse(*s(14, 68, 9, 3.5), (30, 24, 18), 0.35)  # its shadow on the ground
    p.rounded(*s(11, 26, 17, 69, 2), darker(hex_rgb(BARK)))
    p.rounded(*s(12, 26, 16, 68, 2), hex_rgb(BARK))
    p.rounded(*s(8, 22, 20, 30, 3), darker(hex_rgb("#4a3a2a")))  # the iron cup
    p.rounded(*s(9, 23, 19, 29, 3), hex_rgb("#5a4a38"))
    flame(p, *s(14, 25, 20, 13))
    write("Sprites/objects/torch", p, {"pivot": [0.5, 0.05]})


def main():
    area_tip()
    torch()
    print("wrote the area banner and the torch")


if __name__ == "__main__":
    main()
