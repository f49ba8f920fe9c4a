#!/usr/bin/env python3
"""Makes the map screens' pictures: for every map of assets/Resources/Prefabs/map, the picture
the minimap shows ("ui/minimap/<Map>", the map as seen from high above, in a frame) and the
world map ("ui/bigmap/world", the whole coast with a spot for every map).

A map's picture is the map itself: the game program (built first: make build) loads it headless
on a scene without views and takes a picture of the whole map, which ffmpeg scales and rsvg-
convert frames in the house style. The world map is drawn as SVG (scripts/artkit). The output
is committed; run from the repository root after a map changes:

    python3 scripts/make-map-pictures.py [MAP ...]

The spots of the world map, in pixels of its 1600 x 900 picture, are SPOTS below: the world map
screen places each map's node there.
"""
import base64
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.palette import mix, shade, tint  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, smooth  # noqa: E402

RES = os.path.join("assets", "Resources")
GAME = os.path.join("build", "app", "game")
WIDTH = 512  # of a minimap picture

# ---- the minimap pictures ---------------------------------------------------------------------------


def pack_without_views(work):
    """A copy of the content pack whose scene opens no view, so nothing covers the map."""
    root = os.path.join(work, "assets")
    shutil.copytree("assets", root)
    with open(os.path.join(RES, "Scenes", "Main.prefab.json"), encoding="utf-8") as f:
        scene = json.load(f)
    for child in scene["children"]:
        for component in child.get("components", []):
            if component.get("type") == "UIManager":
                component["mNextView"] = -1
    with open(os.path.join(root, "Resources", "Scenes", "Main.prefab.json"), "w", encoding="utf-8") as f:
        json.dump(scene, f)
    return root


def map_size(name):
    """The map's width and height in world units."""
    with open(os.path.join(RES, "Prefabs", "map", name + ".tmj"), encoding="utf-8") as f:
        m = json.load(f)
    props = {p["name"]: p["value"] for p in m.get("properties", [])}
    ppu = float(props.get("pixelsPerUnit", 100))
    return m["width"] * m["tilewidth"] / ppu, m["height"] * m["tileheight"] / ppu


SCALE = 48  # screen pixels a world unit in the shots: tiles meet without seams at half their size


