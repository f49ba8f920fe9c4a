"""Props: the things that stand or lie on a map (trees, rocks, crates, reeds...), each drawn as
its own picture. A standing prop's picture has its foot at the picture's centre, so that the
map's tile objects (placed by their centre) stand where they are drawn and sort by their foot
against the characters; a lying prop (flowers, shells, rugs of bones) is flat on the ground.

A prop that blocks the way has a footprint: the shape the map gives a collider and cuts out of
the walkable ground."""
import math

from mapgen import svg
from mapgen.svg import ellipse, fmt, path, poly, rect

# The palette: muted, warm, natural; saturated only for what the player acts on.
BARK = (112, 84, 60)
BARK_DARK = (82, 60, 44)
LEAF = (92, 128, 74)
LEAF_DARK = (66, 98, 56)
LEAF_LIGHT = (132, 164, 96)
PALM = (104, 140, 82)
STONE = (132, 128, 120)
SLATE = (108, 110, 112)
WOOD = (156, 116, 76)
WOOD_DARK = (114, 82, 54)
IRON = (84, 86, 90)
CLOTH = (150, 132, 104)


class Prop:
    def __init__(self, name, width, height, draw, footprint=None, lying=False):
        """width and height in world units (height above the foot for a standing prop);
        footprint: ("ellipse", rx, ry) or ("rect", w, h), centred on the foot, in world units."""
        self.name, self.width, self.height, self.draw = name, width, height, draw
        self.footprint, self.lying = footprint, lying

    def picture_size(self, unit):
        w = int(round(self.width * unit))
        h = int(round(self.height * unit)) * (1 if self.lying else 2)
        return w, h

    def svg(self, unit, seed):
        w, h = self.picture_size(unit)
        foot = (w / 2, h / 2) if not self.lying else (w / 2, h / 2)
        rng = svg.seeded("prop", self.name, seed)
        return svg.document(w, h, self.draw(rng, w, h, foot, unit))


def shadow(foot, rx, ry, opacity=0.22):
    return ellipse(foot[0], foot[1], rx, ry, (20, 22, 18), opacity=opacity)


def rim(c):
    return svg.shade(c, 0.66)


# ---- trees and plants ---------------------------------------------------------------------------


def broadleaf(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.34, u * 0.28)]
    out.append(path("M%s %sq%s %s %s %s l%s 0 q%s %s %s %s Z" % (
        fmt(fx - u * 0.16), fmt(fy), fmt(u * 0.05), fmt(-u * 0.6), fmt(u * 0.06), fmt(-u * 1.3),
        fmt(u * 0.2), fmt(u * 0.01), fmt(u * 0.6), fmt(u * 0.1), fmt(u * 1.3)), fill=BARK, stroke=BARK_DARK, width=2))
    top = fy - u * 1.9
    blobs = [(0, 0, 0.95), (-0.55, 0.25, 0.7), (0.58, 0.2, 0.72), (-0.2, -0.5, 0.7), (0.3, -0.45, 0.62), (0, 0.45, 0.7)]
    for dx, dy, r in blobs:
        out.append(ellipse(fx + dx * u, top + dy * u, r * u * 0.72 + 2, r * u * 0.66 + 2, LEAF_DARK))
    for dx, dy, r in blobs:
        c = svg.shade(LEAF, rng.uniform(0.94, 1.06))
        out.append(ellipse(fx + dx * u, top + dy * u, r * u * 0.72, r * u * 0.66, c))
    for dx, dy, r in blobs[:4]:
        out.append(ellipse(fx + dx * u - r * u * 0.2, top + dy * u - r * u * 0.22, r * u * 0.32, r * u * 0.24, LEAF_LIGHT, opacity=0.8))
    return "".join(out)


def pine(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.32, u * 0.24)]
    out.append(rect(fx - u * 0.1, fy - u * 0.7, u * 0.2, u * 0.72, BARK, stroke=BARK_DARK, width=1.5))
    c = (70, 108, 76)
    for k, (y, half) in enumerate([(0.55, 0.85), (1.25, 0.68), (1.9, 0.5), (2.5, 0.32)]):
        top = fy - u * (y + 0.95)
        base = fy - u * y
        pts = [(fx, top), (fx + half * u, base), (fx - half * u, base)]
        out.append(poly(pts, svg.shade(c, 1 + k * 0.04), stroke=svg.shade(c, 0.7), width=2.2))
        out.append(poly([(fx, top + 3), (fx - half * u * 0.45, base - 4), (fx - half * u * 0.75, base - 2)], svg.shade(c, 1.25), opacity=0.55))
    return "".join(out)


