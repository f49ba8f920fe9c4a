#!/usr/bin/env python3
"""Draws the pictures of the item screens (the bag cell and its pressed look, its lock, the stars,
the durability bar, the gold coin, the page tabs, the empty equipment slots, the repair mark and
the ammunition box) in the house style, and writes their layouts: "Prefabs/view/CollectView",
"Prefabs/view/ShopView", "Prefabs/view/bag", "Prefabs/view/storehouse", the row templates of their
grids and the ammunition chooser's entry under "Prefabs/view/cells/".
Run from the repository root: python3 scripts/make-inventory-ui.py"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, poly, rect, star  # noqa: E402
from artkit.layout import CELL, INK, LIGHT, button, grid, image, keyed_text, node, row, text, write_prefab  # noqa: E402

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
        button("btn_equip", (120, 44), (-80, -110), "Equip", key="key_equip"),
        button("btn_unequip", (120, 44), (-80, -110), "Unequip", key="key_unEquip"),
        button("btn_remove", (130, 44), (-75, -110), "Remove", key="key_remove"),
        button("btn_close", (130, 44), (75, -110), "Close", key="key_bag_close"),
    ])
    return node("detail", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[bg], active=False)


# ---- the collect pick list -------------------------------------------------------------------

def numbered_text(key, fallback, size, color=INK):
    """A label of a numbered text id (CustomText), which the view may give another id before it
    starts: the pick list's title and take-all button, which a task reward renames."""
    c = text(fallback, size, color)
    c.update({"type": "CustomText", "m_msgTextKey": key, "m_previewLanguage": 0})
    return c


