#!/usr/bin/env python3
"""Places the collect points of every field map, and the peddler, as the maps' "collect" concern
(assets-src/maps/<Map>/collect.json, the format of scripts/make-maps.py). On each field map:
berry bushes and a crate that are collected at once, a tree that needs an axe or a machete, a
rock that needs the pickaxe (its ore and stone go through the pick list), a fishing spot by
the water that needs a rod and bait, herbs and a bird's nest; flotsam on the beaches, a barrel and
a locker of junk in the town and at the pier, so that every recipe and workbench upgrade can be
paid. One map also has a patch of five berry bushes of which two show at a time. A peddler, whose
greeting (cinema 300) opens his shop, camps on that map and by the cave mouth outside the home, a
few steps from where the player comes out; he also sells grain, salt, alcohol and blueprints. The
jungle merchant (greeting cinema 301) keeps to the coastal forest by the path from the western
entries: cooked food, bandages, arrows and bait for the hunters of its wolves.

The cells are chosen from the map's ground.txt: open ground away from walls, water and props,
the fishing spot on the shore. The map descriptions (xmlData/mapdes.xml, shown by the map screens
and the item card) are brought in line: each field map lists what its points give and what its
peddler sells. Run from the repository root, then run scripts/make-maps.py:

    python3 scripts/make-collect-points.py && python3 scripts/make-maps.py"""
import json
import os
import random
import re

SOURCES = os.path.join("assets-src", "maps")
MAP_DESCRIPTIONS = os.path.join("assets", "Resources", "xmlData", "mapdes.xml")
FIELD_MAPS = ["CaveOutSide", "Jungle_03", "Jungle_04", "Jungle_07", "Pier_09", "Seaside_01", "Seaside_08", "Town_05"]
PATCH_MAP = "Seaside_08"  # the five-bush patch
# map: the trader who camps there, the cell he camps on, and whether he wanders about it (by the
# cave mouth the peddler keeps to his pitch)
PEDDLER_MAPS = {"Seaside_08": ("peddler", (40, 12), True), "CaveOutSide": ("peddler", (12, 2), False),
                "Jungle_03": ("jungle_merchant", (8, 10), False)}
PATCH_CELLS = [(-2, 0), (0, -1), (2, 0), (-1, 2), (1, 2)]  # the bushes around the patch's centre
OPEN = set(".,")
WATER = "~"

# Item ids of the table.
WOOD, STONE, CLOTH, BERRIES, MUSHROOM = 1, 2, 4, 8, 26
RAW_FISH, IRON_ORE, SEA_BREAM, BAIT, LURE = 17, 301, 302, 10, 66
FIRE_AXE, MACHETE, ROD, PICKAXE = 42, 279, 35, 300
# What the workbenches' recipes and upgrades need besides: plants, flotsam, nests and the junk of
# the town and the pier, and what the peddlers sell.
ROPE, HERB_LEAF, PARTS, FEATHER, PLASTIC, BOTTLE, ALCOHOL = 5, 7, 12, 14, 20, 21, 22
SPRING, WHEAT, SALT, FUEL, WIRE = 25, 27, 28, 30, 32
FIRE_AXE_PRINT, CROSSBOW_PRINT, SHOTGUN_PRINT = 151, 152, 153
RAW_MEAT, ARROW, ROAST_MEAT, BANDAGE = 16, 9, 52, 60
SHORE_THEMES = {"beach"}
JUNK_THEMES = {"town"}


def grid(name):
    with open(os.path.join(SOURCES, name, "ground.txt")) as f:
        rows = [line.rstrip("\n") for line in f if line.strip()]
    return rows


def at(rows, c, r):
    return rows[r][c] if 0 <= r < len(rows) and 0 <= c < len(rows[r]) else "#"


def open_cells(rows, margin=1):
    """Cells of open ground whose neighbours within margin are open too."""
    out = []
    for r in range(len(rows)):
        for c in range(len(rows[r])):
            if all(at(rows, c + dc, r + dr) in OPEN for dr in range(-margin, margin + 1) for dc in range(-margin, margin + 1)):
                out.append((c, r))
    return out


