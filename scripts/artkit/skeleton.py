"""Writes characters in engine/skeleton's JSON format (engine/skeleton/README.md): bones, slots
with their pictures, skins, events and animations, plus the PNG parts beside the file.
Characters are seen from above and face up (+y); 100 pixels make one world unit."""
import json
import math
import os

ROOT = os.path.join("assets", "Resources", "Spine")


class Character:
    def __init__(self, name, root=ROOT, pixels_per_unit=100):
        self.name = name
        self.root = root
        self.pixels_per_unit = pixels_per_unit
        self.bones, self.slots = [], []
        self.skins = {"default": {}}
        self.events = {}
        self.animations = {}
        self.pictures = {}

    def bone(self, name, parent=None, x=0, y=0, rotation=0, length=0):
        b = {"name": name}
        if parent:
            b["parent"] = parent
        for key, value in (("x", x), ("y", y), ("rotation", rotation), ("length", length)):
            if value:
                b[key] = value
        self.bones.append(b)

    def part(self, slot, bone, picture, x=0, y=0, rotation=0, skin="default", path=None, colour=None):
        """A slot on the bone showing the picture (by default named after the slot). The picture
        is a Picture or an SvgPicture: anything with width, height and png()."""
        path = path or slot
        if slot not in (s["name"] for s in self.slots):
            entry = {"name": slot, "bone": bone, "attachment": slot}
            if colour:
                entry["color"] = colour
            self.slots.append(entry)
        self.pictures[path] = picture
        a = {"path": path, "size": [picture.width, picture.height]}
        for key, value in (("x", x), ("y", y), ("rotation", rotation)):
            if value:
                a[key] = value
        self.skins.setdefault(skin, {}).setdefault(slot, {})[slot] = a

    def event(self, name, **defaults):
        self.events[name] = defaults

    def animation(self, name, duration, bones=None, slots=None, events=None):
        a = {"duration": duration}
        if bones:
            a["bones"] = bones
        if slots:
            a["slots"] = slots
        if events:
            a["events"] = [dict(time=round(t, 3), name=n, **({"string": s} if s else {})) for t, n, s in events]
        self.animations[name] = a

    def alias(self, name, of):
        self.animations[name] = self.animations[of]

    def write(self):
        folder = os.path.join(self.root, self.name)
        os.makedirs(folder, exist_ok=True)
        doc = {"name": self.name, "pixelsPerUnit": self.pixels_per_unit, "bones": self.bones, "slots": self.slots,
               "skins": self.skins, "events": self.events, "animations": self.animations}
        with open(os.path.join(folder, self.name + ".skel.json"), "w") as f:
            json.dump(doc, f, indent=1, sort_keys=False)
            f.write("\n")
        for path, picture in self.pictures.items():
            with open(os.path.join(folder, path + ".png"), "wb") as f:
                f.write(picture.png())


def wave(amplitude, period, phase=0.0, offset=0.0, samples=8):
    """Keys of a sine swing over one period, closed so that it loops seamlessly."""
    keys = []
    for i in range(samples + 1):
        t = period * i / samples
        keys.append([round(t, 4), round(offset + amplitude * math.sin(2 * math.pi * i / samples + phase), 3)])
    return keys


def wave2(ax, ay, period, phase=0.0, samples=8):
    """Two-value keys (translate) of a sine swing."""
    keys = []
    for i in range(samples + 1):
        s = math.sin(2 * math.pi * i / samples + phase)
        keys.append([round(period * i / samples, 4), round(ax * s, 3), round(ay * s, 3)])
    return keys


def breathe(period, amount=0.03):
    return [[0, 1, 1], [period / 2, 1 + amount, 1 + amount, "smooth"], [period, 1, 1]]


def pose_keys(*points):
    """[(time, value, ease?), ...] -> key lists."""
    return [list(p) for p in points]
