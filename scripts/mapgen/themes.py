"""The themes: what the characters of a map's ground grid mean on each kind of map, and how its
terrains look. Every theme reads the same legend:

    .  the main ground            ,  a second ground          :  a path or a third floor
    ~  water (blocks the way)     #  wall, cliff or rail (blocks the way and the sight lines)
    =  a building's front wall, under its roof "#" (the town's houses; blocks like a wall)

and these props, which stand (or lie) on the ground around them:

    T  the theme's big tree (palm, broadleaf, stalagmite...)   P  pine        b  bush
    r  rock        l  log or driftwood     "  reeds         e  fern         c  crate
    o  barrel      h  chest                F  campfire      S  signpost     L  lamp post
    u  bollard     M  mast                 d  bed           t  table        k  shelf
    K  locker      *  crystal              ^  stalagmite
    f  flowers     s  shells               w  seaweed       p  pebbles      m  mushrooms
    x  bones       n  net                  q  rope coil     (these seven lie flat)

A space is the main ground too. The terrains of a theme are layered in the order listed: each
one covers those before it, so its edge is drawn over them."""
from mapgen import svg
from mapgen import terrain as T


class Layer:
    """One terrain of a theme: the grid characters that are it, and whether it blocks."""

    def __init__(self, chars, look, blocks=None):
        self.chars, self.look, self.blocks = chars, look, blocks  # blocks: None, "wall" or "water"


class Theme:
    """layers: the terrains in drawing order; props: what the prop characters stand for here (a
    list: one of them, chosen by the cell); scatter: (prop, share of the cells, terrain index,
    only beside water) for the small things strewn about the ground by the generator."""

    def __init__(self, name, layers, props, scatter=()):
        self.name, self.layers, self.scatter = name, layers, scatter
        self.props = dict(COMMON_PROPS)
        self.props.update(props)

    def prop_for(self, char, pick):
        choice = self.props[char]
        return choice[pick % len(choice)] if isinstance(choice, list) else choice

    def layer_of(self, char):
        for i, layer in enumerate(self.layers):
            if char in layer.chars:
                return i
        return None


COMMON_PROPS = {
    "P": "pine", "b": "bush", "r": "rock", "l": "log", '"': "reeds", "e": "fern", "c": "crate", "o": "barrel",
    "h": "chest", "F": "campfire", "S": "signpost", "L": "lamp_post", "u": "bollard", "M": "mast", "d": "bed",
    "t": "table", "k": "shelf", "K": "locker", "*": "crystal", "^": "stalagmite", "f": "flowers", "s": "shells",
    "w": "seaweed", "p": "pebbles", "m": "mushrooms", "x": "bones", "n": "net", "q": "rope", "T": "tree",
}

SAND = (212, 188, 144)
GRASS = (122, 146, 88)
MOSS = (98, 120, 74)
DIRT = (158, 128, 94)
SEA = (70, 126, 132)
POND = (72, 116, 110)
SANDSTONE = (176, 150, 118)
MOSSROCK = (124, 126, 110)
CAVE_FLOOR = (104, 98, 92)
GRAVEL = (124, 118, 110)
CAVE_WALL = (78, 74, 74)
DEEP_POOL = (56, 92, 100)
PLANKS = (152, 114, 76)
DARK_PLANKS = (116, 86, 58)
RUG = (138, 72, 60)
CONCRETE = (146, 144, 136)
FLOOR_TILES = (168, 158, 138)
PLASTER = (170, 150, 126)
COBBLE = (138, 130, 118)
HULL = (104, 76, 52)


def _sand(name="sand", base=SAND):
    return T.Terrain(name, base, T.speckled(n=18, ripples=1))


def _sea(base=SEA):
    return T.Terrain("water", base, T.watery(), kind="water", light=svg.shade(base, 1.35))