def palm(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.3, u * 0.22)]
    lean = u * 0.45
    top = (fx + lean, fy - u * 2.35)
    out.append(path("M%s %sQ%s %s %s %s" % (fmt(fx), fmt(fy - 2), fmt(fx - u * 0.1), fmt(fy - u * 1.4), fmt(top[0]), fmt(top[1])),
                    stroke=BARK_DARK, width=u * 0.22))
    out.append(path("M%s %sQ%s %s %s %s" % (fmt(fx), fmt(fy - 2), fmt(fx - u * 0.1), fmt(fy - u * 1.4), fmt(top[0]), fmt(top[1])),
                    stroke=(150, 120, 84), width=u * 0.14))
    for k in range(6):
        t = (k + 0.5) / 6.5
        x = fx + (top[0] - fx) * t * t - u * 0.04
        y = fy - 2 + (top[1] - fy) * t
        out.append(path("M%s %sl%s %s" % (fmt(x - u * 0.07), fmt(y), fmt(u * 0.14), fmt(-2)), stroke=BARK_DARK, width=1.6))
    for a in (-160, -120, -75, -30, 15, 60, 105, 200):
        r = math.radians(a)
        length = u * rng.uniform(0.95, 1.15)
        ex, ey = top[0] + math.cos(r) * length, top[1] + math.sin(r) * length * 0.7 + u * 0.25
        mx, my = (top[0] + ex) / 2 + math.sin(r) * u * 0.12, (top[1] + ey) / 2 - u * 0.28
        out.append(path("M%s %sQ%s %s %s %s" % (fmt(top[0]), fmt(top[1]), fmt(mx), fmt(my), fmt(ex), fmt(ey)),
                        stroke=svg.shade(PALM, 0.7), width=u * 0.2))
        out.append(path("M%s %sQ%s %s %s %s" % (fmt(top[0]), fmt(top[1]), fmt(mx), fmt(my), fmt(ex), fmt(ey)),
                        stroke=svg.shade(PALM, rng.uniform(0.95, 1.1)), width=u * 0.13))
    for dx in (-0.1, 0.08):
        out.append(ellipse(top[0] + dx * u, top[1] + u * 0.1, u * 0.09, u * 0.09, (120, 90, 56), stroke=BARK_DARK, width=1))
    return "".join(out)


def bush(rng, w, h, foot, u, colour=LEAF, berries=None):
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.42, u * 0.2)]
    blobs = [(-0.25, -0.3, 0.34), (0.25, -0.3, 0.34), (0, -0.55, 0.36), (-0.05, -0.22, 0.32)]
    for dx, dy, r in blobs:
        out.append(ellipse(fx + dx * u, fy + dy * u, r * u + 2, r * u * 0.85 + 2, svg.shade(colour, 0.7)))
    for dx, dy, r in blobs:
        out.append(ellipse(fx + dx * u, fy + dy * u, r * u, r * u * 0.85, svg.shade(colour, rng.uniform(0.95, 1.08))))
    out.append(ellipse(fx - u * 0.12, fy - u * 0.66, u * 0.16, u * 0.1, svg.shade(colour, 1.25), opacity=0.7))
    for _ in range(5 if berries else 0):
        out.append(ellipse(fx + rng.uniform(-0.4, 0.4) * u, fy - rng.uniform(0.25, 0.7) * u, 3, 3, berries, stroke=rim(berries), width=1))
    return "".join(out)


def reeds(rng, w, h, foot, u):
    fx, fy = foot
    out = []
    for _ in range(9):
        x = fx + rng.uniform(-0.38, 0.38) * u
        top = fy - rng.uniform(0.7, 1.15) * u
        bend = rng.uniform(-0.15, 0.15) * u
        c = svg.shade((128, 140, 82), rng.uniform(0.85, 1.1))
        out.append(path("M%s %sQ%s %s %s %s" % (fmt(x), fmt(fy), fmt(x + bend), fmt((fy + top) / 2), fmt(x + bend * 1.6), fmt(top)),
                        stroke=c, width=2.2))
        if rng.random() < 0.45:
            out.append(ellipse(x + bend * 1.5, top + 5, 2.2, 5.5, (120, 88, 58), stroke=(90, 64, 42), width=0.8))
    return "".join(out)


def fern(rng, w, h, foot, u):
    fx, fy = foot
    out = []
    for a in range(-70, 80, 28):
        r = math.radians(a - 90)
        ex, ey = fx + math.cos(r) * u * 0.5, fy + math.sin(r) * u * 0.42
        out.append(path("M%s %sQ%s %s %s %s" % (fmt(fx), fmt(fy), fmt((fx + ex) / 2), fmt(min(fy, ey) - 6), fmt(ex), fmt(ey)),
                        stroke=svg.shade(LEAF, 0.75), width=4))
        out.append(path("M%s %sQ%s %s %s %s" % (fmt(fx), fmt(fy), fmt((fx + ex) / 2), fmt(min(fy, ey) - 6), fmt(ex), fmt(ey)),
                        stroke=LEAF_LIGHT, width=2))
    return "".join(out)


# ---- stones ----------------------------------------------------------------------------------------


def rock(rng, w, h, foot, u, colour=STONE):
    fx, fy = foot
    out = [shadow((fx, fy + 2), w * 0.46, u * 0.2)]
    pts = svg.blob_points(fx, fy - u * 0.32, w * 0.44, u * 0.4, rng, n=8, wobble=0.14)
    pts = [(x, min(y, fy + 1)) for x, y in pts]
    out.append(path(svg.smooth_closed(pts), fill=colour, stroke=rim(colour), width=2.4))
    top = svg.blob_points(fx - w * 0.06, fy - u * 0.5, w * 0.26, u * 0.18, rng, n=6, wobble=0.2)
    out.append(path(svg.smooth_closed(top), fill=svg.shade(colour, 1.15), opacity=0.9))
    out.append(path("M%s %sl%s %s" % (fmt(fx + w * 0.1), fmt(fy - u * 0.3), fmt(w * 0.12), fmt(u * 0.16)), stroke=rim(colour), width=1.4))
    return "".join(out)


