#!/usr/bin/env python3
"""Composes one picture of everything drawn for the game, to judge its style at a glance: every
item icon of the item tables with its id, the shop goods, the workbenches, the portraits and
monster pictures, and every character of assets/Resources/Spine in its setup pose (its bones
and pictures laid out as the engine lays them out). Pictures that a table names but that do
not exist show as red boxes.

It writes an SVG that embeds the pictures and renders it with rsvg-convert. Run from the
repository root: python3 scripts/make-contact-sheet.py [OUT.png]   (default: contact-sheet.png)
"""
import base64
import glob
import json
import os
import re
import struct
import subprocess
import sys

RES = os.path.join("assets", "Resources")
WIDTH = 1600


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def esc(text):
    return text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")


class Sheet:
    def __init__(self):
        self.parts = []
        self.y = 20

    def heading(self, text):
        self.y += 16
        self.parts.append('<text x="20" y="%d" font-family="DejaVu Sans" font-size="22" fill="#efe2c2">%s</text>'
                          % (self.y + 18, esc(text)))
        self.y += 34

    def grid(self, entries, cell, picture):
        """entries: (label, resource path); picture: drawn size inside the cell."""
        columns = (WIDTH - 40) // cell
        for i, (label, path) in enumerate(entries):
            x = 20 + (i % columns) * cell
            y = self.y + (i // columns) * (cell + 18)
            self.parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#2a3340"/>'
                              % (x + 2, y, cell - 4, cell - 4))
            file = os.path.join(RES, path + ".png")
            inset = (cell - picture) / 2
            if os.path.exists(file):
                w, h = png_size(file)
                k = picture / max(w, h)
                self.parts.append('<image x="%g" y="%g" width="%g" height="%g" href="%s"/>'
                                  % (x + (cell - w * k) / 2, y + (cell - h * k) / 2 - 2, w * k, h * k, data_uri(file)))
            else:
                self.parts.append('<rect x="%g" y="%g" width="%d" height="%d" fill="none" stroke="#ff4040" stroke-width="3"/>'
                                  % (x + inset, y + inset, picture, picture))
            self.parts.append('<text x="%g" y="%d" text-anchor="middle" font-family="DejaVu Sans" font-size="11" '
                              'fill="#c9d3c8">%s</text>' % (x + cell / 2, y + cell + 10, esc(label)))
        rows = (len(entries) + columns - 1) // columns
        self.y += rows * (cell + 18)

    def characters(self, skeletons, cell=180):
        columns = (WIDTH - 40) // cell
        for i, file in enumerate(skeletons):
            x = 20 + (i % columns) * cell
            y = self.y + (i // columns) * (cell + 18)
            self.parts.append('<rect x="%d" y="%d" width="%d" height="%d" rx="6" fill="#6f8a4e"/>' % (x + 2, y, cell - 4, cell - 4))
            self.parts.append(skeleton_svg(file, x + cell / 2, y + cell / 2, 1.6))
            name = os.path.basename(file).replace(".skel.json", "")
            self.parts.append('<text x="%g" y="%d" text-anchor="middle" font-family="DejaVu Sans" font-size="11" '
                              'fill="#c9d3c8">%s</text>' % (x + cell / 2, y + cell + 10, esc(name)))
        rows = (len(skeletons) + columns - 1) // columns
        self.y += rows * (cell + 18)

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d"><rect width="100%%" height="100%%" '
                'fill="#1c2430"/>%s</svg>' % (WIDTH, self.y + 20, "".join(self.parts)))