def shore_cells(rows):
    """Open cells with water next to them."""
    out = []
    for r in range(len(rows)):
        for c in range(len(rows[r])):
            if at(rows, c, r) in OPEN and any(at(rows, c + dc, r + dr) == WATER for dr in (-1, 0, 1) for dc in (-1, 0, 1)):
                out.append((c, r))
    return out


class Picker:
    """Hands out cells at least `gap` cells apart from every cell given before."""

    def __init__(self, rows, seed, avoid=()):
        self.rng = random.Random(seed)
        self.cells = open_cells(rows)
        self.taken = list(avoid)

    def free(self, cell, gap):
        return all(abs(cell[0] - t[0]) + abs(cell[1] - t[1]) >= gap for t in self.taken)

    def take(self, cells=None, gap=4):
        pool = [c for c in (cells if cells is not None else self.cells) if self.free(c, gap)]
        if not pool:
            pool = [c for c in (cells if cells is not None else self.cells) if self.free(c, 1)]
        if not pool:
            raise SystemExit("no free cell left")
        cell = self.rng.choice(pool)
        self.taken.append(cell)
        return cell


def point(name, cell, picture, ids, nums, radius=1.1, **fields):
    """A collect point with its picture as a separate object, so that hiding the picture leaves
    the point awake (it must go on testing its refresh)."""
    props = {"m_collectMaterialIdx": ids, "m_collectMaterialNum": nums, "m_Render": {"ref": name + "_pic"}}
    props.update(fields)
    return [
        {"name": name, "class": "CollectArea", "cell": list(cell), "radius": radius, "properties": props},
        {"name": name + "_pic", "cell": [cell[0], cell[1]], "picture": picture},
    ]


def instant_bush(name, cell, berries=3):
    return point(name, cell, "berry_bush", [BERRIES], [berries], m_flushDelta=300, m_audio="au_Gather",
                 m_collectMsg="key_collect_gathering")


def field_map(name, index):
    rows = grid(name)
    spec = json.load(open(os.path.join(SOURCES, name, "map.json")))
    entries = [tuple(e) for e in spec.get("entries", [])]
    exits = [tuple(e["cell"]) for e in spec.get("exits", [])]
    picker = Picker(rows, 1000 + index, avoid=entries + exits)
    objects = []
    objects += instant_bush("berries_1", picker.take())
    objects += instant_bush("berries_2", picker.take())
    objects += point("crate_1", picker.take(), "crate", [CLOTH, STONE], [2, 1], m_flushDelta=900, m_audio="au_Warehouse")
    objects += point("tree_1", picker.take(), "tree", [WOOD], [6], radius=1.3, m_flushDelta=600, m_collectNeedTime=2.5,
                     m_needGoods=[FIRE_AXE, MACHETE], m_roleCollectAnimation="Collect", m_audio="au_Chop",
                     m_collectMsg="key_collect_chopping", m_errorMsg="key_collect_needAxe")
    objects += point("rock_1", picker.take(), "slate_rock", [STONE, IRON_ORE], [4, 2], radius=1.2, m_flushDelta=900,
                     m_collectNeedTime=3, m_needGoods=[PICKAXE], m_roleCollectAnimation="Collect", m_audio="au_Mine",
                     m_collectMsg="key_collect_mining", m_errorMsg="key_collect_needPickaxe")
    shore = shore_cells(rows)
    if shore:
        objects += point("fishing_1", picker.take(shore, gap=3), "reeds", [RAW_FISH, SEA_BREAM], [3, 1], radius=1.6,
                         m_flushDelta=120, m_canFish=True, m_needGoods=[ROD], m_roleCollectAnimation="A_FishingAtk",
                         m_errorMsg="key_collect_needRod")
    layer = {"properties": {"sortingLayer": "role"}, "objects": objects}
    if name == PATCH_MAP:
        add_patch(layer, picker, rows)
    if name in PEDDLER_MAPS:
        add_peddler(layer, picker, rows, *PEDDLER_MAPS[name])
    # Last, so that the points above keep the cells they always had.
    layer["objects"] += crafting_supplies(picker, spec["theme"])
    return layer, bool(shore)


