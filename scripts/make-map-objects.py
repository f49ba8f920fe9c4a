#!/usr/bin/env python3
"""Draws the pictures of the map objects that the weather and light code gives behaviour to:
the area-name banner of the HUD (ui/world/area_tip, nine-sliced, used by Prefabs/findAreaTip),
and the props placed on the maps: a torch on a post, a camp fire, a hanging lamp and two kinds of
see-through foliage. Builds on the drawing helpers of make-characters.py. Standard library only;
the output is committed, so the build never runs this. Run from the repository root:
python3 scripts/make-map-objects.py

Props are seen from above with a slight three-quarter tilt and 100 pixels make one world unit;
each is written with a sidecar giving its pivot (the point that stands on the ground)."""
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
LEAF = "#5e7d3c"
LEAF_LIGHT = "#86a456"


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
    """A torch on a wooden post: the flame is what the light hole centres on."""
    p = Picture(28, 72)
    p.ellipse(14, 68, 9, 3.5, (30, 24, 18), 0.35)  # its shadow on the ground
    p.rounded(11, 26, 17, 69, 2, darker(hex_rgb(BARK)))
    p.rounded(12, 26, 16, 68, 2, hex_rgb(BARK))
    p.rounded(8, 22, 20, 30, 3, darker(hex_rgb("#4a3a2a")))  # the iron cup
    p.rounded(9, 23, 19, 29, 3, hex_rgb("#5a4a38"))
    flame(p, 14, 25, 20, 13)
    write("Sprites/objects/torch", p, {"pivot": [0.5, 0.05]})


def campfire():
    """Logs in a ring of stones with a fire on them."""
    p = Picture(64, 56)
    p.ellipse(32, 42, 28, 11, (30, 24, 18), 0.3)
    for i in range(9):
        a = 2 * math.pi * i / 9
        sx, sy = 32 + 23 * math.cos(a), 40 + 9 * math.sin(a)
        p.ellipse(sx, sy, 5, 3.6, darker(hex_rgb("#8a8c86")))
        p.ellipse(sx - 0.5, sy - 0.6, 4, 2.8, hex_rgb("#a4a69e"))
    for x0, y0, x1, y1 in ((16, 44, 46, 36), (18, 36, 48, 44)):
        p.paint(lambda x, y, x0=x0, y0=y0, x1=x1, y1=y1: _near_segment(x, y, x0, y0, x1, y1, 3.5), darker(hex_rgb(BARK)))
        p.paint(lambda x, y, x0=x0, y0=y0, x1=x1, y1=y1: _near_segment(x, y, x0, y0, x1, y1, 2.4), hex_rgb(BARK))
    p.ellipse(32, 40, 9, 4, hex_rgb("#e8703a"), 0.8)  # embers
    flame(p, 32, 41, 30, 22)
    write("Sprites/objects/campfire", p, {"pivot": [0.5, 0.2]})


def _near_segment(x, y, x0, y0, x1, y1, r):
    dx, dy = x1 - x0, y1 - y0
    t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)))
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy)) <= r


def lamp():
    """A lantern on a hook, for doors and jetties."""
    p = Picture(28, 56)
    p.ellipse(14, 52, 7, 2.6, (30, 24, 18), 0.3)
    p.rounded(12, 10, 16, 53, 2, darker(hex_rgb(BARK)))
    p.rounded(13, 10, 15, 52, 1, hex_rgb(BARK))
    p.rounded(6, 4, 22, 8, 2, hex_rgb(BARK))
    p.rounded(4, 8, 16, 26, 3, darker(hex_rgb("#3a3632")))
    p.rounded(6, 10, 14, 24, 2, hex_rgb("#ffd27a"))
    p.ellipse(10, 17, 2.5, 4, hex_rgb(FLAME_CORE))
    write("Sprites/objects/lamp", p, {"pivot": [0.5, 0.05]})


def foliage(name, w, h, blades, colour, light):
    """A clump of tall leaves the player can walk into: drawn as long blades fanning out of the
    clump's foot, the outer ones darker."""
    p = Picture(w, h)
    foot_x, foot_y = w / 2, h - 6
    p.ellipse(foot_x, foot_y, w * 0.34, 5, (30, 40, 20), 0.3)
    for i in range(blades):
        t = (i + 0.5) / blades
        angle = math.radians(-75 + 150 * t)
        length = h * (0.62 + 0.3 * math.sin(math.pi * t))
        tip = (foot_x + math.sin(angle) * length * 0.75, foot_y - math.cos(angle) * length)
        shade = colour if abs(t - 0.5) > 0.25 else light
        width = 4.5 + 2 * math.sin(math.pi * t)

        def blade(x, y, tip=tip, width=width):
            dx, dy = tip[0] - foot_x, tip[1] - foot_y
            s = max(0.0, min(1.0, ((x - foot_x) * dx + (y - foot_y) * dy) / (dx * dx + dy * dy)))
            half = width * (1 - s) ** 0.6
            return math.hypot(x - (foot_x + s * dx), y - (foot_y + s * dy)) <= half
        p.paint(blade, darker(hex_rgb(shade), 0.7))
        p.paint(lambda x, y, b=blade: b(x + 0.8, y + 0.8) and b(x - 0.8, y - 0.8), hex_rgb(shade))
    write("Sprites/objects/" + name, p, {"pivot": [0.5, 0.05]})


def main():
    area_tip()
    torch()
    campfire()
    lamp()
    foliage("bush_fern", 72, 64, 11, LEAF, LEAF_LIGHT)
    foliage("bush_reed", 56, 80, 9, "#7a8a4a", "#a0ac64")
    print("wrote the area banner and the map props")


if __name__ == "__main__":
    main()
