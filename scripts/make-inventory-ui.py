#!/usr/bin/env python3
"""Draws the pictures of the collect pick list and the trader screen (the bag cell, its lock,
the stars, the durability bar, the gold coin) in the house style, and writes their layouts:
"Prefabs/view/CollectView", "Prefabs/view/ShopView" and the row templates of their grids under
"Prefabs/view/cells/". Run from the repository root: python3 scripts/make-inventory-ui.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, rect, star  # noqa: E402
from artkit.layout import CELL, INK, LIGHT, button, grid, image, node, row, text, write_prefab  # noqa: E402

UI = os.path.join("assets", "Resources", "ui", "inventory")


# ---- pictures --------------------------------------------------------------------------------

def draw_pictures():
    os.makedirs(UI, exist_ok=True)
    slot = Svg(CELL, CELL)
    slot.lit(rect(3, 3, CELL - 6, CELL - 6, 10), palette.SAND_DARK)
    slot.fill(rect(9, 9, CELL - 18, CELL - 18, 7), palette.mix(palette.SAND, palette.PAPER, 0.4))
    slot.write(os.path.join(UI, "slot.png"))

    lock = Svg(48, 48)
    lock.stroke([(16, 22), (16, 14), (24, 8), (32, 14), (32, 22)], palette.IRON, 5, curve=True)
    lock.lit(rect(10, 20, 28, 22, 4), palette.SLATE)
    lock.fill(circle(24, 30, 3.5), palette.NIGHT)
    lock.write(os.path.join(UI, "lock.png"))

    st = Svg(18, 18)
    st.lit(star(9, 9.5, 8, 3.6), palette.GOLD, rim_width=1.2)
    st.write(os.path.join(UI, "star.png"))

    coin = Svg(32, 32)
    coin.lit(circle(16, 16, 13), palette.GOLD)
    coin.fill(circle(16, 16, 7.5), palette.mix(palette.GOLD, palette.ORANGE, 0.35))
    coin.write(os.path.join(UI, "coin.png"))

    paper = Svg(64, 64)
    paper.lit(rect(2, 2, 60, 60, 12), palette.mix(palette.PAPER, palette.SAND, 0.35))
    paper.write(os.path.join(UI, "paper.png"))
    with open(os.path.join(UI, "paper.sprite.json"), "w") as f:
        json.dump({"border": [16, 16, 16, 16]}, f)
        f.write("\n")

    bar_bg = Svg(64, 10)
    bar_bg.fill(rect(0, 0, 64, 10, 4), palette.NIGHT, opacity=0.75)
    bar_bg.write(os.path.join(UI, "bar_bg.png"))
    bar = Svg(64, 10)
    bar.fill(rect(1, 1, 62, 8, 3), palette.GREEN)
    bar.fill(rect(1, 1, 62, 3, 2), palette.tint(palette.GREEN, 0.4))
    bar.write(os.path.join(UI, "bar_fill.png"))


def detail_panel():
    """The bag item's detail panel: "bg" with "iconBg" ("icon", "bg"), "name", "dis", the equip
    buttons (hidden here) and discard and close."""
    bg = node("bg", (360, 300), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        node("iconBg", (96, 96), (-110, 80), image("ui/inventory/slot"), children=[
            node("icon", (72, 72), (0, 0), image("ui/white", raycast=False, preserveAspect=True)),
            node("bg", (96, 96), (0, 0), image("ui/inventory/slot", color="#E8B44080", raycast=False)),
        ]),
        node("name", (200, 40), (50, 100), text("", 22, INK, "MiddleLeft")),
        node("dis", (320, 110), (0, -20), text("", 17, INK, "UpperLeft")),
        button("btn_equip", (120, 44), (-80, -110), "Equip"),
        button("btn_unequip", (120, 44), (-80, -110), "Take off"),
        button("btn_remove", (130, 44), (-75, -110), "Discard  丢弃"),
        button("btn_close", (130, 44), (75, -110), "Close  关闭"),
    ])
    return node("detail", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[bg], active=False)


# ---- the collect pick list -------------------------------------------------------------------

def collect_view():
    # The labels' texts here are previews: the view writes each from the message table in the
    # current language when it opens (CollectView::awake).
    body = node("ItemView", (900, 500), (0, 0), image("ui/panel", sliced=True), children=[
        node("title", (420, 44), (-230, 215), text("Pick up", 28, LIGHT)),
        node("bagTitle", (420, 44), (200, 215), text("Bag", 26, LIGHT)),
        node("slotText", (120, 30), (380, 215), text("0/10", 20, LIGHT)),
        grid("Canvas/ItemView/pick", (3 * CELL + 8, 336), (-250, 10), "Prefabs/view/cells/pick_row", 3),
        grid("Canvas/ItemView/bag", (5 * CELL + 8, 336), (175, 10), "Prefabs/view/cells/collect_bag_row", 5),
        button("btn_collectAll", (200, 56), (-250, -200), "Collect all", 22),
        button("btn_exit", (200, 56), (175, -200), "Close", 22),
    ])
    task_tip = node("taskTip", (0, 0), (0, 0), image("ui/white", color="#00000080"), anchors=([0, 0], [1, 1]),
                    active=False, children=[
                        node("panel", (520, 220), (0, 0), image("ui/panel", sliced=True), children=[
                            node("msg", (480, 100), (0, 40),
                                 text("Rewards left here are lost. Close anyway?", 20)),
                            button("btn_yes", (180, 52), (-110, -60), "Yes"),
                            button("btn_no", (180, 52), (110, -60), "No"),
                        ])])
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=([0, 0], [1, 1]), children=[
        node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000A0"), anchors=([0, 0], [1, 1])),
        body, detail_panel(), task_tip])
    view = {"type": "CollectView", "m_viewName": "Canvas/ItemView/title", "m_buttonName": "Canvas/ItemView/btn_collectAll/Text",
            "m_listView": "Canvas/ItemView/bag", "m_pickView": "Canvas/ItemView/pick",
            "m_detailPanel": "Canvas/detail", "m_SlotText": "Canvas/ItemView/slotText", "m_rootGm": "Canvas/ItemView",
            "m_taskTip": "Canvas/taskTip"}
    root = node("CollectView", (960, 540), (0, 0), view, children=[canvas])
    write_prefab("CollectView", root)
    write_prefab("cells/pick_row", row(3))
    write_prefab("cells/collect_bag_row", row(5))


# ---- the trader screen -----------------------------------------------------------------------

SHOP_CELL = 72


def need_cell(i):
    return node(str(i), (88, 56), (-90 + i * 90, 0), children=[
        node("Icon", (40, 40), (-22, 0), image("ui/white", raycast=False, preserveAspect=True)),
        node("Text1", (44, 22), (24, 10), text("0", 17, INK, "MiddleLeft")),
        node("Text", (10, 22), (14, -10), text("/", 15)),
        node("Text2", (40, 22), (44, -10), text("0", 17, INK, "MiddleLeft")),
    ])


def shop_view():
    # As in the pick list, the labels' texts are previews (ShopView::start writes them).
    deal = node("dealBg", (290, 480), (0, -5), image("ui/inventory/paper", sliced=True), children=[
        node("IconBg", (72, 72), (-95, 185), image("ui/inventory/slot"), children=[
            node("icon", (56, 56), (0, 0), image("ui/white", raycast=False, preserveAspect=True))]),
        node("IconName", (170, 40), (40, 190), text("", 20, INK, "MiddleLeft")),
        node("desScroll", (260, 70), (0, 115), children=[
            node("Content", (260, 70), (0, 0), children=[
                node("Text", (260, 70), (0, 0), text("", 16, INK, "UpperLeft"))])]),
        node("needBg", (280, 270), (0, -95), children=[
            node("0", (270, 56), (0, 95), children=[need_cell(i) for i in range(3)]),
            node("1", (270, 56), (0, 35), children=[need_cell(i) for i in range(3)]),
            node("num", (270, 56), (0, -30), children=[
                button("btnRed", (56, 50), (-85, 0), "-", 28),
                node("txtNum", (100, 50), (0, 0), text("1", 26)),
                button("btnAdd", (56, 50), (85, 0), "+", 28),
            ]),
            node("btn", (270, 60), (0, -100), children=[
                button("btnChange", (126, 54), (-68, 0), "Exchange", 19),
                node("btnBuy", (126, 54), (68, 0), image("ui/button", sliced=True), {"type": "Button"}, children=[
                    node("coin", (26, 26), (-38, 0), image("ui/inventory/coin", raycast=False)),
                    node("price", (76, 40), (14, 0), text("0", 22)),
                ]),
            ]),
        ]),
    ])
    grid_width = 4 * SHOP_CELL + 8
    body = node("Body", (940, 520), (0, 0), image("ui/panel", sliced=True), children=[
        node("portraitBg", (96, 116), (-410, 180), image("ui/inventory/slot"), children=[
            node("portrait", (84, 104), (0, 0), image("ui/white", color="#FFFFFF00", raycast=False, preserveAspect=True))]),
        node("offersTitle", (200, 36), (-270, 195), text("Goods", 22, LIGHT)),
        grid("Canvas/Body/offers", (grid_width, 3 * SHOP_CELL + 4), (-315, -20), "Prefabs/view/cells/shop_row", 4,
             SHOP_CELL),
        deal,
        node("bagTitle", (180, 36), (275, 225), text("Bag", 22, LIGHT)),
        node("slotText", (90, 30), (415, 225), text("0/10", 18, LIGHT)),
        grid("Canvas/Body/bag", (grid_width, 5 * SHOP_CELL + 4), (315, 20), "Prefabs/view/cells/shop_bag_row", 4,
             SHOP_CELL),
        node("goldBg", (150, 44), (250, -220), image("ui/white", color="#00000030"), children=[
            node("coin", (28, 28), (-50, 0), image("ui/inventory/coin", raycast=False)),
            node("gold", (90, 40), (20, 0), text("0", 22, LIGHT, "MiddleLeft"))]),
        button("btn_exit", (120, 44), (395, -220), "Close", 18),
    ])
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=([0, 0], [1, 1]), children=[
        node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000A0"), anchors=([0, 0], [1, 1])),
        body,
        node("detailMask", (0, 0), (0, 0), image("ui/white", color="#00000060"), anchors=([0, 0], [1, 1]), active=False),
        detail_panel()])
    view = {"type": "ShopView", "m_npcView": "Canvas/Body/offers",
            "m_listView": "Canvas/Body/bag", "m_dealBg": "Canvas/Body/dealBg",
            "m_NpcImage": "Canvas/Body/portraitBg/portrait", "m_SlotText": "Canvas/Body/slotText",
            "m_goldText": "Canvas/Body/goldBg/gold", "m_detailPanel": "Canvas/detail", "m_detailMask": "Canvas/detailMask"}
    root = node("ShopView", (960, 540), (0, 0), view, children=[canvas])
    write_prefab("ShopView", root)
    write_prefab("cells/shop_row", row(4, SHOP_CELL))
    write_prefab("cells/shop_bag_row", row(4, SHOP_CELL))


if __name__ == "__main__":
    draw_pictures()
    collect_view()
    shop_view()