def crafting_supplies(picker, theme):
    """Herbs and a bird's nest on every field map; flotsam on the beaches; a barrel and a locker
    of junk in the town and at the pier."""
    objects = point("herbs_1", picker.take(), "fern", [HERB_LEAF, MUSHROOM], [3, 1], m_flushDelta=600,
                    m_audio="au_Gather", m_collectMsg="key_collect_gathering")
    objects += point("nest_1", picker.take(), "tuft", [FEATHER], [4], m_flushDelta=600, m_audio="au_Gather",
                     m_collectMsg="key_collect_gathering")
    if theme in SHORE_THEMES:
        objects += point("flotsam_1", picker.take(), "driftwood", [PLASTIC, BOTTLE, ROPE], [2, 1, 1], radius=1.3,
                         m_flushDelta=900, m_audio="au_Warehouse")
    if theme in JUNK_THEMES:
        objects += point("barrel_1", picker.take(), "barrel", [FUEL, ALCOHOL, BOTTLE], [1, 1, 1], m_flushDelta=900,
                         m_audio="au_Warehouse")
        objects += point("locker_1", picker.take(), "locker", [SPRING, WIRE, PARTS, ROPE], [1, 2, 1, 1], m_flushDelta=1200,
                         m_audio="au_Warehouse")
    return objects


def add_patch(layer, picker, rows):
    # Every bush of the patch on open ground, not only its centre.
    fits = [c for c in picker.cells if all(at(rows, c[0] + dc, c[1] + dr) in OPEN for dc, dr in PATCH_CELLS)]
    centre = picker.take(fits, gap=6)
    members = []
    for i, (dc, dr) in enumerate(PATCH_CELLS):
        name = "patch_%d" % (i + 1)
        kind = [BERRIES] if i % 2 == 0 else [MUSHROOM]
        members += point(name, (centre[0] + dc, centre[1] + dr), "berry_bush" if i % 2 == 0 else "mushrooms", kind, [2],
                         radius=0.9, m_flushDelta=-1, m_audio="au_Gather", m_collectMsg="key_collect_gathering")
    layer["groups"] = [{"name": "berry_patch", "class": "collectPawn", "cell": list(centre), "radius": 3,
                        "properties": {"m_maxNum": 2, "m_flushDelta": 600}, "objects": members}]


def offer(item, stock, price, step=1, need=(), once=False):
    owned = {"m_MateriaIdx": item, "m_MateriaNum": stock}
    if once:
        owned["m_willRemve"] = True
    out = {"m_owned": owned}
    if need:
        out["m_need"] = [{"m_MateriaIdx": i, "m_MateriaNum": n} for i, n in need]
    out.update(price=price, addNum=step)
    return out


# Each trader: his names (message keys), his greeting (its frame event 0 opens his shop), his
# villager skin and his offers.
TRADERS = {
    "peddler": {
        "m_name": "key_collect_traderName", "m_describ": "key_collect_traderDes", "m_cinemaIdx": 300, "skin": "blue",
        "offers": [
            offer(BAIT, 20, 3, 5),
            offer(PICKAXE, 1, 40, need=[(WOOD, 6), (STONE, 4)], once=True),
            offer(LURE, 4, 15, need=[(RAW_FISH, 1.5)]),
            # Kitchen and medicine cabinet stock, and the blueprints of the first better weapons.
            offer(WHEAT, 10, 2, 2),
            offer(SALT, 10, 2, 2),
            offer(ALCOHOL, 5, 6, need=[(HERB_LEAF, 3)]),
            offer(FIRE_AXE_PRINT, 1, 60, once=True),
            offer(CROSSBOW_PRINT, 1, 90, once=True),
            offer(SHOTGUN_PRINT, 1, 150, once=True),
        ],
    },
    # He trades what a hunt in the forest runs short of; raw meat pays for the roast.
    "jungle_merchant": {
        "m_name": "key_junglemerchants", "m_describ": "key_collect_jungleTraderDes", "m_cinemaIdx": 301,
        "skin": "green",
        "offers": [
            offer(ROAST_MEAT, 6, 12, need=[(RAW_MEAT, 2)]),
            offer(BANDAGE, 6, 8, need=[(CLOTH, 2)]),
            offer(ARROW, 40, 1, 10),
            offer(BAIT, 20, 3, 5),
        ],
    },
}