def skeleton_svg(file, cx, cy, scale):
    """The setup pose: bones as nested transforms (y up), each slot's picture in draw order."""
    with open(file, encoding="utf-8") as f:
        doc = json.load(f)
    folder = os.path.join(RES, doc.get("images") or os.path.relpath(os.path.dirname(file), RES))
    bones = {b["name"]: b for b in doc["bones"]}

    def chain(name):
        b = bones[name]
        s = b.get("scale", 1)
        sx, sy = (s, s) if isinstance(s, (int, float)) else s
        own = "translate(%g %g) rotate(%g) scale(%g %g)" % (b.get("x", 0), b.get("y", 0), b.get("rotation", 0), sx, sy)
        return (chain(b["parent"]) + " " if b.get("parent") else "") + own

    out = ['<g transform="translate(%g %g) scale(%g %g)">' % (cx, cy + 30, scale, -scale)]
    skin = doc["skins"].get("default", {})
    for slot in doc["slots"]:
        attachment = slot.get("attachment")
        region = skin.get(slot["name"], {}).get(attachment) if attachment else None
        if not region:
            continue
        w, h = region["size"]
        png = os.path.join(folder, region.get("path", attachment) + ".png")
        if not os.path.exists(png):
            continue
        colour = slot.get("color", "#ffffff")
        opacity = int(colour[7:9], 16) / 255 if len(colour) == 9 else 1
        out.append('<g transform="%s translate(%g %g) rotate(%g) scale(%g -%g)" opacity="%.2f"><image x="%g" y="%g" '
                   'width="%g" height="%g" href="%s"/></g>'
                   % (chain(slot["bone"]), region.get("x", 0), region.get("y", 0), region.get("rotation", 0),
                      region.get("scale", 1), region.get("scale", 1), opacity, -w / 2, -h / 2, w, h, data_uri(png)))
    out.append("</g>")
    return "".join(out)


def table_paths(table, element_id, attribute):
    found = []
    with open(os.path.join(RES, "xmlData", table), encoding="utf-8") as f:
        for m in re.finditer(r'<Item\b[^>]*\b%s="([^"]+)"[^>]*\b%s="([^"]*)"' % (element_id, attribute), f.read()):
            found.append((m.group(1), m.group(2)))
    return found


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "contact-sheet.png"
    sheet = Sheet()
    sheet.heading("Items")
    items = sorted(table_paths("materials_en.xml", "ID", "icon"), key=lambda e: int(e[0]))
    sheet.grid(items, 80, 64)
    sheet.heading("Weapons in the hand (seen from above, forward is up)")
    sheet.grid([(os.path.basename(p)[:-4], "weapons/" + os.path.basename(p)[:-4])
                for p in sorted(glob.glob(os.path.join(RES, "weapons", "*.png")))], 80, 72)
    sheet.heading("Shop goods")
    sheet.grid(sorted(table_paths("ShopItem_en.xml", "id", "shopimage"), key=lambda e: int(e[0])), 120, 100)
    sheet.heading("Workbenches")
    with open(os.path.join(RES, "ControlBenchData.json"), encoding="utf-8") as f:
        benches = json.load(f)["m_benches"]
    pictures = [(u["m_Image"].split("/")[-1], u["m_Image"]) for b in benches for u in b["m_upgradeData"]]
    icons = [(u["m_uiIcon"].split("/")[-1], u["m_uiIcon"]) for b in benches for u in b["m_upgradeData"]]
    sheet.grid(pictures, 190, 170)
    sheet.grid(icons, 80, 64)
    sheet.heading("Portraits and monster pictures")
    heads = sorted({m.group(1) for t in ("cinema_en.xml", "cinema.xml")
                    for m in re.finditer(r'icon="(ui/head/[^"]+)"', open(os.path.join(RES, "xmlData", t), encoding="utf-8").read())})
    monsters = sorted({"ui/common/map_pic/" + n for m in re.finditer(r'monsterName="([^"]*)"',
                                                                      open(os.path.join(RES, "xmlData", "mapdes.xml"), encoding="utf-8").read())
                       for n in m.group(1).split(",") if n})
    sheet.grid([(p.split("/")[-1], p) for p in heads + monsters], 100, 80)
    sheet.heading("Characters (setup pose)")
    sheet.characters(sorted(glob.glob(os.path.join(RES, "Spine", "*", "*.skel.json"))))
    svg = sheet.svg()
    done = subprocess.run(["rsvg-convert", "-f", "png", "-o", out], input=svg.encode(), capture_output=True)
    if done.returncode:
        raise SystemExit(done.stderr.decode())
    print("wrote", out)


if __name__ == "__main__":
    main()
