#!/usr/bin/env python3
"""Draws the pictures of the map screens and the item card in the house style and writes their
layouts:

    Prefabs/view/itemDesView   the item card (itemDesView): compact, full and recipe forms

The pictures go under ui/mapscreens/. Labels name message-table keys (CustomText), so each
screen reads in English or Chinese as the player chose. Positions are UI units of the 960 x 540
screen, y up, measured from each node's anchor. The output is committed; run from the repository
root: python3 scripts/make-map-screens.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.layout import INK, LIGHT, image, node, text, write_prefab  # noqa: E402
from artkit.palette import shade, tint  # noqa: E402
from artkit.svg import circle, poly, rect  # noqa: E402

RES = os.path.join("assets", "Resources")
PICS = os.path.join(RES, "ui", "mapscreens")
RED = "#DC143C"
STRETCH = ([0, 0], [1, 1])


# ---- layout helpers --------------------------------------------------------------------------

def label(key, fallback, size=20, color=INK, align="MiddleCenter", style=None):
    """A label of the message table: the text of key in the player's language."""
    c = {"type": "CustomText", "text": fallback, "fontSize": size, "color": color, "alignment": align,
         "raycastTarget": False, "m_msgTextKey": key, "m_previewLanguage": 0}
    if style:
        c["fontStyle"] = style
    return c


def words(size=18, color=INK, align="MiddleLeft", value=""):
    """A text the screen writes; its markup colours show."""
    return text(value, size, color, align)


def close_button(pos, size=44):
    return node("CloseButton", (size, size), pos, image("ui/mapscreens/close"), {"type": "Button"})


def slot(name, pos, size, *children, active=True):
    return node(name, (size, size), pos, image("ui/inventory/slot"), children=list(children), active=active)


def icon(name, size, pos=(0, 0), active=True):
    return node(name, (size, size), pos, image("ui/white", raycast=False, preserveAspect=True), active=active)


# ---- pictures --------------------------------------------------------------------------------

def draw_pictures():
    os.makedirs(PICS, exist_ok=True)
    close = Svg(48, 48)
    close.lit(circle(24, 24, 21), P.RUST)
    close.stroke([(16, 16), (32, 32)], P.PAPER, 5, rim=None)
    close.stroke([(32, 16), (16, 32)], P.PAPER, 5, rim=None)
    close.write(os.path.join(PICS, "close.png"))

    ring = Svg(64, 64)  # the frame over an ingredient's icon; its middle stays clear
    ring.add('<path d="%s %s" fill="%s" fill-rule="evenodd"/>'
             % (rect(2, 2, 60, 60, 10), rect(8, 8, 48, 48, 7), P.SAND_DARK))
    ring.write(os.path.join(PICS, "ring.png"))

    found = Svg(32, 32)  # the maps line: a folded map
    found.lit(poly([(4, 8), (12, 5), (20, 8), (28, 5), (28, 25), (20, 28), (12, 25), (4, 28)]), P.PAPER)
    found.line([(12, 5), (12, 25)], shade(P.PAPER), 1.5)
    found.line([(20, 8), (20, 28)], shade(P.PAPER), 1.5)
    found.fill(circle(17, 15, 3), RED)
    found.write(os.path.join(PICS, "line_map.png"))

    fang = Svg(32, 32)  # the monsters line: a fang
    fang.lit(poly([(6, 6), (26, 6), (22, 14), (16, 28), (10, 14)]), P.BONE)
    fang.write(os.path.join(PICS, "line_monster.png"))

    shop = Svg(32, 32)  # the shop and crafting lines: a pouch
    shop.lit(poly([(8, 12), (24, 12), (28, 26), (4, 26)]), P.LEATHER)
    shop.stroke([(11, 12), (16, 5), (21, 12)], P.BARK, 2.5)
    shop.write(os.path.join(PICS, "line_source.png"))

    arrow = Svg(40, 24)  # bench -> ingredients
    arrow.lit(poly([(2, 8), (24, 8), (24, 2), (38, 12), (24, 22), (24, 16), (2, 16)]), P.SAND_DARK)
    arrow.write(os.path.join(PICS, "arrow.png"))