def stalagmite(rng, w, h, foot, u):
    fx, fy = foot
    c = (118, 112, 104)
    out = [shadow((fx, fy), w * 0.4, u * 0.18)]
    for dx, k in ((-0.22, 0.6), (0.2, 0.75), (0, 1.0)):
        top = fy - u * 1.5 * k
        pts = [(fx + dx * u, top), (fx + dx * u + u * 0.26 * k + 3, fy), (fx + dx * u - u * 0.26 * k - 3, fy)]
        out.append(path("M%s %sQ%s %s %s %sL%s %sQ%s %s %s %sZ" % (
            fmt(pts[0][0]), fmt(pts[0][1]), fmt(pts[1][0] - 4), fmt((top + fy) / 2), fmt(pts[1][0]), fmt(pts[1][1]),
            fmt(pts[2][0]), fmt(pts[2][1]), fmt(pts[2][0] + 4), fmt((top + fy) / 2), fmt(pts[0][0]), fmt(pts[0][1])),
            fill=svg.shade(c, 0.9 + 0.1 * k), stroke=rim(c), width=2))
        out.append(path("M%s %sL%s %s" % (fmt(pts[0][0] - 1), fmt(top + 6), fmt(pts[2][0] + 6), fmt(fy - 4)), stroke=svg.shade(c, 1.25), width=2, opacity=0.6))
    return "".join(out)


def crystal(rng, w, h, foot, u):
    fx, fy = foot
    c = (150, 182, 184)
    out = [shadow((fx, fy), w * 0.38, u * 0.16)]
    for dx, k, lean in ((-0.2, 0.6, -10), (0.18, 0.7, 12), (0, 1.0, 0)):
        top = u * 1.05 * k
        out.append('<g transform="translate(%s %s) rotate(%s)">' % (fmt(fx + dx * u), fmt(fy), fmt(lean)))
        out.append(poly([(0, -top), (u * 0.12, -top + 8), (u * 0.12, 0), (-u * 0.12, 0), (-u * 0.12, -top + 8)], c, stroke=rim(c), width=1.8))
        out.append(poly([(0, -top), (u * 0.12, -top + 8), (u * 0.12, 0), (0, 0)], svg.shade(c, 1.2), opacity=0.8))
        out.append("</g>")
    return "".join(out)


# ---- made things -------------------------------------------------------------------------------------


def crate(rng, w, h, foot, u):
    fx, fy = foot
    bw, bh, top = u * 0.84, u * 0.62, u * 0.3
    x0, y0 = fx - bw / 2, fy - bh
    out = [shadow((fx, fy), bw * 0.62, u * 0.14)]
    out.append(rect(x0, y0, bw, bh, WOOD, stroke=WOOD_DARK, width=2.2))
    for k in (1, 2):
        out.append(path("M%s %sH%s" % (fmt(x0 + 2), fmt(y0 + bh * k / 3), fmt(x0 + bw - 2)), stroke=WOOD_DARK, width=1.4))
    out.append(path("M%s %sL%s %s" % (fmt(x0 + 3), fmt(y0 + 3), fmt(x0 + bw - 3), fmt(y0 + bh - 3)), stroke=WOOD_DARK, width=2.2))
    out.append(poly([(x0, y0), (x0 + bw, y0), (x0 + bw - 6, y0 - top), (x0 + 6, y0 - top)], svg.shade(WOOD, 1.16), stroke=WOOD_DARK, width=2))
    out.append(path("M%s %sH%s" % (fmt(x0 + 8), fmt(y0 - top / 2), fmt(x0 + bw - 8)), stroke=WOOD_DARK, width=1.2))
    return "".join(out)


def barrel(rng, w, h, foot, u):
    fx, fy = foot
    bw, bh = u * 0.62, u * 0.72
    out = [shadow((fx, fy), bw * 0.6, u * 0.14)]
    out.append(path("M%s %sq%s %s 0 %sh%sq%s %s 0 %sZ" % (fmt(fx - bw / 2), fmt(fy), fmt(-bw * 0.12), fmt(-bh / 2), fmt(-bh), fmt(bw),
                                                        fmt(bw * 0.12), fmt(bh / 2), fmt(bh)), fill=WOOD, stroke=WOOD_DARK, width=2.2))
    for k in (0.2, 0.8):
        out.append(path("M%s %sh%s" % (fmt(fx - bw / 2 - 2), fmt(fy - bh * k), fmt(bw + 4)), stroke=IRON, width=3))
    out.append(ellipse(fx, fy - bh, bw / 2, u * 0.12, svg.shade(WOOD, 1.15), stroke=WOOD_DARK, width=2))
    out.append(ellipse(fx, fy - bh, bw * 0.3, u * 0.06, svg.shade(WOOD, 0.9)))
    return "".join(out)


def oil_tank(rng, w, h, foot, u):
    """A fuel tank lashed to the deck: a rusty drum lying on its cradle, with a warning stripe."""
    fx, fy = foot
    tw, th = u * 1.3, u * 0.62
    rust, rust_dark = (150, 70, 52), (104, 46, 36)
    x0, y0 = fx - tw / 2, fy - th - u * 0.12
    out = [shadow((fx, fy), tw * 0.55, u * 0.16)]
    for k in (-0.34, 0.34):
        out.append(rect(fx + k * tw - u * 0.08, fy - u * 0.2, u * 0.16, u * 0.2, WOOD_DARK, stroke=BARK_DARK, width=1.2))
    out.append(rect(x0, y0, tw, th, rust, rx=th / 2, stroke=rust_dark, width=2.2))
    out.append(rect(x0 + th * 0.35, y0 + th * 0.14, tw - th * 0.7, th * 0.18, svg.shade(rust, 1.35), rx=3))
    for k in range(4):
        sx = fx - u * 0.26 + k * u * 0.14
        out.append(poly([(sx, y0 + th * 0.55), (sx + u * 0.07, y0 + th * 0.55), (sx + u * 0.03, y0 + th * 0.85),
                         (sx - u * 0.04, y0 + th * 0.85)], (232, 188, 56) if k % 2 == 0 else (40, 36, 34)))
    out.append(rect(fx + tw * 0.28, y0 - u * 0.12, u * 0.12, u * 0.14, IRON, stroke=svg.shade(IRON, 0.6), width=1.2))
    out.append(ellipse(fx + tw * 0.28 + u * 0.06, y0 - u * 0.14, u * 0.1, u * 0.04, svg.shade(IRON, 1.3)))
    return "".join(out)