def collect_view():
    # Every label shows the message table's text in the language in use when the list opens.
    body = node("ItemView", (900, 500), (0, 0), image("ui/panel", sliced=True), children=[
        node("title", (420, 44), (-230, 215), numbered_text("key_pickItem", "Pick up", 28, LIGHT)),
        node("bagTitle", (420, 44), (200, 215), keyed_text("key_bag", "Bag", 26, LIGHT)),
        node("slotText", (120, 30), (380, 215), text("0/10", 20, LIGHT)),
        grid("Canvas/ItemView/pick", (3 * CELL + 8, 336), (-250, 10), "Prefabs/view/cells/pick_row", 3),
        grid("Canvas/ItemView/bag", (5 * CELL + 8, 336), (175, 10), "Prefabs/view/cells/collect_bag_row", 5),
        node("btn_collectAll", (200, 56), (-250, -200), image("ui/button", sliced=True), {"type": "Button"},
             children=[node("Text", (192, 52), (0, 0), numbered_text("key_collectAll", "Collect all", 22))]),
        button("btn_exit", (200, 56), (175, -200), "Close", 22, key="key_bag_close"),
    ])
    task_tip = node("taskTip", (0, 0), (0, 0), image("ui/white", color="#00000080"), anchors=([0, 0], [1, 1]),
                    active=False, children=[
                        node("panel", (520, 220), (0, 0), image("ui/panel", sliced=True), children=[
                            node("msg", (480, 100), (0, 40),
                                 keyed_text("key_itemScreen_rewardLost", "Rewards left here are lost. Close anyway?", 20)),
                            button("btn_yes", (180, 52), (-110, -60), "Yes", key="key_itemScreen_yes"),
                            button("btn_no", (180, 52), (110, -60), "No", key="key_itemScreen_no"),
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
    # As in the pick list, every label follows the language in use.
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
                button("btnChange", (126, 54), (-68, 0), "Exchange", 19, key="key_Exchange"),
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
        node("offersTitle", (200, 36), (-270, 195), keyed_text("key_itemScreen_goods", "Goods", 22, LIGHT)),
        grid("Canvas/Body/offers", (grid_width, 3 * SHOP_CELL + 4), (-315, -20), "Prefabs/view/cells/shop_row", 4,
             SHOP_CELL),
        deal,
        node("bagTitle", (180, 36), (275, 225), keyed_text("key_bag", "Bag", 22, LIGHT)),
        node("slotText", (90, 30), (415, 225), text("0/10", 18, LIGHT)),
        grid("Canvas/Body/bag", (grid_width, 5 * SHOP_CELL + 4), (315, 20), "Prefabs/view/cells/shop_bag_row", 4,
             SHOP_CELL),
        node("goldBg", (150, 44), (250, -220), image("ui/white", color="#00000030"), children=[
            node("coin", (28, 28), (-50, 0), image("ui/inventory/coin", raycast=False)),
            node("gold", (90, 40), (20, 0), text("0", 22, LIGHT, "MiddleLeft"))]),
        button("btn_exit", (120, 44), (395, -220), "Close", 18, key="key_bag_close"),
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


# ---- the bag and the storehouse --------------------------------------------------------------

EQUIP_SLOT = 62
NAMED_ROW = CELL + 18  # a grid row of cells with their names under them
WEAPON_SLOT = 76
ARMOUR_KINDS = ["cap", "cloth", "glove", "trouser", "shoes"]
DIM = "#000000A0"
SHADE = "#00000060"


def draw_equipment_pictures():
    """The pressed cell, the page tab (chosen and not), the empty slots' silhouettes, the repair mark
    and the ammunition box."""
    pressed = Svg(CELL, CELL)
    pressed.lit(rect(3, 3, CELL - 6, CELL - 6, 10), palette.GOLD)
    pressed.fill(rect(9, 9, CELL - 18, CELL - 18, 7), palette.mix(palette.SAND, palette.PAPER, 0.55))
    pressed.write(os.path.join(UI, "slot_pressed.png"))

    for name, colour in (("tab", palette.SLATE), ("tab_on", palette.GOLD)):
        tab = Svg(64, 40)
        tab.lit(rect(2, 2, 60, 36, 10), colour)
        tab.write(os.path.join(UI, name + ".png"))
        with open(os.path.join(UI, name + ".sprite.json"), "w") as f:
            json.dump({"border": [14, 14, 14, 14]}, f)
            f.write("\n")

    ink = palette.SAND_DARK
    shapes = {
        "cap": [rect(6, 30, 36, 6, 3), poly([(10, 31), (12, 21), (18, 14), (24, 12), (30, 14), (36, 21), (38, 31)])],
        "cloth": [poly([(14, 8), (20, 10), (24, 14), (28, 10), (34, 8), (44, 17), (39, 24), (35, 21), (35, 42), (13, 42),
                        (13, 21), (9, 24), (4, 17)])],
        "glove": [rect(14, 20, 20, 22, 6), rect(14, 8, 5, 16, 2), rect(20, 6, 5, 16, 2), rect(26, 7, 5, 16, 2),
                  poly([(33, 26), (41, 18), (44, 22), (36, 31)])],
        "trouser": [poly([(12, 6), (36, 6), (38, 42), (28, 42), (24, 18), (20, 42), (10, 42)])],
        "shoes": [poly([(8, 30), (10, 16), (20, 16), (22, 24), (40, 29), (42, 36), (8, 36)])],
        "weapon": [poly([(9, 36), (33, 10), (38, 8), (36, 13), (12, 39)]), poly([(10, 28), (13, 25), (23, 35), (20, 38)]),
                   poly([(6, 39), (10, 37), (11, 38), (9, 42)])],
    }
    for name, parts in shapes.items():
        pic = Svg(48, 48)
        for d in parts:
            pic.fill(d, ink, opacity=0.6)
        pic.write(os.path.join(UI, "empty_" + name + ".png"))

    wrench = Svg(40, 40)
    wrench.stroke([(10, 31), (24, 17)], palette.STEEL, 6)
    wrench.lit(circle(27, 13, 8), palette.STEEL)
    wrench.fill(rect(25, 3, 5, 9, 1), palette.mix(palette.PAPER, palette.SAND, 0.35))
    wrench.write(os.path.join(UI, "wrench.png"))

    box = Svg(32, 32)
    box.lit(rect(2, 2, 28, 28, 7), palette.SLATE_DARK)
    box.write(os.path.join(UI, "ammo_box.png"))


def with_pivot(tree, pivot):
    tree["components"][0]["pivot"] = list(pivot)
    return tree


def full(name, colour, children=(), active=True, *extra):
    """A node over the whole screen; its picture also keeps touches from what lies below."""
    return node(name, (0, 0), (0, 0), image("ui/white", color=colour), *extra, anchors=([0, 0], [1, 1]),
                children=children, active=active)


def stars(k):
    return node("stars", (70 * k, 14 * k), (0, 30 * k), active=False, children=[
        node(str(i), (14 * k, 14 * k), ((-26 + i * 13) * k, 0), image("ui/inventory/star", raycast=False))
        for i in range(5)])


def ammo_box(size):
    return node("bulletbg", (32, 32), (size / 2 - 6, -size / 2 + 6), image("ui/inventory/ammo_box"), {"type": "Button"},
                active=False, children=[
                    node("bullet", (24, 24), (0, 2), image("ui/white", raycast=False, preserveAspect=True)),
                    node("Text", (44, 16), (0, -14), text("", 13, LIGHT))])


def equip_slot(name, pos, size, empty, empty_name, weapon=False):
    """An armour or weapon slot: the empty slot's picture, the worn piece's icon, stars and
    durability bar, and (weapons) the ammunition box."""
    k = size / CELL
    kids = [
        node(empty_name, (size * 0.62, size * 0.62), (0, 0), image("ui/inventory/empty_" + empty, raycast=False)),
        node("icon", (56 * k, 56 * k), (0, 4 * k), image("ui/white", raycast=False, preserveAspect=True), active=False),
        stars(k),
        node("njdbg", (64 * k, 8), (0, -33 * k), image("ui/inventory/bar_bg", raycast=False), active=False),
        node("njd", (62 * k, 6), (0, -33 * k), image("ui/inventory/bar_fill", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=1), active=False),
        node("name", (80 * k, 20), (0, -44 * k), text("", 14), active=False),
    ]
    if weapon:
        kids.append(ammo_box(size))
    return node(name, (size, size), pos, image("ui/inventory/slot"), {"type": "Button"}, children=kids)


def header(pos):
    """HP and power, a bar each with its value on it."""
    def bar(what, y, sprite, icon):
        return [
            node(what + "_icon", (24, 24), (-172, y), image(icon, raycast=False, preserveAspect=True)),
            node(what + "_bg", (250, 20), (-12, y), image("ui/hud/bar_bg", sliced=True, raycast=False)),
            node(what + "_p", (246, 16), (-12, y), image(sprite, raycast=False, imageType="Filled",
                                                         fillMethod="Horizontal", fillAmount=1)),
            node("txt_" + what, (240, 20), (-12, y), text("", 15, LIGHT)),
        ]
    return node("head", (420, 56), pos, children=bar("hp", 12, "ui/hud/bar_hp", "ui/hud/icon_heart")
                + bar("power", -14, "ui/hud/bar_power", "ui/hud/icon_bolt"))


def armour_column(empty_name):
    return [equip_slot("equip_%d" % i, (-180, 150 - 68 * i), EQUIP_SLOT, ARMOUR_KINDS[i], empty_name) for i in range(5)]


def figure(name, y, key, fallback, value, size=16):
    """A label with its value in its first child."""
    return node(name, (190, 24), (-30, y), keyed_text(key, fallback, size, LIGHT, "MiddleLeft"),
                children=[node(value, (110, 24), (40, 0), text("", size, LIGHT, "MiddleRight"))])


def player_panel(pos, chooser_y):
    """The player's equipment: armour, attack and defences, and the three weapon slots lined up with
    the ammunition chooser's place over each (chooser_y over slot 0, 80 lower for each next)."""
    figures = [figure("att", 150, "key_ATK", "ATK", "Text", 17)]
    for i, name in enumerate(["def_nor", "def_qing", "def_zhong", "def_du", "def_huo", "def_dian"]):
        figures.append(node(name, (190, 24), (-30, 112 - 30 * i), text("", 16, LIGHT, "MiddleLeft")))
    weapons = [equip_slot("wp%d" % i, (120, chooser_y - pos[1] - 80 * i), WEAPON_SLOT, "weapon", "wpBg", weapon=True)
               for i in range(3)]
    return node("equip", (440, 400), pos, children=armour_column("wpBg") + figures + weapons)


def companion_panel(pos):
    """A companion's equipment: armour, its one weapon, attack, resistances and defences."""
    def group(name, y, key, fallback, rows):
        return node(name, (190, 24), (-30, y), keyed_text(key, fallback, 17, LIGHT, "MiddleLeft"), children=[
            node(child, (190, 24), (0, -26 * (j + 1)), keyed_text(k, f, 16, LIGHT, "MiddleLeft"),
                 children=[node(leaf, (110, 24), (40, 0), text("", 16, LIGHT, "MiddleRight"))])
            for j, (child, leaf, k, f) in enumerate(rows)])
    kang = group("txt_kang", 110, "key_kangxing", "Resistance", [("txt_du", "du", "key_DU", "Poison"),
                                                                  ("txt_huo", "huo", "key_huo", "Fire"),
                                                                  ("txt_dian", "dian", "key_DIAN", "Electric")])
    defence = group("txt_def", 0, "key_DEF", "DEF", [("txt_du", "pu", "key_putong", "Normal"),
                                                     ("txt_huo", "qing", "key_qingjia", "Light armour"),
                                                     ("txt_dian", "zhong", "key_zhongjia", "Heavy armour")])
    weapon = equip_slot("wp", (120, 41), WEAPON_SLOT, "weapon", "Image", weapon=True)
    return node("teamEquip", (440, 400), pos, active=False,
                children=armour_column("Image") + [figure("txt_atk", 150, "key_ATK", "ATK", "atk", 17), kang, defence, weapon])


def action_button(name, x, key, fallback, active=False):
    return node(name, (112, 44), (x, -128), image("ui/button", sliced=True), {"type": "Button"}, active=active,
                children=[node("Text", (104, 40), (0, 0), keyed_text(key, fallback, 18))])


def actions_card():
    """The detail panel's card: the item, its durability with the repair mark, and its buttons."""
    use = node("btn_use", (112, 44), (-130, -128), image("ui/button", sliced=True), {"type": "Button"}, active=False,
               children=[node("Text", (104, 40), (0, 0), dict(text("Use", 18), type="CustomText",
                                                              m_msgTextKey="key_use", m_previewLanguage=0))])
    return node("bg", (400, 330), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        node("iconBg", (96, 96), (-132, 95), image("ui/inventory/slot"), children=[
            node("icon", (72, 72), (0, 0), image("ui/white", raycast=False, preserveAspect=True)),
            node("bg", (96, 96), (0, 0), image("ui/inventory/slot", color="#E8B44080", raycast=False)),
        ]),
        node("name", (230, 40), (55, 118), text("", 22, INK, "MiddleLeft")),
        node("naijiu", (200, 28), (40, 80), keyed_text("key_naijiu", "Durability", 17, INK, "MiddleLeft"), active=False,
             children=[node("Text", (110, 28), (45, 0), text("", 17, INK, "MiddleLeft"))]),
        node("isEquip", (46, 46), (160, 80), image("ui/inventory/slot"), {"type": "Button"}, active=False, children=[
            node("icon", (34, 34), (0, 0), image("ui/inventory/wrench", raycast=False))]),
        node("dis", (360, 96), (0, 0), text("", 16, INK, "UpperLeft")),
        use,
        action_button("btn_equip", -130, "key_equip", "Equip"),
        action_button("btn_unequip", -130, "key_xiexia", "Take off"),
        action_button("btn_remove", -8, "key_remove", "Remove"),
        action_button("btn_remove_center", -70, "key_remove", "Remove"),
        action_button("btn_close", 128, "key_bag_close", "Close", active=True),
    ])


def detail_panels():
    """The item's detail panel, and its twin for the weapon a companion holds (under "root")."""
    detail = full("detail", SHADE, [actions_card()], False)
    weapon = full("detailWeapon", SHADE, [node("root", (0, 0), (0, 0), anchors=([0, 0], [1, 1]), children=[actions_card()])],
                  False)
    return [detail, weapon]


def bullet_entry():
    """One entry of the ammunition choosers (the bag's, the storehouse's and the HUD's picker)."""
    entry = node("bulletItem", (88, 60), (0, 0), image("ui/common/bag/bag_box_11", sliced=True), {"type": "Button"}, children=[
        node("Image", (36, 36), (0, 8), image("ui/white", raycast=False, preserveAspect=True)),
        node("Text", (40, 18), (18, -13), text("", 14, INK, "MiddleRight")),
    ] + [node("star%d" % k, (10, 10), (-20 + 10 * k, -22), image("ui/inventory/star", raycast=False)) for k in range(5)] + [
        node("Text1", (84, 40), (0, 0), keyed_text("key_bag_unload", "Unload", 17), active=False),
    ])
    write_prefab("cells/bullet_entry", entry)


def bullet_chooser(x, y):
    """The ammunition chooser: a close area over the screen and the list of entries beside the slot."""
    content = with_pivot(node("content", (96, 222), (0, 0), {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"},
                              {"type": "VerticalLayoutGroup", "spacing": 4, "childForceExpandHeight": False,
                               "padding": {"left": 4, "right": 4, "top": 4, "bottom": 4}},
                              anchors=([0.5, 1], [0.5, 1])), (0.5, 1))
    chooser = node("bulletSelected", (104, 230), (x, y), image("ui/panel", sliced=True), {"type": "RectMask2D"},
                   {"type": "ScrollRect", "content": "Canvas/bulletPanel/bulletSelected/content", "horizontal": False,
                    "movementType": "Clamped"}, children=[content])
    return full("bulletPanel", "#00000030", [chooser], False, {"type": "Button"})


def repair_panels():
    """The repair panel (the price line and the two repair tools), the bar over it while a repair
    runs, and the repair lesson's closing tip."""
    def tool(name, x, item, key, fallback, des_key, des):
        return node(name, (124, 112), (x, 12), image("ui/common/bag/bag_box_11", sliced=True), {"type": "Button"}, children=[
            node("icon", (54, 54), (0, 20), image("ui/item/item_%d" % item, raycast=False, preserveAspect=True)),
            node("name", (120, 22), (0, -22), keyed_text(key, fallback, 15)),
            node("des", (120, 20), (0, -42), keyed_text(des_key, des, 12)),
        ])
    xiufu = node("xiufu", (440, 310), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        node("title", (300, 36), (0, 124), keyed_text("key_repair", "Repair", 24)),
        node("tip", (400, 24), (0, 92), keyed_text("key_xiufuTip", "Choose a repair kit.", 16)),
        node("tools", (280, 120), (0, 12)),
        tool("useOne", -70, 121, "key_xiufugongju", "Repair kit", "key_huifu100naijiu", "Restores 100 durability"),
        tool("useTwo", 70, 122, "key_gaojixiufugongju", "Advanced repair kit", "key_huifu200naijiu", "Restores 200 durability"),
        node("txt_msg", (410, 30), (0, -72), text("", 17)),
        button("btn_repair", (140, 46), (-80, -122), "Repair", 20, key="key_repair"),
        button("btn_close", (140, 46), (80, -122), "Close", 20, key="key_bag_close"),
    ])
    bar = full("loading", "#00000080", [
        node("label", (320, 30), (0, 32), keyed_text("key_bag_repairing", "Repairing...", 20, LIGHT)),
        node("img_Loading", (300, 22), (0, 0), image("ui/hud/bar_bg", sliced=True, raycast=False), children=[
            node("Image", (294, 16), (0, 0), image("ui/hud/bar_progress", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=0))]),
    ], False)
    tip = full("repairTip", "#00000040", [
        node("bubble", (420, 110), (0, 0), image("ui/inventory/paper", sliced=True), children=[
            node("Text", (390, 90), (0, 0), keyed_text("key_repairTipDes", "Repairing costs gold.", 18))])],
        False, {"type": "Button"})
    return [full("repair", SHADE, [xiufu], False), bar, tip]


def bag_view():
    bag_y = 101  # the bag's chooser over weapon slot 0
    bg = node("bg", (920, 510), (0, 0), image("ui/panel", sliced=True), children=[
        header((-210, 212)),
        player_panel((-230, -20), bag_y),
        companion_panel((-230, -20)),
        node("teammate_teach1", (80, 350), (-410, -2), {"type": "Button"}, active=False),
        node("teammate_teach2", (90, 90), (-110, 21), active=False),
        node("btnNormal", (120, 42), (120, 212), image("ui/inventory/tab_on", sliced=True), {"type": "Button"}, children=[
            node("Text", (112, 38), (0, 0), keyed_text("key_normal", "Normal", 18))]),
        node("btnTask", (120, 42), (250, 212), image("ui/inventory/tab", sliced=True), {"type": "Button"}, children=[
            node("Text", (112, 38), (0, 0), keyed_text("key_task", "Tasks", 18))]),
        node("slotText", (100, 30), (380, 212), text("0/10", 19, LIGHT)),
        grid("Canvas/Panel/bg/grid", (4 * CELL + 8, 4 * NAMED_ROW - 20), (225, -10), "Prefabs/view/cells/bag_row", 4,
             row_height=NAMED_ROW),
        button("btn_exit", (124, 40), (382, -224), "Close", 18, key="key_bag_close"),
    ])
    panel = node("Panel", (920, 510), (0, 0), children=[bg])
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=([0, 0], [1, 1]), children=[
        full("Mask", DIM), panel, *detail_panels(), bullet_chooser(-24, bag_y), *repair_panels()])
    view = {"type": "BagView", "m_isRole": True, "m_listView": "Canvas/Panel/bg/grid", "m_headTransform": "Canvas/Panel/bg/head",
            "m_equipRoot": "Canvas/Panel/bg/equip", "m_teamEquipRoot": "Canvas/Panel/bg/teamEquip",
            "m_detailPanel": "Canvas/detail", "m_datailWeapon": "Canvas/detailWeapon",
            "m_selectedBulletPanel": "Canvas/bulletPanel", "m_bulletSelectedItem": "Prefabs/view/cells/bullet_entry",
            "m_resetWeapon": "Canvas/repair", "m_loadPanel": "Canvas/loading", "repairTip": "Canvas/repairTip",
            "m_SlotText": "Canvas/Panel/bg/slotText", "m_btnNormal": "Canvas/Panel/bg/btnNormal",
            "m_btnTask": "Canvas/Panel/bg/btnTask", "m_select": "ui/inventory/tab_on", "m_unselect": "ui/inventory/tab",
            "m_slotSelectImg": "ui/inventory/slot_pressed", "m_SlotunselectImg": "ui/inventory/slot",
            "m_RootBg": "Canvas/Panel", "repairObjOne": "Canvas/detail/bg/isEquip", "repairObjTwo": "Canvas/repair/xiufu/tools"}
    write_prefab("bag", node("bag", (960, 540), (0, 0), view, children=[canvas]))
    write_prefab("cells/bag_row", row(4, height=NAMED_ROW))


PAGES = [("key_weapon", "Weapons"), ("key_bag_armour", "Armour"), ("key_food", "Food"), ("key_herb", "Medicine"),
         ("key_other", "Other")]


def storehouse_view():
    store_y = 110  # the storehouse's chooser over weapon slot 0
    tabs = [node("tab%d" % i, (78, 44), (65 + 80 * i, 188), image("ui/inventory/tab", sliced=True), {"type": "Button"}, children=[
        node("Text", (74, 26), (0, -4), keyed_text(key, fallback, 15)),
        node("badge", (22, 16), (26, 13), image("ui/white", color="#00000055", raycast=False)),
        node("txt_num", (22, 16), (26, 13), text("0", 12, LIGHT)),
    ]) for i, (key, fallback) in enumerate(PAGES)]
    body = node("Body", (940, 520), (0, 0), image("ui/panel", sliced=True), children=[
        header((-210, 214)),
        player_panel((-230, -24), store_y),
        companion_panel((-230, -24)),
        node("playerCaptions", (440, 30), (-230, 165), children=[
            node("weapons", (120, 24), (120, 0), keyed_text("key_weapon", "Weapons", 15, LIGHT))]),
        node("title", (170, 34), (150, 228), keyed_text("key_storeHouse", "Storehouse", 22, LIGHT, "MiddleRight")),
        node("num", (120, 34), (300, 228), text("(0)", 20, LIGHT, "MiddleLeft")),
        node("tabs", (0, 0), (0, 0), children=tabs),
        grid("Canvas/Body/grid", (4 * CELL + 8, 4 * NAMED_ROW - 20), (225, -30), "Prefabs/view/cells/store_row", 4,
             row_height=NAMED_ROW),
        button("btn_exit", (124, 38), (382, -232), "Close", 18, key="key_bag_close"),
    ])
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=([0, 0], [1, 1]), children=[
        full("Mask", DIM), body, *detail_panels(), bullet_chooser(-24, store_y), *repair_panels()])
    view = {"type": "StoreHouse", "m_tweenTransform": "Canvas/Body", "m_isRole": True, "m_listView": "Canvas/Body/grid",
            "m_headTransform": "Canvas/Body/head", "m_equipRoot": "Canvas/Body/equip", "m_teamEquipRoot": "Canvas/Body/teamEquip",
            "m_otherBut": "Canvas/Body/playerCaptions", "m_numText": "Canvas/Body/num",
            "mpageBtns": ["Canvas/Body/tabs/tab%d" % i for i in range(5)],
            "m_spBtnNormal": "ui/inventory/tab", "m_spBtnSelected": "ui/inventory/tab_on",
            "m_detailPanel": "Canvas/detail", "m_detailPanel_weapon": "Canvas/detailWeapon",
            "m_selectedBulletPanel": "Canvas/bulletPanel", "m_bulletSelectedItem": "Prefabs/view/cells/bullet_entry",
            "m_resetWeapon": "Canvas/repair", "m_loadPanel": "Canvas/loading", "repairTip": "Canvas/repairTip"}
    write_prefab("storehouse", node("storehouse", (960, 540), (0, 0), view, children=[canvas]))
    write_prefab("cells/store_row", row(4, height=NAMED_ROW))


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


def store_tab(name, label, y):
    kids = [node("Text", (160, 38), (0, 0), text(label, 19, LIGHT))]
    if name == "but_daily":
        kids.append(node("warning", (20, 20), (72, 14), image("ui/hud/reddot", raycast=False)))
    # The open tab cannot be pressed: its disabled look is the chosen tab's amber.
    tab = {"type": "Button", "transition": "SpriteSwap", "spriteState": {"disabledSprite": "ui/store/tab_on"}}
    return node(name, (168, 40), (0, y), image("ui/store/tab", sliced=True), tab, children=kids)


def store_list(name, path, layout_group):
    """A list frame: a masked scroll view with its content laid out by layout_group, and a bar."""
    content = with_pivot(node("Content", (0, 0), (0, 0), layout_group,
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
            "m_shopItem": "Prefabs/view/cells/shop_goods_row", "m_shopItem_Hot": "Prefabs/view/cells/shop_goods_card",
            "m_buttonPancel": "Panel/tabs/buttons", "m_goldNumTxt": "Panel/tabs/goldBg/gold",
            "m_button_freeCoin": "Panel/tabs/buttons/but_freeCoin",
            "m_shopSlider": normal + "/scroll", "m_shopSlider2": hot + "/scroll",
            "m_getFreeCoin": "Panel/bg", "m_rootOne": "Panel/tabs", "m_rootTwo": "Panel/Panel (1)",
            "m_buyAnim_1": "Prefabs/view/cells/shop_buy_coins", "m_buyAnim_2": "Prefabs/view/cells/shop_buy_goods",
            "m_sharedBtn": "Panel/tabs/btn_share", "m_emptyTip": "Panel/Panel (1)/empty"}
    write_prefab("StoreView", node("StoreView", (960, 540), (0, 0), {"type": "Canvas"}, view, children=[panel]))
    write_prefab("cells/shop_goods_card", store_card())
    write_prefab("cells/shop_goods_row", store_row())
    write_prefab("cells/shop_buy_coins", buy_animation("buy_coins", "ui/store/coins", (240, 180)))
    write_prefab("cells/shop_buy_goods", buy_animation("buy_goods", "ui/store/burst", (240, 240)))


if __name__ == "__main__":
    draw_pictures()
    draw_equipment_pictures()
    collect_view()
    shop_view()
    bullet_entry()
    bag_view()
    storehouse_view()
    store_view()
