#!/usr/bin/env python3
"""Draws the pictures of the main shop, the daily sign-in, the rest, options and share dialogs
and the rewarded-video screen in the house style (flat shapes, a light crescent from the top
left, a soft darker rim), as SVG rendered to PNG by rsvg-convert:

    ui/store/...    the shop's tabs, owned stamp, sign-in cells and marks, free-coin and buy art
    ui/dialog/...   the switches and sliders of the options and rest dialogs, the close button
    ui/rest/...     the rest dialog's picture
    ui/share/...    the share prompt's artwork, in English and in Chinese
    ui/ads/...      the rewarded-video screen: backdrop, frame, the video's picture, bar

The layouts that use them come from scripts/make-inventory-ui.py (the shop) and
scripts/make-hud-layouts.py (the dialogs); the video screen is built by the engine's stand-in
ad service. Nine-sliced pictures get a .sprite.json sidecar with their border. The output is
committed; run from the repository root: python3 scripts/make-dialog-art.py"""
import importlib
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, smooth, star  # noqa: E402

# The HUD's skin colours and its writer of pictures (with their nine-slice sidecars): these
# dialogs are drawn over the HUD and share its look.
hud_art = importlib.import_module("make-hud-art")
save, gradient = hud_art.save, hud_art.gradient
SLATE_UI, RIM_LIGHT, CREAM, AMBER = hud_art.SLATE_UI, hud_art.RIM_LIGHT, hud_art.CREAM, hud_art.AMBER


def coin(s, cx, cy, r):
    s.lit(circle(cx, cy, r), palette.GOLD)
    s.fill(circle(cx, cy, r * 0.58), palette.mix(palette.GOLD, palette.ORANGE, 0.35))
    s.line([(cx - r * 0.2, cy - r * 0.25), (cx + r * 0.2, cy - r * 0.25)], "#fff0c0", max(1.0, r * 0.12), opacity=0.7)


def check(s, cx, cy, size, colour="#ffffff", width=None):
    w = width or size * 0.22
    s.line([(cx - size * 0.42, cy), (cx - size * 0.12, cy + size * 0.3), (cx + size * 0.45, cy - size * 0.32)], colour, w)


def label_text(s, x, y, text, size, fill, font="DejaVu Sans", weight="bold", anchor="middle", outline=None):
    stroke = ('stroke="%s" stroke-width="%s" stroke-linejoin="round" paint-order="stroke" ' % outline) if outline else ""
    s.add('<text x="%s" y="%s" text-anchor="%s" font-family="%s" font-weight="%s" font-size="%s" %sfill="%s">%s</text>'
          % (x, y, anchor, font, weight, size, stroke, fill, text))


# ---- the shop ----------------------------------------------------------------------------------


