#!/usr/bin/env python3
"""The map generator: builds every map of the game as a Tiled map from its sources, together with
the tilesets it is drawn with and its picture for the map screens.

    python3 scripts/make-maps.py            every map
    python3 scripts/make-maps.py Boat ...   only these maps (the tilesets are drawn again in any case)

Run it from the repository root after changing a source, and commit the sources and the output
together. It needs Python 3 and rsvg-convert (Debian's librsvg2-bin); the build never runs it.

Output, under assets/Resources:
    Prefabs/map/<Map>.tmj               the map (open it with the Tiled editor to look at it)
    Maps/tilesets/<theme>.tsj, .png     the terrain tiles of each theme
    Maps/props.tsj, Maps/props/*.png    the props (trees, rocks, crates...) of every theme
    Maps/minimap/<Map>.png              the map's picture for the map screens (MapScript.m_minMapSprite)
    Maps/markers/*.png                  the pictures of the prefabs below
    Prefabs/taskTipInMap.prefab.json    the marker over an object an active task points at
    Prefabs/map/objects/*.prefab.json   prefabs object files may place: "rest_spot" (shows the HUD's
                                        rest button and a marker near a bed) and "workbench_mechanics",
                                        "_sewing", "_chemistry", "_cooking" (a WorkBenchTrigger with its
                                        pointer icon; the cooking bench with its "Fire")

World units: one tile of the ground is one world unit (96 pixels of the pictures). The map's centre
is the world origin: x grows to the right, y upwards. A map W cells wide and H cells high reaches
from -W/2 to W/2 and from -H/2 to H/2; cell (column c, row r), counted from the top-left, has its
centre at (c + 0.5 - W/2, H/2 - r - 0.5). The generator prints each map's size.

--- The sources of one map: assets-src/maps/<Map>/ ----------------------------------------------

ground.txt: the ground as a grid of characters, one per cell, top row first (the legend is in
scripts/mapgen/themes.py: "." ground, "," second ground, ":" path, "~" water, "#" wall, and the
props "T" tree, "r" rock, "c" crate...). Walls and water block the way; walls (layer "maplayer")
also block the monsters' line of sight, water (layer "Water") does not.

map.json: the map's own settings:
    {
      "theme": "beach",                       one of scripts/mapgen/themes.py
      "name": "key_bigmap_wzht",              MapScript.m_name (a text key)
      "type": 0,                              MapScript.m_mapType (MapType: beach 0, jungle 1, cave 2, ... home 7, teach 8)
      "entries": [[3, 10], [30, 2]],          entry points, as cells (MapScript.m_roleInitPosstion, in order)
      "teach": [4, 10],                       optional: MapScript.m_teachPosition (an object "teach_start")
      "exits": [                              map entrances (changeMap triggers)
        {"cell": [47, 12], "to": "CaveOutSide", "entry": 0, "radius": 1.5, "label": "key_bigmap_syq",
         "unlock": false, "task": -1, "switch": false, "look": 2, "sign": true}
      ],
      "spots": {"teammate_p0": [5, 6]},       named points (objects of the layer "spots"), as cells
      "seed": 3,                              varies the tiles chosen and the props' small offsets
      "navCellSize": 0.2                      optional: the cell of the walkable grid (NavSurface.cellSize)
    }
An exit's "label" is the next map's display name (changeMap.m_nextMapName), "unlock" its
isAddUnlockMap, "task" its m_completeTaskIdx, "switch" its m_showEntranceSwitch, "look" its
m_entranceType (room 0, cave 1, bigmap 2) and "sign" puts a signpost beside it; "hidden": true
makes it start switched off, for a map object (a TaskCheck) to open it later.

--- Object files: assets-src/maps/<Map>/<concern>.json -----------------------------------------

Any number of them, one per concern ("collect", "monsters", "lights", "story", "companions",
"objects"...), written by whoever places those things; each becomes one object layer named after
the file. The generator never changes them.
    {
      "properties": {"sortingLayer": "role"},           optional: applies to every object of the layer
      "objects": [
        {
          "name": "berries_1",                           unique within the map (required)
          "class": "CollectArea",                        component(s) by registered name; "A, B" for several
          "at": [3.5, -2.0],                             the position in world units, or
          "cell": [12, 7],                               the centre of a cell (fractions allowed)
          "radius": 1.2,                                 a circle: also sets m_activedDistance unless given
          "size": [2, 1],                                a rectangle instead (world units)
          "points": [[0, 0], [2, 0], [1, 1.5]],          a polygon instead (world units, relative to "at")
          "picture": "berry_bush",                       optional: drawn as this prop (scripts/mapgen/props.py)
          "prefab": "Prefabs/monster/wolf",              optional: the object is an instance of that prefab
          "hidden": true,                                optional: the object starts switched off (another
                                                         object's behaviour switches it on)
          "properties": {                                component fields by name; "Component.field" for a
            "m_collectMaterialIdx": [8],                 field of a named component
            "m_collectMaterialNum": [2],
            "m_pointIcon": {"ref": "berries_1_icon"},    a reference to another object of the map by name
            "m_md": {"m_flushDelta": 60}                 a struct field (here a monster's record)
          }
        }
      ],
      "groups": [                                        objects under a parent (a collect group and its points):
        {"name": "berry_patch", "class": "collectPawn", "at": [4, 2], "properties": {...}, "objects": [...]}
      ]
    }
Without "radius", "size" or "points" an object is a point. A prop of the ground grid in the cell
an object stands on is left out, so an object never stands inside a tree or a rock. Lists are stored as JSON text, which
the loader reads back as lists. The loader's own properties work on objects and layers too:
"tag", "layer" (a physics layer), "collider" / "trigger" (the shape becomes a solid or trigger
collider), "navObstacle" (cut out of the walkable ground), "sortingLayer", "sortingOrder",
"prefab" (see engine/tiled/map_builder.hpp).

Object ids for the map's saved state (m_uuid of CollectArea, CinemaTrigger, headOverMsgTrigger,
TaskTrigger, ActionCinema, SaveMapDataTrigger, collectPawn, and m_md.m_uuid of a Monster or a
BossLogic) are numbered by the generator in MapScript.setUUID's order, unless an object gives its
own. They are kept in assets-src/maps/<Map>/ids.json by layer and name, so an object keeps its id
when others are added, and an id is never given again: saved states stay true to their objects.
"""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from mapgen import props as P  # noqa: E402
from mapgen import svg  # noqa: E402
from mapgen import terrain as TR  # noqa: E402
from mapgen import tiled  # noqa: E402
from mapgen.themes import THEMES  # noqa: E402

