#!/usr/bin/env python3
"""Draws the pictures the tables name for items, shop goods and workbenches, in the house style
(scripts/artkit: flat shapes, a soft darker rim, one highlight tone, the light from the top
left): an icon of 64 x 64 for every item id of the item tables ("ui/item/item_<id>"), the shop
goods ("ui/shop/shop_<id>", 128 x 128) and every level of the four workbenches ("ui/bench/...":
a 256 x 192 picture and a 64 x 64 icon), each level sturdier than the last, and the building site
where a bench not built yet will stand, the weapons held in
the player's hand ("weapons/<spineimg>") and the markers the code shows in the world. SVG rendered by rsvg-convert; the output is committed.

An item added to the tables needs one line in ITEMS below: its id and its drawing, most often
one of the families (`potion(colour)`, `can(colour)`, `ore(colour)`, `meat(colour)`,
`ammo_box(colour)`, `blueprint(of_id)`, `like(other_id, tint)`...). The script refuses to finish
while an id of the tables has no drawing, and says which.

Run from the repository root: python3 scripts/make-icons.py [--only ID ...]
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.palette import mix, shade, tint  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, rotated, smooth, star  # noqa: E402

RES = os.path.join("assets", "Resources")
TABLES = [os.path.join(RES, "xmlData", n) for n in ("materials_en.xml", "materials.xml")]

# ---- a canvas that can also draw in blueprint ink --------------------------------------------------


class Icon(Svg):
    """An Svg whose shapes turn into white line-work on blue paper when `ink` is set."""

    INK = "#e8f1fb"

    def __init__(self, w=64, h=64):
        super().__init__(w, h)
        self.ink = False
        self.held = False  # drawn in a hand: pointing up, no shadow under it

    def lit(self, d, fill, light=None, offset=(2.5, 2.5), rim="auto", rim_width=P.RIM, opacity=None):
        if self.ink:
            return super().shape(d, "#4f86c0", rim=self.INK, rim_width=1.6, opacity=opacity)
        return super().lit(d, fill, light, offset, rim, rim_width, opacity)

    def shape(self, d, fill, rim="auto", rim_width=P.RIM, opacity=None):
        if self.ink:
            return super().shape(d, "#4f86c0", rim=self.INK, rim_width=1.6, opacity=opacity)
        return super().shape(d, fill, rim, rim_width, opacity)

    def stroke(self, points, colour, width, rim="auto", rim_width=P.RIM, closed=False, curve=False):
        if self.ink:
            return super().stroke(points, "#4f86c0", width, rim=self.INK, rim_width=1.2, closed=closed, curve=curve)
        return super().stroke(points, colour, width, rim, rim_width, closed, curve)

    def fill(self, d, colour, opacity=None):
        if self.ink:
            return super().fill(d, self.INK, opacity=0.5 if opacity is None else opacity * 0.5)
        return super().fill(d, colour, opacity)

    def line(self, points, colour, width, opacity=None, curve=False):
        if self.ink:
            return super().line(points, self.INK, width * 0.8, opacity=opacity, curve=curve)
        return super().line(points, colour, width, opacity, curve)

    def shadow(self, cx, cy, rx, ry, opacity=0.2):
        if not self.ink and not self.held:
            super().shadow(cx, cy, rx, ry, opacity)


def diagonal(s, angle=-45):
    """Long things lie across the icon, handle at the bottom left; held, they point up."""
    return s.group("rotate(%d 32 32)" % (-90 if s.held else angle))


# ---- parts -------------------------------------------------------------------------------------------

WOOD, WOOD_DARK, STEEL, IRON, RUBBER = P.WOOD, P.BARK, P.STEEL, P.IRON, "#3a3a40"
GRIP = "#4a3a30"


def handle(s, x0, x1, y=32, w=7, colour=WOOD):
    s.lit(rect(x0, y - w / 2, x1 - x0, w, w / 2), colour, offset=(0, 1.5))


def wrap(s, x0, x1, y=32, w=8, colour=GRIP):
    s.lit(rect(x0, y - w / 2, x1 - x0, w, 2), colour, offset=(0, 1.5))
    for x in range(int(x0) + 2, int(x1) - 1, 3):
        s.line([(x, y - w / 2 + 1), (x + 2, y + w / 2 - 1)], shade(colour, 0.3), 1)


def bottle(s, body, cap, liquid=None, label=None, cx=32, shoulders=22, width=20):
    top = 64 - shoulders - 24
    s.shadow(cx, 57, 14, 3)
    s.lit(smooth([(cx - width / 2, 55), (cx - width / 2, top + 14), (cx - 4, top + 6), (cx - 4, top),
                  (cx + 4, top), (cx + 4, top + 6), (cx + width / 2, top + 14), (cx + width / 2, 55)], tension=0.3),
          body, offset=(3, 0))
    if liquid:
        s.fill(rect(cx - width / 2 + 2, top + 22, width - 4, 55 - top - 24, 3), liquid, opacity=0.85)
    if label:
        s.fill(rect(cx - width / 2 + 1, top + 24, width - 2, 14), label)
    s.lit(rect(cx - 5, top - 6, 10, 8, 2), cap, offset=(0, 2))
    s.line([(cx - width / 2 + 4, top + 18), (cx - width / 2 + 4, 48)], P.LIGHT, 2, opacity=0.55)


def jar(s, body, lid, contents=None):
    s.shadow(32, 56, 16, 3)
    s.lit(rect(16, 22, 32, 33, 7), body, offset=(3, 0))
    if contents:
        s.fill(rect(19, 30, 26, 22, 4), contents, opacity=0.9)
    s.lit(rect(14, 14, 36, 11, 3), lid, offset=(0, 2))
    s.line([(20, 30), (20, 48)], P.LIGHT, 2, opacity=0.5)


def coin(s, cx, cy, r=7):
    s.lit(circle(cx, cy, r), P.GOLD, offset=(1.5, 1.5))
    s.fill(circle(cx, cy, r * 0.55), shade(P.GOLD, 0.18))


def cross(s, cx, cy, r, colour):
    s.shape(poly([(cx - r / 3, cy - r), (cx + r / 3, cy - r), (cx + r / 3, cy - r / 3), (cx + r, cy - r / 3),
                  (cx + r, cy + r / 3), (cx + r / 3, cy + r / 3), (cx + r / 3, cy + r), (cx - r / 3, cy + r),
                  (cx - r / 3, cy + r / 3), (cx - r, cy + r / 3), (cx - r, cy - r / 3), (cx - r / 3, cy - r / 3)]),
            colour, rim=shade(colour, 0.3), rim_width=1)


def spark(s, cx, cy, r=7):
    s.shape(poly([(cx - 1, cy - r), (cx + r * 0.5, cy - 1), (cx + 1, cy - 1), (cx - r * 0.4, cy + r), (cx - 0.5, cy + 1),
                  (cx - 2, cy + 1)]), P.SPARK, rim="#2f7fa8", rim_width=1)


def flame(s, cx, cy, r=8):
    s.shape(smooth([(cx - r * 0.7, cy + r * 0.6), (cx - r * 0.6, cy - r * 0.2), (cx, cy - r * 1.3),
                    (cx + r * 0.6, cy - r * 0.2), (cx + r * 0.7, cy + r * 0.6)], tension=0.6), P.FIRE, rim="#a84a18",
            rim_width=1.2)
    s.fill(smooth([(cx - r * 0.35, cy + r * 0.5), (cx, cy - r * 0.5), (cx + r * 0.35, cy + r * 0.5)], tension=0.6), "#ffd25a")


def drop(s, cx, cy, r, colour):
    s.lit(smooth([(cx, cy - r * 1.6), (cx + r, cy), (cx, cy + r), (cx - r, cy)], tension=0.55), colour, offset=(1.5, 1.5))


# ---- the families --------------------------------------------------------------------------------------


def like(other, mark=None):
    """Another item's drawing, with an optional mark drawn over it (a variant of an item)."""
    def draw(s):
        ITEMS[other](s)
        if mark:
            mark(s)
    return draw