def store():
    # Tabs: dark leather, the chosen one in amber (a tab that cannot be pressed is the open one).
    for name, fill, light, rim in (("tab", "#4a3320", "#6e4f33", "#e8c070"), ("tab_on", AMBER, "#f6cf7e", "#7a4a18")):
        s = Svg(48, 48)
        s.lit(rect(2, 2, 44, 44, 11), fill, light=light, rim=rim, rim_width=2.5)
        s.line([(13, 8), (35, 8)], "#ffffff", 1.2, opacity=0.3)
        save("ui/store/" + name, s, border=[16, 16, 16, 16])

    # The stamp on what the player owns.
    s = Svg(48, 40)
    s.lit(rect(2, 2, 44, 36, 10), "#4f9a46", light="#7cc46a", rim="#24521f", rim_width=2.5)
    save("ui/store/owned", s, border=[16, 14, 16, 14])

    # The received mark of a sign-in day.
    s = Svg(48, 48)
    s.fill(circle(24, 26, 20), palette.INK, 0.25)
    s.lit(circle(24, 24, 20), "#4f9a46", light="#7cc46a", rim="#24521f", rim_width=2.5)
    check(s, 24, 24, 24, width=5)
    save("ui/store/received", s)

    # A sign-in day's card.
    s = Svg(48, 64)
    s.lit(rect(2, 2, 44, 60, 10), palette.mix(palette.PAPER, palette.SAND, 0.35), rim=palette.SAND_DARK, rim_width=2.5)
    save("ui/store/day", s, border=[14, 14, 14, 14])

    # The sign-in panel's banner and its calendar.
    w, h = 380, 60
    s = Svg(w, h)
    for side in (-1, 1):
        x = 0 if side < 0 else w
        tail = [(x, 14), (x - side * 46, 14), (x - side * 46, 54), (x, 54), (x + side * -14, 34)]
        s.lit(poly(tail), palette.shade(AMBER, 0.25), rim=palette.shade(AMBER, 0.6))
    s.lit(rect(34, 4, w - 68, 46, 8), AMBER, light="#f6cf7e", rim=palette.shade(AMBER, 0.55), rim_width=2.5)
    s.line([(48, 11), (w - 48, 11)], "#ffffff", 1.5, opacity=0.35)
    save("ui/store/daily_title", s)

    s = Svg(72, 72)
    s.lit(rect(6, 12, 60, 54, 9), palette.PAPER, rim=palette.BARK, rim_width=2.5)
    s.fill(rect(6, 12, 60, 16, 9), palette.RED)
    s.fill(rect(6, 20, 60, 8, 0), palette.RED)
    for x in (20, 52):
        s.stroke([(x, 6), (x, 18)], palette.IRON, 4)
    for i in range(3):
        for j in range(2):
            s.fill(rect(14 + i * 16, 34 + j * 14, 10, 9, 2), palette.SAND_DARK)
    check(s, 52, 54, 14, palette.GREEN, 4)
    save("ui/store/daily_tip", s)

    # The free-coin panel: a clapperboard and a stack of coins.
    w, h = 200, 140
    s = Svg(w, h)
    s.shadow(100, 128, 80, 9)
    s.lit(rect(28, 50, 104, 70, 8), "#2f3640", rim="#14181e")
    s.lit(poly([(28, 30), (132, 14), (136, 36), (30, 50)]), "#2f3640", rim="#14181e")
    for k in range(4):
        x = 44 + k * 24
        s.fill(poly([(x, 28 - k * 3.6), (x + 12, 26 - k * 3.6), (x + 6, 45 - k * 3.8), (x - 6, 47 - k * 3.8)]), CREAM)
    s.fill(poly([(66, 68), (66, 104), (96, 86)]), CREAM, 0.9)
    for k, (x, y) in enumerate(((150, 112), (150, 100), (150, 88), (172, 112), (172, 100))):
        s.lit(ellipse(x, y, 18, 7), palette.GOLD)
    coin(s, 160, 62, 16)
    save("ui/store/free_coins", s)

    # Buy animations: a burst of gold light for goods, a shower of coins for coins.
    s = Svg(240, 240)
    s.define('<radialGradient id="glow"><stop offset="0" stop-color="#fff0b0" stop-opacity="0.95"/>'
             '<stop offset="0.6" stop-color="%s" stop-opacity="0.45"/><stop offset="1" stop-color="%s" stop-opacity="0"/>'
             '</radialGradient>' % (palette.GOLD, palette.GOLD))
    for k in range(12):
        a = math.radians(k * 30)
        tip = (120 + 116 * math.cos(a), 120 + 116 * math.sin(a))
        left = (120 + 20 * math.cos(a - 0.22), 120 + 20 * math.sin(a - 0.22))
        right = (120 + 20 * math.cos(a + 0.22), 120 + 20 * math.sin(a + 0.22))
        s.fill(poly([left, tip, right]), palette.GOLD, 0.5)
    s.fill(circle(120, 120, 80), "url(#glow)")
    for x, y, r in ((70, 60, 10), (180, 80, 8), (60, 170, 7), (170, 176, 11), (120, 34, 6)):
        s.fill(star(x, y, r, r * 0.38, points=4), "#fff8dc")
    save("ui/store/burst", s)

    s = Svg(240, 180)
    for x, y, r in ((60, 120, 22), (110, 80, 26), (170, 110, 22), (90, 150, 16), (150, 156, 18), (200, 60, 14),
                    (40, 60, 12), (130, 30, 12)):
        coin(s, x, y, r)
    for x, y in ((80, 40), (190, 140), (30, 150)):
        s.fill(star(x, y, 9, 3.4, points=4), "#fff8dc")
    save("ui/store/coins", s)

    # The scroll bars of the lists.
    s = Svg(16, 32)
    s.fill(rect(3, 2, 10, 28, 5), "#14181e", 0.6)
    save("ui/store/scroll_bg", s, border=[6, 8, 6, 8])
    s = Svg(16, 32)
    s.lit(rect(3, 2, 10, 28, 5), RIM_LIGHT, rim="#6c6458", rim_width=1.5)
    save("ui/store/scroll_handle", s, border=[6, 8, 6, 8])


# ---- switches and sliders ------------------------------------------------------------------------