def add_peddler(layer, picker, rows, trader, cell, wanders):
    # A chosen cell, so that what other concerns add to the map never moves him: on Seaside_08
    # by the shore path, on CaveOutSide a few steps up the trail from the cave mouth, on Jungle_03
    # beside the path from the western entries; clear of the story's people and triggers (whose
    # zones must not overlap his greeting) and of the way from the cave to the camp.
    if at(rows, cell[0], cell[1]) not in OPEN:
        raise SystemExit("the %s's cell %s is not open ground" % (trader, cell))
    picker.taken.append(cell)
    t = TRADERS[trader]
    layer["objects"].append({
        "name": trader, "class": "NpcScript, CinemaTrigger, SkeletonAnimation", "cell": list(cell),
        "radius": 1.5,
        "properties": {
            "m_name": t["m_name"], "m_describ": t["m_describ"], "m_icon": "ui/head/merchant",
            "isShop": True, "m_isCanWalk": wanders, "isNeedLookAtRole": True, "m_npcMaterias": t["offers"],
            "m_cinemaIdx": t["m_cinemaIdx"], "m_isRepeat": True, "m_directDisplay": True,
            "SkeletonAnimation.skeletonData": "Spine/villager/villager", "SkeletonAnimation.initialSkin": t["skin"],
            "SkeletonAnimation.animationName": "standby", "SkeletonAnimation.sortingLayer": "role",
        },
    })


def sources_of(layer):
    """What the map's points give, in the order of the points, and its traders' stock."""
    given, shops = [], []

    def walk(objects):
        for obj in objects:
            props = obj.get("properties", {})
            for item in props.get("m_collectMaterialIdx", []):
                if item not in given:
                    given.append(item)
            if "m_npcMaterias" in props:
                shops.append((props["m_name"], [offer["m_owned"]["m_MateriaIdx"] for offer in props["m_npcMaterias"]]))

    walk(layer["objects"])
    for group in layer.get("groups", []):
        walk(group["objects"])
    return given, shops


def describe(text, name, layer, maps_giving):
    """The map's description row with its items and shops as the map has them. The map screens
    show the first nine items: those it listed before keep their places, then what fewer maps
    give comes before what every map gives."""
    given, shops = sources_of(layer)
    row = re.search(r'<Item id="%s\(Clone\)"[^>]*/>' % re.escape(name), text)
    if not row:
        raise SystemExit("%s has no map description row" % name)
    listed = re.search(r'foodid="([^"]*)"', row.group(0)).group(1)
    kept = [int(i) for i in listed.split(",") if i and int(i) in given]
    items = kept + sorted((i for i in given if i not in kept), key=lambda i: maps_giving[i])
    fields = {"foodid": ",".join(map(str, items)), "shopName": ",".join(shop for shop, _ in shops),
              "shopIndex": "/".join(",".join(map(str, stock)) for _, stock in shops)}
    updated = row.group(0)
    for attribute, value in fields.items():
        updated = re.sub(r'%s="[^"]*"' % attribute, '%s="%s"' % (attribute, value), updated)
    return text[:row.start()] + updated + text[row.end():]


def main():
    layers = {}
    for index, name in enumerate(FIELD_MAPS):
        layer, fishing = field_map(name, index)
        path = os.path.join(SOURCES, name, "collect.json")
        with open(path, "w") as f:
            json.dump(layer, f, indent=1)
            f.write("\n")
        layers[name] = layer
        print("%s: %d objects%s" % (name, len(layer["objects"]), "" if fishing else " (no shore: no fishing spot)"))
    maps_giving = {}
    for layer in layers.values():
        for item in sources_of(layer)[0]:
            maps_giving[item] = maps_giving.get(item, 0) + 1
    with open(MAP_DESCRIPTIONS, encoding="utf-8") as f:
        descriptions = f.read()
    for name, layer in layers.items():
        descriptions = describe(descriptions, name, layer, maps_giving)
    with open(MAP_DESCRIPTIONS, "w", encoding="utf-8") as f:
        f.write(descriptions)


if __name__ == "__main__":
    main()
