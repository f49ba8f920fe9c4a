"""Layout trees for the item and shop screens: nodes with a RectTransform, images, texts,
buttons, the bag cell with every child the grids draw, rows of cells and the recycled-cell grid,
and the writer of "Prefabs/view/<name>.prefab.json". Every screen over the bag and the storehouse
draws its layout with these, so their cells and grids look and behave alike."""
import json
import os

VIEWS = os.path.join("assets", "Resources", "Prefabs", "view")
CELL = 84  # pixels of one grid cell
INK = "#2B1A08"
LIGHT = "#F7EEDB"  # text straight on the slate panel


def node(name, size, pos, *components, children=(), anchors=None, active=True):
    rt = {"type": "RectTransform", "sizeDelta": list(size), "anchoredPosition": list(pos)}
    if anchors:
        rt["anchorMin"], rt["anchorMax"] = anchors
    out = {"name": name, "components": [rt, *components]}
    if not active:
        out["active"] = False
    if children:
        out["children"] = list(children)
    return out


def image(sprite="ui/white", color=None, sliced=False, raycast=True, **extra):
    c = {"type": "Image", "sprite": sprite}
    if sliced:
        c["imageType"] = "Sliced"
    if color:
        c["color"] = color
    if not raycast:
        c["raycastTarget"] = False
    c.update(extra)
    return c


def text(value, size=20, color=INK, align="MiddleCenter"):
    return {"type": "Text", "text": value, "fontSize": size, "color": color, "alignment": align, "raycastTarget": False}


def keyed_text(key, fallback, size=20, color=INK, align="MiddleCenter"):
    """A label showing the message table's text of key in the language in use when its screen
    opens (MsgLabel); fallback where the table lacks the key."""
    c = text(fallback, size, color, align)
    c.update({"type": "MsgLabel", "m_msgKey": key})
    return c


def button(name, size, pos, label, label_size=20, key=None):
    """A wide button; with key its label follows the language in use."""
    label_text = keyed_text(key, label, label_size) if key else text(label, label_size)
    return node(name, size, pos, image("ui/button", sliced=True), {"type": "Button"},
                children=[node("Text", (size[0] - 8, size[1] - 4), (0, 0), label_text)])


def cell(name, pos, size):
    """One bag cell with the children the grids draw, laid out for a cell of size pixels."""
    k = size / CELL
    stars = [node(str(i), (14 * k, 14 * k), ((-26 + i * 13) * k, 0), image("ui/inventory/star", raycast=False))
             for i in range(5)]
    return node(name, (size, size), pos, image("ui/inventory/slot"), {"type": "Button"}, children=[
        node("icon", (56 * k, 56 * k), (0, 5 * k), image("ui/white", raycast=False, preserveAspect=True)),
        node("stars", (70 * k, 14 * k), (0, 30 * k), children=stars),
        node("njdbg", (64 * k, 8), (0, -33 * k), image("ui/inventory/bar_bg", raycast=False)),
        node("njd", (62 * k, 6), (0, -33 * k), image("ui/inventory/bar_fill", raycast=False, imageType="Filled",
                                                   fillMethod="Horizontal", fillAmount=1)),
        node("Text", (66 * k, 22), (2 * k, -19 * k), text("", round(19 * k), INK, "MiddleRight")),
        node("name", (80 * k, 20), (0, -44 * k), text("", 14), active=False),
        node("lock", (44 * k, 44 * k), (0, 0), image("ui/inventory/lock", raycast=False), active=False),
    ])


def row(cells, size=CELL, height=None):
    """A row of cells; with a height above the cell size the cells sit at its top and their names
    below them."""
    width = cells * size
    height = height or size
    top = (height - size) / 2 if height > size else 0
    cells_ = [cell(str(i), (-width / 2 + size / 2 + i * size, top), size) for i in range(cells)]
    if height > size:
        for c in cells_:
            name = next(n for n in c["children"] if n["name"] == "name")
            # A long name shrinks to fit on its one line rather than lose its second word.
            label = dict(text("", round(13 * size / CELL), LIGHT), bestFit=True, minSize=8,
                         maxSize=round(13 * size / CELL))
            name["components"] = [node("name", (size, 18), (0, -size / 2 - 9))["components"][0], label]
    return node("row", (width, height), (0, 0), children=cells_)


def grid(path, size, pos, row_prefab, cells, cell_size=CELL, row_height=None):
    """A vertical recycled-cell list of rows of cells; path: from the layout's root."""
    name = path.rsplit("/", 1)[-1]
    return node(name, size, pos, image("ui/white", color="#00000022"),
                {"type": "RectMask2D"},
                {"type": "ScrollRect", "content": path + "/Content", "horizontal": False, "movementType": "Clamped"},
                {"type": "ScrollList", "arrangement": "Vertical", "mCellItem": row_prefab,
                 "mCellItemSize": [cells * cell_size, row_height or cell_size]},
                children=[node("Content", (0, 0), (0, 0), anchors=([0, 1], [1, 1]))])


def write_prefab(rel, tree):
    path = os.path.join(VIEWS, rel + ".prefab.json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        json.dump(tree, f, indent=1, ensure_ascii=False)
        f.write("\n")
