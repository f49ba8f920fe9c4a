#!/usr/bin/env python3
"""Draws the basic UI pictures of the content pack: rounded panels and buttons for
nine-slicing, a toast background and a plain white square. Standard library only: each image is
computed pixel by pixel and written as a PNG, with a .sprite.json sidecar naming its
nine-slice border. Run from the repository root: python3 scripts/make-ui-images.py"""
import json
import math
import os
import struct
import zlib

OUT = os.path.join("assets", "Resources", "ui")


def write_png(path, width, height, pixels):
    """pixels: rows of (r, g, b, a) tuples, 0..255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)  # filter: none
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def rounded_coverage(x, y, w, h, radius):
    """How much of pixel (x, y) lies inside a w x h rectangle with rounded corners (0..1)."""
    samples = 4
    inside = 0
    for sy in range(samples):
        for sx in range(samples):
            px = x + (sx + 0.5) / samples
            py = y + (sy + 0.5) / samples
            cx = min(max(px, radius), w - radius)
            cy = min(max(py, radius), h - radius)
            if (px - cx) ** 2 + (py - cy) ** 2 <= radius * radius:
                inside += 1
    return inside / (samples * samples)


def panel(w, h, radius, fill_top, fill_bottom, edge, edge_width):
    rows = []
    for y in range(h):
        t = y / max(1, h - 1)
        fill = [round(a + (b - a) * t) for a, b in zip(fill_top, fill_bottom)]
        row = []
        for x in range(w):
            outer = rounded_coverage(x, y, w, h, radius)
            inner = rounded_coverage(x - edge_width, y - edge_width, w - 2 * edge_width, h - 2 * edge_width,
                                     max(0.5, radius - edge_width)) if edge_width else 1
            if outer <= 0:
                row.append((0, 0, 0, 0))
                continue
            r, g, b, a = [round(e + (f - e) * inner) for e, f in zip(edge, fill)]
            row.append((r, g, b, round(a * outer)))
        rows.append(row)
    return rows


def save(name, w, h, pixels, border=None):
    write_png(os.path.join(OUT, name + ".png"), w, h, pixels)
    sidecar = os.path.join(OUT, name + ".sprite.json")
    if border:
        with open(sidecar, "w") as f:
            json.dump({"border": border}, f)
            f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    # Toast: dark, translucent, soft corners.
    save("Toast", 32, 32, panel(32, 32, 10, (20, 20, 24, 200), (10, 10, 12, 200), (20, 20, 24, 200), 0), [12, 12, 12, 12])
    # Button: warm amber with a darker rim.
    save("button", 48, 48, panel(48, 48, 12, (236, 178, 84, 255), (196, 122, 40, 255), (110, 62, 20, 255), 2),
         [16, 16, 16, 16])
    # Panel: slate with a light rim, for dialogs.
    save("panel", 64, 64, panel(64, 64, 14, (58, 66, 80, 255), (38, 44, 56, 255), (170, 180, 196, 255), 2),
         [20, 20, 20, 20])
    # White square: solid fills tinted by the image colour.
    save("white", 8, 8, [[(255, 255, 255, 255)] * 8 for _ in range(8)])


if __name__ == "__main__":
    main()