def basket(rng, w, h, foot, u):
    """A wicker basket of red berries, the food of the boat."""
    fx, fy = foot
    bw, bh = u * 0.66, u * 0.4
    wicker, wicker_dark = (176, 140, 86), (122, 92, 54)
    out = [shadow((fx, fy), bw * 0.6, u * 0.12)]
    for k in range(9):
        bx = fx - bw * 0.36 + (k % 5) * bw * 0.18 + (k // 5) * bw * 0.09
        by = fy - bh - u * 0.04 - (k // 5) * u * 0.08
        out.append(ellipse(bx, by, u * 0.07, u * 0.07, (178, 64, 72), stroke=(120, 36, 44), width=1.2))
    out.append(path("M%s %sL%s %sL%s %sL%s %sZ" % (fmt(fx - bw / 2), fmt(fy - bh), fmt(fx + bw / 2), fmt(fy - bh),
                                                fmt(fx + bw * 0.38), fmt(fy), fmt(fx - bw * 0.38), fmt(fy)),
                    fill=wicker, stroke=wicker_dark, width=2))
    for k in (0.35, 0.7):
        out.append(path("M%s %sH%s" % (fmt(fx - bw * (0.5 - 0.12 * k)), fmt(fy - bh * (1 - k)), fmt(fx + bw * (0.5 - 0.12 * k))),
                        stroke=wicker_dark, width=1.2))
    return "".join(out)


def log(rng, w, h, foot, u, colour=(138, 112, 86)):
    fx, fy = foot
    lw, lh = w * 0.86, u * 0.36
    out = [shadow((fx, fy + 2), lw * 0.55, u * 0.14)]
    out.append(rect(fx - lw / 2, fy - lh, lw, lh, colour, rx=lh / 2, stroke=rim(colour), width=2.2))
    out.append(path("M%s %sH%s" % (fmt(fx - lw / 2 + 8), fmt(fy - lh * 0.6), fmt(fx + lw / 2 - 14)), stroke=svg.shade(colour, 1.2), width=1.5))
    out.append(ellipse(fx + lw / 2 - lh / 2, fy - lh / 2, lh * 0.42, lh * 0.46, svg.shade(colour, 1.3), stroke=rim(colour), width=1.6))
    out.append(ellipse(fx + lw / 2 - lh / 2, fy - lh / 2, lh * 0.18, lh * 0.2, svg.shade(colour, 0.9)))
    return "".join(out)


def campfire(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.45, u * 0.18)]
    for k in range(8):
        a = math.tau * k / 8
        out.append(ellipse(fx + math.cos(a) * u * 0.4, fy - u * 0.12 + math.sin(a) * u * 0.2, u * 0.12, u * 0.09, STONE, stroke=rim(STONE), width=1.4))
    out.append(path("M%s %sL%s %s" % (fmt(fx - u * 0.3), fmt(fy - u * 0.05), fmt(fx + u * 0.3), fmt(fy - u * 0.25)), stroke=BARK, width=u * 0.1))
    out.append(path("M%s %sL%s %s" % (fmt(fx - u * 0.3), fmt(fy - u * 0.25), fmt(fx + u * 0.3), fmt(fy - u * 0.05)), stroke=BARK_DARK, width=u * 0.1))
    out.append(path("M%s %sq%s %s %s %sq%s %s %s %sZ" % (fmt(fx - u * 0.18), fmt(fy - u * 0.16), fmt(-u * 0.02), fmt(-u * 0.3), fmt(u * 0.18), fmt(-u * 0.55),
                                                      fmt(u * 0.2), fmt(u * 0.25), fmt(u * 0.18), fmt(u * 0.55)), fill=(214, 132, 64), stroke=(160, 86, 44), width=1.6))
    out.append(path("M%s %sq%s %s %s %sq%s %s %s %sZ" % (fmt(fx - u * 0.08), fmt(fy - u * 0.17), fmt(0), fmt(-u * 0.18), fmt(u * 0.08), fmt(-u * 0.32),
                                                      fmt(u * 0.1), fmt(u * 0.14), fmt(u * 0.08), fmt(u * 0.32)), fill=(238, 196, 112)))
    return "".join(out)


def signpost(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), u * 0.22, u * 0.08)]
    out.append(rect(fx - u * 0.05, fy - u * 1.2, u * 0.1, u * 1.2, WOOD_DARK, stroke=BARK_DARK, width=1.2))
    out.append(poly([(fx - u * 0.38, fy - u * 1.15), (fx + u * 0.3, fy - u * 1.15), (fx + u * 0.42, fy - u * 0.98),
                     (fx + u * 0.3, fy - u * 0.81), (fx - u * 0.38, fy - u * 0.81)], WOOD, stroke=WOOD_DARK, width=2))
    out.append(path("M%s %sH%s" % (fmt(fx - u * 0.28), fmt(fy - u * 0.98), fmt(fx + u * 0.2)), stroke=WOOD_DARK, width=1.6))
    return "".join(out)


def lamp_post(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), u * 0.2, u * 0.08)]
    out.append(rect(fx - u * 0.05, fy - u * 1.9, u * 0.1, u * 1.9, IRON, stroke=svg.shade(IRON, 0.6), width=1.2))
    out.append(rect(fx - u * 0.14, fy - u * 2.15, u * 0.28, u * 0.3, (210, 186, 120), rx=3, stroke=svg.shade(IRON, 0.6), width=2))
    out.append(poly([(fx - u * 0.2, fy - u * 2.15), (fx + u * 0.2, fy - u * 2.15), (fx, fy - u * 2.3)], IRON))
    return "".join(out)