def potion(colour, cap=P.BARK):
    return lambda s: bottle(s, mix("#dfeaf0", colour, 0.15), cap, liquid=colour)


def can(label):
    def draw(s):
        s.shadow(32, 57, 16, 3)
        s.lit(rect(17, 16, 30, 40, 4), "#b8bfc6", offset=(3, 0))
        s.fill(rect(17, 24, 30, 22), label)
        s.fill(ellipse(32, 16, 15, 4), "#d8dde2")
        s.line([(17, 24), (47, 24)], shade(label, 0.3), 1.2)
        s.line([(17, 46), (47, 46)], shade(label, 0.3), 1.2)
    return draw


def ore(colour):
    def draw(s):
        s.shadow(32, 54, 20, 4)
        s.lit(poly([(12, 46), (16, 28), (28, 16), (44, 18), (54, 32), (50, 48), (32, 54)]), colour, offset=(4, 4))
        s.fill(poly([(24, 26), (34, 22), (40, 30), (30, 34)]), tint(colour, 0.35))
    return draw


def iron_ore(s):
    ore(P.SLATE)(s)
    for a, b in (((20, 40), (30, 34)), ((34, 24), (44, 30)), ((28, 46), (40, 44))):
        s.line([a, b], P.RUST, 3)


def pelt(s):
    leather(s)
    s.fill(smooth([(16, 20), (26, 22), (32, 16), (40, 22), (48, 20), (46, 32), (48, 44), (38, 42), (32, 48), (26, 42),
                   (16, 44), (18, 32)], tension=0.4), "#9a9ea6")
    for x in (22, 30, 38, 44):
        s.line([(x, 24), (x - 3, 40)], "#6c7078", 1.2, opacity=0.8)


def pouch(s):
    s.shadow(32, 56, 18, 3)
    s.lit(smooth([(16, 52), (14, 34), (22, 24), (42, 24), (50, 34), (48, 52)], tension=0.4), P.LEATHER, offset=(3, 2))
    s.stroke([(22, 24), (42, 24)], P.BARK, 3)
    coin(s, 42, 16, 6)
    coin(s, 50, 22, 5)


def gland(s):
    s.shadow(32, 55, 18, 3)
    s.lit(smooth([(14, 40), (18, 24), (32, 16), (46, 22), (52, 38), (40, 52), (24, 52)], tension=0.5), "#8aa870",
          offset=(3, 3))
    for x, y, r in ((26, 30, 4), (38, 28, 3), (34, 42, 5)):
        s.fill(circle(x, y, r), P.POISON, opacity=0.8)
    drop(s, 50, 50, 3, P.POISON)


def silk(s):
    s.shadow(32, 55, 18, 3)
    s.lit(ellipse(32, 36, 17, 15), "#eeeae2", offset=(2, 2))
    for k in range(5):
        s.line([(16, 28 + k * 4), (48, 24 + k * 5)], "#c9c0ae", 1, opacity=0.9)
    s.line([(40, 22), (46, 8), (54, 4)], "#eeeae2", 1.2, curve=True)


def badge(s):
    s.shadow(32, 56, 16, 3)
    s.stroke([(22, 8), (32, 22), (42, 8)], P.RED, 5)
    s.lit(star(32, 38, 18, 9, points=6), P.IRON, offset=(2, 2))
    s.lit(circle(32, 38, 8), P.GOLD, offset=(1, 1))


def meat(colour):
    def draw(s):
        s.shadow(32, 54, 22, 4)
        s.lit(smooth([(10, 38), (16, 20), (36, 14), (54, 24), (52, 44), (30, 52)]), colour, offset=(3, 3))
        s.fill(smooth([(18, 36), (22, 26), (34, 22), (44, 28), (40, 40), (26, 42)]), tint(colour, 0.18))
        s.lit(ellipse(40, 32, 5, 4), P.BONE, offset=(1, 1))
    return draw


def ammo_box(colour):
    def draw(s):
        s.shadow(32, 56, 22, 3)
        s.lit(rect(10, 28, 44, 26, 3), P.MOSS_DARK, offset=(0, 3))
        for i in range(4):
            x = 15 + i * 10
            s.lit(rect(x, 12, 7, 20, 3), colour, offset=(1.5, 0))
            s.fill(rect(x, 24, 7, 8), "#b08a3a")
        s.fill(rect(10, 36, 44, 6), shade(P.MOSS_DARK, 0.2))
    return draw


def blueprint(of):
    """A blueprint: the item drawn in white ink on blue paper with a turned-up corner."""
    def draw(s):
        s.shadow(32, 57, 24, 3)
        s.lit(poly([(8, 8), (56, 8), (56, 46), (46, 56), (8, 56)]), "#3f72a8", offset=(0, 0), rim="#23496f")
        for k in range(4):
            s.line([(8, 16 + k * 11), (56, 16 + k * 11)], "#6a98c8", 0.8)
            s.line([(16 + k * 11, 8), (16 + k * 11, 56)], "#6a98c8", 0.8)
        with s.group("translate(8 8) scale(0.75)"):
            s.ink = True
            ITEMS[of](s)
            s.ink = False
        s.lit(poly([(46, 56), (56, 46), (46, 46)]), "#9cc0e6", offset=(0, 0), rim="#23496f")
    return draw


# ---- materials ------------------------------------------------------------------------------------------


def wood(s):
    s.shadow(32, 54, 24, 4)
    for y, x0, x1 in ((40, 8, 50), (28, 12, 54), (34, 18, 58)):
        s.lit(rect(x0, y - 6, x1 - x0, 12, 6), WOOD, offset=(0, 2))
        s.lit(ellipse(x1 - 3, y, 5, 6), "#d8b888", offset=(1, 1))
        s.line([(x1 - 5, y - 2), (x1 - 2, y + 2)], P.BARK, 1)


def cloth(s):
    s.shadow(32, 54, 22, 4)
    s.lit(poly([(10, 40), (14, 22), (50, 18), (54, 36), (50, 50), (14, 52)]), "#c9b48a", offset=(3, 3))
    s.line([(14, 30), (50, 26)], shade("#c9b48a", 0.2), 1.5)
    s.line([(14, 40), (51, 38)], shade("#c9b48a", 0.2), 1.5)
    s.lit(poly([(38, 44), (52, 40), (50, 50)]), "#b59c70", offset=(1, 1))


def rope(s):
    s.shadow(32, 54, 22, 4)
    for r in (20, 14, 8):
        s.stroke([(32 + r * math.cos(a / 8 * math.pi), 32 + r * 0.8 * math.sin(a / 8 * math.pi)) for a in range(17)],
                 "#c8a468", 5, closed=True, curve=True)
    s.stroke([(46, 40), (56, 50)], "#c8a468", 5)


def leather(s):
    s.shadow(32, 55, 22, 4)
    s.lit(smooth([(12, 16), (24, 20), (32, 12), (40, 20), (52, 16), (50, 32), (54, 48), (40, 46), (32, 54), (24, 46),
                  (10, 48), (14, 32)], tension=0.4), P.LEATHER, offset=(3, 3))
    s.line([(20, 28), (44, 28)], shade(P.LEATHER, 0.2), 1, opacity=0.6)


def herb_leaf(s):
    s.shadow(32, 55, 18, 3)
    s.lit(smooth([(14, 52), (16, 30), (30, 12), (50, 8), (48, 30), (34, 46)], tension=0.5), P.LEAF, offset=(3, 2))
    s.line([(16, 50), (28, 34), (46, 12)], shade(P.LEAF, 0.3), 1.6, curve=True)
    for t in (0.3, 0.5, 0.7):
        x, y = 16 + 30 * t, 50 - 38 * t
        s.line([(x, y), (x - 6, y - 7)], shade(P.LEAF, 0.3), 1)
        s.line([(x, y), (x + 7, y + 2)], shade(P.LEAF, 0.3), 1)


def gunpowder(s):
    s.shadow(32, 56, 20, 4)
    s.lit(smooth([(14, 54), (12, 34), (22, 22), (26, 14), (38, 14), (42, 22), (52, 34), (50, 54)], tension=0.4), "#b99a6a",
          offset=(3, 2))
    s.stroke([(22, 20), (42, 20)], "#7a5532", 3)
    s.shape(ellipse(32, 42, 9, 8), "#3a3a40")
    s.fill(poly([(27, 44), (30, 38), (33, 44)]), P.RED)


