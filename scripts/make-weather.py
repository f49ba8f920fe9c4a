#!/usr/bin/env python3
"""Draws the weather of the content pack: the weather picture that plays over the play area
(Spine/weather/weather: rain and fog coming in, standing and going, the neutral "normal" and
the prologue's storm, "lightning")
and the raindrop splash that the rain scatters around the player (Spine/yudi/yudi, used by
Prefabs/yudi). Builds on the drawing and skeleton helpers of make-characters.py. Standard
library only; the output is committed, so the build never runs this. Run from the repository
root: python3 scripts/make-weather.py

The weather picture hangs on the main camera: its centre is the centre of the view, which is
9.6 x 5.4 world units (100 pixels each)."""
import importlib.util
import math
import os
import random

_spec = importlib.util.spec_from_file_location("make_characters", os.path.join(os.path.dirname(__file__), "make-characters.py"))
chars = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(chars)

Character, Picture, hex_rgb = chars.Character, chars.Picture, chars.hex_rgb

# Palette: the rain is a pale sea teal, the overcast a slate wash, the fog a warm grey.
RAIN = "#d6ecf0"
SLATE = "#2e3a46"
FOG = "#cfd3cc"

# A rain tile covers 10 x 6 units (the view and its margin); it is drawn at half resolution and
# stretched, and two tiles stacked on one bone fall by a tile's height each turn.
TILE_W, TILE_H = 1000, 600
PIC_W, PIC_H = 400, 240
RAIN_TURN = 1.2
SLANT = 0.18  # streaks lean with the wind: x per y


def blend(picture, px, py, rgb, a):
    """Lays colour rgb with coverage a over one pixel of the picture (the helpers' blend)."""
    if a <= 0 or not (0 <= px < picture.width and 0 <= py < picture.height):
        return
    i = (py * picture.width + px) * 4
    old_a = picture.rgba[i + 3] / 255
    out_a = a + old_a * (1 - a)
    for k in range(3):
        picture.rgba[i + k] = round((rgb[k] * a + picture.rgba[i + k] * old_a * (1 - a)) / out_a)
    picture.rgba[i + 3] = round(out_a * 255)


def streak(picture, x, y, length, width, rgb, alpha):
    """A thin slanted stroke from (x, y) downwards, soft at its ends, wrapped round the tile so
    that the tile repeats without a seam."""
    dx, dy = SLANT * length, length
    seg = math.hypot(dx, dy)
    ux, uy = dx / seg, dy / seg
    x0, x1 = int(min(x, x + dx) - width - 1), int(max(x, x + dx) + width + 2)
    y0, y1 = int(y - width - 1), int(y + dy + width + 2)
    for py in range(y0, y1):
        for px in range(x0, x1):
            rx, ry = px + 0.5 - x, py + 0.5 - y
            along = rx * ux + ry * uy
            if along < 0 or along > seg:
                continue
            across = abs(rx * uy - ry * ux)
            cover = max(0.0, min(1.0, width / 2 + 0.5 - across))
            # Brightest at the leading (lower) end, fading towards the tail.
            fade = (along / seg) ** 0.7
            blend(picture, px % picture.width, py % picture.height, rgb, alpha * cover * fade)


def rain_tile(count, length, width, alpha, seed):
    p = Picture(PIC_W, PIC_H)
    rnd = random.Random(seed)
    rgb = hex_rgb(RAIN)
    for _ in range(count):
        streak(p, rnd.uniform(0, PIC_W), rnd.uniform(0, PIC_H), length * rnd.uniform(0.7, 1.2), width,
               rgb, alpha * rnd.uniform(0.6, 1.0))
    return p


def flat(colour, size=8):
    p = Picture(size, size)
    rgb = hex_rgb(colour)
    for i in range(size * size):
        p.rgba[i * 4:i * 4 + 4] = bytes((*rgb, 255))
    return p


def fog_bank(w, h, seed):
    """A soft cloud of fog: a few overlapping round puffs with a smooth fall-off, no hard edge."""
    p = Picture(w, h)
    rnd = random.Random(seed)
    puffs = [(rnd.uniform(0.2, 0.8) * w, rnd.uniform(0.35, 0.65) * h, rnd.uniform(0.18, 0.3) * w) for _ in range(6)]
    rgb = hex_rgb(FOG)
    for py in range(h):
        for px in range(w):
            density = 0.0
            for cx, cy, r in puffs:
                d = math.hypot((px - cx) / r, (py - cy) / (r * 0.55))
                if d < 1:
                    density += (1 - d * d) ** 2
            a = min(1.0, density) * 0.9
            if a > 0.004:
                i = (py * w + px) * 4
                p.rgba[i:i + 4] = bytes((*rgb, round(a * 255)))
    return p