def photograph(name, pack, work):
    """The whole map at SCALE pixels a unit, stitched from shots of the game's screen."""
    w, h = map_size(name)
    view_w, view_h = 960 / SCALE, 540 / SCALE
    size = view_h / 2  # the camera's half height in units

    def centres(length, view):
        if length <= view:
            return [0.0]
        count = int(-(-length // view))
        return [-length / 2 + view / 2 + i * (length - view) / (count - 1) for i in range(count)]

    shots = [(x, y) for y in centres(h, view_h) for x in centres(w, view_w)]
    script = os.path.join(work, name + ".txt")
    with open(script, "w") as f:
        f.write("load-map Prefabs/map/%s\n" % name)
        for i, (x, y) in enumerate(shots):
            f.write("camera %.4f %.4f %.4f\nwait 0.1\nscreenshot %s\n" % (x, y, size, os.path.join(work, "%s_%d.png" % (name, i))))
    subprocess.run([GAME, "--headless", "--assets", pack, "--data-dir", os.path.join(work, "data"), "--script", script],
                   check=True, capture_output=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy"))
    # Laid out by where each shot's camera was: y points up in the world and down in a picture.
    pw, ph = round(w * SCALE), round(h * SCALE)
    parts = []
    for i, (x, y) in enumerate(shots):
        with open(os.path.join(work, "%s_%d.png" % (name, i)), "rb") as f:
            data = base64.b64encode(f.read()).decode()
        left = (x - view_w / 2 + w / 2) * SCALE
        top = (h / 2 - (y + view_h / 2)) * SCALE
        parts.append('<image x="%.1f" y="%.1f" width="960" height="540" href="data:image/png;base64,%s"/>' % (left, top, data))
    whole = os.path.join(work, name + "_whole.png")
    svg = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d">%s</svg>' % (pw, ph, "".join(parts))
    subprocess.run(["rsvg-convert", "-f", "png", "-o", whole], input=svg.encode(), check=True)
    return whole, (0, 0, pw, ph)


def framed(photo, box, work, name):
    x, y, w, h = box
    scaled = os.path.join(work, name + "_scaled.png")
    height = round(WIDTH * h / w)
    subprocess.run(["ffmpeg", "-v", "error", "-y", "-i", photo, "-vf",
                    "crop=%d:%d:%d:%d,scale=%d:%d:flags=area" % (w, h, x, y, WIDTH - 16, height - 16), scaled], check=True)
    with open(scaled, "rb") as f:
        data = base64.b64encode(f.read()).decode()
    s = Svg(WIDTH, height)
    s.lit(rect(1, 1, WIDTH - 2, height - 2, 10), P.BARK, offset=(0, 3), rim=shade(P.BARK, 0.45), rim_width=2)
    s.add('<image x="8" y="8" width="%d" height="%d" href="data:image/png;base64,%s"/>' % (WIDTH - 16, height - 16, data))
    s.shape(rect(8, 8, WIDTH - 16, height - 16, 4), "none", rim=shade(P.BARK, 0.3), rim_width=2)
    return s


# ---- the world map --------------------------------------------------------------------------------------
# Map short name -> its spot on the world map (pixels of the 1600 x 900 picture).

SPOTS = {
    "Tutorial": (170, 730), "Boat": (130, 560), "Seaside_01": (330, 815), "CaveOut": (520, 560),
    "CaveOutSide": (560, 660), "SafeRoom": (430, 520), "Jungle_03": (720, 420), "Jungle_04": (860, 300),
    "Town_05": (1000, 470), "Town_06": (1120, 380), "Jungle_07": (960, 200), "Seaside_08": (1080, 765),
    "Pier_09": (1360, 730), "Seaside_10": (1525, 520), "Base_11": (1300, 230), "Base_12": (1420, 140),
    "Base_13": (1500, 270),
}


def world_map():
    s = Svg(1600, 900)
    s.fill(rect(0, 0, 1600, 900), P.SEA_DEEP)
    for k in range(6):
        y = 120 + k * 140
        s.line([(x, y + 8 * ((x // 80) % 2)) for x in range(0, 1601, 80)], tint(P.SEA_DEEP, 0.15), 2, opacity=0.6)
    coast = [(60, 820), (90, 620), (200, 520), (320, 470), (380, 330), (520, 250), (700, 180), (880, 90), (1100, 60),
             (1320, 70), (1540, 60), (1580, 300), (1560, 520), (1500, 700), (1380, 810), (1100, 800), (820, 760),
             (560, 800), (320, 860)]
    s.lit(smooth(coast, tension=0.45), P.SAND, offset=(0, 8), rim="#e6efe8", rim_width=6)
    inland = [(150, 760), (220, 600), (360, 540), (430, 400), (560, 320), (720, 250), (900, 160), (1100, 120),
              (1320, 130), (1500, 130), (1520, 320), (1480, 520), (1400, 680), (1100, 730), (820, 700), (560, 740),
              (300, 790)]
    s.lit(smooth(inland, tension=0.45), P.MOSS, offset=(0, 6))
    forest = [(620, 460), (700, 300), (860, 210), (1000, 160), (1060, 300), (940, 420), (780, 480)]
    s.lit(smooth(forest, tension=0.5), P.MOSS_DARK, offset=(0, 5))
    for x, y in ((700, 360), (760, 300), (840, 260), (900, 200), (960, 260), (880, 340), (800, 400), (980, 320)):
        s.lit(circle(x, y, 22), P.LEAF, offset=(3, 3))
    s.lit(smooth([(1220, 120), (1500, 110), (1540, 330), (1300, 320)], tension=0.4), P.SLATE, offset=(0, 5))
    for x, y in ((1010, 470), (1120, 380)):
        for dx, dy in ((-20, -10), (16, -14), (0, 14)):
            s.lit(rect(x + dx - 12, y + dy - 10, 24, 20, 3), "#c9b48a", offset=(2, 2))
            s.lit(poly([(x + dx - 14, y + dy - 8), (x + dx, y + dy - 20), (x + dx + 14, y + dy - 8)]), P.RUST, offset=(1, 1))
    s.lit(rect(1300, 740, 120, 16, 3), P.WOOD, offset=(0, 2))
    for x in range(1310, 1420, 22):
        s.lit(rect(x, 756, 6, 24, 2), P.BARK, offset=(0, 1))
    s.lit(smooth([(100, 560), (160, 540), (170, 575), (110, 590)], tension=0.4), P.BARK, offset=(2, 2))  # the wreck
    route = [SPOTS[n] for n in ("Tutorial", "Seaside_01", "CaveOutSide", "Jungle_03", "Town_05", "Town_06", "Seaside_08",
                                "Pier_09", "Seaside_10")]
    s.line(route, P.PAPER, 5, opacity=0.8, curve=True)
    s.line([SPOTS["Jungle_03"], SPOTS["Jungle_04"], SPOTS["Jungle_07"], SPOTS["Base_11"], SPOTS["Base_12"],
            SPOTS["Base_13"]], P.PAPER, 5, opacity=0.8, curve=True)
    for x, y in SPOTS.values():
        s.fill(circle(x, y, 14), P.INK, opacity=0.25)
        s.shape(circle(x, y - 2, 10), P.PAPER, rim=shade(P.BARK, 0.3), rim_width=2)
    return s


def main():
    names = sys.argv[1:] or sorted(os.path.basename(p)[:-4] for p in glob.glob(os.path.join(RES, "Prefabs", "map", "*.tmj")))
    if not os.access(GAME, os.X_OK):
        raise SystemExit("build the game first (make build): %s is missing" % GAME)
    work = tempfile.mkdtemp(prefix="maps-")
    try:
        pack = pack_without_views(work)
        out = os.path.join(RES, "ui", "minimap")
        os.makedirs(out, exist_ok=True)
        for name in names:
            photo, box = photograph(name, pack, work)
            framed(photo, box, work, name).write(os.path.join(out, name + ".png"))
            print("wrote", os.path.join(out, name + ".png"))
        os.makedirs(os.path.join(RES, "ui", "bigmap"), exist_ok=True)
        world_map().write(os.path.join(RES, "ui", "bigmap", "world.png"))
        print("wrote the world map")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