def dialog_widgets():
    s = Svg(120, 44)
    s.fill(rect(2, 4, 116, 38, 19), palette.INK, 0.3)
    s.fill(rect(2, 2, 116, 38, 19), "#14181e", 0.85)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="2.5"/>' % (rect(2, 2, 116, 38, 19), RIM_LIGHT))
    save("ui/dialog/switch_track", s)
    for name, fill, light in (("switch_on", AMBER, "#f6cf7e"), ("switch_off", "#8d949c", "#b4bcc4")):
        s = Svg(60, 40)
        s.lit(rect(2, 2, 56, 36, 17), fill, light=light, rim=palette.shade(fill, 0.55), rim_width=2.5)
        save("ui/dialog/" + name, s)
    s = Svg(32, 16)
    s.fill(rect(1, 1, 30, 14, 7), "#14181e", 0.85)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (rect(1, 1, 30, 14, 7), "#5b6472"))
    save("ui/dialog/slider_track", s, border=[8, 7, 8, 7])
    s = Svg(32, 16)
    s.fill(rect(1, 1, 30, 14, 7), gradient(s, [(0, "#f6cf7e"), (1, "#d07a1e")]))
    s.fill(rect(6, 3, 20, 3, 1.5), "#ffffff", 0.35)
    save("ui/dialog/slider_fill", s, border=[8, 7, 8, 7])
    s = Svg(40, 40)
    s.fill(circle(20, 22, 16), palette.INK, 0.3)
    s.lit(circle(20, 20, 16), "#e8e0cc", light="#fffaf0", rim="#6c6458", rim_width=2.5)
    s.fill(circle(20, 20, 6), AMBER)
    save("ui/dialog/slider_handle", s)

    s = Svg(48, 48)
    s.stroke([(20, 34), (20, 10), (38, 6), (38, 30)], CREAM, 4, rim=None)
    s.fill(ellipse(15, 35, 7, 5.5), CREAM)
    s.fill(ellipse(33, 31, 7, 5.5), CREAM)
    save("ui/dialog/icon_music", s)
    s = Svg(48, 48)
    s.fill(poly([(8, 19), (16, 19), (27, 9), (27, 39), (16, 29), (8, 29)]), CREAM)
    for r in (8, 15):
        s.add('<path d="M%s,%s a%s,%s 0 0,1 0,%s" fill="none" stroke="%s" stroke-width="3.5" stroke-linecap="round"/>'
              % (31, 24 - r, r, r, 2 * r, CREAM))
    save("ui/dialog/icon_sound", s)
    # The round close button of the dialogs and the video screen.
    s = Svg(56, 56)
    s.fill(circle(28, 30, 24), palette.INK, 0.35)
    s.lit(circle(28, 28, 24), "#4a3320", light="#6e4f33", rim="#e8c070", rim_width=2.5)
    s.line([(19, 19), (37, 37)], CREAM, 5)
    s.line([(37, 19), (19, 37)], CREAM, 5)
    save("ui/dialog/close", s)


# ---- the rest dialog's picture ---------------------------------------------------------------------


def rest_picture():
    w, h = 160, 110
    s = Svg(w, h)
    s.fill(circle(120, 30, 22), "#f6e6a8")
    s.fill(circle(130, 24, 19), SLATE_UI)
    for x, y, r in ((40, 18, 5), (70, 30, 3.5), (96, 12, 3)):
        s.fill(star(x, y, r, r * 0.42), "#f6e6a8")
    s.shadow(80, 100, 70, 7)
    s.lit(rect(14, 64, 132, 26, 6), palette.WOOD, rim=palette.BARK_DARK)
    s.lit(rect(20, 52, 120, 20, 8), palette.mix(palette.CLOTH, palette.BLUE, 0.25))
    s.lit(rect(22, 44, 40, 18, 8), palette.PAPER)
    s.lit(rect(10, 40, 12, 54, 4), palette.BARK, rim=palette.BARK_DARK)
    s.lit(rect(140, 54, 10, 40, 4), palette.BARK, rim=palette.BARK_DARK)
    label_text(s, 82, 42, "z", 16, CREAM)
    label_text(s, 96, 30, "z", 20, CREAM)
    save("ui/rest/rest", s)


# ---- the share prompt's artwork --------------------------------------------------------------------


def share_art(path, title, font, size):
    w, h = 440, 150
    s = Svg(w, h)
    s.fill(rect(0, 0, w, h, 18), gradient(s, [(0, "#3f8f8a"), (1, "#2b5f66")]))
    s.fill(ellipse(360, 150, 150, 40), palette.SAND, 0.9)
    s.fill(ellipse(80, 160, 140, 38), palette.SAND_DARK, 0.8)
    s.fill(circle(380, 40, 20), "#f6e6a8", 0.9)
    # Two figures waving on the shore.
    for x, shirt in ((70, palette.RED), (112, palette.BLUE)):
        s.shadow(x, 128, 16, 4)
        s.lit(rect(x - 10, 90, 20, 34, 8), shirt)
        s.lit(circle(x, 80, 11), palette.SKIN)
        s.stroke([(x + 9, 96), (x + 22, 74)], palette.SKIN, 5)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="3" opacity="0.9"/>' % (rect(3, 3, w - 6, h - 6, 16), CREAM))
    s.lit(rect(160, 34, 250, 64, 14), palette.PAPER, rim=palette.BARK, rim_width=2.5)
    s.fill(poly([(176, 92), (150, 112), (196, 96)]), palette.PAPER)
    label_text(s, 285, 74, title, size, palette.INK, font=font)
    for x, y in ((150, 24), (420, 110), (20, 24)):
        s.fill(star(x, y, 8, 3.2), palette.GOLD)
    save(path, s, w * 2, h * 2)