def bollard(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), u * 0.2, u * 0.08)]
    out.append(rect(fx - u * 0.14, fy - u * 0.45, u * 0.28, u * 0.45, IRON, rx=4, stroke=svg.shade(IRON, 0.6), width=1.6))
    out.append(ellipse(fx, fy - u * 0.45, u * 0.18, u * 0.07, svg.shade(IRON, 1.25), stroke=svg.shade(IRON, 0.6), width=1.4))
    return "".join(out)


def mast(rng, w, h, foot, u):
    fx, fy = foot
    out = [shadow((fx, fy), u * 0.3, u * 0.12)]
    out.append(rect(fx - u * 0.11, fy - u * 3.6, u * 0.22, u * 3.6, WOOD, stroke=WOOD_DARK, width=2))
    out.append(rect(fx - u * 0.34, fy - u * 2.9, u * 0.68, u * 0.12, WOOD_DARK))
    out.append(path("M%s %sQ%s %s %s %s" % (fmt(fx + u * 0.1), fmt(fy - u * 3.4), fmt(fx + u * 0.32), fmt(fy - u * 1.8), fmt(fx + u * 0.1), fmt(fy - u * 0.7)),
                    stroke=CLOTH, width=u * 0.1, opacity=0.95))
    for k in range(3):
        out.append(rect(fx - u * 0.2, fy - u * (0.15 + k * 0.14), u * 0.4, u * 0.1, (176, 150, 110), rx=3, stroke=svg.shade(CLOTH, 0.6), width=1))
    return "".join(out)


def bed(rng, w, h, foot, u):
    fx, fy = foot
    bw, bl = u * 0.95, u * 1.7
    out = [shadow((fx, fy), bw * 0.6, u * 0.14)]
    out.append(rect(fx - bw / 2, fy - bl, bw, bl, WOOD_DARK, rx=4, stroke=BARK_DARK, width=2))
    out.append(rect(fx - bw / 2 + 5, fy - bl + 5, bw - 10, bl - 10, (176, 168, 150), rx=4))
    out.append(rect(fx - bw / 2 + 5, fy - bl * 0.62, bw - 10, bl * 0.62 - 5, (112, 124, 132), rx=4, stroke=svg.shade((112, 124, 132), 0.7), width=1.4))
    out.append(rect(fx - bw * 0.3, fy - bl + 9, bw * 0.6, u * 0.26, (214, 208, 192), rx=6, stroke=(170, 164, 150), width=1.2))
    return "".join(out)


def table(rng, w, h, foot, u):
    fx, fy = foot
    tw, th = u * 1.4, u * 0.7
    out = [shadow((fx, fy), tw * 0.55, u * 0.14)]
    for dx in (-0.58, 0.58):
        out.append(rect(fx + dx * tw * 0.8 - 3, fy - u * 0.4, 6, u * 0.4, WOOD_DARK))
    out.append(rect(fx - tw / 2, fy - u * 0.4 - th, tw, th, WOOD, rx=4, stroke=WOOD_DARK, width=2.2))
    out.append(path("M%s %sH%s" % (fmt(fx - tw / 2 + 4), fmt(fy - u * 0.4 - th / 2), fmt(fx + tw / 2 - 4)), stroke=svg.shade(WOOD, 0.85), width=1.2))
    out.append(rect(fx - u * 0.3, fy - u * 0.4 - th * 0.8, u * 0.3, u * 0.2, (196, 188, 164), rx=2))
    return "".join(out)


def shelf(rng, w, h, foot, u):
    fx, fy = foot
    sw, sh = u * 1.6, u * 1.4
    out = [shadow((fx, fy), sw * 0.5, u * 0.1)]
    out.append(rect(fx - sw / 2, fy - sh, sw, sh, WOOD_DARK, stroke=BARK_DARK, width=2))
    for k in range(3):
        y = fy - sh + 6 + k * sh / 3
        out.append(rect(fx - sw / 2 + 4, y + sh / 3 - 10, sw - 8, 4, WOOD))
        for j in range(4):
            c = rng.choice(((168, 132, 90), (140, 150, 120), (150, 120, 110), (184, 172, 140)))
            out.append(rect(fx - sw / 2 + 8 + j * sw / 4.4, y + 2, sw / 6, sh / 3 - 13, c, rx=2, stroke=svg.shade(c, 0.7), width=1))
    return "".join(out)


def locker(rng, w, h, foot, u):
    fx, fy = foot
    lw, lh = u * 0.8, u * 1.6
    c = (116, 126, 124)
    out = [shadow((fx, fy), lw * 0.6, u * 0.1)]
    out.append(rect(fx - lw / 2, fy - lh, lw, lh, c, rx=3, stroke=svg.shade(c, 0.62), width=2))
    out.append(path("M%s %sV%s" % (fmt(fx), fmt(fy - lh + 3), fmt(fy - 3)), stroke=svg.shade(c, 0.62), width=1.6))
    for dx in (-0.2, 0.2):
        for k in range(3):
            out.append(rect(fx + dx * u - u * 0.1, fy - lh + 10 + k * 6, u * 0.2, 2.5, svg.shade(c, 0.7)))
    return "".join(out)


