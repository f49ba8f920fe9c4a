"""Writing Tiled's JSON formats: maps (.tmj), tilesets (.tsj), layers, objects and properties."""
import json

TILED_VERSION = {"version": "1.10", "tiledversion": "1.10.2"}


def prop(name, value):
    """A custom property. Lists become JSON text (the map loader reads "[...]" strings as lists),
    {"ref": id} an object reference, other dicts a class value (a struct field or a component)."""
    if isinstance(value, bool):
        return {"name": name, "type": "bool", "value": value}
    if isinstance(value, int):
        return {"name": name, "type": "int", "value": value}
    if isinstance(value, float):
        return {"name": name, "type": "float", "value": value}
    if isinstance(value, str):
        return {"name": name, "type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"name": name, "type": "string", "value": json.dumps(value, separators=(",", ":"))}
    if isinstance(value, dict) and set(value) == {"ref"}:
        return {"name": name, "type": "object", "value": int(value["ref"])}
    if isinstance(value, dict):
        return {"name": name, "type": "class", "propertytype": "", "value": value}
    raise TypeError("property %s: cannot store %r" % (name, value))


def props(values):
    return [prop(k, v) for k, v in values.items()]


class Ids:
    def __init__(self):
        self.next_object = 1
        self.next_layer = 1

    def object(self):
        self.next_object += 1
        return self.next_object - 1

    def layer(self):
        self.next_layer += 1
        return self.next_layer - 1


def tile_layer(ids, name, width, height, data, properties, offset=(0, 0)):
    layer = {"id": ids.layer(), "name": name, "type": "tilelayer", "x": 0, "y": 0, "width": width, "height": height,
             "opacity": 1, "visible": True, "data": data, "properties": props(properties)}
    if offset != (0, 0):
        layer["offsetx"], layer["offsety"] = offset
    return layer


def object_layer(ids, name, objects, properties=None, class_name="", offset=(0, 0)):
    layer = {"id": ids.layer(), "name": name, "type": "objectgroup", "visible": True, "opacity": 1, "x": 0, "y": 0,
             "draworder": "index", "objects": objects, "properties": props(properties or {})}
    if class_name:
        layer["class"] = class_name
    if offset != (0, 0):
        layer["offsetx"], layer["offsety"] = offset
    return layer


def group_layer(ids, name, layers, properties=None):
    return {"id": ids.layer(), "name": name, "type": "group", "visible": True, "opacity": 1, "x": 0, "y": 0,
            "layers": layers, "properties": props(properties or {})}


def sheet_tileset(name, image, tile, count, columns, margin, spacing, width, height):
    return dict(type="tileset", name=name, tilewidth=tile, tileheight=tile, tilecount=count, columns=columns,
                margin=margin, spacing=spacing, image=image, imagewidth=width, imageheight=height, **TILED_VERSION)


def collection_tileset(name, tiles):
    """tiles: (image path relative to the tileset, width, height) in id order."""
    entries = [{"id": i, "image": image, "imagewidth": w, "imageheight": h} for i, (image, w, h) in enumerate(tiles)]
    width = max((w for _, w, _ in tiles), default=1)
    height = max((h for _, _, h in tiles), default=1)
    return dict(type="tileset", name=name, tilewidth=width, tileheight=height, tilecount=len(tiles), columns=0,
                margin=0, spacing=0, grid={"orientation": "orthogonal", "width": 1, "height": 1}, tiles=entries,
                **TILED_VERSION)


def write_json(path, value):
    with open(path, "w") as f:
        json.dump(value, f, indent=1, ensure_ascii=False)
        f.write("\n")