# ---- the rewarded-video screen ------------------------------------------------------------------


def ad_screen():
    w, h = 480, 270
    s = Svg(w, h)
    s.fill(rect(0, 0, w, h), "#10141a")
    s.define('<radialGradient id="v" cx="0.5" cy="0.45" r="0.7"><stop offset="0" stop-color="#2b323d"/>'
             '<stop offset="1" stop-color="#0a0c10"/></radialGradient>')
    s.fill(rect(0, 0, w, h), "url(#v)")
    for k in range(7):
        s.fill(rect(-10 + k * 80, 246, 40, 12, 3), "#1c222a")
        s.fill(rect(30 + k * 80, 12, 40, 12, 3), "#1c222a")
    save("ui/ads/backdrop", s, 960, 540)

    s = Svg(64, 64)
    s.fill(rect(2, 4, 60, 58, 12), palette.INK, 0.4)
    s.lit(rect(2, 2, 60, 58, 12), "#4a3320", light="#6e4f33", rim="#e8c070", rim_width=3)
    save("ui/ads/frame", s, border=[20, 20, 20, 20])

    # The "video": the shore at dusk, the cave in the cliff and a chest of gold on the sand.
    w, h = 320, 180
    s = Svg(w, h)
    s.fill(rect(0, 0, w, h), gradient(s, [(0, "#f0a060"), (0.55, "#e07a6e"), (1, "#6a4a7a")]))
    s.fill(circle(232, 84, 26), "#ffe2a0", 0.95)
    s.fill(rect(0, 96, w, 40), palette.SEA_DEEP)
    for k in range(6):
        s.line([(20 + k * 52, 108 + (k % 2) * 8), (44 + k * 52, 108 + (k % 2) * 8)], palette.FOAM, 2, opacity=0.6)
    s.fill(smooth([(-10, 180), (-10, 60), (30, 40), (70, 52), (100, 96), (130, 180)]), "#4b3a34")
    s.fill(ellipse(54, 112, 16, 22), "#1c1418")
    s.fill(smooth([(0, 180), (0, 140), (120, 126), (260, 132), (330, 150), (330, 180)]), palette.SAND)
    s.shadow(190, 158, 30, 6)
    s.lit(rect(166, 130, 48, 26, 4), palette.WOOD, rim=palette.BARK_DARK)
    s.lit(rect(164, 120, 52, 14, 6), palette.BARK, rim=palette.BARK_DARK)
    for x, y in ((176, 122), (190, 118), (204, 122), (184, 114), (198, 113)):
        coin(s, x, y, 6)
    s.fill(star(190, 100, 9, 3.4, points=4), "#fff8dc")
    save("ui/ads/video", s, 640, 360)

    # The interstitial's picture: the game's name over the sea.
    s = Svg(w, h)
    s.fill(rect(0, 0, w, h), gradient(s, [(0, "#2b5f66"), (1, "#1c2430")]))
    s.fill(smooth([(0, 180), (0, 130), (110, 118), (220, 128), (330, 112), (330, 180)]), palette.SAND_DARK, 0.9)
    label_text(s, 160, 86, "Harrowdeep", 34, "#fff0c8", font="DejaVu Serif", outline=(palette.INK, 6))
    s.line([(80, 100), (240, 100)], palette.GOLD, 2, opacity=0.8)
    save("ui/ads/advert", s, 640, 360)

    s = Svg(64, 18)
    s.fill(rect(1, 1, 62, 16, 8), "#14181e", 0.9)
    s.add('<path d="%s" fill="none" stroke="%s" stroke-width="1.5"/>' % (rect(1, 1, 62, 16, 8), "#5b6472"))
    save("ui/ads/bar_bg", s)
    s = Svg(64, 10)
    s.fill(rect(0, 0, 64, 10, 5), gradient(s, [(0, "#ffe08a"), (1, "#e09a2a")]))
    save("ui/ads/bar_fill", s)



def main():
    store()
    dialog_widgets()
    rest_picture()
    share_art("ui/share/art_en", "Share the adventure!", "DejaVu Sans", 19)
    share_art("ui/share/art_ch", "分享这段冒险！", "WenQuanYi Micro Hei", 24)
    ad_screen()


if __name__ == "__main__":
    main()