def chest(rng, w, h, foot, u):
    fx, fy = foot
    cw, ch = u * 1.0, u * 0.55
    out = [shadow((fx, fy), cw * 0.6, u * 0.12)]
    out.append(rect(fx - cw / 2, fy - ch, cw, ch, WOOD, rx=3, stroke=WOOD_DARK, width=2.2))
    out.append(path("M%s %sq%s %s %s 0Z" % (fmt(fx - cw / 2), fmt(fy - ch), fmt(cw / 2), fmt(-u * 0.4), fmt(cw)),
                    fill=svg.shade(WOOD, 1.12), stroke=WOOD_DARK, width=2.2))
    for dx in (-0.32, 0.32):
        out.append(rect(fx + dx * cw - 3, fy - ch - u * 0.18, 6, ch + u * 0.18, IRON))
    out.append(rect(fx - 5, fy - ch - 4, 10, 10, (186, 160, 96), rx=2, stroke=svg.shade((186, 160, 96), 0.6), width=1.2))
    return "".join(out)


# ---- lying things ---------------------------------------------------------------------------------


def flowers(rng, w, h, foot, u):
    out = []
    for _ in range(6):
        x, y = rng.uniform(8, w - 8), rng.uniform(8, h - 8)
        c = rng.choice(((222, 206, 150), (214, 170, 160), (236, 232, 220)))
        for k in range(5):
            a = k * math.tau / 5
            out.append(ellipse(x + math.cos(a) * 3, y + math.sin(a) * 3, 2.4, 2.4, c, stroke=svg.shade(c, 0.75), width=0.6))
        out.append(ellipse(x, y, 1.6, 1.6, (190, 150, 80)))
    return "".join(out)


def shells(rng, w, h, foot, u):
    out = []
    for _ in range(4):
        x, y = rng.uniform(10, w - 10), rng.uniform(10, h - 10)
        c = rng.choice(((232, 214, 196), (214, 186, 170), (196, 200, 190)))
        out.append(path("M%s %sq%s %s %s 0Z" % (fmt(x - 5), fmt(y + 2), fmt(5), fmt(-10), fmt(10)), fill=c, stroke=svg.shade(c, 0.7), width=1))
        out.append(path("M%s %sl0 %s" % (fmt(x), fmt(y + 2), fmt(-6)), stroke=svg.shade(c, 0.7), width=0.8))
    if rng.random() < 0.7:
        x, y = rng.uniform(16, w - 16), rng.uniform(16, h - 16)
        pts = []
        for k in range(10):
            r = 8 if k % 2 == 0 else 3.5
            a = -math.pi / 2 + k * math.pi / 5
            pts.append((x + math.cos(a) * r, y + math.sin(a) * r))
        out.append(poly(pts, (202, 150, 118), stroke=(150, 104, 80), width=1))
    return "".join(out)


def seaweed(rng, w, h, foot, u):
    out = []
    for _ in range(5):
        x, y = rng.uniform(8, w - 8), rng.uniform(8, h - 8)
        d = "M%s %s" % (fmt(x), fmt(y))
        for _ in range(3):
            d += "q%s %s %s %s" % (fmt(rng.uniform(-6, 6)), fmt(rng.uniform(-4, 4)), fmt(rng.uniform(-8, 8)), fmt(rng.uniform(-5, 5)))
        out.append(path(d, stroke=(92, 104, 70), width=2.6, opacity=0.9))
    return "".join(out)


def pebbles(rng, w, h, foot, u, colour=STONE):
    out = []
    for _ in range(6):
        x, y = rng.uniform(8, w - 8), rng.uniform(8, h - 8)
        r = rng.uniform(2.5, 5)
        c = svg.shade(colour, rng.uniform(0.9, 1.15))
        out.append(ellipse(x, y, r, r * 0.75, c, stroke=rim(c), width=1.2))
    return "".join(out)


def bones(rng, w, h, foot, u):
    c = (212, 204, 184)
    out = []
    for _ in range(3):
        x, y = rng.uniform(14, w - 14), rng.uniform(14, h - 14)
        a = rng.uniform(0, 180)
        out.append('<g transform="translate(%s %s) rotate(%s)">' % (fmt(x), fmt(y), fmt(a)))
        out.append(rect(-9, -1.8, 18, 3.6, c, rx=1.8, stroke=svg.shade(c, 0.7), width=0.8))
        for ex in (-9, 9):
            out.append(ellipse(ex, -2, 2.4, 2.4, c, stroke=svg.shade(c, 0.7), width=0.8))
            out.append(ellipse(ex, 2, 2.4, 2.4, c, stroke=svg.shade(c, 0.7), width=0.8))
        out.append("</g>")
    return "".join(out)


def mushrooms(rng, w, h, foot, u):
    out = []
    for _ in range(4):
        x, y = rng.uniform(10, w - 10), rng.uniform(14, h - 6)
        c = rng.choice(((176, 130, 96), (196, 180, 150), (150, 112, 90)))
        out.append(rect(x - 1.8, y - 6, 3.6, 7, (226, 218, 196)))
        out.append(path("M%s %sq%s %s %s 0Z" % (fmt(x - 6), fmt(y - 5), fmt(6), fmt(-9), fmt(12)), fill=c, stroke=svg.shade(c, 0.65), width=1.2))
    return "".join(out)


def rope(rng, w, h, foot, u):
    c = (176, 150, 106)
    cx, cy = w / 2, h / 2
    out = [ellipse(cx, cy, w * 0.42, h * 0.36, svg.shade(c, 0.7))]
    for k in range(4):
        out.append(ellipse(cx, cy, w * (0.4 - k * 0.08), h * (0.34 - k * 0.07), "none", stroke=svg.shade(c, 0.65), width=2))
    return "".join(out)


