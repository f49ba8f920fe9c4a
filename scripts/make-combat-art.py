#!/usr/bin/env python3
"""Draws the pictures of the fights: hit and debuff effects, shots and bombs, the HP bar, the
danger zone, the range indicator's edge line, creature shadows (assets/Resources/fx/). The weapons in the player's hand are drawn with the
item icons (scripts/make-icons.py). Uses the helpers of scripts/make-characters.py. Standard library only; run
from the repository root: python3 scripts/make-combat-art.py"""
import importlib.util
import math
import os

_spec = importlib.util.spec_from_file_location("characters", os.path.join(os.path.dirname(__file__), "make-characters.py"))
ch = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ch)
Picture, hex_rgb, darker, png_bytes = ch.Picture, ch.hex_rgb, ch.darker, ch.png_bytes

RES = os.path.join("assets", "Resources")


def save(path, picture):
    full = os.path.join(RES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(png_bytes(picture.width, picture.height, picture.rgba))


def rim_ellipse(p, cx, cy, rx, ry, colour, alpha=1.0):
    rgb = hex_rgb(colour)
    p.ellipse(cx, cy, rx, ry, darker(rgb), alpha)
    p.ellipse(cx, cy, max(rx - 2, 1), max(ry - 2, 1), rgb, alpha)


def burst(size, colour, light, points=7, seed=0):
    """A splash: a round heart with blunt spikes."""
    p = Picture(size, size)
    c = size / 2
    rgb, dark = hex_rgb(colour), darker(hex_rgb(colour))
    for i in range(points):
        a = 2 * math.pi * (i + 0.3 * ((seed * 7 + i * 3) % 5) / 5) / points
        r = size * (0.36 + 0.08 * ((i * 5 + seed) % 3))
        tip = (c + r * math.cos(a), c + r * math.sin(a))
        left = (c + size * 0.14 * math.cos(a + 0.5), c + size * 0.14 * math.sin(a + 0.5))
        right = (c + size * 0.14 * math.cos(a - 0.5), c + size * 0.14 * math.sin(a - 0.5))
        p.triangle(tip, left, right, dark)
    p.ellipse(c, c, size * 0.26, size * 0.26, dark)
    p.ellipse(c, c, size * 0.22, size * 0.22, rgb)
    p.ellipse(c - size * 0.06, c - size * 0.06, size * 0.08, size * 0.08, hex_rgb(light))
    return p


def flame(w, h, alpha=1.0):
    p = Picture(w, h)
    for colour, f in (("#c8401c", 1.0), ("#f08a24", 0.72), ("#ffd860", 0.42)):
        rx, ry = w / 2 * f, h / 2 * f
        cy = h - ry
        p.ellipse(w / 2, cy, rx, ry, hex_rgb(colour), alpha)
        p.triangle((w / 2 - rx * 0.9, cy), (w / 2 + rx * 0.9, cy), (w / 2, h - 2 * ry - h * 0.35 * f), hex_rgb(colour), alpha)
    return p


def bubbles(w, h, colour, alpha=0.85):
    p = Picture(w, h)
    for x, y, r in ((0.3, 0.6, 0.2), (0.62, 0.45, 0.26), (0.45, 0.22, 0.14), (0.75, 0.78, 0.12)):
        rim_ellipse(p, w * x, h * y, w * r, w * r, colour, alpha)
        p.ellipse(w * x - w * r * 0.35, h * y - w * r * 0.35, w * r * 0.25, w * r * 0.25, (240, 255, 220), alpha)
    return p


def spark(w, h, colour="#7fd8ff", core="#f4fbff"):
    p = Picture(w, h)
    pts = [(0.55, 0.0), (0.3, 0.48), (0.52, 0.5), (0.38, 1.0), (0.74, 0.42), (0.52, 0.4), (0.7, 0.0)]
    pts = [(x * w, y * h) for x, y in pts]
    for i in range(1, len(pts) - 1):
        p.triangle(pts[0], pts[i], pts[i + 1], hex_rgb(colour))
    p.ellipse(w * 0.5, h * 0.45, w * 0.12, h * 0.1, hex_rgb(core))
    return p


def stars(size):
    p = Picture(size, size // 2)
    for i in range(3):
        cx, cy = size * (0.2 + 0.3 * i), size * (0.22 + 0.08 * (i % 2))
        r = size * 0.1
        for k in range(5):
            a = -math.pi / 2 + 2 * math.pi * k / 5
            b1, b2 = a + math.pi / 5, a - math.pi / 5
            p.triangle((cx + r * math.cos(a), cy + r * math.sin(a)), (cx + r * 0.4 * math.cos(b1), cy + r * 0.4 * math.sin(b1)),
                       (cx + r * 0.4 * math.cos(b2), cy + r * 0.4 * math.sin(b2)), hex_rgb("#f0c838"))
        p.ellipse(cx, cy, r * 0.42, r * 0.42, hex_rgb("#fff0a0"))
    return p


def arrow(shaft="#a07848", head="#c0c6cc", fletch="#e8e0d0", tip_glow=None):
    w, h = 12, 50
    p = Picture(w, h)
    p.rounded(w / 2 - 1.5, 8, w / 2 + 1.5, h - 4, 1, hex_rgb(shaft))
    p.triangle((w / 2, 0), (1, 11), (w - 1, 11), darker(hex_rgb(head)))
    p.triangle((w / 2, 2), (2.5, 10), (w - 2.5, 10), hex_rgb(head))
    p.triangle((w / 2, h - 14), (0, h), (w / 2, h - 4), hex_rgb(fletch))
    p.triangle((w / 2, h - 14), (w, h), (w / 2, h - 4), hex_rgb(fletch))
    if tip_glow:
        p.ellipse(w / 2, 5, 5, 6, hex_rgb(tip_glow), 0.7)
    return p


def bullet(colour="#d8b048"):
    p = Picture(10, 22)
    p.rounded(0, 0, 10, 22, 4, darker(hex_rgb(colour)))
    p.rounded(2, 2, 8, 20, 3, hex_rgb(colour))
    p.ellipse(5, 6, 2, 3, (255, 240, 200))
    return p


def bait():
    p = Picture(14, 18)
    p.ellipse(7, 9, 6, 8, hex_rgb("#b06a5a"))
    p.ellipse(7, 9, 4, 6, hex_rgb("#d89080"))
    return p


def bar(w, h, colour, rim="#1e1a18"):
    p = Picture(w, h)
    p.rounded(0, 0, w, h, h / 2, hex_rgb(rim))
    p.rounded(1.5, 1.5, w - 1.5, h - 1.5, h / 2 - 1.5, hex_rgb(colour))
    p.rounded(3, 2, w - 3, h / 2, h / 4, tuple(min(255, int(c * 1.25)) for c in hex_rgb(colour)))
    return p


def effects():
    save("fx/blood_splat", burst(48, "#b8262a", "#e86a5a"))
    save("fx/hit_fire", flame(40, 48))
    save("fx/hit_poison", bubbles(40, 40, "#7ab83a"))
    save("fx/hit_spark", spark(30, 46))
    save("fx/debuff_fire", flame(30, 36, 0.75))
    save("fx/debuff_poison", bubbles(34, 34, "#8fd24a", 0.6))
    save("fx/debuff_spark", spark(22, 34, "#a8e6ff"))
    save("fx/stun_stars", stars(60))
    save("fx/arrow", arrow())
    save("fx/arrow_fire", arrow(head="#e07028", tip_glow="#ffb040"))
    save("fx/bullet", bullet())
    save("fx/bullet_enemy", bullet("#e05a3a"))
    save("fx/bait", bait())
    trail = Picture(16, 16)
    trail.ellipse(8, 8, 8, 8, hex_rgb("#d8d0c0"), 0.55)
    save("fx/trail_puff", trail)
    line = Picture(64, 4)
    line.rounded(0, 0, 64, 4, 2, hex_rgb("#fff4d8"), 0.8)
    save("fx/range_line", line)
    shadow = Picture(60, 40)
    shadow.ellipse(30, 20, 30, 20, (20, 16, 12), 0.32)
    save("fx/shadow", shadow)
    save("fx/hp_back", bar(70, 9, "#3a2a26"))
    save("fx/hp_fill", bar(70, 9, "#d8402c"))
    zone = Picture(90, 90)
    zone.rounded(0, 0, 90, 90, 20, hex_rgb("#d03828"), 0.45)
    zone.rounded(6, 6, 84, 84, 16, hex_rgb("#e85a3a"), 0.35)
    save("fx/warning_zone", zone)


def main():
    effects()


if __name__ == "__main__":
    main()