def bolt():
    """A forked bolt of lightning, white hot inside a pale blue glow."""
    w, h = 90, 260
    p = Picture(w, h)
    path = [(48, 0), (38, 70), (56, 88), (30, 170), (46, 182), (22, 260)]
    fork = [(38, 70), (18, 120), (26, 126), (8, 170)]

    def near(points, x, y, width):
        for (ax, ay), (bx, by) in zip(points, points[1:]):
            dx, dy = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
            if math.hypot(x - ax - t * dx, y - ay - t * dy) <= width:
                return True
        return False

    for points, glow, core in ((path, 7, 2.4), (fork, 5, 1.6)):
        p.paint(lambda x, y, pts=points, g=glow: near(pts, x, y, g), hex_rgb("#a8d8ff"), 0.45)
        p.paint(lambda x, y, pts=points, c=core: near(pts, x, y, c), hex_rgb("#ffffff"), 1.0)
    return p


def alpha_keys(points):
    """[(time, alpha)] -> slot colour keys of white with that alpha."""
    return [[round(t, 3), "#ffffff%02x" % round(a * 255)] for t, a in points]


def gloom_keys(points, strength=0.42):
    rgb = SLATE.lstrip("#")
    return [[round(t, 3), "#%s%02x" % (rgb, round(a * strength * 255))] for t, a in points]


def falling(turns, distance, turn=RAIN_TURN):
    """Translate keys of a bone that falls `distance` pixels each turn, looping without a visible
    jump (the tiles repeat every `distance`)."""
    keys = []
    for i in range(turns):
        t0 = i * turn
        keys.append([round(t0, 4), 0, 0])
        keys.append([round(t0 + turn - 0.001, 4), 0, -round(distance * (turn - 0.001) / turn, 2)])
    keys.append([round(turns * turn, 4), 0, 0])
    return keys


def weather():
    c = Character("weather")
    c.event("playsound", string="")
    c.bone("root")
    for name in ("gloom", "rain_far", "rain_near", "fog_a", "fog_b", "fog_c"):
        c.bone(name, "root")
    hidden = "#ffffff00"
    c.part("gloom", "gloom", flat("#ffffff"), colour="#2e3a4600")
    c.skins["default"]["gloom"]["gloom"]["size"] = [1100, 700]
    far, near = rain_tile(130, 26, 1.2, 0.55, 7), rain_tile(45, 48, 2.2, 0.8, 11)
    for layer, picture in (("rain_far", far), ("rain_near", near)):
        for k, y in ((1, 0), (2, TILE_H)):
            slot = "%s_%d" % (layer, k)
            c.part(slot, layer, picture, y=y, path=layer, colour=hidden)
            c.skins["default"][slot][slot]["size"] = [TILE_W, TILE_H]
    banks = [("fog_a", fog_bank(220, 130, 3), -250, 120), ("fog_b", fog_bank(220, 130, 5), 260, -60),
             ("fog_c", fog_bank(220, 130, 9), -40, -210)]
    for slot, picture, x, y in banks:
        c.part(slot, slot, picture, x=x, y=y, colour=hidden)
        c.skins["default"][slot][slot]["size"] = [900, 530]
    c.part("fog_veil", "root", flat("#ffffff"), path="gloom", colour="#cfd3cc00")
    c.skins["default"]["fog_veil"]["fog_veil"]["size"] = [1100, 700]

    rain_slots = ("rain_far_1", "rain_far_2", "rain_near_1", "rain_near_2")

    def rain(duration, alpha_points, gloom_points, events=None):
        turns = round(duration / RAIN_TURN)
        slots = {s: {"color": alpha_keys(alpha_points)} for s in rain_slots}
        slots["gloom"] = {"color": gloom_keys(gloom_points)}
        # The near streaks fall twice as fast: a tile each half turn.
        bones = {"rain_far": {"translate": falling(turns, TILE_H)},
                 "rain_near": {"translate": falling(turns * 2, TILE_H, RAIN_TURN / 2)}}
        return bones, slots, events

    # The rain comes in over two turns: the sky greys, then the streaks thicken.
    c.animation("ran_become", 2 * RAIN_TURN, *rain(2 * RAIN_TURN, [(0, 0), (2 * RAIN_TURN, 1)],
                                                   [(0, 0), (RAIN_TURN, 0.8), (2 * RAIN_TURN, 1)]))
    # Standing rain: three "playsound" beats a turn, each a drop heard on the leaves, so one
    # shower of splashes every turn.
    beats = [(0.1, "playsound", "au_RainDrop"), (0.5, "playsound", "au_RainDrop"), (0.9, "playsound", "au_RainDrop")]
    c.animation("ran_standby", RAIN_TURN, *rain(RAIN_TURN, [(0, 1), (RAIN_TURN, 1)], [(0, 1), (RAIN_TURN, 1)], beats))
    c.animation("ran_disappear", 2 * RAIN_TURN, *rain(2 * RAIN_TURN, [(0, 1), (1.6, 0)],
                                                      [(0, 1), (2 * RAIN_TURN, 0)]))

    def fog(duration, alpha_points, drift=True):
        slots = {s: {"color": alpha_keys([(t, a * 0.75) for t, a in alpha_points])} for s in ("fog_a", "fog_b", "fog_c")}
        slots["fog_veil"] = {"color": [[t, "#cfd3cc%02x" % round(a * 0.3 * 255)] for t, a in alpha_points]}
        bones = {}
        if drift:
            for name, amount, phase in (("fog_a", 70, 0), ("fog_b", 90, 2.1), ("fog_c", 60, 4.2)):
                bones[name] = {"translate": chars.wave2(amount, amount * 0.2, duration, phase)}
        return bones, slots

    FOG_TURN = 8.0
    c.animation("fog_become", 3.0, *fog(3.0, [(0, 0), (3.0, 1)], drift=False))
    c.animation("fog_standby", FOG_TURN, *fog(FOG_TURN, [(0, 1), (FOG_TURN, 1)]))
    c.animation("fog_disappear", 3.0, *fog(3.0, [(0, 1), (3.0, 0)], drift=False))
    # The prologue's storm: the rain at full strength under a darker sky, split twice a turn of
    # four by a bolt and its white flash; the drops splash as in the standing rain.
    c.bone("bolt", "root", x=-180, y=160)
    c.part("bolt", "bolt", bolt(), colour=hidden)
    c.part("flash", "root", flat("#ffffff"), path="gloom", colour="#ffffff00")
    c.skins["default"]["flash"]["flash"]["size"] = [1100, 700]
    storm = 4 * RAIN_TURN
    bones, slots, _ = rain(storm, [(0, 1), (storm, 1)], [(0, 1), (storm, 1)])
    slots["gloom"] = {"color": gloom_keys([(0, 1), (storm, 1)], strength=0.6)}
    slots["flash"] = {"color": alpha_keys([(0, 0), (1.0, 0), (1.04, 0.75), (1.2, 0.1), (1.27, 0.55), (1.6, 0),
                                           (3.4, 0), (3.44, 0.6), (3.8, 0), (storm, 0)])}
    slots["bolt"] = {"color": alpha_keys([(0, 0), (1.0, 0), (1.03, 1), (1.3, 1), (1.45, 0), (3.4, 0), (3.43, 1),
                                          (3.6, 1), (3.75, 0), (storm, 0)])}
    # The second bolt strikes farther off, to the right.
    bones["bolt"] = {"translate": [[0, 0, 0, "step"], [3.3, 420, 40, "step"], [storm, 420, 40]]}
    c.animation("lightning", storm, bones, slots, [(t + 0.1, "playsound", "au_RainDrop") for t in
                                                   [i * RAIN_TURN / 3 for i in range(12)]])
    # Nothing: every layer clear.
    c.animation("normal", 0.5, slots={s: {"color": [[0, "#ffffff00"]]} for s in
                                      rain_slots + ("fog_a", "fog_b", "fog_c", "fog_veil")} |
                {"gloom": {"color": [[0, "#2e3a4600"]]}})
    return c