def net(rng, w, h, foot, u):
    c = (122, 120, 100)
    out = [path(svg.smooth_closed(svg.blob_points(w / 2, h / 2, w * 0.44, h * 0.4, rng, 10, 0.15)), fill=svg.shade(c, 1.1), opacity=0.35)]
    for k in range(-4, 5):
        out.append(path("M%s %sl%s %s" % (fmt(w / 2 + k * 8 - 20), fmt(h * 0.15), fmt(40), fmt(h * 0.7)), stroke=c, width=1.3, opacity=0.9))
        out.append(path("M%s %sl%s %s" % (fmt(w / 2 + k * 8 + 20), fmt(h * 0.15), fmt(-40), fmt(h * 0.7)), stroke=c, width=1.3, opacity=0.9))
    return "".join(out)


def puddle(rng, w, h, foot, u):
    c = (80, 112, 114)
    return (path(svg.smooth_closed(svg.blob_points(w / 2, h / 2, w * 0.44, h * 0.38, rng, 9, 0.18)), fill=c, stroke=svg.shade(c, 0.7), width=1.6, opacity=0.85)
            + ellipse(w * 0.4, h * 0.42, w * 0.12, h * 0.06, (170, 196, 190), opacity=0.6))


def round_tree(rng, w, h, foot, u):
    """A broad, round crown of a lighter green over a short trunk."""
    fx, fy = foot
    out = [shadow((fx, fy), w * 0.36, u * 0.3)]
    out.append(rect(fx - u * 0.12, fy - u * 1.1, u * 0.24, u * 1.1, BARK, rx=4, stroke=BARK_DARK, width=2))
    cy = fy - u * 1.75
    crown = svg.blob_points(fx, cy, w * 0.42, u * 0.95, rng, n=11, wobble=0.08)
    c = (110, 140, 80)
    out.append(path(svg.smooth_closed(crown), fill=c, stroke=svg.shade(c, 0.66), width=3))
    for _ in range(5):
        x, y = fx + rng.uniform(-0.55, 0.55) * u, cy + rng.uniform(-0.6, 0.5) * u
        out.append(path(svg.smooth_closed(svg.blob_points(x, y, u * 0.3, u * 0.22, rng, 7, 0.15)), fill=svg.shade(c, 0.9), opacity=0.7))
    out.append(ellipse(fx - u * 0.3, cy - u * 0.4, u * 0.35, u * 0.22, svg.shade(c, 1.25), opacity=0.75))
    return "".join(out)


def tuft(rng, w, h, foot, u, colour=(118, 142, 84)):
    out = []
    for _ in range(2):
        x, y = rng.uniform(18, w - 18), rng.uniform(22, h - 10)
        for k in range(7):
            a = math.radians(-90 + (k - 3) * 18 + rng.uniform(-6, 6))
            length = rng.uniform(9, 15)
            c = svg.shade(colour, rng.uniform(0.8, 1.2))
            out.append(path("M%s %sq%s %s %s %s" % (fmt(x), fmt(y), fmt(math.cos(a) * length * 0.3), fmt(math.sin(a) * length * 0.6),
                                                   fmt(math.cos(a) * length), fmt(math.sin(a) * length)), stroke=c, width=2))
    return "".join(out)


def leaves(rng, w, h, foot, u):
    out = []
    for _ in range(7):
        x, y = rng.uniform(8, w - 8), rng.uniform(8, h - 8)
        c = rng.choice(((150, 120, 72), (132, 104, 64), (160, 140, 84), (120, 120, 70)))
        out.append(ellipse(0, 0, 4.5, 2.2, c, stroke=svg.shade(c, 0.7), width=0.8,
                           extra=' transform="translate(%s %s) rotate(%s)"' % (fmt(x), fmt(y), fmt(rng.uniform(0, 180)))))
    return "".join(out)


# ---- the catalogue ---------------------------------------------------------------------------------


def _variant(fn, **kw):
    return lambda rng, w, h, foot, u: fn(rng, w, h, foot, u, **kw)