def electronics(s):
    s.shadow(32, 55, 22, 4)
    s.lit(rect(10, 14, 44, 38, 3), "#3f8f5a", offset=(3, 3))
    for y in (22, 30, 38, 46):
        s.line([(14, y), (26, y), (30, y - 4), (50, y - 4)], "#a8d8a0", 1)
    s.lit(rect(30, 22, 14, 14, 1), RUBBER, offset=(1, 1))
    for i in range(4):
        s.fill(rect(31 + i * 3.5, 19, 1.5, 3), P.STEEL)
    s.lit(circle(20, 40, 4), P.GOLD, offset=(1, 1))
    s.fill(rect(14, 46, 8, 4), P.RED)


def bone(s):
    with diagonal(s):
        s.shadow(32, 44, 18, 3)
        s.lit(rect(16, 28, 32, 8, 4), P.BONE, offset=(0, 2))
        for x in (14, 50):
            s.lit(circle(x, 27, 5), P.BONE, offset=(1, 1))
            s.lit(circle(x, 37, 5), P.BONE, offset=(1, 1))


def feather(s):
    with diagonal(s, -40):
        s.shadow(32, 42, 18, 3)
        s.lit(smooth([(8, 32), (24, 24), (54, 22), (58, 32), (54, 40), (24, 40)], tension=0.45), "#e8e2d6", offset=(2, 2))
        s.line([(6, 32), (56, 32)], "#9a8a7a", 1.5)
        s.fill(smooth([(46, 24), (58, 30), (52, 38)], tension=0.5), "#a84a3a")


def fish(s, body="#8fb0b8", grilled=False):
    s.shadow(32, 52, 22, 3)
    s.lit(smooth([(8, 32), (22, 20), (42, 20), (50, 28), (50, 36), (42, 44), (22, 44)], tension=0.5), body, offset=(2, 3))
    s.lit(poly([(48, 32), (58, 22), (58, 42)]), shade(body, 0.15), offset=(1, 1))
    s.fill(circle(18, 29, 2.2), "#1e1a22")
    s.line([(26, 23), (24, 41)], shade(body, 0.3), 1.2)
    if grilled:
        for x in (30, 36, 42):
            s.line([(x, 22), (x - 6, 42)], "#4a2a18", 2.2)
    else:
        s.fill(smooth([(22, 38), (34, 40), (46, 36)], closed=False), tint(body, 0.45), opacity=0.6)


def plastic(s):
    s.shadow(32, 56, 16, 3)
    s.lit(poly([(20, 54), (18, 26), (24, 20), (26, 12), (36, 12), (38, 20), (46, 28), (42, 40), (46, 54)]), "#9ad0e0",
          offset=(3, 0), opacity=0.9)
    s.lit(rect(26, 8, 10, 6, 2), P.BLUE, offset=(0, 1))
    s.line([(22, 34), (40, 38)], "#5a9ab0", 1.5)


def glass_bottle(s):
    bottle(s, "#9fd0b8", "#8a6a45")


def alcohol(s):
    bottle(s, "#d8e6ea", P.STEEL, liquid="#e8f4f8", label="#f4f0e6")
    cross(s, 32, 38, 5, P.RED)


def battery(s):
    with s.group("rotate(-20 32 32)"):
        s.shadow(32, 50, 12, 3)
        s.lit(rect(22, 14, 20, 38, 3), "#2f3a44", offset=(3, 0))
        s.fill(rect(22, 14, 20, 12), P.ORANGE)
        s.lit(rect(28, 9, 8, 6, 1), P.STEEL, offset=(1, 1))
        s.fill(rect(30, 34, 4, 10), P.FOAM)
        s.fill(rect(27, 37, 10, 4), P.FOAM)


def steel_plate(s):
    s.shadow(32, 54, 24, 3)
    s.lit(poly([(8, 40), (20, 18), (56, 20), (46, 44)]), STEEL, offset=(3, 3))
    s.fill(poly([(8, 40), (46, 44), (46, 48), (8, 44)]), shade(STEEL, 0.3))
    for x, y in ((18, 36), (24, 23), (48, 24), (42, 40)):
        s.fill(circle(x, y, 1.6), shade(STEEL, 0.35))


def spring(s):
    s.shadow(32, 56, 14, 3)
    pts = []
    for i in range(41):
        t = i / 40
        pts.append((32 + 12 * math.sin(t * math.pi * 10), 12 + 40 * t))
    s.stroke(pts, STEEL, 3, curve=True)


def mushroom(s, cap="#c86a3a"):
    s.shadow(32, 56, 16, 3)
    s.lit(rect(26, 30, 12, 24, 5), "#efe2c2", offset=(2, 0))
    s.lit(smooth([(8, 34), (14, 18), (32, 10), (50, 18), (56, 34), (32, 32)], tension=0.45), cap, offset=(3, 3))
    for x, y, r in ((22, 22, 3), (36, 17, 2.5), (44, 26, 2.5)):
        s.fill(circle(x, y, r), "#f4ead8")


def wheat(s):
    s.shadow(32, 57, 14, 3)
    for dx, ang in ((-8, -12), (0, 0), (8, 12)):
        with s.group("rotate(%d 32 56)" % ang):
            s.stroke([(32 + dx * 0.2, 56), (32 + dx * 0.2, 22)], "#c8a868", 2.5)
            for k in range(5):
                y = 12 + k * 5.5
                s.lit(ellipse(29 + dx * 0.2, y, 3, 4.5), P.GOLD, offset=(1, 1))
                s.lit(ellipse(35 + dx * 0.2, y + 2, 3, 4.5), P.GOLD, offset=(1, 1))


def salt(s):
    jar(s, "#dfe8ec", "#6c7480", contents="#fbfbf8")


def thread(s):
    s.shadow(32, 56, 16, 3)
    s.lit(rect(16, 10, 32, 7, 2), WOOD, offset=(0, 2))
    s.lit(rect(16, 47, 32, 7, 2), WOOD, offset=(0, 2))
    s.lit(rect(20, 16, 24, 32, 3), P.RED, offset=(3, 0))
    for y in range(20, 46, 4):
        s.line([(20, y), (44, y + 2)], shade(P.RED, 0.25), 1)


def fuel(s):
    s.shadow(32, 57, 20, 3)
    s.lit(poly([(12, 56), (12, 22), (22, 12), (52, 12), (52, 56)]), P.RED, offset=(3, 3))
    s.lit(rect(14, 8, 10, 8, 2), RUBBER, offset=(1, 1))
    s.stroke([(30, 16), (46, 16)], shade(P.RED, 0.3), 3)
    s.line([(20, 28), (44, 48)], shade(P.RED, 0.25), 3)
    s.line([(44, 28), (20, 48)], shade(P.RED, 0.25), 3)


def nails(s):
    s.shadow(32, 56, 20, 3)
    s.lit(rect(12, 30, 40, 24, 2), "#8a6a45", offset=(0, 3))
    for i, x in enumerate((18, 26, 34, 42)):
        with s.group("rotate(%d %d 30)" % ((-10 + i * 7), x)):
            s.stroke([(x, 10), (x, 34)], STEEL, 2.5, rim_width=1.2)
            s.lit(rect(x - 4, 8, 8, 3, 1), STEEL, offset=(0, 1))
    s.fill(rect(12, 38, 40, 5), shade("#8a6a45", 0.25))


def wire(s):
    s.shadow(32, 56, 20, 4)
    for r in (18, 13, 8):
        s.stroke([(32 + r * math.cos(a / 10 * math.pi), 34 + r * 0.75 * math.sin(a / 10 * math.pi)) for a in range(21)],
                 "#d07a3a", 2.6, closed=True, curve=True, rim_width=1)
    s.stroke([(48, 38), (56, 48), (52, 54)], "#d07a3a", 2.6, rim_width=1)
    s.fill(circle(52, 54, 2), P.GOLD)


