#!/usr/bin/env python3
"""Draws the pictures of the map screens and the item card in the house style and writes their
layouts:

    Prefabs/view/itemDesView   the item card (itemDesView): compact, full and recipe forms
    Prefabs/view/BigMapView    the world map (bigMap): a node per map at its spot on the world
                               picture, the cloud cover in reveal order under a drifting cloud
                               skeleton, the markers, the description panel and the transfer panel
    Prefabs/view/miniMap       the minimap (minMap): the map's picture, the marker templates, the
                               description and the tips

with the row templates of the transfer panel's grids under Prefabs/view/cells/, the cloud skeleton
under Spine/bigmap_clouds/, the markers of the minimap under ui/common/minimap/ and the other
pictures under ui/mapscreens/. The world picture and the spot of every map on it come from
scripts/make-map-pictures.py (ui/bigmap/world, SPOTS); the map description records name the maps
and their display texts (xmlData/mapdes). Labels name message-table keys (CustomText), so each
screen reads in English or Chinese as the player chose. Positions are UI units of the 960 x 540
screen, y up, measured from each node's anchor. The output is committed; run from the repository
root: python3 scripts/make-map-screens.py"""
import glob
import importlib.util
import os
import sys
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Character, Svg, SvgPicture, palette as P, wave2  # noqa: E402
from artkit.layout import INK, LIGHT, cell, image, keyed_text, node, text, write_prefab  # noqa: E402
from artkit.palette import mix, shade, tint  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, smooth, star  # noqa: E402