UNIT = 96  # pixels of the pictures per world unit (one ground tile)
SOURCES = os.path.join("assets-src", "maps")
RESOURCES = os.path.join("assets", "Resources")
MAPS_OUT = os.path.join(RESOURCES, "Prefabs", "map")
ART_OUT = os.path.join(RESOURCES, "Maps")
TRANSITION_VARIANTS = 2
NAV_CELL = 0.2

# Classes whose objects carry an id of the map's saved state, in numbering order; the first
# three decide alone for an object that carries them (MapScript.setUUID).
ID_KINDS = ["ActionCinema", "CinemaTrigger", "CollectArea", "headOverMsgTrigger", "TaskTrigger", "SaveMapDataTrigger",
            "Monster", "collectPawn"]
# Kinds that are one of the above for the numbering (a boss is a monster with its record).
ID_KIND_OF = {"BossLogic": "Monster"}


class MapError(Exception):
    pass


# ---- tilesets ---------------------------------------------------------------------------------------


class Sheet:
    """The terrain tiles of one theme: tile ids by (layer, mask, variant); mask 15 is a full tile."""

    def __init__(self, theme):
        self.theme = theme
        self.tiles = []  # (layer index, mask, variant)
        self.index = {}
        for i, layer in enumerate(theme.layers):
            for v in range(layer.look.variants):
                self._add((i, 15, v))
            if i == 0:
                continue
            for mask in range(1, 15):
                for v in range(TRANSITION_VARIANTS):
                    self._add((i, mask, v))
        self.columns = 12
        self.cell = UNIT + 2 * TR.PAD

    def _add(self, key):
        self.index[key] = len(self.tiles)
        self.tiles.append(key)

    def gid(self, first, layer, mask, variant):
        if mask == 15:
            variant %= self.theme.layers[layer].look.variants
        else:
            variant %= TRANSITION_VARIANTS
        return first + self.index[(layer, mask, variant)]

    def size(self):
        rows = (len(self.tiles) + self.columns - 1) // self.columns
        return self.columns * self.cell, rows * self.cell

    def render(self):
        ids = svg.Ids("c")
        body = []
        for n, (layer, mask, variant) in enumerate(self.tiles):
            look = self.theme.layers[layer].look
            rng = svg.seeded(self.theme.name, layer, mask, variant)
            x = (n % self.columns) * self.cell + TR.PAD
            y = (n // self.columns) * self.cell + TR.PAD
            clip = ids()
            edge_rng = svg.seeded(self.theme.name, "edge", mask, variant)
            inner = TR.full_tile(look, UNIT, rng, ids) if mask == 15 else TR.transition_tile(look, mask, UNIT, rng, ids, edge_rng)
            body.append('<clipPath id="%s"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>' %
                        (clip, -TR.PAD, -TR.PAD, self.cell, self.cell))
            body.append('<g transform="translate(%d %d)"><g clip-path="url(#%s)">%s</g></g>' % (x, y, clip, inner))
        w, h = self.size()
        return svg.document(w, h, "".join(body))


def write_theme_tileset(theme):
    sheet = Sheet(theme)
    folder = os.path.join(ART_OUT, "tilesets")
    os.makedirs(folder, exist_ok=True)
    svg.render(sheet.render(), os.path.join(folder, theme.name + ".png"))
    w, h = sheet.size()
    tiled.write_json(os.path.join(folder, theme.name + ".tsj"),
                     tiled.sheet_tileset(theme.name, theme.name + ".png", UNIT, len(sheet.tiles), sheet.columns,
                                         TR.PAD, 2 * TR.PAD, w, h))
    return sheet


def write_props_tileset():
    """Every prop's picture, in catalogue order; returns the id and size of each by name."""
    folder = os.path.join(ART_OUT, "props")
    os.makedirs(folder, exist_ok=True)
    entries, out = [], {}
    for i, (name, p) in enumerate(P.CATALOGUE.items()):
        w, h = p.picture_size(UNIT)
        svg.render(p.svg(UNIT, 0), os.path.join(folder, name + ".png"))
        entries.append(("props/%s.png" % name, w, h))
        out[name] = (i, w, h)
    tiled.write_json(os.path.join(ART_OUT, "props.tsj"), tiled.collection_tileset("props", entries))
    return out


# ---- one map ---------------------------------------------------------------------------------------------


class Map:
    def __init__(self, name, sheets, prop_tiles):
        self.name = name
        self.folder = os.path.join(SOURCES, name)
        with open(os.path.join(self.folder, "map.json")) as f:
            self.settings = json.load(f)
        with open(os.path.join(self.folder, "ground.txt")) as f:
            rows = [line.rstrip("\n") for line in f if not line.startswith(";")]
        while rows and not rows[-1].strip():
            rows.pop()
        self.height = len(rows)
        self.width = max(len(r) for r in rows)
        self.grid = [r.ljust(self.width) for r in rows]
        self.theme = THEMES[self.settings["theme"]]
        self.sheet = sheets[self.theme.name]
        self.prop_tiles = prop_tiles
        self.seed = self.settings.get("seed", 0)
        self.ids = tiled.Ids()
        self.names = {}  # object name -> Tiled id
        self.layers = []
        self.uuid_objects = []  # (layer name, object, classes)
        self.cells = self._cells()

    # -- coordinates
    def cell_centre(self, c, r):
        return (c + 0.5 - self.width / 2, self.height / 2 - r - 0.5)

    def pixels(self, x, y):
        return ((x + self.width / 2) * UNIT, (self.height / 2 - y) * UNIT)

    def position(self, spec, where):
        if "at" in spec:
            return tuple(float(v) for v in spec["at"])
        if "cell" in spec:
            c, r = spec["cell"]
            return self.cell_centre(c, r)
        raise MapError("%s: %s needs \"at\" or \"cell\"" % (self.name, where))

    # -- the grid
    def _cells(self):
        """The terrain layer of every cell: a prop stands on the terrain most common around it."""
        layer_of = [[self.theme.layer_of(ch) for ch in row] for row in self.grid]
        for r in range(self.height):
            for c in range(self.width):
                ch = self.grid[r][c]
                if layer_of[r][c] is not None:
                    continue
                if ch not in self.theme.props:
                    raise MapError("%s: ground.txt row %d column %d: '%s' means nothing in the theme %s" %
                                   (self.name, r + 1, c + 1, ch, self.theme.name))
                counts = {}
                for dr in (-1, 0, 1):
                    for dc in (-1, 0, 1):
                        rr, cc = r + dr, c + dc
                        if 0 <= rr < self.height and 0 <= cc < self.width:
                            k = self.theme.layer_of(self.grid[rr][cc])
                            if k is not None and self.theme.layers[k].blocks is None:
                                counts[k] = counts.get(k, 0) + 1
                layer_of[r][c] = max(counts, key=lambda k: (counts[k], -k)) if counts else 0
        self._join_diagonals(layer_of)
        return layer_of

    def _join_diagonals(self, layer_of):
        """Two cells of a path (or any ground above the first) that touch only at a corner are
        joined through one of the cells beside them, so that the path runs on unbroken."""
        for r in range(self.height - 1):
            for c in range(self.width):
                for dc in (-1, 1):
                    cc = c + dc
                    if not 0 <= cc < self.width:
                        continue
                    k = layer_of[r][c]
                    if k == 0 or self.theme.layers[k].blocks or layer_of[r + 1][cc] != k:
                        continue
                    if layer_of[r][cc] == k or layer_of[r + 1][c] == k:
                        continue
                    for rr, c2 in ((r + 1, c), (r, cc)):
                        if not self.theme.layers[layer_of[rr][c2]].blocks:
                            layer_of[rr][c2] = k
                            break

    def layer_at(self, c, r):
        c = min(max(c, 0), self.width - 1)
        r = min(max(r, 0), self.height - 1)
        return self.cells[r][c]

    def covers(self, layer, k):
        """Whether terrain k is drawn in a cell of the given layer: in its own cells, and under the
        layers above it, so that they never show a gap; water lies only in its own cells, and
        nothing lies under water, so that shores, cliffs and paths meet the sea with a strip of
        the ground between."""
        if layer == k:
            return True
        water = lambda i: self.theme.layers[i].blocks == "water"
        return layer > k and not water(layer) and not water(k)

    def variant(self, *parts):
        return svg.seeded(self.name, self.seed, *parts).randrange(1000)

    def terrain_layers(self):
        first = 1
        ground = [self.sheet.gid(first, 0, 15, self.variant("g", c, r)) for r in range(self.height) for c in range(self.width)]
        out = [tiled.tile_layer(self.ids, "ground", self.width, self.height, ground,
                                {"sortingLayer": "map", "sortingOrder": 0})]
        for k in range(1, len(self.theme.layers)):
            data = []
            for r in range(self.height + 1):
                for c in range(self.width + 1):
                    corners = (self.layer_at(c - 1, r - 1), self.layer_at(c, r - 1), self.layer_at(c, r), self.layer_at(c - 1, r))
                    mask = sum(bit for bit, at in zip(TR.CORNER_BITS, corners) if self.covers(at, k))
                    data.append(self.sheet.gid(first, k, mask, self.variant("t", c, r)) if mask else 0)
            if any(data):
                out.append(tiled.tile_layer(self.ids, self.theme.layers[k].look.name, self.width + 1, self.height + 1, data,
                                            {"sortingLayer": "map", "sortingOrder": k}, offset=(-UNIT / 2, -UNIT / 2)))
        return out

    # -- objects
    def new_object(self, name, x, y, cls="", **extra):
        if name in self.names:
            raise MapError("%s: two objects are named \"%s\"" % (self.name, name))
        oid = self.ids.object()
        self.names[name] = oid
        px, py = self.pixels(x, y)
        o = {"id": oid, "name": name, "type": cls, "x": px, "y": py, "rotation": 0, "visible": True, "properties": []}
        o.update(extra)
        return o

    def shaped(self, name, x, y, cls, shape, w=0.0, h=0.0, points=None):
        """An object of a shape centred (points and polygons: placed) at world (x, y)."""
        if shape == "point":
            return self.new_object(name, x, y, cls, point=True)
        if shape == "polygon":
            return self.new_object(name, x, y, cls, polygon=[{"x": px * UNIT, "y": -py * UNIT} for px, py in points])
        o = self.new_object(name, x - w / 2, y + h / 2, cls, width=w * UNIT, height=h * UNIT)
        if shape == "ellipse":
            o["ellipse"] = True
        return o

    def tile_object(self, name, prop, x, y):
        """A prop's picture with its centre (its foot, for a standing prop) at world (x, y)."""
        tid, w, h = self.prop_tiles[prop]
        px, py = self.pixels(x, y)
        oid = self.ids.object()
        self.names.setdefault(name, oid)
        return {"id": oid, "name": name, "gid": self.props_first + tid, "x": px - w / 2, "y": py + h / 2, "width": w,
                "height": h, "rotation": 0, "visible": True}

    def occupied_cells(self):
        """The cells the objects of the object files stand on."""
        cells = set()
        for f in self.concern_files():
            with open(os.path.join(self.folder, f)) as fh:
                spec = json.load(fh)
            for o in spec.get("objects", []) + [m for g in spec.get("groups", []) for m in g.get("objects", [])]:
                if "cell" in o or "at" in o:
                    x, y = self.position(o, f)
                    cells.add((int(x + self.width / 2), int(self.height / 2 - y)))
        return cells

    def grid_props(self):
        standing, lying, obstacles = [], [], []
        occupied = self.occupied_cells()
        for r in range(self.height):
            for c in range(self.width):
                ch = self.grid[r][c]
                if self.theme.layer_of(ch) is not None or (c, r) in occupied:
                    continue
                rng = svg.seeded(self.name, self.seed, "prop", c, r)
                name = self.theme.prop_for(ch, rng.randrange(1000))
                p = P.CATALOGUE[name]
                x, y = self.cell_centre(c, r)
                if not p.lying and name not in ("crate", "barrel", "chest", "bed", "table", "shelf", "locker", "mast", "bollard"):
                    x += rng.uniform(-0.18, 0.18)
                    y += rng.uniform(-0.14, 0.14)
                label = "%s %d,%d" % (name, c, r)
                (lying if p.lying else standing).append(self.tile_object(label, name, x, y))
                if p.footprint:
                    kind, a, b = p.footprint
                    if kind == "ellipse":
                        obstacles.append(self.shaped("%s foot" % label, x, y, "", "ellipse", 2 * a, 2 * b))
                    else:
                        obstacles.append(self.shaped("%s foot" % label, x, y, "", "rect", a, b))
        self.scatter(standing, lying)
        return standing, lying, obstacles

    def near_water(self, c, r):
        return any(self.theme.layers[self.layer_at(c + dc, r + dr)].blocks == "water" for dc in (-1, 0, 1) for dr in (-1, 0, 1))

    def scatter(self, standing, lying):
        """Strews the theme's small things over open ground: tufts, shells, leaves, pebbles."""
        for r in range(self.height):
            for c in range(self.width):
                if self.theme.layer_of(self.grid[r][c]) is None or self.theme.layers[self.cells[r][c]].blocks:
                    continue
                rng = svg.seeded(self.name, self.seed, "scatter", c, r)
                for name, share, layer, by_water in self.theme.scatter:
                    if self.cells[r][c] != layer or (by_water and not self.near_water(c, r)) or rng.random() >= share:
                        continue
                    x, y = self.cell_centre(c, r)
                    x, y = x + rng.uniform(-0.3, 0.3), y + rng.uniform(-0.3, 0.3)
                    label = "%s %d,%d" % (name, c, r)
                    (lying if P.CATALOGUE[name].lying else standing).append(self.tile_object(label, name, x, y))
                    break

    def blocked_rects(self, kind):
        """The cells of walls or water, merged into rectangles row by row and then downwards."""
        blocked = [[self.theme.layers[self.cells[r][c]].blocks == kind and self.theme.layer_of(self.grid[r][c]) is not None
                    for c in range(self.width)] for r in range(self.height)]
        runs = []
        for r in range(self.height):
            c = 0
            while c < self.width:
                if not blocked[r][c]:
                    c += 1
                    continue
                start = c
                while c < self.width and blocked[r][c]:
                    c += 1
                runs.append([start, r, c - start, 1])
        merged = []
        for run in runs:
            for m in merged:
                if m[0] == run[0] and m[2] == run[2] and m[1] + m[3] == run[1]:
                    m[3] += 1
                    break
            else:
                merged.append(run)
        out = []
        for c, r, w, h in merged:
            x, y = self.cell_centre(c, r)
            out.append(self.shaped("%s %d,%d" % (kind, c, r), x - 0.5 + w / 2, y + 0.5 - h / 2, "", "rect", w, h))
        return out

    def walkable(self):
        m = 0.25
        w, h = self.width - 2 * m, self.height - 2 * m
        o = self.new_object("ground", -self.width / 2 + m, self.height / 2 - m, "",
                            polygon=[{"x": 0, "y": 0}, {"x": w * UNIT, "y": 0}, {"x": w * UNIT, "y": h * UNIT}, {"x": 0, "y": h * UNIT}])
        return [o]

    def entries(self):
        objs, positions = [], []
        for i, cell in enumerate(self.settings["entries"]):
            x, y = self.cell_centre(*cell)
            positions.append([round(x, 3), round(y, 3)])
            objs.append(self.shaped("entry_%d" % i, x, y, "", "point"))
        if "teach" in self.settings:
            x, y = self.cell_centre(*self.settings["teach"])
            objs.append(self.shaped("teach_start", x, y, "", "point"))
        return objs, positions

    def exits(self):
        objs, signs = [], []
        for spec in self.settings.get("exits", []):
            x, y = self.cell_centre(*spec["cell"])
            r = float(spec.get("radius", 1.5))
            name = spec.get("name", "to_%s" % spec["to"])
            o = self.shaped(name, x, y, "changeMap", "ellipse", 2 * r, 2 * r)
            if spec.get("hidden", False):
                o["visible"] = False
            o["properties"] = tiled.props({
                "m_activedDistance": r, "m_nextMap": "Prefabs/map/" + spec["to"], "m_posIdx": int(spec.get("entry", 0)),
                "m_nextMapName": spec.get("label", ""), "isAddUnlockMap": bool(spec.get("unlock", False)),
                "m_completeTaskIdx": int(spec.get("task", -1)), "m_showEntranceSwitch": bool(spec.get("switch", False)),
                "m_entranceType": int(spec.get("look", 2))})
            objs.append(o)
            if spec.get("sign"):
                sx, sy = spec.get("signAt", (x + 0.9, y + 0.6))
                signs.append(self.tile_object("%s sign" % name, "signpost", sx, sy))
        return objs, signs

    def spots(self):
        return [self.shaped(name, *self.cell_centre(*cell), "", "point") for name, cell in self.settings.get("spots", {}).items()]

    # -- object files
    def concern_files(self):
        own = {"map.json", "ids.json"}
        return sorted(f for f in os.listdir(self.folder) if f.endswith(".json") and f not in own)

    def object_from(self, spec, layer, offset=(0.0, 0.0)):
        where = "%s.json: object \"%s\"" % (layer, spec.get("name", "?"))
        if "name" not in spec:
            raise MapError("%s: %s has no name" % (self.name, where))
        x, y = self.position(spec, where)
        cls = spec.get("class", "")
        properties = dict(spec.get("properties", {}))
        if "picture" in spec:
            if spec["picture"] not in self.prop_tiles:
                raise MapError("%s: %s: no prop picture \"%s\"" % (self.name, where, spec["picture"]))
            o = self.tile_object(spec["name"], spec["picture"], x - offset[0], y - offset[1])
            o["type"] = cls
            o["properties"] = []
            self.names[spec["name"]] = o["id"]
        elif "radius" in spec:
            r = float(spec["radius"])
            o = self.shaped(spec["name"], x - offset[0], y - offset[1], cls, "ellipse", 2 * r, 2 * r)
            if cls and "m_activedDistance" not in properties and "collider" not in properties and "trigger" not in properties:
                properties["m_activedDistance"] = r
        elif "size" in spec:
            w, h = spec["size"]
            o = self.shaped(spec["name"], x - offset[0], y - offset[1], cls, "rect", float(w), float(h))
        elif "points" in spec:
            o = self.shaped(spec["name"], x - offset[0], y - offset[1], cls, "polygon", points=spec["points"])
        else:
            o = self.shaped(spec["name"], x - offset[0], y - offset[1], cls, "point")
        if "prefab" in spec:
            properties["prefab"] = spec["prefab"]
        if spec.get("hidden", False):
            o["visible"] = False
        o["_properties"] = properties
        o["_where"] = where
        self.uuid_objects.append((layer, o, [c.strip() for c in cls.split(",") if c.strip()]))
        return o

    def concern_layer(self, filename):
        layer = filename[:-5]
        with open(os.path.join(self.folder, filename)) as f:
            spec = json.load(f)
        objects = [self.object_from(o, layer) for o in spec.get("objects", [])]
        groups = []
        for g in spec.get("groups", []):
            gx, gy = self.position(g, "%s.json: group \"%s\"" % (layer, g.get("name")))
            members = [self.object_from(o, layer, (gx, gy)) for o in g.get("objects", [])]
            gl = tiled.object_layer(self.ids, g["name"], members, class_name=g.get("class", ""),
                                    offset=(gx * UNIT, -gy * UNIT))
            gl["_properties"] = dict(g.get("properties", {}))
            gl["_where"] = "%s.json: group \"%s\"" % (layer, g["name"])
            self.uuid_objects.append((layer, gl, [c.strip() for c in g.get("class", "").split(",") if c.strip()]))
            groups.append(gl)
        main = tiled.object_layer(self.ids, layer, objects, spec.get("properties", {}))
        return [main] + groups if not groups else [tiled.group_layer(self.ids, layer + " groups", groups), main]

    def resolve(self, item):
        """Object references by name become ids; the properties are written."""
        values = item.pop("_properties", None)
        where = item.pop("_where", "")
        if values is None:
            return
        for key, value in values.items():
            if isinstance(value, dict) and set(value) == {"ref"} and isinstance(value["ref"], str):
                if value["ref"] not in self.names:
                    raise MapError("%s: %s: property %s refers to \"%s\", which the map does not have" %
                                   (self.name, where, key, value["ref"]))
                values[key] = {"ref": self.names[value["ref"]]}
        item["properties"] = item.get("properties", []) + tiled.props(values)

    # -- ids of the saved state
    def number(self):
        path = os.path.join(self.folder, "ids.json")
        book = {"next": 0, "ids": {}}
        if os.path.exists(path):
            with open(path) as f:
                book = json.load(f)
        kinds = {k: [] for k in ID_KINDS}
        used = set(book["ids"].values())
        for layer, o, classes in self.uuid_objects:
            props = o.get("_properties", {})
            classes = [ID_KIND_OF.get(c, c) for c in classes]
            carried = [k for k in ID_KINDS if k in classes]
            if not carried:
                continue
            key = "%s/%s" % (layer, o["name"])
            given = props.get("m_md", {}).get("m_uuid") if carried[0] == "Monster" and "m_uuid" not in props else props.get("m_uuid")
            if given is not None and given != -1:
                book["ids"][key] = given
                used.add(given)
            elif key in book["ids"]:
                self._set_id(o, carried[0], book["ids"][key])
            else:
                first = carried[0] if carried[0] in ID_KINDS[:3] else next(k for k in ID_KINDS[3:] if k in carried)
                kinds[first].append((key, o))
        nxt = max([book.get("next", 0)] + [i + 1 for i in used])
        for k in ID_KINDS:
            for key, o in kinds[k]:
                book["ids"][key] = nxt
                self._set_id(o, k, nxt)
                nxt += 1
        book["next"] = nxt
        book["ids"] = dict(sorted(book["ids"].items()))
        if book["ids"] or os.path.exists(path):
            tiled.write_json(path, book)
        return nxt - 1

    @staticmethod
    def _set_id(o, kind, uuid):
        props = o.setdefault("_properties", {})
        if kind == "Monster":
            md = dict(props.get("m_md", {}))
            md["m_uuid"] = uuid
            props["m_md"] = md
        else:
            props["m_uuid"] = uuid

    # -- the whole map
    def build(self):
        self.props_first = len(self.sheet.tiles) + 1
        layers = self.terrain_layers()
        standing, lying, obstacles = self.grid_props()
        exits, signs = self.exits()
        standing += signs
        entries, positions = self.entries()
        layers.append(tiled.object_layer(self.ids, "decor", lying, {"sortingLayer": "map", "sortingOrder": 10}))
        layers.append(tiled.object_layer(self.ids, "props", standing, {"sortingLayer": "role"}))
        walls = self.blocked_rects("wall")
        water = self.blocked_rects("water")
        solid = {"collider": True, "navObstacle": True, "tag": "Map"}
        layers.append(tiled.object_layer(self.ids, "walls", walls, dict(solid, layer="maplayer")))
        layers.append(tiled.object_layer(self.ids, "obstacles", obstacles, dict(solid, layer="maplayer")))
        layers.append(tiled.object_layer(self.ids, "water", water, dict(solid, layer="Water")))
        layers.append(tiled.object_layer(self.ids, "walkable", self.walkable()))
        layers.append(tiled.object_layer(self.ids, "entries", entries))
        layers.append(tiled.object_layer(self.ids, "exits", exits))
        layers.append(tiled.object_layer(self.ids, "spots", self.spots()))
        concern = []
        for f in self.concern_files():
            concern += self.concern_layer(f)
        layers += concern
        maxuuid = self.number()
        for layer in layers:
            self.resolve(layer)
            for o in layer.get("objects", []):
                self.resolve(o)
            for sub in layer.get("layers", []):
                self.resolve(sub)
                for o in sub.get("objects", []):
                    self.resolve(o)
        script = {
            "pixelsPerUnit": float(UNIT),
            "NavSurface.cellSize": float(self.settings.get("navCellSize", NAV_CELL)),
            "m_savedFileName": self.name + ".dat",
            "m_name": self.settings.get("name", ""),
            "m_mapType": int(self.settings.get("type", -1)),
            "m_mapCenter": [0, 0],
            "m_mapSize": [self.width, self.height],
            "m_roleInitPosstion": positions,
            "m_minMapSprite": "Maps/minimap/" + self.name,
            "m_maxuuid": maxuuid,
        }
        if "teach" in self.settings:
            script["m_teachPosition"] = {"ref": self.names["teach_start"]}
        out = {
            "type": "map", "orientation": "orthogonal", "renderorder": "right-down", "infinite": False,
            "width": self.width, "height": self.height, "tilewidth": UNIT, "tileheight": UNIT,
            "nextlayerid": self.ids.next_layer, "nextobjectid": self.ids.next_object, "class": "MapScript",
            "properties": tiled.props(script),
            "tilesets": [{"firstgid": 1, "source": "../../Maps/tilesets/%s.tsj" % self.theme.name},
                         {"firstgid": self.props_first, "source": "../../Maps/props.tsj"}],
            "layers": layers,
        }
        out.update(tiled.TILED_VERSION)
        os.makedirs(MAPS_OUT, exist_ok=True)
        tiled.write_json(os.path.join(MAPS_OUT, self.name + ".tmj"), out)
        self.write_minimap()
        print("%-12s %3d x %-3d  x %g..%g  y %g..%g  theme %s" % (self.name, self.width, self.height, -self.width / 2,
                                                                  self.width / 2, -self.height / 2, self.height / 2, self.theme.name))

    def write_minimap(self):
        cell = 8
        body = []
        for r in range(self.height):
            for c in range(self.width):
                look = self.theme.layers[self.cells[r][c]].look
                colour = look.face if look.kind == "wall" else look.base
                body.append(svg.rect(c * cell, r * cell, cell + 0.5, cell + 0.5, colour))
        for r in range(self.height):
            for c in range(self.width):
                ch = self.grid[r][c]
                if self.theme.layer_of(ch) is None:
                    p = P.CATALOGUE[self.theme.prop_for(ch, 0)]
                    if not p.lying:
                        big = p.height > 2
                        colour = (70, 100, 66) if big else (120, 116, 108)
                        body.append(svg.ellipse((c + 0.5) * cell, (r + 0.5) * cell, cell * (0.7 if big else 0.4),
                                                cell * (0.7 if big else 0.4), colour, stroke=svg.shade(colour, 0.6), width=1))
        for spec in self.settings.get("exits", []):
            c, r = spec["cell"]
            body.append(svg.ellipse((c + 0.5) * cell, (r + 0.5) * cell, cell * 0.8, cell * 0.8, (236, 214, 150),
                                    stroke=(120, 96, 60), width=1.5))
        w, h = self.width * cell, self.height * cell
        body.append(svg.rect(1, 1, w - 2, h - 2, (0, 0, 0), rx=4, stroke=(60, 54, 46), width=2, extra=' fill-opacity="0"'))
        svg.render(svg.document(w, h, "".join(body)), os.path.join(ART_OUT, "minimap", self.name + ".png"))


# ---- the map's own prefabs ---------------------------------------------------------------------------

BENCHES = ["mechanics", "sewing", "chemistry", "cooking"]


def sprite(path, layer, order=0):
    return {"type": "SpriteRenderer", "sprite": path, "sortingLayer": layer, "sortingOrder": order, "pixelsPerUnit": float(UNIT)}


def write_prefabs():
    """The markers' pictures and the prefabs the maps place: the task-tip marker, the rest spot by
    a bed, and the four workbenches (their pictures are the workbench data's, drawn at 96 pixels
    a unit; a bench not built yet shows its building site, which the bench keeps until it is
    built; the pointer icon shows the level-0 picture of the screens)."""
    folder = os.path.join(ART_OUT, "markers")
    for name, p in P.MARKERS.items():
        svg.render(p.svg(UNIT, 0), os.path.join(folder, name + ".png"))
    prefabs = os.path.join(RESOURCES, "Prefabs")
    tiled.write_json(os.path.join(prefabs, "taskTipInMap.prefab.json"),
                     {"name": "taskTipInMap", "components": [sprite("Maps/markers/task_tip", "top")]})
    objects = os.path.join(MAPS_OUT, "objects")
    os.makedirs(objects, exist_ok=True)
    tiled.write_json(os.path.join(objects, "rest_spot.prefab.json"), {
        "name": "rest_spot",
        "components": [{"type": "EnableUITrigger", "m_uiNodeName": "btn_Sleeping", "m_activedDistance": 1.6}],
        "children": [{"name": "marker", "active": False, "position": [0, 1.3], "components": [sprite("Maps/markers/rest", "top")]}]})
    for i, bench in enumerate(BENCHES):
        children = [{"name": "icon", "active": False, "position": [0, 1.5],
                     "components": [sprite("ui/bench/%s_0_icon" % bench, "top")]}]
        if bench == "cooking":
            children.append({"name": "Fire", "active": False, "position": [0, 0.1], "components": [sprite("Maps/markers/fire", "role", 1)]})
        tiled.write_json(os.path.join(objects, "workbench_%s.prefab.json" % bench), {
            "name": "workbench_" + bench,
            "components": [sprite("ui/bench/site", "role"),
                           {"type": "WorkBenchTrigger", "m_workBench": i, "m_activedDistance": 1.6, "m_pointIcon": "icon"}],
            "children": children})


def main(argv):
    names = argv or sorted(d for d in os.listdir(SOURCES) if os.path.isfile(os.path.join(SOURCES, d, "map.json")))
    used = sorted({json.load(open(os.path.join(SOURCES, n, "map.json")))["theme"] for n in os.listdir(SOURCES)
                   if os.path.isfile(os.path.join(SOURCES, n, "map.json"))})
    sheets = {t: write_theme_tileset(THEMES[t]) for t in used}
    prop_tiles = write_props_tileset()
    write_prefabs()
    try:
        for name in names:
            Map(name, sheets, prop_tiles).build()
    except MapError as e:
        print("make-maps: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
