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
    body = node("ItemView", (900, 500), (0, 0), image("ui/panel", sliced=True), children=[
        node("title", (420, 44), (-230, 215), text("Collect  采集", 28, LIGHT)),
        node("bagTitle", (420, 44), (200, 215), text("Bag  背包", 26, LIGHT)),
        node("slotText", (120, 30), (380, 215), text("0/10", 20, LIGHT)),
        grid("Canvas/ItemView/pick", (3 * CELL + 8, 336), (-250, 10), "Prefabs/view/cells/pick_row", 3),
        grid("Canvas/ItemView/bag", (5 * CELL + 8, 336), (175, 10), "Prefabs/view/cells/collect_bag_row", 5),
        button("btn_collectAll", (200, 56), (-250, -200), "Take all  全部拾取", 22),
        button("btn_exit", (200, 56), (175, -200), "Close  关闭", 22),
    ])
    task_tip = node("taskTip", (0, 0), (0, 0), image("ui/white", color="#00000080"), anchors=([0, 0], [1, 1]),
                    active=False, children=[
                        node("panel", (520, 220), (0, 0), image("ui/panel", sliced=True), children=[
                            node("msg", (480, 100), (0, 40),
                                 text("Rewards left here are lost. Close anyway?\n未领取的奖励将会消失，确定关闭吗？", 20)),
                            button("btn_yes", (180, 52), (-110, -60), "Yes  是"),
                            button("btn_no", (180, 52), (110, -60), "No  否"),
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
                button("btnChange", (126, 54), (-68, 0), "Trade  交换", 19),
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
        node("offersTitle", (200, 36), (-270, 195), text("Goods  商品", 22, LIGHT)),
        grid("Canvas/Body/offers", (grid_width, 3 * SHOP_CELL + 4), (-315, -20), "Prefabs/view/cells/shop_row", 4,
             SHOP_CELL),
        deal,
        node("bagTitle", (180, 36), (275, 225), text("Bag  背包", 22, LIGHT)),
        node("slotText", (90, 30), (415, 225), text("0/10", 18, LIGHT)),
        grid("Canvas/Body/bag", (grid_width, 5 * SHOP_CELL + 4), (315, 20), "Prefabs/view/cells/shop_bag_row", 4,
             SHOP_CELL),
        node("goldBg", (150, 44), (250, -220), image("ui/white", color="#00000030"), children=[
            node("coin", (28, 28), (-50, 0), image("ui/inventory/coin", raycast=False)),
            node("gold", (90, 40), (20, 0), text("0", 22, LIGHT, "MiddleLeft"))]),
        button("btn_exit", (120, 44), (395, -220), "Close  关闭", 18),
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


# ---- the main shop ---------------------------------------------------------------------------
# "Prefabs/view/StoreView" with its card, row and buy-animation templates under
# "Prefabs/view/cells/". Its pictures come from scripts/make-dialog-art.py; its labels take the
# message table's texts when the shop starts, so the layout's own texts are the English ones.

STORE_TABS = [("but_hot", "Hot"), ("but_weapon", "Weapons"), ("but_equip", "Armour"), ("but_supply", "Supplies"),
              ("but_coin", "Coins"), ("but_freeCoin", "Free coins"), ("but_daily", "Daily")]
STORE_FRAME = (716, 500)  # the right-hand part, where lists and panels show
STORE_CONTENT = (696, 480)  # inside its rim
STORE_ROW = (650, 136)
STORE_CARD = (200, 262)


def pivoted(tree, pivot):
    tree["components"][0]["pivot"] = list(pivot)
    return tree


def store_tab(name, label, y):
    kids = [node("Text", (160, 38), (0, 0), text(label, 19, LIGHT))]
    if name == "but_daily":
        kids.append(node("warning", (20, 20), (72, 14), image("ui/hud/reddot", raycast=False)))
    # The open tab cannot be pressed: its disabled look is the chosen tab's amber.
    tab = {"type": "Button", "transition": "SpriteSwap", "spriteState": {"disabledSprite": "ui/store/tab_on"}}
    return node(name, (168, 40), (0, y), image("ui/store/tab", sliced=True), tab, children=kids)


def store_list(name, path, layout_group):
    """A list frame: a masked scroll view with its content laid out by layout_group, and a bar."""
    content = pivoted(node("Content", (0, 0), (0, 0), layout_group,
                           {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                           anchors=([0, 1], [1, 1])), (0.5, 1))
    scroll = {"type": "ScrollRect", "content": path + "/list/Content", "horizontal": False,
              "movementType": "Clamped", "verticalScrollbar": path + "/scroll"}
    bar = {"type": "Scrollbar", "direction": "BottomToTop", "value": 1, "size": 1,
           "handleRect": path + "/scroll/area/handle"}
    return node(name, STORE_CONTENT, (0, 0), children=[
        node("list", (668, 464), (-10, 0), image("ui/white", color="#00000000"), {"type": "RectMask2D"}, scroll,
             children=[content]),
        node("scroll", (14, 440), (336, 0), image("ui/store/scroll_bg", sliced=True, raycast=False), bar, children=[
            node("area", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[
                node("handle", (0, 0), (0, 0), image("ui/store/scroll_handle", sliced=True), anchors=([0, 0], [1, 1]))])]),
    ])


def daily_cell(i):
    return node(str(i), (86, 170), (-276 + i * 92, 0), image("ui/store/day", sliced=True, raycast=False), children=[
        node("txt_day", (84, 24), (0, 66), text("Day %d" % (i + 1), 15, INK)),
        node("img_icon", (58, 58), (0, 22), image("ui/white", raycast=False, preserveAspect=True)),
        node("txt_num", (40, 22), (22, -6), text("", 16, INK, "MiddleRight")),
        node("txt_name", (82, 44), (0, -44), text("", 13, INK)),
        node("img_receive", (32, 32), (28, 36), image("ui/store/received", raycast=False), active=False),
    ])


def daily_panel():
    # As large as the shop's right-hand frame, so it lies exactly over it.
    return node("DailyPanel", STORE_FRAME, (0, 0), image("ui/panel", sliced=True), active=False, children=[
        node("paper", (664, 448), (0, 0), image("ui/inventory/paper", sliced=True, raycast=False)),
        node("img_title", (380, 60), (0, 184), image("ui/store/daily_title", raycast=False), children=[
            node("Text", (290, 44), (0, 4), text("Daily sign-in", 24, INK))]),
        node("img_tip", (72, 72), (-262, 112), image("ui/store/daily_tip", raycast=False), children=[
            node("Text", (470, 56), (290, 0), text("Come back every day: seven days make a week of rewards.", 17, INK,
                                                   "MiddleLeft"))]),
        node("itemPanel", (680, 170), (0, -10), children=[daily_cell(i) for i in range(7)]),
        node("btn_get", (320, 60), (0, -170), image("ui/button", sliced=True), {"type": "Button"},
             children=[node("Text", (310, 54), (0, 0), text("Receive", 22))]),
        node("btn_hasget", (320, 60), (0, -170), image("ui/button", sliced=True, color="#9A9A9A", raycast=False),
             active=False, children=[node("Text", (310, 54), (0, 0), text("Claimed", 22))]),
    ])


def free_coin_panel():
    return node("bg", STORE_FRAME, (102, 0), image("ui/panel", sliced=True), active=False, children=[
        node("title", (600, 44), (0, 190), text("Free coins", 28, LIGHT)),
        node("pic", (200, 140), (0, 80), image("ui/store/free_coins", raycast=False)),
        node("des", (560, 60), (0, -24), text("Watch a short video and get 5 gold, up to 5 times a day.", 20, LIGHT)),
        node("btn_ad", (280, 66), (0, -130), image("ui/button", sliced=True), {"type": "Button"},
             children=[node("Text", (270, 60), (0, 0), text("Watch a video", 24))]),
        node("btn_time", (280, 66), (0, -130), image("ui/button", sliced=True, color="#9A9A9A", raycast=False),
             active=False, children=[node("Text", (270, 60), (0, 0), text("00:01:00", 26))]),
    ])


def store_card():
    return node("card", STORE_CARD, (0, 0), children=[
        node("bg", STORE_CARD, (0, 0), image("ui/inventory/paper", sliced=True, raycast=False), children=[
            node("namebg", (184, 44), (0, 102), image("ui/white", color="#2B1A0818", raycast=False), children=[
                node("name_txt", (178, 40), (0, 0), text("", 17, INK))]),
            node("shopBg", (128, 128), (0, 10), image("ui/white", raycast=False, preserveAspect=True)),
            node("buy_but", (156, 50), (0, -94), image("ui/button", sliced=True), {"type": "Button"}, children=[
                node("Image", (26, 26), (-44, 0), image("ui/inventory/coin", raycast=False)),
                node("price_txt", (88, 40), (14, 0), text("", 22))]),
        ]),
        node("haveSell", (156, 50), (0, -94), image("ui/store/owned", sliced=True, raycast=False), active=False,
             children=[node("Text", (146, 44), (0, 0), text("Owned", 20, LIGHT))]),
    ])


def store_row():
    gift_cells = [node(str(i), (44, 44), (-124 + i * 54, 0), image("ui/inventory/slot", raycast=False), children=[
        node("Text", (40, 18), (10, -14), text("", 14, INK, "MiddleRight"))]) for i in range(3)]
    return node("row", STORE_ROW, (0, 0), children=[
        node("bg", STORE_ROW, (0, 0), image("ui/inventory/paper", sliced=True, raycast=False), children=[
            node("shopBg", (128, 128), (-252, 0), image("ui/white", raycast=False, preserveAspect=True)),
            node("namebg", (320, 36), (-14, 40), image("ui/white", color="#2B1A0818", raycast=False), children=[
                node("name_txt", (312, 32), (0, 0), text("", 19, INK, "MiddleLeft") | {"richText": True})]),
            node("des_txt", (320, 44), (-14, -4), text("", 15, INK, "UpperLeft")),
            node("detailPanel", (320, 48), (-14, -40), active=False, children=gift_cells),
            node("buy_but", (156, 54), (228, 0), image("ui/button", sliced=True), {"type": "Button"}, children=[
                node("Image", (26, 26), (-44, 0), image("ui/inventory/coin", raycast=False)),
                node("price_txt", (88, 40), (14, 0), text("", 22))]),
        ]),
        node("haveSell", (156, 54), (228, 0), image("ui/store/owned", sliced=True, raycast=False), active=False,
             children=[node("Text", (146, 46), (0, 0), text("Owned", 20, LIGHT))]),
    ])


def buy_animation(name, picture, size):
    return node(name, size, (102, 20), {"type": "CanvasGroup", "blocksRaycasts": False},
                children=[node("pic", size, (0, 0), image(picture, raycast=False))])


def store_view():
    normal = "Panel/Panel (1)/Panel_normal"
    hot = "Panel/Panel (1)/Panel_hot"
    rows = {"type": "VerticalLayoutGroup", "spacing": 10, "childAlignment": 1, "childForceExpandWidth": False,
            "childForceExpandHeight": False, "padding": {"left": 8, "right": 8, "top": 8, "bottom": 8}}
    cards = {"type": "GridLayoutGroup", "cellSize": list(STORE_CARD), "spacing": [18, 18], "childAlignment": 0,
             "constraint": "FixedColumnCount", "constraintCount": 3,
             "padding": {"left": 8, "right": 8, "top": 8, "bottom": 8}}
    tabs = node("tabs", (196, 500), (-372, 0), image("ui/panel", sliced=True), children=[
        node("title", (180, 40), (0, 222), text("Shop", 26, LIGHT)),
        node("goldBg", (170, 38), (0, 184), image("ui/white", color="#00000040", raycast=False), children=[
            node("coin", (26, 26), (-62, 0), image("ui/inventory/coin", raycast=False)),
            node("gold", (110, 34), (16, 0), text("0", 22, "#F8D878", "MiddleRight"))]),
        node("buttons", (176, 330), (0, 2), children=[store_tab(n, label, 138 - 46 * i)
                                                      for i, (n, label) in enumerate(STORE_TABS)]),
        button("btn_share", (168, 40), (0, -206), "Share", 19) | {"active": False},
    ])
    content = node("Panel (1)", STORE_FRAME, (102, 0), image("ui/panel", sliced=True), children=[
        # Under the lists, so the sign-in panel covers it.
        node("empty", (600, 60), (0, 0), text("Nothing for sale here yet.", 22, LIGHT)),
        store_list("Panel_hot", hot, cards),
        store_list("Panel_normal", normal, rows),
    ])
    content["children"][2]["children"].append(daily_panel())
    close = node("CloseButton", (52, 52), (446, 236), image("ui/dialog/close"), {"type": "Button"})
    panel = node("Panel", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[
        node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000C8"), anchors=([0, 0], [1, 1])),
        tabs, content, free_coin_panel(), close])
    view = {"type": "StoreView",
            "m_pancel": normal, "m_pancel_hot": hot,
            "m_shopContent": normal + "/list/Content", "m_shopContent_Hot": hot + "/list/Content",
            "m_shopItem": "Prefabs/view/cells/store_row", "m_shopItem_Hot": "Prefabs/view/cells/store_card",
            "m_buttonPancel": "Panel/tabs/buttons", "m_goldNumTxt": "Panel/tabs/goldBg/gold",
            "m_button_freeCoin": "Panel/tabs/buttons/but_freeCoin",
            "m_shopSlider": normal + "/scroll", "m_shopSlider2": hot + "/scroll",
            "m_getFreeCoin": "Panel/bg", "m_rootOne": "Panel/tabs", "m_rootTwo": "Panel/Panel (1)",
            "m_buyAnim_1": "Prefabs/view/cells/buy_coins", "m_buyAnim_2": "Prefabs/view/cells/buy_goods",
            "m_sharedBtn": "Panel/tabs/btn_share", "m_emptyTip": "Panel/Panel (1)/empty"}
    write_prefab("StoreView", node("StoreView", (960, 540), (0, 0), {"type": "Canvas"}, view, children=[panel]))
    write_prefab("cells/store_card", store_card())
    write_prefab("cells/store_row", store_row())
    write_prefab("cells/buy_coins", buy_animation("buy_coins", "ui/store/coins", (240, 180)))
    write_prefab("cells/buy_goods", buy_animation("buy_goods", "ui/store/burst", (240, 240)))


if __name__ == "__main__":
    draw_pictures()
    collect_view()
    shop_view()
    store_view()