# ---- the item card ---------------------------------------------------------------------------

def compact_card():
    return node("small", (480, 220), (0, 0), image("ui/inventory/paper", sliced=True), {"type": "Button"}, children=[
        slot("iconBg", (-170, 30), 110, icon("icon", 88)),
        node("name", (300, 40), (80, 70), text("", 24, INK, "MiddleLeft")),
        node("des", (300, 110), (80, -10), text("", 17, INK, "UpperLeft")),
        close_button((222, 92)),
    ])


def source_line(name, pos, picture):
    """One where-found line, hidden until the card writes it; its picture goes with it."""
    return node(name, (500, 40), pos, words(17), active=False, children=[
        node("pic", (26, 26), (-266, 0), image(picture, raycast=False))])


def where_found():
    return node("collect", (580, 200), (0, -95), children=[
        node("title", (560, 30), (0, 88), label("key_huoqutujing", "Where to get", 20, style="Bold")),
        source_line("maps", (20, 50), "ui/mapscreens/line_map"),
        source_line("monsters", (20, 8), "ui/mapscreens/line_monster"),
        source_line("shopA", (20, -34), "ui/mapscreens/line_source"),
        source_line("shopB", (20, -76), "ui/mapscreens/line_source"),
    ])


def recipe_block():
    ingredients = []
    for i in range(4):
        ingredients.append(node(str(i + 1), (86, 86), (-20 + i * 96, -10), image("ui/inventory/slot"), children=[
            icon("icon", 62, (0, 6), active=False),
            node("Text", (70, 24), (0, -28), text("", 18, INK, "MiddleRight"), active=False),
        ]))
    bench = node("0", (110, 110), (-220, -10), image("ui/inventory/slot"), children=[
        icon("icon", 90, (0, 8)),
        node("lv", (40, 24), (-22, -40), text("Lv", 16, INK, "MiddleRight")),
        node("lev", (40, 24), (24, -40), text("1", 18, INK, "MiddleLeft")),
    ])
    return node("compose", (580, 200), (0, -95), active=False, children=[
        bench, *ingredients,
        node("arrow", (40, 24), (-128, -10), image("ui/mapscreens/arrow", raycast=False)),
        node("title", (560, 30), (0, 88), label("key_make", "Make", 20, style="Bold")),
    ])


def full_card():
    return node("normal", (660, 430), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        slot("iconBg", (-245, 130), 120, icon("icon", 96)),
        node("name", (430, 40), (80, 170), text("", 26, INK, "MiddleLeft")),
        node("des", (430, 100), (80, 95), text("", 17, INK, "UpperLeft")),
        node("rule", (600, 3), (0, 28), image("ui/white", color="#7A553660", raycast=False)),
        where_found(),
        recipe_block(),
        close_button((307, 193)),
    ])


def item_card():
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=STRETCH, children=[
        node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000A0"), {"type": "Button"}, anchors=STRETCH),
        node("bg", (0, 0), (0, 0), children=[compact_card(), full_card()]),
    ])
    card = "Canvas/bg/normal/"
    view = {"type": "itemDesView", "m_RootBg": "Canvas/bg",
            "m_smallDes": "Canvas/bg/small", "m_iconSmall": "Canvas/bg/small/iconBg/icon",
            "m_nameSmall": "Canvas/bg/small/name", "m_desSmall": "Canvas/bg/small/des",
            "m_normalDes": card[:-1], "m_image": card + "iconBg/icon", "m_name": card + "name", "m_des": card + "des",
            "m_isCollect": card + "collect", "m_mapDes": card + "collect/maps", "m_monsterDes": card + "collect/monsters",
            "m_shopA": card + "collect/shopA", "m_shopB": card + "collect/shopB", "m_compose": card + "compose"}
    write_prefab("itemDesView", node("itemDesView", (960, 540), (0, 0), view, children=[canvas]))


if __name__ == "__main__":
    draw_pictures()
    item_card()