def toolbox(colour, trim):
    def draw(s):
        s.shadow(32, 56, 24, 3)
        s.stroke([(22, 20), (22, 12), (42, 12), (42, 20)], P.IRON, 4)
        s.lit(rect(8, 20, 48, 34, 4), colour, offset=(0, 3))
        s.fill(rect(8, 30, 48, 4), shade(colour, 0.3))
        s.lit(rect(28, 28, 8, 8, 1), trim, offset=(1, 1))
        s.stroke([(14, 44), (24, 44)], trim, 2, rim=None)
        cross(s, 44, 44, 4, P.FOAM)
    return draw


# ---- weapons ---------------------------------------------------------------------------------------------


def knife(s, steel=STEEL, length=28, handle_colour=RUBBER):
    with diagonal(s):
        s.shadow(32, 42, 22, 3)
        wrap(s, 6, 24, w=8, colour=handle_colour)
        s.lit(poly([(24, 27), (24 + length, 30), (24 + length + 6, 32), (24 + length, 35), (24, 37)]), steel, offset=(0, 2))
        s.line([(26, 33), (24 + length, 33)], tint(steel, 0.5), 1)


def machete(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        wrap(s, 4, 20, w=8, colour="#5a3a2a")
        s.lit(smooth([(20, 27), (44, 25), (60, 26), (62, 32), (56, 38), (20, 37)], tension=0.25), STEEL, offset=(0, 2))
        s.line([(22, 30), (56, 29)], tint(STEEL, 0.5), 1)


def bow(s, string="#e8e2d6", wood=WOOD, pulleys=False):
    s.shadow(32, 57, 20, 3)
    s.stroke([(20, 6), (36, 18), (40, 32), (36, 46), (20, 58)], wood, 4.5, curve=True)
    s.line([(20, 6), (20, 58)], string, 1.2)
    wrap(s, 36, 44, y=32, w=8)
    if pulleys:
        for y in (8, 56):
            s.lit(circle(22, y, 4), P.IRON, offset=(1, 1))
    s.stroke([(14, 32), (52, 32)], WOOD_DARK, 1.8, rim=None)
    s.shape(poly([(52, 28), (60, 32), (52, 36)]), STEEL, rim_width=1)


def fishing_rod(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        s.stroke([(6, 32), (62, 32)], "#a87a4a", 3)
        wrap(s, 6, 18, w=6, colour=GRIP)
        s.lit(circle(14, 38, 4), P.IRON, offset=(1, 1))
    s.line([(52, 12), (54, 40)], "#e8e2d6", 1, opacity=0.9)
    s.lit(smooth([(54, 40), (58, 44), (54, 52), (50, 44)], tension=0.6), P.RED, offset=(1, 1))


def crowbar(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        s.stroke([(8, 32), (54, 32), (58, 26)], P.RED, 5)
        s.stroke([(4, 36), (8, 32)], P.RED, 5)


def pistol(s, body=RUBBER, slide="#6c7480", accent=None):
    s.shadow(32, 54, 22, 3)
    s.lit(poly([(10, 20), (52, 20), (54, 30), (10, 30)]), slide, offset=(0, 2))
    s.lit(poly([(14, 30), (30, 30), (26, 54), (14, 54), (12, 44)]), body, offset=(2, 2))
    s.stroke([(30, 30), (30, 38), (24, 38)], shade(body, 0.2), 2, rim=None)
    s.fill(rect(48, 17, 4, 3), slide)
    for x in range(14, 30, 4):
        s.line([(x, 22), (x, 28)], shade(slide, 0.3), 1)
    if accent:
        s.fill(rect(10, 26, 44, 4), accent)
        s.fill(rect(16, 44, 8, 6), accent)


def spear(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        handle(s, 2, 46, w=5)
        s.stroke([(40, 32), (46, 32)], "#c8a468", 6, rim_width=1)
        s.lit(poly([(46, 27), (62, 32), (46, 37)]), STEEL, offset=(1, 1))


def axe(s, head=P.RED, edge=STEEL, fire=False):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        handle(s, 4, 56, w=6, colour="#c8a468")
        s.lit(poly([(42, 32), (44, 12), (56, 8), (60, 24), (50, 30)]), head, offset=(2, 2))
        s.lit(poly([(56, 8), (62, 10), (60, 24)]), edge, offset=(1, 1))
        if fire:
            flame(s, 50, 14, 7)


def bat(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        s.lit(smooth([(4, 30), (30, 29), (60, 26), (62, 32), (60, 38), (30, 35), (4, 34)], tension=0.2), "#d8b888",
              offset=(0, 2))
        wrap(s, 4, 14, w=6, colour=GRIP)
        for x in (40, 48, 56):
            s.stroke([(x, 24), (x + 2, 20)], STEEL, 1.5, rim_width=0.8)
            s.stroke([(x, 40), (x + 2, 44)], STEEL, 1.5, rim_width=0.8)


def crossbow(s, limbs=WOOD_DARK, bolts=1):
    s.shadow(32, 56, 22, 3)
    with diagonal(s, -30):
        s.lit(rect(12, 29, 44, 7, 2), WOOD, offset=(0, 2))
        s.lit(rect(8, 28, 12, 16, 3), WOOD, offset=(1, 2))
        for k in range(bolts):
            dy = (k - (bolts - 1) / 2) * 5
            s.stroke([(46, 14 + dy), (52, 32), (46, 50 - dy)], limbs, 3.5, curve=True)
            s.line([(46, 14 + dy), (34, 32), (46, 50 - dy)], "#e8e2d6", 1)
        s.stroke([(30, 32), (60, 32)], STEEL, 2, rim_width=1)


def long_gun(s, body=RUBBER, stock=WOOD, barrel_len=50, scope=False, pump=False):
    with diagonal(s, -30):
        s.shadow(32, 44, 26, 3)
        s.lit(poly([(2, 30), (18, 26), (22, 32), (18, 40), (4, 40)]), stock, offset=(1, 2))
        s.lit(rect(18, 26, 18, 9, 2), body, offset=(1, 2))
        s.stroke([(34, 29), (2 + barrel_len + 10, 29)], shade(body, 0.1), 3.5)
        s.stroke([(26, 35), (24, 42)], body, 3)
        if pump:
            s.lit(rect(40, 30, 12, 5, 2), stock, offset=(0, 1))
        if scope:
            s.lit(rect(22, 19, 16, 5, 2.5), RUBBER, offset=(0, 1))
            s.fill(circle(38, 21.5, 2), P.SPARK)


def pickaxe(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        handle(s, 4, 54, w=6, colour="#c8a468")
        s.lit(smooth([(44, 32), (40, 16), (50, 6), (56, 30), (62, 54), (52, 44), (50, 32)], tension=0.35), P.IRON,
              offset=(2, 2))


def hammer(s):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        handle(s, 4, 50, w=6, colour="#4a4a52")
        wrap(s, 4, 16, w=8, colour=P.ORANGE)
        s.lit(rect(44, 18, 16, 28, 3), P.SLATE, offset=(2, 2))
        s.fill(rect(44, 28, 16, 4), P.SPARK)
        spark(s, 56, 12, 6)
        spark(s, 54, 52, 5)


def chainsaw(s, fire=False, axe_head=False):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        s.lit(rect(6, 24, 22, 16, 4), P.ORANGE if not fire else P.RED, offset=(2, 2))
        s.stroke([(8, 22), (20, 18), (24, 24)], RUBBER, 3)
        s.lit(rect(26, 27, 34, 10, 5), STEEL, offset=(0, 2))
        for x in range(28, 60, 4):
            s.fill(poly([(x, 27), (x + 2, 24), (x + 4, 27)]), P.IRON)
            s.fill(poly([(x, 37), (x + 2, 40), (x + 4, 37)]), P.IRON)
        if axe_head:
            s.lit(poly([(14, 24), (12, 10), (24, 8), (26, 24)]), P.STEEL, offset=(1, 1))
        if fire:
            flame(s, 46, 24, 8)
        else:
            spark(s, 48, 18, 6)


# ---- armour ----------------------------------------------------------------------------------------------


def cap(s, colour="#a84a3a", helmet=False):
    s.shadow(32, 54, 22, 3)
    if helmet:
        s.lit(smooth([(8, 44), (12, 22), (32, 12), (52, 22), (56, 44)], tension=0.45), "#3a4656", offset=(3, 3))
        s.lit(rect(12, 30, 40, 12, 4), "#9fd0e8", offset=(1, 1), opacity=0.85)
        s.lit(rect(6, 42, 52, 8, 3), "#2a3340", offset=(0, 2))
        return
    s.lit(smooth([(10, 44), (14, 22), (32, 14), (50, 22), (54, 44)], tension=0.45), colour, offset=(3, 3))
    s.lit(rect(8, 40, 48, 10, 4), tint(colour, 0.15), offset=(0, 2))
    s.lit(circle(32, 12, 5), P.FOAM, offset=(1, 1))
    for x in range(14, 52, 6):
        s.line([(x, 42), (x, 48)], shade(colour, 0.25), 1)


def jacket(s, colour=P.LEATHER, vest=False):
    s.shadow(32, 57, 24, 3)
    body = [(18, 12), (26, 10), (32, 16), (38, 10), (46, 12), (54, 20), (52, 30), (46, 28), (46, 54), (18, 54), (18, 28),
            (12, 30), (10, 20)]
    if vest:
        body = [(20, 10), (28, 10), (32, 16), (36, 10), (44, 10), (48, 20), (48, 54), (16, 54), (16, 20)]
    s.lit(poly(body), colour, offset=(3, 3))
    s.line([(32, 16), (32, 54)], shade(colour, 0.35), 1.5)
    if vest:
        s.lit(rect(20, 26, 24, 20, 3), shade(colour, 0.1), offset=(1, 1))
        s.fill(rect(22, 30, 20, 4), "#d8c39a")
    else:
        s.fill(poly([(26, 10), (32, 16), (38, 10), (34, 22), (30, 22)]), tint(colour, 0.25))
        s.fill(rect(22, 38, 8, 6), shade(colour, 0.2))


def gloves(s, colour="#c8a468", armour=False):
    s.shadow(32, 56, 24, 3)
    for dx, flip in ((-12, 1), (12, -1)):
        cx = 32 + dx
        s.lit(smooth([(cx - 9, 50), (cx - 10, 26), (cx - 7, 14), (cx + 7, 14), (cx + 10, 26), (cx + 9, 50)], tension=0.35),
              colour, offset=(2, 2))
        s.lit(ellipse(cx + 10 * flip, 32, 4, 8), colour, offset=(1, 1))
        s.fill(rect(cx - 9, 44, 18, 6), shade(colour, 0.2))
        if armour:
            for y in (18, 25):
                s.lit(rect(cx - 7, y, 14, 5, 2), P.SLATE, offset=(1, 1))


def trousers(s, colour="#8a7a5a", pads=False):
    s.shadow(32, 58, 22, 3)
    s.lit(poly([(16, 8), (48, 8), (50, 56), (36, 56), (32, 24), (28, 56), (14, 56)]), colour, offset=(3, 3))
    s.fill(rect(16, 8, 32, 5), shade(colour, 0.25))
    s.line([(32, 14), (32, 24)], shade(colour, 0.3), 1.2)
    if pads:
        for x in (20, 42):
            s.lit(rect(x - 5, 34, 10, 10, 3), P.SLATE, offset=(1, 1))


def shoes(s, colour="#3f86c8", boots=False):
    s.shadow(32, 56, 24, 3)
    for dy, dx in ((0, -2), (10, 4)):
        y = 22 + dy
        if boots:
            s.lit(poly([(12 + dx, y - 10), (28 + dx, y - 10), (30 + dx, y + 6), (52 + dx, y + 8), (52 + dx, y + 16),
                        (12 + dx, y + 16)]), "#5a4030", offset=(2, 2))
            s.fill(rect(12 + dx, y + 13, 40, 3), P.STEEL)
        else:
            s.lit(smooth([(10 + dx, y + 14), (12 + dx, y), (30 + dx, y - 2), (50 + dx, y + 6), (54 + dx, y + 14)],
                         tension=0.35), colour, offset=(2, 2))
            s.fill(rect(10 + dx, y + 11, 44, 4), "#f4f0e6")
            s.line([(22 + dx, y + 1), (30 + dx, y + 6)], "#f4f0e6", 1.2)


# ---- food and medicine -------------------------------------------------------------------------------------


def berries(s):
    s.shadow(32, 56, 20, 3)
    for x, y in ((22, 40), (38, 42), (30, 30), (44, 30), (18, 28)):
        s.lit(circle(x, y, 8), P.BERRY, offset=(2, 2))
        s.fill(circle(x - 2, y - 3, 1.5), P.LIGHT, opacity=0.8)
    s.stroke([(30, 22), (34, 10)], P.BARK, 2)
    s.lit(smooth([(34, 12), (46, 6), (42, 16)], tension=0.6), P.LEAF, offset=(1, 1))


def water(s):
    bottle(s, "#cfe8f4", P.BLUE, liquid="#6fb8e0")


def roast(s):
    s.shadow(32, 54, 22, 3)
    s.lit(smooth([(20, 40), (14, 24), (24, 12), (40, 14), (46, 28), (36, 42)], tension=0.45), "#a8582a", offset=(3, 3))
    s.fill(smooth([(22, 26), (28, 18), (38, 20)], closed=False), "#d8884a", opacity=0.8)
    s.stroke([(36, 40), (48, 52)], P.BONE, 5)
    s.lit(circle(50, 54, 4), P.BONE, offset=(1, 1))
    s.lit(circle(52, 50, 4), P.BONE, offset=(1, 1))


def soup(s):
    s.shadow(32, 56, 24, 3)
    s.lit(smooth([(8, 30), (14, 48), (32, 54), (50, 48), (56, 30)], tension=0.4), "#c86a3a", offset=(3, 3))
    s.fill(ellipse(32, 30, 24, 7), "#d8b070")
    for x, y in ((24, 30), (36, 28), (42, 32)):
        s.fill(ellipse(x, y, 4, 2), "#8a5a3a")
    for x in (24, 32, 40):
        s.line([(x, 22), (x + 2, 16), (x, 10)], P.FOAM, 1.5, opacity=0.7, curve=True)


def bread(s):
    s.shadow(32, 54, 24, 3)
    s.lit(smooth([(8, 40), (12, 24), (32, 16), (52, 24), (56, 40), (32, 46)], tension=0.4), "#d89a4a", offset=(3, 3))
    for x in (22, 32, 42):
        s.line([(x - 4, 24), (x + 4, 32)], "#f0d49a", 2.5)


def energy_bar(s):
    with s.group("rotate(-25 32 32)"):
        s.shadow(32, 44, 24, 3)
        s.lit(rect(6, 24, 52, 16, 3), P.ORANGE, offset=(0, 2))
        s.fill(rect(20, 24, 24, 16), "#f4f0e6")
        s.shape(star(32, 32, 6, 2.5), P.RED, rim=None)
        for x in (6, 54):
            s.fill(poly([(x, 24), (x + 4, 26), (x, 28), (x + 4, 30), (x, 32), (x + 4, 34), (x, 36), (x + 4, 38), (x, 40)]),
                   shade(P.ORANGE, 0.2))


def bandage(s):
    s.shadow(32, 56, 20, 3)
    s.lit(circle(26, 34, 16), "#f4f0e6", offset=(2, 2))
    s.fill(circle(26, 34, 5), "#c9c0ae")
    s.lit(poly([(36, 22), (56, 30), (54, 42), (38, 44)]), "#f4f0e6", offset=(1, 1))
    cross(s, 47, 35, 4, P.RED)


def paste(s):
    jar(s, "#d8e6c8", P.MOSS, contents=P.LEAF)
    herb = smooth([(26, 12), (32, 2), (38, 12)], tension=0.6)
    s.lit(herb, P.LEAF, offset=(1, 1))


def tube(s, colour="#f08a2a"):
    with s.group("rotate(-30 32 32)"):
        s.shadow(32, 46, 22, 3)
        s.lit(poly([(10, 22), (48, 26), (48, 38), (10, 42)]), "#f4f0e6", offset=(0, 2))
        s.fill(poly([(20, 23), (36, 25), (36, 39), (20, 41)]), colour)
        s.lit(rect(48, 28, 8, 8, 1), P.RED, offset=(1, 1))
        s.stroke([(10, 22), (10, 42)], "#c9c0ae", 3, rim=None)
    flame(s, 22, 20, 5)


def pills(s):
    s.shadow(32, 56, 18, 3)
    s.lit(rect(18, 22, 28, 33, 5), "#f0b040", offset=(3, 0), opacity=0.95)
    s.lit(rect(16, 12, 32, 11, 3), "#f4f0e6", offset=(0, 2))
    s.fill(rect(18, 30, 28, 14), "#f4f0e6")
    cross(s, 32, 37, 4, P.RED)
    s.lit(rect(44, 44, 12, 6, 3), P.BLUE, offset=(1, 1))


def first_aid(s):
    s.shadow(32, 56, 24, 3)
    s.stroke([(24, 18), (24, 12), (40, 12), (40, 18)], "#8a1a1a", 4)
    s.lit(rect(8, 18, 48, 36, 5), "#f4f0e6", offset=(0, 3))
    cross(s, 32, 36, 10, P.RED)


# ---- ammunition ---------------------------------------------------------------------------------------------


def arrow(s, fire=False):
    with diagonal(s):
        s.shadow(32, 42, 24, 3)
        s.stroke([(8, 32), (52, 32)], WOOD, 2.5)
        s.lit(poly([(50, 27), (62, 32), (50, 37)]), STEEL, offset=(1, 1))
        for dy in (-5, 5):
            s.lit(poly([(6, 32), (16, 32), (20, 32 + dy), (10, 32 + dy)]), "#c84a3a", offset=(1, 1))
    if fire:
        flame(s, 50, 14, 8)


def worm(s):
    s.shadow(32, 56, 18, 3)
    s.lit(rect(12, 34, 40, 20, 6), "#8a6a45", offset=(0, 2))
    s.fill(ellipse(32, 36, 18, 4), "#5a3d27")
    s.stroke([(20, 36), (22, 22), (32, 18), (40, 26), (44, 14)], "#d88a8a", 5, curve=True)


def lure(s):
    s.shadow(32, 56, 16, 3)
    s.line([(32, 4), (32, 14)], "#e8e2d6", 1)
    s.lit(smooth([(22, 30), (32, 14), (42, 30), (32, 46)], tension=0.5), P.GOLD, offset=(2, 2))
    s.fill(circle(32, 26, 3), P.RED)
    s.stroke([(32, 46), (32, 54), (38, 56), (40, 50)], STEEL, 1.6, rim_width=0.8, curve=True)


def bullets(s, casing=P.GOLD, tip="#b87a4a", count=3, shell=False):
    s.shadow(32, 56, 20, 3)
    for i in range(count):
        x = 32 + (i - (count - 1) / 2) * 13
        if shell:
            s.lit(rect(x - 5.5, 16, 11, 30, 2), P.RED, offset=(1.5, 0))
            s.lit(rect(x - 6, 42, 12, 10, 1), casing, offset=(1.5, 0))
        else:
            s.lit(rect(x - 4.5, 24, 9, 28, 1), casing, offset=(1.5, 0))
            s.lit(smooth([(x - 4.5, 25), (x - 4, 16), (x, 8), (x + 4, 16), (x + 4.5, 25)], tension=0.5), tip,
                  offset=(1.5, 1))


# ---- special items ---------------------------------------------------------------------------------------------


def pass_card(s):
    s.shadow(32, 56, 24, 3)
    with s.group("rotate(-8 32 32)"):
        s.lit(rect(8, 16, 48, 34, 4), P.SEA_DEEP, offset=(2, 2))
        s.fill(rect(8, 22, 48, 5), P.GOLD)
        s.shape(star(20, 38, 7, 3), P.GOLD, rim=shade(P.GOLD, 0.4), rim_width=1)
        for y in (34, 40):
            s.line([(32, y), (50, y)], P.FOAM, 2)


def radio_part(s):
    s.shadow(32, 56, 22, 3)
    s.stroke([(44, 26), (54, 6)], P.STEEL, 2)
    s.lit(rect(10, 24, 44, 30, 4), "#6a5a4a", offset=(2, 2))
    s.lit(circle(24, 39, 9), "#2a2a30", offset=(1, 1))
    for r in (3, 6):
        s.line([(24 + r * math.cos(a / 6 * math.pi), 39 + r * math.sin(a / 6 * math.pi)) for a in range(13)], "#6c7480", 1)
    s.lit(rect(38, 32, 12, 6, 1), "#f0d49a", offset=(1, 1))
    s.lit(circle(44, 46, 3.5), P.STEEL, offset=(1, 1))


def boat_key(s):
    s.shadow(32, 56, 20, 3)
    with s.group("rotate(-35 32 32)"):
        s.lit(circle(18, 32, 10), P.GOLD, offset=(2, 2))
        s.fill(circle(18, 32, 4), "#6a4a20")
        s.lit(rect(26, 29, 28, 6, 2), P.GOLD, offset=(0, 1))
        for x in (44, 50):
            s.fill(rect(x, 35, 3, 6), shade(P.GOLD, 0.2))
    s.lit(smooth([(40, 44), (50, 40), (56, 50), (46, 56)], tension=0.5), P.ORANGE, offset=(1, 1))
    s.line([(42, 47), (54, 48)], P.FOAM, 2)


# ---- the item table ------------------------------------------------------------------------------------------
# id -> drawing. One line each; new items of the tables go here.

ITEMS = {
    1: wood, 2: ore(P.STONE), 3: ore(P.RUST), 4: cloth, 5: rope, 6: leather, 7: herb_leaf, 11: gunpowder,
    12: electronics, 13: bone, 14: feather, 16: meat("#c8504a"), 17: fish, 20: plastic, 21: glass_bottle,
    22: alcohol, 23: battery, 24: steel_plate, 25: spring, 26: mushroom, 27: wheat, 28: salt, 29: thread, 30: fuel,
    31: nails, 32: wire, 121: toolbox(P.RED, P.STEEL), 122: toolbox("#2f3a44", P.GOLD),
    # Weapons.
    33: knife, 34: bow, 35: fishing_rod, 36: crowbar, 37: pistol, 41: spear, 42: axe, 43: bat,
    44: crossbow, 45: lambda s: long_gun(s, pump=True, barrel_len=44), 104: lambda s: long_gun(s, scope=True),
    105: hammer, 106: lambda s: chainsaw(s, axe_head=True), 107: lambda s: chainsaw(s, fire=True),
    108: lambda s: crossbow(s, limbs=P.SLATE_DARK, bolts=3), 109: lambda s: bow(s, string=P.SPARK, wood=P.SLATE, pulleys=True),
    279: machete, 4401: lambda s: pistol(s, body="#3f86c8", slide="#e8e2d6", accent=P.ORANGE),
    # Armour.
    48: cap, 38: jacket, 39: gloves, 49: trousers, 51: shoes, 189: lambda s: cap(s, helmet=True),
    190: lambda s: jacket(s, colour="#3a4656", vest=True), 191: lambda s: trousers(s, colour="#3a4656", pads=True),
    192: lambda s: shoes(s, boots=True), 193: lambda s: gloves(s, colour="#3a4656", armour=True),
    # Food.
    8: berries, 18: water, 52: roast, 53: lambda s: fish(s, body="#c8884a", grilled=True), 54: soup, 55: bread,
    56: can(P.GREEN), 57: energy_bar,
    # Medicine.
    60: bandage, 61: paste, 62: potion(P.VIOLET), 63: tube, 64: pills, 231: first_aid,
    # Ammunition and bait.
    9: arrow, 65: lambda s: arrow(s, fire=True), 10: worm, 66: lure, 40: bullets, 46: lambda s: bullets(s, shell=True),
    47: lambda s: bullets(s, count=2, tip=P.IRON), 5304: lambda s: bullets(s, casing="#8ab0d0", tip=P.ORANGE),
    # Blueprints.
    151: blueprint(42), 152: blueprint(44), 153: blueprint(45), 155: blueprint(104), 156: blueprint(105),
    157: blueprint(106), 158: blueprint(107), 159: blueprint(108), 160: blueprint(109), 215: blueprint(189),
    216: blueprint(190), 217: blueprint(191), 218: blueprint(192), 219: blueprint(193),
    # Special items.
    241: pass_card, 285: radio_part, 71: boat_key,
    # Collecting, fishing and trading.
    300: pickaxe, 301: iron_ore, 302: lambda s: fish(s, body="#d8a8a0"),
    # What monsters and the boss leave behind.
    350: pelt, 351: pouch, 352: gland, 353: silk, 354: badge,
}


def table_items():
    """id -> icon path of every item in the item tables."""
    items = {}
    for table in TABLES:
        with open(table, encoding="utf-8") as f:
            for m in re.finditer(r'<Item\b[^>]*\bID="(\d+)"[^>]*\bicon="([^"]*)"', f.read()):
                items[int(m.group(1))] = m.group(2)
    return items


# ---- shop goods ----------------------------------------------------------------------------------------------


def crate(s, contents):
    """A wooden crate with the goods spilling from its top (128 x 128)."""
    s.shadow(64, 112, 50, 8)
    with s.group("translate(32 8)"):
        contents(s)
    s.lit(poly([(14, 62), (114, 62), (108, 112), (20, 112)]), WOOD, offset=(0, 4))
    for y in (78, 94):
        s.line([(17, y), (111, y)], shade(WOOD, 0.3), 2)
    s.lit(rect(10, 56, 108, 12, 3), "#c8945a", offset=(0, 2))


def gold_pile(s, coins):
    s.shadow(64, 112, 50, 8)
    rows = max(1, round(math.sqrt(coins)))
    k = 0
    for row in range(rows):
        n = rows - row + 1
        for i in range(n):
            if k >= coins:
                break
            coin(s, 64 + (i - (n - 1) / 2) * 22, 100 - row * 16, 12)
            k += 1


def backpack(s):
    s.shadow(64, 114, 40, 7)
    s.lit(smooth([(30, 110), (26, 50), (40, 24), (88, 24), (102, 50), (98, 110)], tension=0.3), "#7a5532", offset=(5, 4))
    s.lit(rect(38, 62, 52, 34, 8), "#8e6a40", offset=(2, 2))
    s.stroke([(44, 28), (44, 16), (84, 16), (84, 28)], "#5a3d27", 6)
    cross(s, 96, 34, 14, P.GREEN)


def shop_picture(good):
    kind = SHOP_GOODS[good]
    s = Icon(128, 128)
    kind(s)
    return s


def scaled_item(item):
    def draw(s):
        with s.group("scale(2)"):
            ITEMS[item](s)
    return draw


def pack_of(*items):
    def draw(s):
        def contents(c):
            for i, item in enumerate(items):
                with c.group("translate(%d %d) scale(0.9)" % (-18 + i * 26, 8 + (i % 2) * 6)):
                    ITEMS[item](c)
        crate(s, contents)
    return draw


def survivor_pack(s):
    with s.group("translate(0 8) scale(1.5)"):
        ITEMS[241](s)
    with s.group("translate(56 52) scale(1.1)"):
        ITEMS[231](s)


def starter_pack(s):
    gold_pile(s, 6)
    with s.group("translate(52 4) scale(0.55)"):
        backpack(s)


# Shop good id -> drawing (128 x 128).
SHOP_GOODS = {
    1: backpack, 2: survivor_pack, 3: starter_pack,
    4: pack_of(189, 190, 193), 5: pack_of(104, 108, 109), 6: pack_of(105, 106, 107),
    7: scaled_item(156), 8: scaled_item(157), 9: scaled_item(158), 10: scaled_item(159), 11: scaled_item(160),
    12: scaled_item(215), 13: scaled_item(216), 14: scaled_item(217), 15: scaled_item(218), 16: scaled_item(219),
    17: lambda s: gold_pile(s, 3), 18: lambda s: gold_pile(s, 6), 19: lambda s: gold_pile(s, 8),
    20: lambda s: gold_pile(s, 11), 21: lambda s: gold_pile(s, 15),
}


def shop_goods():
    goods = {}
    for table in (os.path.join(RES, "xmlData", n) for n in ("ShopItem_en.xml", "ShopItem.xml")):
        with open(table, encoding="utf-8") as f:
            for m in re.finditer(r'<Item\b[^>]*\bid="(\d+)"[^>]*\bshopimage="([^"]*)"', f.read()):
                goods[int(m.group(1))] = m.group(2)
    return goods


# ---- workbenches ------------------------------------------------------------------------------------------------

BENCH_NAMES = {0: "mechanics", 1: "sewing", 2: "chemistry", 3: "cooking"}


def bench_table(s, level, top=P.WOOD):
    """A workbench seen from above at a slant; each level stands sturdier (256 x 192 drawing)."""
    s.shadow(128, 172, 110, 14, 0.25)
    legs = P.BARK if level == 0 else P.IRON
    for x in (40, 208):
        s.lit(rect(x, 110, 12, 60, 3), legs, offset=(2, 0))
    s.lit(poly([(20, 110), (236, 110), (226, 126), (30, 126)]), shade(top, 0.15), offset=(0, 2))
    s.lit(poly([(36, 60), (220, 60), (236, 110), (20, 110)]), top, offset=(4, 4))
    if level >= 1:
        s.lit(rect(26, 126, 204, 10, 2), P.IRON, offset=(0, 2))
    if level >= 2:
        s.lit(rect(200, 28, 30, 34, 4), P.SLATE, offset=(2, 2))
        s.fill(circle(215, 38, 4), P.GREEN)
        s.fill(circle(215, 50, 4), P.ORANGE)


def mechanics(s, level):
    bench_table(s, level, top="#8a7a6a")
    s.lit(rect(44, 72, 40, 24, 3), P.SLATE, offset=(2, 2))  # the vice
    s.lit(rect(56, 62, 16, 12, 2), P.IRON, offset=(1, 1))
    with s.group("translate(112 50) scale(1.1)"):
        ITEMS[36](s)
    with s.group("translate(160 62) scale(0.8)"):
        ITEMS[31 if level == 0 else 25](s)
    if level >= 1:
        s.stroke([(36, 40), (36, 62)], P.IRON, 4)
        s.lit(circle(36, 36, 10), P.RED, offset=(2, 2))
    if level >= 2:
        spark(s, 80, 56, 10)


def sewing(s, level):
    bench_table(s, level, top="#b89a72")
    with s.group("translate(40 56) scale(1.2)"):
        ITEMS[4](s)
    with s.group("translate(120 60) scale(0.9)"):
        ITEMS[29](s)
    if level >= 1:
        s.lit(smooth([(160, 100), (164, 64), (200, 56), (206, 100)], tension=0.3), "#3a4656", offset=(3, 3))  # machine
        s.stroke([(182, 100), (182, 84)], STEEL, 2)
        s.lit(circle(198, 70, 7), P.STEEL, offset=(1, 1))
    if level >= 2:
        with s.group("translate(150 8) scale(0.8)"):
            ITEMS[38](s)


def chemistry(s, level):
    bench_table(s, level, top="#9aa0a8")
    for i, colour in enumerate((P.GREEN, P.VIOLET, P.BLUE)[:level + 1]):
        with s.group("translate(%d 44) scale(0.9)" % (40 + i * 46)):
            potion(colour)(s)
    s.lit(rect(170, 80, 40, 12, 3), P.SLATE, offset=(1, 1))  # the burner
    flame(s, 190, 74, 8)
    if level >= 1:
        s.stroke([(190, 66), (190, 40), (150, 40)], "#cfe8f4", 3)


def cooking(s, level):
    s.shadow(128, 172, 110, 14, 0.25)
    # A fire pit, then a stone stove, then an iron range.
    if level == 0:
        for a in range(10):
            x = 128 + 70 * math.cos(a / 10 * 2 * math.pi)
            y = 120 + 34 * math.sin(a / 10 * 2 * math.pi)
            s.lit(ellipse(x, y, 18, 12), P.STONE, offset=(2, 2))
        for ang in (-20, 20):
            with s.group("rotate(%d 128 120)" % ang):
                s.lit(rect(84, 114, 88, 12, 6), WOOD, offset=(0, 2))
        flame(s, 128, 110, 22)
        s.stroke([(80, 70), (176, 70)], P.IRON, 4)
        with s.group("translate(96 20)"):
            meat("#c8504a")(s)
        return
    body = P.STONE if level == 1 else "#3a3a40"
    s.lit(rect(36, 60, 184, 110, 10), body, offset=(4, 4))
    s.lit(rect(44, 68, 168, 30, 6), shade(body, 0.2), offset=(2, 2))
    s.fill(rect(80, 118, 96, 40, 6), "#2a2a30")
    flame(s, 128, 146, 14)
    s.lit(ellipse(96, 78, 28, 12), P.IRON, offset=(2, 2))
    s.fill(ellipse(96, 76, 22, 8), "#c86a3a")
    if level >= 2:
        s.lit(ellipse(164, 78, 24, 11), P.STEEL, offset=(2, 2))
        s.stroke([(164, 60), (164, 30)], P.IRON, 6)
        for x in (160, 168):
            s.line([(x, 28), (x + 3, 18), (x, 8)], P.FOAM, 2, opacity=0.7, curve=True)


BENCHES = {"mechanics": mechanics, "sewing": sewing, "chemistry": chemistry, "cooking": cooking}
SITE = "ui/bench/site"  # where a bench that is not built yet will stand


def building_site(s):
    """Pegs and a marked-out rope, a stack of planks and a few stones: a bench to be built."""
    s.shadow(128, 160, 104, 16, 0.18)
    corners = [(40, 76), (216, 76), (230, 150), (26, 150)]
    for a, b in zip(corners, corners[1:] + corners[:1]):
        s.line([a, b], P.CLOTH, 3, opacity=0.9)
    for x, y in corners:
        s.lit(rect(x - 4, y - 22, 8, 26, 2), P.BARK, offset=(1, 1))
    for i in range(3):
        s.lit(rect(70 + i * 6, 124 - i * 12, 110, 12, 3), (P.WOOD, shade(P.WOOD, 0.1), tint(P.WOOD, 0.1))[i], offset=(2, 2))
    for x, y, r in ((190, 128, 10), (206, 138, 8), (184, 142, 7)):
        s.lit(circle(x, y, r), P.STONE, offset=(2, 2))
    with s.group("translate(96 60) scale(0.8) rotate(-20 32 32)"):
        ITEMS[36](s)


def bench_paths():
    import json
    with open(os.path.join(RES, "ControlBenchData.json"), encoding="utf-8") as f:
        data = json.load(f)
    out = []
    for bench in data["m_benches"]:
        for level, upgrade in enumerate(bench["m_upgradeData"]):
            out.append((BENCH_NAMES[bench["m_workBench"]], level, upgrade["m_Image"], upgrade["m_uiIcon"]))
    return out


# ---- weapons in the hand ------------------------------------------------------------------------------------
# The pictures the player's body skeleton shows on its weapon bone ("weapons/" + the table's
# "spineimg"): seen from above, pointing up (the character's forward), the grip at the bottom
# middle, 100 pixels to a world unit. Drawings made on their side are turned to point up.
# id -> (width, length) in pixels, and how the drawing stands: None when it points up already,
# "up" when it is turned to point up along its length, "across" when, turned, it lies across
# the picture (a bow's limbs).

HELD = {
    33: (14, 42, None), 34: (64, 28, "across"), 35: (12, 92, None), 36: (16, 62, None), 37: (18, 38, "up"),
    41: (16, 84, None), 42: (30, 64, None), 43: (16, 64, None), 44: (48, 46, None), 45: (18, 66, None),
    104: (20, 78, None), 105: (32, 66, None), 106: (28, 68, None), 107: (28, 66, None), 108: (54, 48, None),
    109: (66, 28, "across"), 279: (16, 58, None), 4401: (18, 38, "up"),
}


def held_picture(item, path):
    width, length, turn = HELD[item]
    s = Icon(64, 64 * length / width) if turn == "across" else Icon(64 * width / length, 64)
    s.held = True
    with s.group("translate(%g %g)" % ((s.width - 64) / 2, (s.height - 64) / 2)):
        if turn:
            with s.group("rotate(-90 32 32)"):
                ITEMS[item](s)
        else:
            ITEMS[item](s)
    write(path, s, width, length)


def weapon_pictures():
    """picture path -> the weapon drawn in it, for every picture a weapon's table entry names. A
    picture several weapons share ("w_42" for the fire axe and the pickaxe) is drawn once, after
    the weapon it is named after when there is one."""
    found = {}
    for table in TABLES:
        with open(table, encoding="utf-8") as f:
            text = f.read()
        for m in re.finditer(r'<Item\b[^>]*\bID="(\d+)"[^>]*>\s*<data\b[^>]*\bspineimg="([^"]+)"', text):
            item = int(m.group(1))
            for img in m.group(2).split(","):
                path = "weapons/" + img
                if path not in found or img == "w_%d" % item:
                    found[path] = item
    return found


# ---- markers the code shows in the world ----------------------------------------------------------------------


def loot_marker(s):
    """Over a fallen monster that has something to take: a tied sack and a glint."""
    s.shadow(32, 56, 18, 3)
    s.lit(smooth([(16, 54), (14, 38), (22, 26), (42, 26), (50, 38), (48, 54)], tension=0.4), "#c8a468", offset=(3, 2))
    s.lit(poly([(24, 26), (28, 16), (36, 16), (40, 26)]), "#b08a50", offset=(1, 1))
    s.stroke([(24, 24), (40, 24)], P.RED, 3)
    s.shape(poly([(48, 4), (51, 13), (60, 16), (51, 19), (48, 28), (45, 19), (36, 16), (45, 13)]), P.GOLD,
            rim=shade(P.GOLD, 0.35), rim_width=1.2)


MARKERS = {"ui/common/battle/battle_bg_21": loot_marker}


# ---- writing ------------------------------------------------------------------------------------------------------


def write(path, svg, w=None, h=None):
    full = os.path.join(RES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    svg.write(full, w, h)


def main():
    only = {int(a) for a in sys.argv[1:] if a.isdigit()}
    items = table_items()
    missing = sorted(i for i in items if i not in ITEMS)
    if missing:
        raise SystemExit("no drawing for the item ids %s: add them to ITEMS in %s" % (missing, sys.argv[0]))
    for item, path in sorted(items.items()):
        if only and item not in only:
            continue
        s = Icon()
        ITEMS[item](s)
        write(path, s)
    weapons = weapon_pictures()
    unheld = sorted({i for i in weapons.values() if i not in HELD})
    if unheld:
        raise SystemExit("no size for the weapons %s in the hand: add them to HELD in %s" % (unheld, sys.argv[0]))
    for path, item in sorted(weapons.items()):
        if not only or item in only:
            held_picture(item, path)
    if not only:
        for path, draw in MARKERS.items():
            s = Icon()
            draw(s)
            write(path, s)
        for good, path in sorted(shop_goods().items()):
            write(path, shop_picture(good))
        site = Icon(256, 192)
        building_site(site)
        write(SITE, site)
        for name, level, picture, icon in bench_paths():
            s = Icon(256, 192)
            BENCHES[name](s, level)
            write(picture, s)
            square = Icon(256, 256)
            with square.group("translate(0 32)"):
                BENCHES[name](square, level)
            write(icon, square, 64, 64)
    print("wrote %d item icons, %d weapons in the hand, %d shop goods, %d workbench pictures and the building site"
          % (len(items), len(weapons), len(shop_goods()), 2 * len(bench_paths())))


if __name__ == "__main__":
    main()