def _map_pictures():
    spec = importlib.util.spec_from_file_location("map_pictures", os.path.join(os.path.dirname(__file__),
                                                                               "make-map-pictures.py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


SPOTS = _map_pictures().SPOTS  # map short name -> its spot, pixels of the 1600 x 900 world picture
WORLD_W, WORLD_H = 1600, 900
REVEAL_ORDER = ["CaveOutSide", "Jungle_03", "Jungle_04", "Town_05", "Town_06", "Jungle_07", "Seaside_08", "Pier_09",
                "Seaside_10", "Base_11", "Base_12", "Base_13"]

RES = os.path.join("assets", "Resources")
PICS = os.path.join(RES, "ui", "mapscreens")
MARKERS = os.path.join(RES, "ui", "common", "minimap")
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
    # The bench's picture shows once the card names the bench: an item without a recipe keeps
    # an empty slot.
    bench = node("0", (110, 110), (-220, -10), image("ui/inventory/slot"), children=[
        icon("icon", 90, (0, 8), active=False),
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



# ---- the world map's and the minimap's pictures ----------------------------------------------

CLOUD = "#eef2f4"


def cloud_blob(s, cx, cy, w, h, seed, colour=CLOUD):
    """A heap of round puffs in an ellipse of w x h around (cx, cy)."""
    puffs = []
    for i in range(9):
        a = (seed * 37 + i * 71) % 360
        dx = (w / 2 - h / 3) * ((i % 5) / 2 - 1) * 0.9
        dy = h / 6 * ((i * 7 + seed) % 5 - 2) / 2
        r = h / 3 * (0.75 + ((a % 30) / 60))
        puffs.append((cx + dx, cy + dy, r))
    s.fill(ellipse(cx, cy + h / 5, w / 2, h / 4), shade(colour, 0.18))
    for x, y, r in puffs:
        s.fill(circle(x, y + 3, r), shade(colour, 0.12))
    for x, y, r in puffs:
        s.fill(circle(x, y, r), colour)
    for x, y, r in puffs[:4]:
        s.fill(circle(x - r * 0.3, y - r * 0.35, r * 0.45), tint(colour, 0.5), opacity=0.7)


CLOUD_SIZE = (330, 250)  # pixels of the world picture a piece of the cover spans


def draw_world_pictures():
    os.makedirs(PICS, exist_ok=True)
    pin = Svg(56, 56)
    pin.shadow(28, 50, 14, 4)
    pin.lit(circle(28, 26, 20), P.PAPER, rim=shade(P.BARK, 0.3), rim_width=3)
    pin.lit(circle(28, 26, 9), P.RUST)
    pin.write(os.path.join(PICS, "node.png"))

    player = Svg(48, 60)
    player.shadow(24, 56, 12, 3)
    player.lit("M24,56 C16,42 6,34 6,22 A18,18 0 1,1 42,22 C42,34 32,42 24,56 Z", P.ORANGE)
    player.lit(circle(24, 22, 9), P.PAPER)
    player.fill(circle(24, 19, 3.5), P.HAIR_DARK)
    player.fill("M18,28 Q24,22 30,28 Z", P.HAIR_DARK)
    player.write(os.path.join(PICS, "player.png"))

    for name, colour in (("task_main", P.GOLD), ("task_side", P.BLUE)):
        flag = Svg(36, 48)
        flag.stroke([(8, 46), (8, 4)], P.BARK, 3)
        flag.lit(poly([(9, 5), (33, 11), (9, 21)]), colour)
        flag.fill(rect(6, 44, 6, 3, 1), P.BARK_DARK)
        flag.write(os.path.join(PICS, name + ".png"))

    w, h = CLOUD_SIZE
    for k in range(len(REVEAL_ORDER)):
        piece = Svg(w, h)
        cloud_blob(piece, w / 2, h / 2, w * 0.92, h * 0.82, k)
        piece.write(os.path.join(PICS, "cloud_%d.png" % k))

    for name, normal in (("tab", True), ("tab_on", False)):
        tab = Svg(64, 44)
        fill = P.SLATE_DARK if normal else P.RUST
        tab.lit(rect(2, 4, 60, 38, 8), fill)
        tab.write(os.path.join(PICS, name + ".png"))

    for name, shape in (("atk", [(6, 18), (14, 10), (18, 2), (20, 4), (16, 14), (8, 20)]),
                        ("def", [(4, 4), (11, 2), (18, 4), (17, 13), (11, 20), (5, 13)])):
        small = Svg(22, 22)
        small.lit(poly(shape), P.STEEL)
        small.write(os.path.join(PICS, name + ".png"))

    silhouettes = {
        "cap": smooth([(8, 30), (10, 16), (20, 8), (30, 16), (34, 30)], tension=0.5),
        "cloth": poly([(12, 6), (30, 6), (38, 14), (33, 20), (30, 17), (30, 36), (12, 36), (12, 17), (9, 20), (4, 14)]),
        "glove": smooth([(12, 36), (10, 18), (13, 8), (18, 8), (20, 16), (24, 6), (29, 8), (30, 20), (34, 16),
                         (36, 20), (30, 36)], tension=0.4),
        "trouser": poly([(10, 4), (32, 4), (34, 38), (24, 38), (21, 16), (18, 38), (8, 38)]),
        "shoes": smooth([(6, 24), (14, 22), (20, 10), (28, 12), (28, 26), (36, 28), (36, 34), (6, 34)], tension=0.3),
        "weapon": poly([(8, 36), (6, 32), (28, 10), (34, 4), (38, 6), (32, 12), (10, 36)]),
    }
    for name, shape in silhouettes.items():
        sil = Svg(42, 42)
        sil.fill(shape, P.SLATE_DARK, opacity=0.55)
        sil.write(os.path.join(PICS, "sil_" + name + ".png"))


def draw_cloud_skeleton():
    """The drifting cloud layer over the world picture: wisps that sail slowly across it."""
    clouds = Character("bigmap_clouds", pixels_per_unit=1)
    clouds.bone("root")
    wisp = Svg(260, 120)
    cloud_blob(wisp, 130, 60, 240, 90, 3, "#ffffff")
    small = Svg(180, 90)
    cloud_blob(small, 90, 45, 170, 70, 8, "#ffffff")
    places = [(-560, 300, wisp), (-150, 330, small), (320, 280, wisp), (620, -210, small), (-420, -300, small),
              (110, -80, wisp)]
    bones = {}
    for i, (x, y, picture) in enumerate(places):
        bone = "wisp_%d" % i
        clouds.bone(bone, "root", x=x, y=y)
        clouds.part(bone, bone, SvgPicture(picture), colour="ffffff88", path="wisp_%s" % ("a" if picture is wisp else "b"))
        bones[bone] = {"translate": wave2(60 + 12 * i, 8 * ((i % 3) - 1), 40 + 6 * i, phase=i)}
    clouds.animation("drift", 40 + 6 * (len(places) - 1), bones=bones)
    clouds.write()


def draw_markers():
    """The minimap's markers (ui/common/minimap/): bosses, exits, rooms, caves, the tasks' places,
    people, traders and the player's arrow."""
    os.makedirs(MARKERS, exist_ok=True)

    def disc(name, colour, draw):
        m = Svg(40, 40)
        m.shadow(20, 36, 11, 3)
        m.lit(circle(20, 19, 15), colour, rim=shade(colour, 0.5))
        draw(m)
        m.write(os.path.join(MARKERS, name + ".png"))

    disc("mapicon_1", P.RED, lambda m: (m.fill(circle(20, 17, 7.5), P.BONE), m.fill(rect(15.5, 20, 9, 6, 2), P.BONE),
                                        m.fill(circle(17, 17, 2.2), P.INK), m.fill(circle(23, 17, 2.2), P.INK)))
    disc("mapicon_2", P.GREEN, lambda m: m.fill(poly([(12, 21), (20, 10), (28, 21), (23, 21), (23, 28), (17, 28), (17, 21)]),
                                                P.PAPER))
    disc("mapicon_3", P.WOOD, lambda m: (m.fill(rect(13, 10, 14, 18, 2), P.BARK_DARK), m.fill(circle(24, 19, 1.5), P.GOLD)))
    disc("mapicon_4", P.STONE, lambda m: m.fill("M11,28 L11,19 A9,9 0 0,1 29,19 L29,28 Z", P.NIGHT))
    disc("mapicon_5", P.GOLD, lambda m: (m.fill(rect(18, 9, 4, 12, 2), P.INK), m.fill(circle(20, 26, 2.3), P.INK)))
    disc("mapicon_6", P.BLUE, lambda m: (m.fill(rect(18, 9, 4, 12, 2), P.PAPER), m.fill(circle(20, 26, 2.3), P.PAPER)))
    disc("mapicon_7", P.SEA, lambda m: (m.fill(circle(20, 14, 4.5), P.PAPER), m.fill("M12,28 Q20,16 28,28 Z", P.PAPER)))
    disc("mapicon_13", P.ORANGE, lambda m: (m.fill(poly([(14, 16), (26, 16), (29, 28), (11, 28)]), P.LEATHER),
                                            m.line([(16, 16), (20, 11), (24, 16)], P.BARK_DARK, 2),
                                            m.fill(circle(20, 22, 3), P.GOLD)))
    arrow = Svg(40, 40)  # points up: the way the player faces at rotation 0
    arrow.lit(poly([(20, 3), (34, 34), (20, 27), (6, 34)]), P.ORANGE, rim=P.PAPER, rim_width=2.5)
    arrow.write(os.path.join(MARKERS, "arrow.png"))


# ---- the world map -------------------------------------------------------------------------

def map_records():
    """Map short name -> the text key of its display name, from the map descriptions."""
    root = ET.parse(os.path.join(RES, "xmlData", "mapdes.xml")).getroot()
    return {item.get("id").replace("(Clone)", ""): item.get("mapName") for item in root.iter("Item")}


def shipped_maps():
    return sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(RES, "Prefabs", "map", "*.tmj")))


def world_point(spot):
    """A spot of the world picture (pixels, y down) as a position in the picture's node (y up)."""
    return (spot[0] - WORLD_W / 2, WORLD_H / 2 - spot[1])


def map_node(name, key):
    return node(name, (56, 56), world_point(SPOTS[name]), image("ui/mapscreens/node"), {"type": "Button"},
                {"type": "WorldMapNode", "m_mapPath": "Prefabs/map/" + name}, children=[
                    node("nameBg", (150, 26), (0, -40), image("ui/white", color="#1C2430B0", raycast=False), children=[
                        node("name", (146, 24), (0, 0), label(key, name, 16, LIGHT))]),
                    node("lock", (26, 26), (20, 16), image("ui/inventory/lock", raycast=False), active=False),
                ])


def world_content():
    names = map_records()
    clouds = [node(str(k), CLOUD_SIZE, world_point(SPOTS[region]), image("ui/mapscreens/cloud_%d" % k, raycast=False))
              for k, region in enumerate(REVEAL_ORDER)]
    nodes = [map_node(m, names.get(m, m)) for m in shipped_maps()]
    return node("content", (WORLD_W, WORLD_H), (0, 0), image("ui/bigmap/world"), {"type": "FingerScaleChange"},
                children=[
                    node("clouds", (WORLD_W, WORLD_H), (0, 0), children=clouds),
                    node("cloudLayer", (WORLD_W, WORLD_H), (0, 0),
                         {"type": "SkeletonGraphic", "skeletonData": "Spine/bigmap_clouds/bigmap_clouds",
                          "animationName": "drift", "raycastTarget": False}),
                    *nodes,
                    node("mainTask", (36, 48), (0, 0), image("ui/mapscreens/task_main", raycast=False), active=False),
                    node("normalTask", (36, 48), (0, 0), image("ui/mapscreens/task_side", raycast=False),
                         active=False),
                    node("player", (48, 60), (0, 0), image("ui/mapscreens/player", raycast=False)),
                ])


def description_panel():
    foods = [node(str(i), (66, 92), (-264 + i * 66, 0), image("ui/white", color="#00000000"), {"type": "Button"},
                  active=False, children=[
                      node("bg", (58, 58), (0, 14), image("ui/inventory/slot", raycast=False)),
                      icon("icon", 44, (0, 14)),
                      node("name", (66, 32), (0, -32), text("", 12, INK, "UpperCenter")),
                  ]) for i in range(9)]

    def monster(i):
        # As many drops as the largest map record gives one monster (the coastal forest's bear: 3).
        drops = [node(str(j), (62, 56), (-64 + j * 64, 0), image("ui/white", color="#00000000"), {"type": "Button"},
                      children=[
                          # The frame goes with the name, so an unused drop shows nothing; the
                          # picture comes after it and is drawn over it.
                          node("Text", (62, 18), (0, -18), text("", 11, INK), children=[
                              node("bg", (34, 34), (0, 28), image("ui/inventory/slot", raycast=False))]),
                          node("Image", (28, 28), (0, 10), image("ui/white", raycast=False, preserveAspect=True)),
                      ]) for j in range(3)]
        return node(str(i), (200, 160), (-206 + i * 206, 0), image("ui/inventory/paper", sliced=True), active=False,
                    children=[
                        node("frame", (70, 70), (-58, 36), image("ui/inventory/slot", raycast=False)),
                        node("icon", (62, 62), (-58, 36), image("ui/white", raycast=False, preserveAspect=True)),
                        node("name", (116, 26), (40, 54), text("", 15, INK, "MiddleLeft")),
                        node("hp", (116, 44), (40, 20), children=[
                            node("atkIcon", (18, 18), (-50, 10), image("ui/mapscreens/atk", raycast=False)),
                            node("atk", (40, 20), (-18, 10), text("", 15, INK, "MiddleLeft")),
                            node("defIcon", (18, 18), (-50, -12), image("ui/mapscreens/def", raycast=False)),
                            node("hp", (40, 20), (-18, -12), text("", 15, INK, "MiddleLeft")),
                        ]),
                        node("food", (192, 56), (0, -44), children=drops),
                    ])

    return node("mapDes", (680, 470), (0, -6), image("ui/inventory/paper", sliced=True), active=False, children=[
        node("title", (480, 40), (0, 205), words(26, INK, "MiddleCenter")),
        node("foodsTitle", (300, 26), (-180, 168), label("key_ziyuanchanchu", "Resources", 18, INK, "MiddleLeft", "Bold")),
        node("foods", (600, 86), (0, 118), children=foods),
        node("noRes", (600, 40), (0, 118), label("key_quyuwuziyuan", "No resources in this area.", 17), active=False),
        node("monstersTitle", (300, 26), (-180, 58), label("key_guaiwu", "Monsters", 18, INK, "MiddleLeft", "Bold")),
        node("monsters", (620, 160), (0, -36), children=[monster(i) for i in range(3)]),
        node("noMonster", (600, 40), (0, -32), label("key_gaiquyuwuguaiwu", "No monsters in this area.", 17),
             active=False),
        node("btn_go", (200, 54), (0, -190), image("ui/button", sliced=True), {"type": "Button"}, children=[
            node("Text", (190, 48), (0, 0), label("key_go", "Go", 24, INK, style="Bold"))]),
        close_button((318, 213)),
    ])


TRANSFER_CELL = 60
ROW_NAME = 16  # room under each cell for the item's name


def transfer_row(name):
    width = 5 * TRANSFER_CELL
    cells = [cell(str(i), (-width / 2 + TRANSFER_CELL / 2 + i * TRANSFER_CELL, ROW_NAME / 2), TRANSFER_CELL)
             for i in range(5)]
    for c in cells:  # the transfer panel writes each cell's name, under the cell
        for child in c["children"]:
            if child["name"] == "name":
                child["components"][0]["anchoredPosition"] = [0, -TRANSFER_CELL / 2 - 7]
                child["components"][0]["sizeDelta"] = [TRANSFER_CELL + 4, 16]
                # Long names shrink to fit on their one line rather than lose their second word.
                child["components"][1].update({"bestFit": True, "minSize": 8, "maxSize": 14})
    write_prefab("cells/" + name, node("row", (width, TRANSFER_CELL + ROW_NAME), (0, 0), children=cells))


def transfer_grid(path, size, pos, row_prefab):
    name = path.rsplit("/", 1)[-1]
    return node(name, size, pos, image("ui/white", color="#00000022"), {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": path + "/Content", "horizontal": False, "movementType": "Clamped"},
                {"type": "ScrollList", "arrangement": "Vertical", "mCellItem": row_prefab,
                 "mCellItemSize": [5 * TRANSFER_CELL, TRANSFER_CELL + ROW_NAME]},
                children=[node("Content", (0, 0), (0, 0), anchors=([0, 1], [1, 1]))])


def loadout_slot(name, pos, key, fallback, silhouette, weapon=False):
    stars = [node(str(i), (9, 9), (-18 + i * 9, 0), image("ui/inventory/star", raycast=False)) for i in range(5)]
    children = [
        node("Image", (38, 38), (0, 4), image("ui/mapscreens/sil_" + silhouette, raycast=False)),
        node("name", (70, 18), (0, -37), label(key, fallback, 13, LIGHT)),
        icon("icon", 42, (0, 3), active=False),
        node("stars", (46, 10), (0, 21), children=stars, active=False),
        node("njdbg", (44, 7), (0, -21), image("ui/inventory/bar_bg", raycast=False), active=False),
        node("njd", (42, 5), (0, -21), image("ui/inventory/bar_fill", raycast=False, imageType="Filled",
                                             fillMethod="Horizontal", fillAmount=1), active=False),
    ]
    if weapon:
        children.append(node("bulletbg", (26, 26), (20, -16), image("ui/inventory/slot", raycast=False), active=False,
                             children=[icon("bullet", 20), node("Text", (30, 14), (-2, -8),
                                                                 text("", 11, INK, "MiddleRight"))]))
    return node(name, (56, 56), pos, image("ui/inventory/slot"), {"type": "Button"}, children=children)


def transfer_panel():
    tabs = [("btn_weapon", "key_weapon", "Weapons"), ("btn_equip", "key_equip", "Equip"),
            ("btn_food", "key_food", "Food"), ("btn_herb", "key_herb", "Medicine"), ("btn_other", "key_other", "Other")]
    # The tabs stand straight under "storebg": the warehouse lesson points at "storebg/btn_food".
    tab_nodes = [node(n, (62, 44), (-124 + i * 62, 166), image("ui/mapscreens/tab"), {"type": "Button"}, children=[
        node("label", (60, 20), (0, 4), label(key, fallback, 13, LIGHT)),
        node("txt_num", (40, 14), (0, -12), text("0", 11, LIGHT)),
    ]) for i, (n, key, fallback) in enumerate(tabs)]
    store = node("storebg", (330, 440), (-300, 8), children=[
        node("title", (200, 30), (-40, 205), label("key_storeHouse", "Storehouse", 20, LIGHT, "MiddleLeft", "Bold")),
        node("total", (90, 30), (110, 205), text("(0)", 18, LIGHT, "MiddleRight")),
        *tab_nodes,
        transfer_grid("Canvas/ItemView/storebg/store", (5 * TRANSFER_CELL + 8, 330), (0, -22),
                      "Prefabs/view/cells/transfer_store_row"),
    ])
    bag = node("bagbg", (330, 440), (300, 8), children=[
        node("title", (200, 30), (-40, 205), label("key_bag", "Bag", 20, LIGHT, "MiddleLeft", "Bold")),
        node("slots", (90, 30), (110, 205), text("0/10", 18, LIGHT, "MiddleRight")),
        transfer_grid("Canvas/ItemView/bagbg/bag", (5 * TRANSFER_CELL + 8, 374), (0, 0),
                      "Prefabs/view/cells/transfer_bag_row"),
    ])
    armour = [("key_cap", "Cap", "cap"), ("key_cloth", "Clothes", "cloth"), ("key_glove", "Gloves", "glove"),
              ("key_trouser", "Trousers", "trouser"), ("key_shoes", "Shoes", "shoes")]
    slots = [loadout_slot("equip_%d" % i, (-36, 150 - i * 78), key, fallback, sil)
             for i, (key, fallback, sil) in enumerate(armour)]
    slots += [loadout_slot("wp%d" % i, (36, 150 - i * 78), "key_weapon", "Weapons", "weapon", weapon=True)
              for i in range(3)]
    loadout = node("equip", (170, 400), (0, 20), image("ui/white", color="#00000030"), children=slots)
    return node("ItemView", (960, 540), (0, 0), image("ui/panel", sliced=True), active=False, children=[
        store, bag, loadout,
        node("btn_exit", (44, 44), (446, 238), image("ui/mapscreens/close"), {"type": "Button"}),
        node("btn_go", (200, 52), (0, -234), image("ui/button", sliced=True), {"type": "Button"}, children=[
            node("Text", (190, 46), (0, 0), label("key_go", "Go", 24, INK, style="Bold"))]),
        node("teach1", (330, 440), (-300, 8), image("ui/white", color="#FFFFFF01"), {"type": "Button"}, active=False),
        node("teach2", (330, 440), (300, 8), image("ui/white", color="#FFFFFF01"), {"type": "Button"}, active=False),
    ])


def world_map():
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=STRETCH, children=[
        node("map", (0, 0), (0, 0), image("ui/white", color="#2B5F66"), {"type": "RectMask2D"},
             {"type": "ScrollRect", "content": "Canvas/map/content", "movementType": "Clamped",
              "scrollSensitivity": 0},
             anchors=STRETCH, children=[world_content()]),
        node("top", (960, 56), (0, 242), image("ui/white", color="#1C2430C0"), children=[
            node("title", (400, 44), (0, 0), label("key_bigMap", "World map", 26, LIGHT, style="Bold")),
            close_button((446, 0)),
        ]),
        node("mask", (0, 0), (0, 0), image("ui/white", color="#000000A0"), {"type": "Button"}, anchors=STRETCH,
             active=False),
        description_panel(),
        transfer_panel(),
    ])
    d = "Canvas/mapDes/"
    t = "Canvas/ItemView/"
    content = "Canvas/map/content/"
    view = {"type": "bigMap", "m_content": content[:-1], "m_cloud": content + "cloudLayer",
            "m_clouePawn": content + "clouds", "m_playerPosImg": content + "player",
            "m_mainTaskImg": content + "mainTask", "m_normalTaskImg": content + "normalTask",
            "m_curMapDes": d[:-1], "mask": "Canvas/mask", "mapName": d + "title", "m_foodPance": d + "foods",
            "m_monsterPance": d + "monsters", "m_noRescour": d + "noRes", "m_noMonster": d + "noMonster",
            "m_ItemView": t[:-1], "m_bagView": t + "bagbg/bag", "m_storeView": t + "storebg/store",
            "mpageBtns": [t + "storebg/" + n for n in ("btn_weapon", "btn_equip", "btn_food", "btn_herb",
                                                             "btn_other")],
            "m_spBtnNormal": "ui/mapscreens/tab", "m_spBtnSelected": "ui/mapscreens/tab_on",
            "m_StoreNumText": t + "storebg/total", "m_SlotText": t + "bagbg/slots", "m_equipRoot": t + "equip"}
    write_prefab("BigMapView", node("BigMapView", (960, 540), (0, 0), view, children=[canvas]))
    transfer_row("transfer_store_row")
    transfer_row("transfer_bag_row")



# ---- the minimap ---------------------------------------------------------------------------

MINIMAP_ZOOM = 1.25  # the map's picture is drawn at a quarter more than its pixels


def marker_template(name, picture, size=30):
    return node(name, (size, size), (0, 0), image("ui/common/minimap/" + picture), {"type": "Button"}, active=False)


def minimap_panel():
    markers = node("markers", (0, 0), (0, 0), children=[
        marker_template("bossFlag", "mapicon_1", 34),
        marker_template("entranceFlag", "mapicon_2"),
        marker_template("entranceRoomFlag", "mapicon_3"),
        marker_template("entranceCaveFlag", "mapicon_4"),
        marker_template("mainTaskFlag", "mapicon_5"),
        marker_template("normalTaskFlag", "mapicon_6"),
        marker_template("npcFlag", "mapicon_7"),
        node("areaText", (160, 20), (0, 0), text("", 11, LIGHT), active=False),
    ])
    content = node("content", (100, 100), (0, 0), children=[
        node("picture", (100, 100), (0, 0), image("ui/white", raycast=False)),
        markers,
        node("arrow", (22, 22), (0, 0), image("ui/common/minimap/arrow", raycast=False)),
    ])
    zoom = node("zoom", (0, 0), (0, 0), children=[content])
    zoom["scale"] = [MINIMAP_ZOOM, MINIMAP_ZOOM]
    return node("map", (590, 480), (-175, -12), image("ui/panel", sliced=True), children=[
        node("title", (420, 34), (-60, 212), words(22, LIGHT, "MiddleLeft")),
        # The picture opens with the player at the centre and is dragged to see the rest of the
        # map; it goes where it is dragged, so that centring is kept whatever the map's size.
        node("view", (560, 340), (0, 20), image("ui/white", color="#1C2430"), {"type": "RectMask2D"},
             {"type": "ScrollRect", "content": "Canvas/map/view/zoom", "movementType": "Unrestricted",
              "inertia": False}, children=[zoom]),
        node("msgBg", (560, 70), (0, -193), image("ui/white", color="#00000040"), children=[
            node("msg", (540, 66), (0, 0), words(14, LIGHT, "UpperLeft"))]),
        node("btn_tips", (90, 38), (190, 212), image("ui/button", sliced=True), {"type": "Button"}, children=[
            node("Text", (84, 34), (0, 0), label("key_tishi", "Tip", 17, INK, style="Bold"))]),
        close_button((268, 212)),
    ])


def minimap_description():
    foods = [node(str(i), (90, 86), (-92 + (i % 3) * 92, 100 - (i // 3) * 88), image("ui/white", color="#00000000"),
                  {"type": "Button"}, active=False, children=[
                      node("bg", (58, 58), (0, 12), image("ui/inventory/slot", raycast=False)),
                      icon("icon", 44, (0, 12)),
                      node("name", (90, 32), (0, -30), text("", 12, INK, "UpperCenter")),
                  ]) for i in range(9)]

    def monster(i):
        drops = [node(str(j), (60, 52), (20 + j * 62, 0), image("ui/white", color="#00000000"), {"type": "Button"},
                      children=[
                          node("Text", (60, 16), (0, -17), text("", 10, INK), children=[
                              node("bg", (30, 30), (0, 25), image("ui/inventory/slot", raycast=False))]),
                          node("Image", (24, 24), (0, 8), image("ui/white", raycast=False, preserveAspect=True)),
                      ]) for j in range(3)]
        return node(str(i), (300, 100), (0, 110 - i * 104), image("ui/inventory/paper", sliced=True), active=False,
                    children=[
                        node("frame", (60, 60), (-112, 12), image("ui/inventory/slot", raycast=False)),
                        node("icon", (52, 52), (-112, 12), image("ui/white", raycast=False, preserveAspect=True)),
                        node("name", (150, 22), (-18, 32), text("", 14, INK, "MiddleLeft")),
                        node("hp", (120, 22), (-30, 8), children=[
                            node("atkIcon", (16, 16), (-52, 0), image("ui/mapscreens/atk", raycast=False)),
                            node("atk", (36, 20), (-24, 0), text("", 13, INK, "MiddleLeft")),
                            node("defIcon", (16, 16), (6, 0), image("ui/mapscreens/def", raycast=False)),
                            node("hp", (36, 20), (34, 0), text("", 13, INK, "MiddleLeft")),
                        ]),
                        node("food", (190, 52), (-30, -22), children=drops),
                    ])

    return node("des", (340, 480), (300, -12), image("ui/inventory/paper", sliced=True), children=[
        node("title", (320, 34), (0, 212), words(22, INK, "MiddleCenter")),
        node("btn_items", (150, 38), (-78, 172), image("ui/mapscreens/tab_on", sliced=False), {"type": "Button"},
             children=[node("Text", (146, 34), (0, 2), label("key_ziyuanchanchu", "Resources", 16, LIGHT))]),
        node("btn_monsters", (150, 38), (78, 172), image("ui/mapscreens/tab_on"), {"type": "Button"},
             children=[node("Text", (146, 34), (0, 2), label("key_guaiwu", "Monsters", 16, LIGHT))]),
        node("bg1", (320, 380), (0, -36), children=[
            node("foods", (300, 280), (0, 20), children=foods),
            node("noRes", (300, 40), (0, 60), label("key_quyuwuziyuan", "No resources in this area.", 16),
                 active=False),
        ]),
        node("bg2", (320, 380), (0, -36), active=False, children=[
            node("monsters", (300, 320), (0, 10), children=[monster(i) for i in range(3)]),
            node("noMonster", (300, 40), (0, 60), label("key_gaiquyuwuguaiwu", "No monsters in this area.", 16),
                 active=False),
        ]),
    ])


def minimap_tips():
    # The legend in the player's language, like every label of the map screens.
    legend = [("mapicon_1", "key_minimap_boss", "Boss"), ("mapicon_2", "key_minimap_exit", "Exit"),
              ("mapicon_3", "key_fangjian", "Room"), ("mapicon_4", "key_shandong", "Cave"),
              ("mapicon_5", "key_mainTask", "Main task"), ("mapicon_6", "key_sideQuest", "Side quest"),
              ("mapicon_7", "key_minimap_people", "People"), ("mapicon_13", "key_minimap_trader", "Trader"),
              ("arrow", "key_minimap_you", "You")]
    rows = []
    for i, (picture, key, fallback) in enumerate(legend):
        x, y = -120 + (i % 2) * 200, 110 - (i // 2) * 50
        rows.append(node("row%d" % i, (190, 40), (x + 60, y), children=[
            node("icon", (30, 30), (-75, 0), image("ui/common/minimap/" + picture, raycast=False)),
            node("Text", (140, 30), (10, 0), keyed_text(key, fallback, 16, INK, "MiddleLeft"))]))
    panel = node("panel", (460, 330), (0, 0), image("ui/inventory/paper", sliced=True), children=[
        node("title", (300, 34), (0, 140), label("key_tishi", "Tip", 22, INK, style="Bold")),
        *rows,
        node("btn_close", (44, 44), (208, 143), image("ui/mapscreens/close"), {"type": "Button"}),
    ])
    return node("tips", (0, 0), (0, 0), image("ui/white", color="#00000080"), anchors=STRETCH, active=False,
                children=[panel])


def mini_map():
    canvas = node("Canvas", (0, 0), (0, 0), {"type": "Canvas"}, anchors=STRETCH, children=[
        node("Mask", (0, 0), (0, 0), image("ui/white", color="#000000A0"), anchors=STRETCH),
        minimap_panel(), minimap_description(), minimap_tips()])
    m = "Canvas/map/"
    content = m + "view/zoom/content/"
    d = "Canvas/des/"
    view = {"type": "minMap", "m_mapImg": content + "picture", "m_content": content[:-1], "m_roleIcon": content + "arrow",
            "m_entranceFlag": content + "markers/entranceFlag", "m_entranceRoomFalg": content + "markers/entranceRoomFlag",
            "m_entranceCaveFlag": content + "markers/entranceCaveFlag", "m_mainTaskFlag": content + "markers/mainTaskFlag",
            "m_normalTaskFlag": content + "markers/normalTaskFlag", "m_npcFlag": content + "markers/npcFlag",
            "m_bossFlag": content + "markers/bossFlag", "m_areaText": content + "markers/areaText",
            "m_mapName": m + "title", "m_selectedMsg": m + "msgBg/msg", "m_tipsPanel": "Canvas/tips/panel",
            "m_RootBg": m[:-1], "m_RootBg2": d[:-1], "m_noRescour": d + "bg1/noRes", "m_noMonster": d + "bg2/noMonster",
            "bg1": d + "bg1", "bg2": d + "bg2", "m_foodPance": d + "bg1/foods", "m_monsterPance": d + "bg2/monsters",
            "mapName": d + "title"}
    write_prefab("miniMap", node("miniMap", (960, 540), (0, 0), view, children=[canvas]))


if __name__ == "__main__":
    draw_pictures()
    draw_world_pictures()
    draw_cloud_skeleton()
    draw_markers()
    item_card()
    world_map()
    mini_map()