THEMES = {t.name: t for t in [
    Theme("beach", [
        Layer(". ", _sand()),
        Layer(",", T.Terrain("dune_grass", (142, 150, 92), T.grassy(12))),
        Layer(":", T.Terrain("trodden_sand", (184, 158, 118), T.pebbly(n=5, patches=2))),
        Layer("~", _sea(), "water"),
        Layer("#", T.Terrain("sandstone", SANDSTONE, T.rocky(), kind="wall", face=(128, 104, 80)), "wall"),
    ], {"T": "palm", "b": "dry_bush", "r": "sand_rock", "l": "driftwood"},
        [("shells", 0.035, 0, False), ("seaweed", 0.25, 0, True), ("dune_tuft", 0.08, 1, False), ("flowers", 0.02, 1, False),
         ("pebbles", 0.05, 2, False)]),
    Theme("forest", [
        Layer(". ", T.Terrain("grass", GRASS, T.grassy(14))),
        Layer(",", T.Terrain("forest_floor", MOSS, T.leafy())),
        Layer(":", T.Terrain("dirt_path", DIRT, T.pebbly())),
        Layer("~", _sea(POND), "water"),
        Layer("#", T.Terrain("mossy_rock", (126, 134, 100), T.mossy(), kind="wall", face=(108, 104, 94), rim=(72, 80, 60)), "wall"),
    ], {"T": ["tree", "tree_round", "tree", "pine"]},
        [("tuft", 0.07, 0, False), ("flowers", 0.025, 0, False), ("leaves", 0.1, 1, False), ("mushrooms", 0.03, 1, False),
         ("tuft", 0.04, 1, False), ("pebbles", 0.06, 2, False), ("reeds", 0.2, 0, True)]),
    Theme("cave", [
        Layer(". ", T.Terrain("cave_floor", CAVE_FLOOR, T.cracked())),
        Layer(",", T.Terrain("gravel", GRAVEL, T.pebbly(n=10, patches=1))),
        Layer(":", T.Terrain("packed_earth", (128, 106, 84), T.pebbly(n=4))),
        Layer("~", _sea(DEEP_POOL), "water"),
        Layer("#", T.Terrain("cave_wall", CAVE_WALL, T.rocky(6), kind="wall", face=(50, 48, 50)), "wall"),
    ], {"T": "stalagmite", "r": "slate_rock", "p": "gravel"},
        [("gravel", 0.05, 0, False), ("pebbles", 0.06, 1, False), ("bones", 0.008, 0, False), ("puddle", 0.012, 0, False)]),
    Theme("home", [
        Layer(". ", T.Terrain("home_floor", (114, 104, 92), T.cracked(1))),
        Layer(",", T.Terrain("rug", RUG, T.rugged(), shape="square", rim=(196, 160, 98), edge_width=4)),
        Layer(":", T.Terrain("floorboards", PLANKS, T.planked(), shape="square")),
        Layer("~", _sea(DEEP_POOL), "water"),
        Layer("#", T.Terrain("home_wall", (88, 82, 78), T.rocky(6), kind="wall", face=(56, 52, 52)), "wall"),
    ], {"T": "stalagmite", "r": "slate_rock"}),
    Theme("deck", [
        Layer("~", _sea(), "water"),
        Layer(". ", T.Terrain("deck", PLANKS, T.planked(), shape="square")),
        Layer(",", T.Terrain("hatch", DARK_PLANKS, T.planked(vertical=True), shape="square")),
        Layer(":", T.Terrain("canvas", (170, 156, 124), T.plain(5), shape="square")),
        Layer("#", T.Terrain("rail", HULL, T.planked(board=HULL), kind="wall", face=(84, 60, 42), face_texture=T.boards()), "wall"),
    ], {}),
    Theme("saferoom", [
        Layer(". ", T.Terrain("concrete", CONCRETE, T.tiled_floor(1.0))),
        Layer(",", T.Terrain("saferoom_rug", (92, 104, 112), T.rugged(border=(176, 170, 150)), shape="square", rim=(176, 170, 150), edge_width=4)),
        Layer(":", T.Terrain("floor_tiles", FLOOR_TILES, T.tiled_floor(0.5), shape="square")),
        Layer("~", _sea(DEEP_POOL), "water"),
        Layer("#", T.Terrain("saferoom_wall", (122, 112, 100), T.plain(3), kind="wall", shape="square", face=(176, 164, 144),
                             rim=(84, 76, 68), face_texture=T.baseboard()), "wall"),
    ], {}),
    Theme("town", [
        Layer(". ", T.Terrain("cobbles", COBBLE, T.cobbled())),
        Layer(",", T.Terrain("town_grass", GRASS, T.grassy(12))),
        Layer(":", T.Terrain("pier", PLANKS, T.planked(vertical=True), shape="square")),
        Layer("~", _sea(), "water"),
        Layer("#", T.Terrain("house", (150, 92, 70), T.roof_tiles(), kind="wall", shape="square", face=(128, 80, 62),
                             rim=(96, 58, 44), face_texture=T.boards()), "wall"),
        Layer("=", T.Terrain("house_front", (186, 170, 146), T.windows(), kind="wall", shape="square", face=(150, 136, 116),
                             rim=(112, 96, 80), face_texture=T.baseboard((120, 104, 88))), "wall"),
    ], {"T": ["tree", "tree_round"]},
        [("tuft", 0.06, 1, False), ("flowers", 0.04, 1, False), ("pebbles", 0.02, 0, False)]),
]}