CATALOGUE = {p.name: p for p in [
    Prop("tree", 2.4, 3.0, broadleaf, ("ellipse", 0.3, 0.22)),
    Prop("tree_round", 2.2, 2.8, round_tree, ("ellipse", 0.28, 0.2)),
    Prop("pine", 1.8, 3.5, pine, ("ellipse", 0.26, 0.2)),
    Prop("palm", 2.4, 2.9, palm, ("ellipse", 0.22, 0.16)),
    Prop("bush", 1.2, 1.0, bush, ("ellipse", 0.42, 0.28)),
    Prop("berry_bush", 1.2, 1.0, _variant(bush, berries=(178, 64, 72)), ("ellipse", 0.42, 0.28)),
    Prop("dry_bush", 1.2, 1.0, _variant(bush, colour=(142, 138, 84)), ("ellipse", 0.42, 0.28)),
    Prop("reeds", 1.0, 1.2, reeds),
    Prop("fern", 1.1, 0.6, fern),
    Prop("rock", 1.3, 1.0, rock, ("ellipse", 0.52, 0.3)),
    Prop("slate_rock", 1.3, 1.0, _variant(rock, colour=SLATE), ("ellipse", 0.52, 0.3)),
    Prop("sand_rock", 1.3, 1.0, _variant(rock, colour=(168, 150, 124)), ("ellipse", 0.52, 0.3)),
    Prop("stalagmite", 1.1, 1.7, stalagmite, ("ellipse", 0.34, 0.22)),
    Prop("crystal", 1.0, 1.2, crystal, ("ellipse", 0.3, 0.2)),
    Prop("log", 1.8, 0.6, log, ("rect", 1.5, 0.34)),
    Prop("driftwood", 1.8, 0.6, _variant(log, colour=(168, 150, 128)), ("rect", 1.5, 0.34)),
    Prop("crate", 1.0, 1.05, crate, ("rect", 0.86, 0.62)),
    Prop("barrel", 0.8, 1.0, barrel, ("ellipse", 0.32, 0.24)),
    Prop("chest", 1.1, 0.95, chest, ("rect", 1.0, 0.5)),
    Prop("campfire", 1.2, 0.9, campfire, ("ellipse", 0.5, 0.3)),
    Prop("signpost", 1.0, 1.3, signpost, ("ellipse", 0.1, 0.08)),
    Prop("lamp_post", 0.6, 2.4, lamp_post, ("ellipse", 0.12, 0.08)),
    Prop("bollard", 0.5, 0.6, bollard, ("ellipse", 0.16, 0.12)),
    Prop("mast", 0.9, 3.8, mast, ("ellipse", 0.22, 0.16)),
    Prop("bed", 1.1, 1.8, bed, ("rect", 1.0, 1.6)),
    Prop("table", 1.6, 1.2, table, ("rect", 1.4, 0.6)),
    Prop("shelf", 1.8, 1.5, shelf, ("rect", 1.6, 0.35)),
    Prop("locker", 0.9, 1.7, locker, ("rect", 0.8, 0.4)),
    Prop("flowers", 1.0, 1.0, flowers, lying=True),
    Prop("tuft", 1.0, 1.0, tuft, lying=True),
    Prop("dune_tuft", 1.0, 1.0, _variant(tuft, colour=(150, 152, 96)), lying=True),
    Prop("leaves", 1.0, 1.0, leaves, lying=True),
    Prop("shells", 1.0, 1.0, shells, lying=True),
    Prop("seaweed", 1.0, 1.0, seaweed, lying=True),
    Prop("pebbles", 1.0, 1.0, pebbles, lying=True),
    Prop("gravel", 1.0, 1.0, _variant(pebbles, colour=SLATE), lying=True),
    Prop("bones", 1.0, 1.0, bones, lying=True),
    Prop("mushrooms", 1.0, 1.0, mushrooms, lying=True),
    Prop("rope", 1.0, 0.8, rope, lying=True),
    Prop("net", 1.6, 1.2, net, lying=True),
    Prop("puddle", 1.2, 0.8, puddle, lying=True),
    # The prologue's deck.
    Prop("oil_tank", 1.5, 1.0, oil_tank, ("rect", 1.3, 0.5)),
    Prop("basket", 0.8, 0.7, basket, ("ellipse", 0.3, 0.2)),
]}


# ---- markers: pictures of the map's own prefabs (task tips, the rest spot, a bench's fire) -------


def task_tip(rng, w, h, foot, u):
    """The task marker over a task's object: a saturated down-pointing drop with a star."""
    c = (240, 178, 56)
    cx = w / 2
    out = [ellipse(cx, h - 6, w * 0.22, 4, (20, 20, 20), opacity=0.25)]
    out.append(path("M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" % (
        fmt(cx), fmt(h - 12), fmt(cx - w * 0.5), fmt(h * 0.45), fmt(cx - w * 0.38), fmt(4), fmt(cx), fmt(4),
        fmt(cx + w * 0.38), fmt(4), fmt(cx + w * 0.5), fmt(h * 0.45), fmt(cx), fmt(h - 12)), fill=c, stroke=svg.shade(c, 0.6), width=3))
    pts = []
    for k in range(10):
        r = w * (0.2 if k % 2 == 0 else 0.09)
        a = -math.pi / 2 + k * math.pi / 5
        pts.append((cx + math.cos(a) * r, h * 0.36 + math.sin(a) * r))
    out.append(poly(pts, (255, 246, 214), stroke=svg.shade(c, 0.7), width=1.2))
    return "".join(out)


def rest_marker(rng, w, h, foot, u):
    """Over the bed while the player may rest: a moon and two small z's."""
    c = (214, 206, 240)
    r = w * 0.28
    out = [path("M%s %sa%s %s 0 1 0 %s %sa%s %s 0 1 1 %s %sZ" % (fmt(w * 0.42), fmt(h * 0.5 - r), fmt(r), fmt(r), fmt(0), fmt(2 * r),
                                                               fmt(r * 0.8), fmt(r * 0.8), fmt(0), fmt(-2 * r)),
                fill=c, stroke=svg.shade(c, 0.6), width=2.5)]
    for x, y, k in ((w * 0.72, h * 0.28, 1.0), (w * 0.86, h * 0.12, 0.7)):
        z = w * 0.12 * k
        out.append(path("M%s %sh%sl%s %sh%s" % (fmt(x - z), fmt(y - z), fmt(2 * z), fmt(-2 * z), fmt(2 * z), fmt(2 * z)),
                        stroke=(250, 248, 255), width=3.2 * k))
    return "".join(out)


def flame(rng, w, h, foot, u):
    fx, fy = w / 2, h * 0.9
    out = []
    for k, c in ((1.0, (214, 120, 58)), (0.65, (238, 178, 84)), (0.35, (250, 228, 160))):
        hw, hh = w * 0.36 * k, h * 0.78 * k
        out.append(path("M%s %sq%s %s %s %sq%s %s %s %sZ" % (fmt(fx - hw), fmt(fy), fmt(-hw * 0.2), fmt(-hh * 0.6), fmt(hw), fmt(-hh),
                                                          fmt(hw * 1.2), fmt(hh * 0.4), fmt(hw), fmt(hh)), fill=c))
    return "".join(out)


MARKERS = {p.name: p for p in [
    Prop("task_tip", 0.6, 0.8, task_tip, lying=True),
    Prop("rest", 0.7, 0.6, rest_marker, lying=True),
    Prop("fire", 0.5, 0.6, flame, lying=True),
]}