def yudi():
    """A drop hitting the ground: a flattened ring that widens and fades, two droplets that jump
    out of it, then a rest before the next drop on the same spot."""
    c = Character("yudi")
    c.bone("root")
    c.bone("ring", "root")
    c.bone("drop_l", "root")
    c.bone("drop_r", "root")
    rgb = hex_rgb(RAIN)
    ring = Picture(64, 32)
    ring.paint(lambda x, y: 0.72 <= ((x - 32) / 31) ** 2 + ((y - 16) / 15) ** 2 <= 1.0, chars.darker(rgb, 0.8), 0.9)
    ring.paint(lambda x, y: 0.8 <= ((x - 32) / 29.5) ** 2 + ((y - 16) / 13.5) ** 2 <= 1.0, rgb, 1.0)
    dot = chars.blob(7, 7, RAIN)
    c.part("ring", "ring", ring, colour="#ffffff00")
    c.part("drop_l", "drop_l", dot, path="drop", colour="#ffffff00")
    c.part("drop_r", "drop_r", dot, path="drop", colour="#ffffff00")
    c.animation("splash", 1.1, bones={
        "ring": {"scale": [[0, 0.15, 0.15], [0.6, 1.0, 1.0, "out"], [1.1, 1.0, 1.0]]},
        "drop_l": {"translate": [[0, 0, 0], [0.18, -12, 13, "out"], [0.36, -18, 3, "in"], [1.1, -18, 3]]},
        "drop_r": {"translate": [[0, 0, 0], [0.18, 11, 15, "out"], [0.36, 17, 4, "in"], [1.1, 17, 4]]},
    }, slots={
        "ring": {"color": [[0, "#ffffffff"], [0.3, "#ffffffe0"], [0.7, "#ffffff00"]]},
        "drop_l": {"color": [[0, "#ffffffff"], [0.36, "#ffffff00"]]},
        "drop_r": {"color": [[0, "#ffffffff"], [0.36, "#ffffff00"]]},
    })
    return c


def main():
    for character in (weather(), yudi()):
        character.write()
        print("wrote", character.name, len(character.animations), "animations,", len(character.pictures), "pictures")


if __name__ == "__main__":
    main()
