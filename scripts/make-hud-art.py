#!/usr/bin/env python3
"""Draws the pictures of the HUD and the title screen in the house style (flat shapes, a light
crescent from the top left, a soft darker rim), as SVG rendered to PNG by rsvg-convert:

    ui/hud/...            the HUD skin: panels, bars, rings, sticks, buttons and every control's icon
    ui/common/...         the pictures the HUD's code names (slots, collect hand, exits, weather, task folds)
    ui/title/...          the title background, the logos by language, the splash and the buttons

The HUD panels are dark, translucent slate with a light rim and cream text, so they read over a
night map as well as over a bright beach. Nine-sliced pictures get a .sprite.json sidecar with
their border. The output is committed; run from the repository root:
python3 scripts/make-hud-art.py"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, smooth, star  # noqa: E402

OUT = os.path.join("assets", "Resources")

SLATE_UI = "#2b323d"
RIM_LIGHT = "#d9cfb8"
CREAM = "#fff4dc"
AMBER = "#e2a043"


def save(path, svg, width=None, height=None, border=None, ppu=None):
    full = os.path.join(OUT, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    svg.write(full, width, height)
    sidecar = os.path.join(OUT, path + ".sprite.json")
    meta = {}
    if border:
        meta["border"] = border
    if ppu:
        meta["pixelsPerUnit"] = ppu
    if meta:
        with open(sidecar, "w") as f:
            json.dump(meta, f)
            f.write("\n")
    elif os.path.exists(sidecar):
        os.remove(sidecar)


def gradient(svg, colours, vertical=True, gid=None):
    gid = gid or "g%d" % len(svg._defs)
    stops = "".join('<stop offset="%s" stop-color="%s"/>' % (o, c) for o, c in colours)
    coords = 'x1="0" y1="0" x2="0" y2="1"' if vertical else 'x1="0" y1="0" x2="1" y2="0"'
    svg.define('<linearGradient id="%s" %s>%s</linearGradient>' % (gid, coords, stops))
    return "url(#%s)" % gid


# ---- panels and bars (nine-sliced) -------------------------------------------------------------


def panel(path, w, h, r, fill, rim, opacity=1.0, rim_width=2.5, border=None, inner=None):
    s = Svg(w, h)
    s.fill(rect(1.5, 1.5, w - 3, h - 3, r), fill, opacity)
    if inner:
        s.line([(r, 4.5), (w - r, 4.5)], inner, 1.5, opacity=0.55)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="%s"/>' % (rect(1.5, 1.5, w - 3, h - 3, r), rim, rim_width))
    b = border or r + 4
    save(path, s, border=[b, b, b, b])


def panels():
    panel("ui/hud/panel", 48, 48, 12, SLATE_UI, RIM_LIGHT, 0.84, inner="#ffffff")
    panel("ui/hud/hint_panel", 48, 48, 12, palette.PAPER, palette.BARK, rim_width=3, inner="#ffffff")
    panel("ui/hud/died_panel", 64, 64, 16, "#3a1c1a", "#c88060", 0.94, rim_width=3)
    panel("ui/hud/cancel_zone", 40, 40, 12, "#8a2a24", "#f0a088", 0.7)
    panel("ui/hud/bar_bg", 24, 16, 6, "#14181e", "#5b6472", 0.9, rim_width=2, border=7)
    panel("ui/hud/return_bar_bg", 24, 16, 6, "#14181e", CREAM, 0.85, rim_width=2, border=7)
    # Buttons with text: warm amber, the colour of things the player acts on.
    s = Svg(48, 48)
    s.lit(rect(2, 2, 44, 44, 12), AMBER, light="#f6cf7e", rim=palette.shade(AMBER, 0.5))
    save("ui/hud/button_wide", s, border=[16, 16, 16, 16])
    s = Svg(64, 48)
    s.lit(rect(2, 2, 60, 44, 12), "#4a3320", light="#7a5636", rim="#e8c070", rim_width=2.5)
    s.line([(14, 9), (50, 9)], "#e8c070", 1.2, opacity=0.6)
    save("ui/title/button", s, border=[18, 16, 18, 16])
    # Slots of the weapon bar and the quick use: parchment frames, the chosen one in gold.
    for name, rim_colour, fill in (("bag_box_11", "#8c7a5c", "#3a3830"), ("bag_box_0", palette.GOLD, "#4a4230")):
        s = Svg(48, 48)
        s.fill(rect(2, 2, 44, 44, 10), fill, 0.86)
        s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3"/>' % (rect(2, 2, 44, 44, 10), rim_colour))
        s.line([(10, 7), (38, 7)], "#ffffff", 1.2, opacity=0.25)
        save("ui/common/bag/" + name, s, border=[14, 14, 14, 14])


def bars():
    for name, top, bottom in (("bar_hp", "#f07060", "#b83428"), ("bar_power", "#f6c250", "#d07a1e"),
                              ("bar_durability", "#9ce070", "#4f9a34"), ("bar_progress", "#7fd8d0", "#2f9a94"),
                              ("return_bar_fill", "#ffe08a", "#e09a2a")):
        s = Svg(64, 16)
        s.fill(rect(0, 0, 64, 16, 0), gradient(s, [(0, top), (1, bottom)]))
        s.fill(rect(0, 2, 64, 3, 0), "#ffffff", 0.35)
        border = [6, 6, 6, 6] if name == "return_bar_fill" else None
        save("ui/hud/" + name, s, border=border)


def rings():
    def ring(path, colour, width=9, opacity=1.0, ticks=False):
        s = Svg(96, 96)
        s.add('<circle cx="48" cy="48" r="%s" fill="none" stroke="%s" stroke-width="%s" opacity="%s"/>'
              % (44 - width / 2, colour, width, opacity))
        if ticks:
            for k in range(12):
                a = math.radians(k * 30)
                s.line([(48 + 30 * math.cos(a), 48 + 30 * math.sin(a)), (48 + 34 * math.cos(a), 48 + 34 * math.sin(a))],
                       colour, 2, opacity=0.5)
        save(path, s)
    ring("ui/hud/ring_bg", "#14181e", 11, 0.75)
    ring("ui/hud/ring_stamina", "#7fd05a", 8)
    ring("ui/hud/ring_fish", "#5fc8e8", 9)


# ---- round controls and the sticks --------------------------------------------------------------


def round_base(s, colour, rim, size=96, opacity=0.88):
    c = size / 2
    s.fill(circle(c, c + 2, c - 4), palette.INK, 0.25)
    s.fill(circle(c, c, c - 4), colour, opacity)
    s.add('<circle cx="%s" cy="%s" r="%s" fill="none" stroke="%s" stroke-width="3"/>' % (c, c, c - 4, rim))
    s.add('<path d="M%s,%s a%s,%s 0 0,1 %s,%s" fill="none" stroke="#ffffff" stroke-width="2" opacity="0.3"/>'
          % (c - (c - 10) * 0.7, c - (c - 10) * 0.7, c - 10, c - 10, (c - 10) * 1.4, 0))


def round_buttons():
    s = Svg(96, 96)
    round_base(s, SLATE_UI, RIM_LIGHT)
    save("ui/hud/button_round", s)
    s = Svg(64, 64)
    round_base(s, SLATE_UI, RIM_LIGHT, 64)
    save("ui/hud/button_small", s)
    s = Svg(96, 96)
    s.add('<defs><radialGradient id="glow"><stop offset="0.55" stop-color="%s" stop-opacity="0.9"/>'
          '<stop offset="1" stop-color="%s" stop-opacity="0"/></radialGradient></defs>' % (palette.GOLD, palette.GOLD))
    s.fill(circle(48, 48, 47), "url(#glow)")
    save("ui/hud/button_glow", s)

    s = Svg(192, 192)
    s.fill(circle(96, 96, 92), "#1a1f26", 0.45)
    s.add('<circle cx="96" cy="96" r="90" fill="none" stroke="%s" stroke-width="4" opacity="0.8"/>' % RIM_LIGHT)
    for k in range(4):
        a = math.radians(k * 90)
        tip = (96 + 78 * math.cos(a), 96 + 78 * math.sin(a))
        left = (96 + 66 * math.cos(a - 0.12), 96 + 66 * math.sin(a - 0.12))
        right = (96 + 66 * math.cos(a + 0.12), 96 + 66 * math.sin(a + 0.12))
        s.fill(poly([tip, left, right]), CREAM, 0.75)
    save("ui/hud/stick_base", s)
    s = Svg(96, 96)
    s.lit(circle(48, 48, 42), "#d8d2c4", light="#fffaf0", rim="#6c6458", rim_width=3)
    s.fill(circle(48, 48, 20), "#b9b2a4", 0.6)
    save("ui/hud/stick_knob", s)

    s = Svg(192, 192)
    s.fill(circle(96, 96, 92), "#2a1616", 0.45)
    s.add('<circle cx="96" cy="96" r="90" fill="none" stroke="#f0a088" stroke-width="4" opacity="0.85"/>')
    s.add('<circle cx="96" cy="96" r="70" fill="none" stroke="#f0a088" stroke-width="2" opacity="0.35" '
          'stroke-dasharray="8 10"/>')
    save("ui/hud/atk_base", s)
    s = Svg(96, 96)
    s.lit(circle(48, 48, 42), "#c8463a", light="#e8806a", rim="#5a1a14", rim_width=3)
    crossed_swords(s, 48, 48, 0.62, CREAM)
    save("ui/hud/atk_knob", s)

    for name, running in (("toggle_walk", False), ("toggle_run", True)):
        s = Svg(96, 96)
        round_base(s, "#40604a" if running else SLATE_UI, palette.GOLD if running else RIM_LIGHT)
        walker(s, 48, 50, 0.95, running)
        save("ui/hud/" + name, s)


def crossed_swords(s, cx, cy, k, colour):
    for sign in (1, -1):
        pts = [(cx - sign * 22 * k, cy + 22 * k), (cx + sign * 20 * k, cy - 20 * k)]
        s.stroke(pts, colour, 6 * k, rim=palette.INK, rim_width=1.5)
        gx, gy = cx - sign * 12 * k, cy + 12 * k
        s.stroke([(gx - 7 * k, gy - 7 * k * sign * sign), (gx + 7 * k, gy + 7 * k)], palette.GOLD, 5 * k,
                 rim=palette.INK, rim_width=1.2)


def walker(s, cx, cy, k, running):
    c = CREAM
    s.fill(circle(cx + (4 if running else 0) * k, cy - 26 * k, 7 * k), c)
    lean = 8 if running else 2
    body = [(cx + lean * k, cy - 17 * k), (cx, cy + 4 * k)]
    s.stroke(body, c, 7 * k, rim=None)
    if running:
        s.stroke([(cx, cy + 4 * k), (cx + 12 * k, cy + 14 * k), (cx + 6 * k, cy + 26 * k)], c, 6 * k, rim=None)
        s.stroke([(cx, cy + 4 * k), (cx - 10 * k, cy + 14 * k), (cx - 20 * k, cy + 12 * k)], c, 6 * k, rim=None)
        s.stroke([(cx + 6 * k, cy - 12 * k), (cx + 18 * k, cy - 4 * k)], c, 5 * k, rim=None)
        s.stroke([(cx + 5 * k, cy - 12 * k), (cx - 8 * k, cy - 8 * k)], c, 5 * k, rim=None)
        for i in range(3):
            s.line([(cx - 30 * k, cy - 10 * k + i * 9 * k), (cx - 18 * k, cy - 10 * k + i * 9 * k)], c, 3 * k, 0.6)
    else:
        s.stroke([(cx, cy + 4 * k), (cx + 6 * k, cy + 26 * k)], c, 6 * k, rim=None)
        s.stroke([(cx, cy + 4 * k), (cx - 6 * k, cy + 26 * k)], c, 6 * k, rim=None)
        s.stroke([(cx + 1 * k, cy - 12 * k), (cx + 9 * k, cy + 2 * k)], c, 5 * k, rim=None)
        s.stroke([(cx + 1 * k, cy - 12 * k), (cx - 7 * k, cy + 2 * k)], c, 5 * k, rim=None)


# ---- icons (64 x 64, transparent, clear silhouettes) ------------------------------------------


def icon(path, draw, size=64):
    s = Svg(64, 64)
    draw(s)
    save(path, s, size, size)


def icons():
    def bag(s):
        s.lit(rect(14, 20, 36, 36, 9), palette.LEATHER)
        s.stroke([(22, 22), (22, 12), (42, 12), (42, 22)], palette.BARK_DARK, 4)
        s.lit(rect(20, 32, 24, 14, 4), palette.WOOD)
        s.fill(rect(30, 36, 4, 6, 1), palette.GOLD)
    icon("ui/hud/icon_bag", bag)

    def shop(s):
        s.lit(rect(12, 26, 40, 28, 3), palette.WOOD)
        for i in range(4):
            colour = palette.RED if i % 2 == 0 else palette.PAPER
            s.shape(poly([(10 + i * 11, 14), (21 + i * 11, 14), (21 + i * 11, 26), (10 + i * 11, 26)]), colour, rim=None)
        s.shape(rect(10, 12, 44, 16, 3), "none", rim=palette.shade(palette.RED))
        s.lit(circle(32, 42, 8), palette.GOLD)
        s.line([(32, 37), (32, 47)], palette.BARK_DARK, 2)
    icon("ui/hud/icon_shop", shop)

    def minmap(s):
        s.lit(circle(32, 32, 24), palette.PAPER)
        s.shape(poly([(32, 12), (38, 32), (32, 52), (26, 32)]), palette.RED, rim=palette.shade(palette.RED))
        s.fill(poly([(32, 32), (38, 32), (32, 52), (26, 32)]), palette.SLATE)
        s.fill(circle(32, 32, 3), palette.INK)
    icon("ui/hud/icon_minmap", minmap)

    def world(s):
        s.lit(poly([(8, 16), (24, 10), (40, 16), (56, 10), (56, 48), (40, 54), (24, 48), (8, 54)]), palette.PAPER)
        s.line([(24, 10), (24, 48)], palette.SAND_DARK, 2)
        s.line([(40, 16), (40, 54)], palette.SAND_DARK, 2)
        s.fill(ellipse(18, 30, 6, 8), palette.MOSS)
        s.fill(ellipse(44, 34, 7, 6), palette.SEA)
        s.line([(14, 44), (26, 36), (36, 40), (48, 24)], palette.RED, 2.5, curve=True)
    icon("ui/hud/icon_map", world)

    def gear(s):
        pts = []
        for i in range(16):
            r = 24 if i % 2 == 0 else 18
            a = math.radians(i * 22.5)
            pts.append((32 + r * math.cos(a), 32 + r * math.sin(a)))
        s.lit(poly(pts), palette.STEEL)
        s.fill(circle(32, 32, 8), palette.SLATE_DARK)
    icon("ui/hud/icon_option", gear)

    def fish(s):
        s.lit(ellipse(30, 36, 18, 10), palette.SEA)
        s.shape(poly([(46, 36), (58, 26), (58, 46)]), palette.SEA_DEEP)
        s.fill(circle(20, 34, 2.5), palette.INK)
        s.stroke([(22, 6), (22, 20), (16, 26)], palette.STEEL, 2.5, rim=palette.INK, rim_width=1, curve=True)
    icon("ui/hud/icon_fish", fish)

    def talk(s):
        s.lit(rect(8, 10, 40, 28, 10), palette.PAPER)
        s.shape(poly([(16, 36), (14, 48), (28, 37)]), palette.PAPER, rim=None)
        for x in (18, 28, 38):
            s.fill(circle(x, 24, 3), palette.BARK)
        s.lit(rect(30, 30, 26, 20, 8), palette.GOLD)
    icon("ui/hud/icon_talk", talk)

    def rest(s):
        s.lit(rect(8, 34, 48, 14, 4), palette.WOOD)
        s.lit(rect(10, 28, 16, 10, 4), palette.PAPER)
        s.lit(rect(24, 30, 30, 8, 3), palette.BLUE)
        s.shape(smooth([(44, 8), (52, 12), (54, 20), (48, 26), (52, 18), (48, 12)]), palette.GOLD)
        s.line([(8, 48), (8, 54)], palette.BARK_DARK, 3)
        s.line([(56, 48), (56, 54)], palette.BARK_DARK, 3)
    icon("ui/hud/icon_rest", rest)

    def home(s):
        s.lit(poly([(10, 30), (32, 10), (54, 30)]), palette.RED)
        s.lit(rect(16, 28, 32, 26, 2), palette.SAND)
        s.lit(rect(27, 38, 10, 16, 2), palette.BARK)
    icon("ui/hud/icon_home", home)

    def team(s):
        for cx, colour in ((22, palette.MOSS), (42, palette.BLUE)):
            s.lit(circle(cx, 20, 8), palette.SKIN)
            s.lit(rect(cx - 11, 30, 22, 22, 9), colour)
    icon("ui/hud/icon_team", team)

    def stock(s):
        s.lit(rect(10, 18, 44, 36, 4), palette.WOOD)
        s.line([(10, 30), (54, 30)], palette.BARK_DARK, 3)
        s.line([(10, 42), (54, 42)], palette.BARK_DARK, 3)
        s.fill(star(32, 12, 9, 4), palette.GOLD)
    icon("ui/hud/icon_stock", stock)

    def workbench(s):
        s.lit(rect(8, 34, 48, 10, 2), palette.WOOD)
        s.line([(14, 44), (14, 56)], palette.BARK_DARK, 4)
        s.line([(50, 44), (50, 56)], palette.BARK_DARK, 4)
        s.stroke([(20, 30), (40, 10)], palette.BARK, 5)
        s.lit(rect(34, 4, 18, 10, 2), palette.IRON)
    icon("ui/hud/icon_workbench", workbench)

    def task(s):
        s.lit(rect(14, 8, 36, 48, 4), palette.PAPER)
        for y in (20, 30, 40):
            s.line([(20, y), (44, y)], palette.SAND_DARK, 2.5)
    icon("ui/hud/icon_task", task)

    def coin(s):
        s.lit(circle(32, 32, 24), palette.GOLD)
        s.add('<circle cx="32" cy="32" r="16" fill="none" stroke="%s" stroke-width="2.5"/>' % palette.shade(palette.GOLD, 0.3))
        s.fill(star(32, 32, 9, 4), palette.tint(palette.GOLD, 0.5))
    icon("ui/hud/icon_coin", coin)

    def heart(s):
        s.lit("M32,54 C14,40 6,30 10,20 C14,10 26,10 32,20 C38,10 50,10 54,20 C58,30 50,40 32,54 Z", palette.RED)
    icon("ui/hud/icon_heart", heart)

    def bolt(s):
        s.lit(poly([(36, 4), (14, 36), (30, 36), (24, 60), (50, 26), (34, 26)]), palette.GOLD)
    icon("ui/hud/icon_bolt", bolt)

    def health(s):
        s.lit(circle(32, 32, 24), palette.GREEN)
        s.fill(circle(24, 27, 3), palette.INK)
        s.fill(circle(40, 27, 3), palette.INK)
        s.line([(22, 38), (32, 44), (42, 38)], palette.INK, 3, curve=True)
    icon("ui/hud/icon_health", health)

    def fatigue(s):
        s.lit(circle(32, 32, 24), palette.VIOLET)
        s.line([(20, 28), (28, 28)], palette.INK, 3)
        s.line([(36, 28), (44, 28)], palette.INK, 3)
        s.line([(24, 42), (40, 42)], palette.INK, 3)
        s.add('<text x="46" y="18" font-family="DejaVu Sans" font-weight="bold" font-size="16" fill="%s">z</text>' % CREAM)
    icon("ui/hud/icon_fatigue", fatigue)

    def skull(s):
        s.lit("M32,6 C48,6 56,18 54,32 C53,38 48,40 46,42 L46,52 L18,52 L18,42 C16,40 11,38 10,32 C8,18 16,6 32,6 Z",
              palette.BONE)
        s.fill(ellipse(23, 30, 6, 7), palette.INK)
        s.fill(ellipse(41, 30, 6, 7), palette.INK)
        s.fill(poly([(32, 36), (28, 44), (36, 44)]), palette.INK)
        for x in (24, 32, 40):
            s.line([(x, 46), (x, 52)], palette.SAND_DARK, 2)
    icon("ui/hud/icon_skull", skull)

    icon("ui/hud/icon_star", lambda s: s.lit(star(32, 33, 28, 12), palette.GOLD))
    icon("ui/hud/icon_arrow_up", lambda s: s.lit(poly([(32, 12), (56, 48), (8, 48)]), CREAM, rim=palette.INK))
    icon("ui/hud/reddot", lambda s: s.lit(circle(32, 32, 26), palette.RED, rim="#ffffff", rim_width=5))
    icon("ui/hud/used_mark", lambda s: s.lit(poly([(8, 10), (56, 10), (32, 54)]), palette.GOLD))

    def teach_arrow(s):
        # Points down to the left, at the hole.
        pts = [(x, 64 - y) for x, y in [(8, 8), (30, 12), (23, 19), (56, 48), (48, 56), (19, 23), (12, 30)]]
        s.lit(poly(pts), palette.GOLD, rim=palette.shade(palette.ORANGE), rim_width=3)
    icon("ui/hud/teach_arrow", teach_arrow)

    def teach_arrow_down(s):
        s.lit(poly([(22, 6), (42, 6), (42, 32), (54, 32), (32, 58), (10, 32), (22, 32)]), palette.GOLD,
              rim=palette.shade(palette.ORANGE), rim_width=3)
    icon("ui/hud/teach_arrow_down", teach_arrow_down)

    def teach_hand(s):
        s.lit(rect(22, 26, 28, 30, 10), palette.SKIN, rim=palette.SKIN_DARK)
        s.lit(rect(18, 6, 10, 30, 5), palette.SKIN, rim=palette.SKIN_DARK)
        for x in (30, 38, 46):
            s.lit(rect(x - 2, 24, 8, 14, 4), palette.SKIN, rim=palette.SKIN_DARK)
        s.add('<circle cx="23" cy="6" r="5" fill="none" stroke="%s" stroke-width="2.5"/>' % palette.GOLD)
    icon("ui/hud/teach_hand", teach_hand)

    def portrait(s):
        s.fill(circle(32, 32, 30), palette.SEA_DEEP)
        s.lit(rect(14, 44, 36, 24, 12), palette.CLOTH)
        s.lit(ellipse(32, 30, 15, 17), palette.SKIN)
        s.shape("M16,28 C16,12 28,8 34,10 C44,10 50,18 48,30 C44,22 38,20 32,22 C26,20 20,22 16,28 Z", palette.HAIR_BROWN)
        s.fill(circle(26, 33, 2), palette.INK)
        s.fill(circle(38, 33, 2), palette.INK)
        s.line([(28, 40), (36, 40)], palette.SKIN_DARK, 2)
    s = Svg(64, 64)
    s.define('<clipPath id="round"><circle cx="32" cy="32" r="30"/></clipPath>')
    s.add('<g clip-path="url(#round)">')
    portrait(s)
    s.add('</g>')
    s.add('<circle cx="32" cy="32" r="30" fill="none" stroke="%s" stroke-width="2.5"/>' % RIM_LIGHT)
    save("ui/hud/portrait", s, 128, 128)


def common_pictures():
    def hand(s):
        s.lit(circle(32, 32, 28), palette.GREEN, rim=palette.shade(palette.GREEN))
        s.lit(rect(22, 28, 22, 22, 8), palette.SKIN, rim=palette.SKIN_DARK)
        for i, x in enumerate((23, 30, 37)):
            s.lit(rect(x - 3, 14 + (i % 2) * 2, 7, 20, 3.5), palette.SKIN, rim=palette.SKIN_DARK)
        s.lit(rect(42, 30, 7, 14, 3.5), palette.SKIN, rim=palette.SKIN_DARK)
    icon("ui/common/battle/battle_bg_5", hand, 128)

    def exit_door(open_):
        def draw(s):
            base = palette.SEA if open_ else palette.SLATE
            s.lit(circle(32, 32, 28), base)
            s.lit(rect(20, 14, 24, 38, 4), palette.BARK)
            if open_:
                s.fill(rect(24, 18, 16, 34, 2), "#1a1410")
                s.lit(poly([(34, 32), (50, 32), (50, 26), (60, 36), (50, 46), (50, 40), (34, 40)]), palette.GOLD)
            else:
                s.fill(rect(24, 18, 16, 34, 2), palette.WOOD)
                s.lit(rect(26, 30, 12, 10, 2), palette.IRON)
                s.add('<path d="M28,30 v-4 a4,4 0 0,1 8,0 v4" fill="none" stroke="%s" stroke-width="2.5"/>' % palette.IRON)
        return draw
    icon("ui/common/battle/battle_bg_28", exit_door(True), 128)
    icon("ui/common/battle/battle_bg_20", exit_door(False), 128)

    def sun(s):
        for k in range(8):
            a = math.radians(k * 45)
            s.line([(32 + 18 * math.cos(a), 32 + 18 * math.sin(a)), (32 + 27 * math.cos(a), 32 + 27 * math.sin(a))],
                   palette.GOLD, 4)
        s.lit(circle(32, 32, 14), palette.GOLD)
    icon("ui/common/weather/battle_time_2", sun, 96)

    def moon(s):
        s.lit("M40,8 C24,10 14,22 16,38 C18,52 32,60 46,54 C34,52 26,42 26,30 C26,20 32,12 40,8 Z", "#e6e0c0")
        for x, y in ((46, 18), (52, 32), (40, 40)):
            s.fill(star(x, y, 4, 1.6), CREAM)
    icon("ui/common/weather/battle_time_3", moon, 96)

    def rain(s):
        s.lit(smooth([(12, 36), (14, 24), (26, 20), (32, 12), (46, 14), (52, 26), (56, 36)]), "#b8c0cc")
        for x in (20, 32, 44):
            s.stroke([(x, 42), (x - 4, 54)], palette.BLUE, 3.5, rim=None)
    icon("ui/common/weather/battle_time_5", rain, 96)

    icon("ui/common/task/task_1", lambda s: s.lit(poly([(20, 12), (48, 32), (20, 52)]), palette.GOLD), 32)
    icon("ui/common/task/task_2", lambda s: s.lit(poly([(12, 20), (52, 20), (32, 48)]), palette.GOLD), 32)


def hurt_edge():
    s = Svg(240, 135)
    s.define('<radialGradient id="hurt" cx="0.5" cy="0.5" r="0.75"><stop offset="0.45" stop-color="#c0201a" '
             'stop-opacity="0"/><stop offset="1" stop-color="#c0201a" stop-opacity="0.95"/></radialGradient>')
    s.fill(rect(0, 0, 240, 135), "url(#hurt)")
    save("ui/hud/hurt_edge", s, 480, 270)


def bubble():
    # A speech bubble for the world (100 pixels a unit): its tail leans down to the left, towards
    # the speaker's head, and stays in the lower-left corner slice.
    s = Svg(64, 64)
    body = "M12,4 H52 Q60,4 60,12 V40 Q60,48 52,48 H22 L8,60 L12,48 Q4,48 4,40 V12 Q4,4 12,4 Z"
    s.fill(body, palette.INK, 0.25)
    s.shape(body, "#fbf3e0", rim=palette.BARK, rim_width=2.5)
    save("ui/hud/bubble", s, border=[18, 18, 18, 18])


# ---- title screen -------------------------------------------------------------------------------


def title_bg():
    w, h = 960, 540
    s = Svg(w, h)
    sky = gradient(s, [(0, "#243046"), (0.45, "#6a5a72"), (0.72, "#d88a5a"), (1, "#f0b872")])
    s.fill(rect(0, 0, w, 300), sky)
    s.fill(circle(560, 262, 46), "#ffd890", 0.9)
    for x, y, r in ((120, 60, 1.6), (230, 40, 1.2), (390, 80, 1.4), (520, 30, 1.1), (860, 70, 1.5), (640, 110, 1)):
        s.fill(circle(x, y, r), CREAM, 0.8)
    # Cliffs and the cave mouth on the left, the sea to the right.
    s.fill(poly([(0, 150), (90, 120), (170, 140), (250, 200), (300, 300), (0, 300)]), "#3c3440")
    s.fill(poly([(0, 300), (340, 300), (300, 230), (210, 170), (120, 180), (0, 190)]), "#4e4450")
    s.fill(ellipse(120, 270, 60, 46), "#141016")
    s.fill(rect(0, 292, w, 200), gradient(s, [(0, "#e6a06a"), (0.25, "#3f8f8a"), (1, "#2b5f66")]))
    for y, op in ((318, 0.5), (344, 0.35), (372, 0.25)):
        s.line([(380, y), (520, y - 2), (660, y + 1), (800, y - 1), (960, y)], "#fff0d8", 2, opacity=op, curve=True)
    s.fill(smooth([(0, 540), (0, 380), (160, 360), (360, 392), (600, 420), (820, 446), (960, 470), (960, 540)]),
           palette.SAND)
    s.fill(smooth([(0, 540), (0, 430), (220, 420), (480, 456), (760, 500), (960, 520), (960, 540)]), palette.SAND_DARK, 0.55)
    # The wreck of the boat, a campfire and the castaway resting by it.
    s.lit(smooth([(560, 452), (610, 428), (700, 432), (744, 452), (716, 472), (600, 476)]), palette.BARK)
    s.stroke([(660, 434), (668, 362)], palette.BARK_DARK, 6)
    s.shape(poly([(670, 368), (720, 406), (670, 416)]), "#d8cbb0", opacity=0.85)
    s.shadow(380, 470, 46, 10)
    for a in (-30, 30, 90):
        x = 380 + 26 * math.cos(math.radians(a))
        s.stroke([(380, 466), (x, 474)], palette.BARK, 6)
    s.fill(smooth([(368, 466), (372, 444), (380, 430), (388, 446), (392, 466)]), palette.FIRE)
    s.fill(smooth([(374, 466), (378, 452), (380, 444), (384, 454), (386, 466)]), palette.GOLD)
    s.define('<radialGradient id="firelight"><stop offset="0" stop-color="#ffb060" stop-opacity="0.35"/>'
             '<stop offset="1" stop-color="#ffb060" stop-opacity="0"/></radialGradient>')
    s.fill(circle(380, 452, 120), "url(#firelight)")
    s.lit(ellipse(446, 470, 18, 10), palette.CLOTH)
    s.lit(circle(446, 452, 9), palette.SKIN)
    s.fill(ellipse(446, 448, 9, 6), palette.HAIR_BROWN)
    save("ui/title/bg", s)


def logo(path, title, subtitle, font, size, spacing):
    w, h = 480, 200
    s = Svg(w, h)
    fit = 'letter-spacing="%s"' % spacing
    s.add('<text x="240" y="118" text-anchor="middle" font-family="%s" font-weight="bold" font-size="%d" %s '
          'fill="%s" stroke="%s" stroke-width="10" stroke-linejoin="round">%s</text>'
          % (font, size, fit, palette.INK, palette.INK, title))
    s.add('<text x="240" y="112" text-anchor="middle" font-family="%s" font-weight="bold" font-size="%d" %s '
          'fill="%s">%s</text>' % (font, size, fit, gradient(s, [(0, "#fff0c8"), (1, "#e2a043")]), title))
    s.line([(90, 140), (390, 140)], palette.GOLD, 2.5, opacity=0.8)
    s.fill(star(240, 140, 8, 3.5), palette.GOLD)
    s.add('<text x="240" y="174" text-anchor="middle" font-family="%s" font-size="22" letter-spacing="4" '
          'fill="%s" stroke="%s" stroke-width="4" paint-order="stroke">%s</text>' % (font, CREAM, palette.INK, subtitle))
    save(path, s, w * 2, h * 2)


def splash():
    w, h = 400, 300
    s = Svg(w, h)
    # A lantern: the studio's mark.
    s.stroke([(200, 40), (200, 70)], palette.IRON, 4)
    s.add('<circle cx="200" cy="36" r="8" fill="none" stroke="%s" stroke-width="4"/>' % palette.IRON)
    s.lit(rect(168, 70, 64, 14, 4), palette.BARK)
    s.fill(rect(174, 84, 52, 74, 10), "#ffd890")
    s.define('<radialGradient id="lamp"><stop offset="0" stop-color="#ffe8a8" stop-opacity="0.7"/>'
             '<stop offset="1" stop-color="#ffe8a8" stop-opacity="0"/></radialGradient>')
    s.fill(circle(200, 120, 110), "url(#lamp)")
    s.fill(smooth([(192, 150), (194, 126), (200, 110), (206, 126), (208, 150)]), palette.FIRE)
    for x in (174, 200, 226):
        s.line([(x, 84), (x, 158)], palette.BARK, 4)
    s.lit(rect(164, 156, 72, 14, 4), palette.BARK)
    s.add('<text x="200" y="222" text-anchor="middle" font-family="DejaVu Serif" font-weight="bold" font-size="34" '
          'letter-spacing="10" fill="%s">VORN</text>' % CREAM)
    s.add('<text x="200" y="252" text-anchor="middle" font-family="DejaVu Sans" font-size="15" letter-spacing="8" '
          'fill="%s">GAMES</text>' % palette.GOLD)
    save("ui/title/splash", s, w * 2, h * 2)


def main():
    panels()
    bars()
    rings()
    round_buttons()
    icons()
    common_pictures()
    hurt_edge()
    bubble()
    title_bg()
    logo("ui/title/logo_en", "HARROWDEEP", "A SURVIVAL TALE", "DejaVu Serif", 54, 1)
    logo("ui/title/logo_ch", "求生之路", "荒 岛 求 生 记", "WenQuanYi Micro Hei", 92, 6)
    splash()


if __name__ == "__main__":
    main()
