"""Terrain tiles: a terrain's full tiles and the sixteen transition tiles that draw its edge over
the terrains below it.

Transitions use a dual grid: the transition layers lie half a tile up and left of the ground, so
each of their tiles has a map cell at each corner. A tile's mask says which of its four corners
(top-left 8, top-right 4, bottom-right 2, bottom-left 1) belong to the terrain; the terrain
covers those corners and its edge runs through the middle of every side whose two corners
differ. Edges are curves ("round" terrains: sand, grass, water, rock) or right angles ("square"
terrains: planks, rugs, tiled floors), drawn with a darker rim.

Every tile is drawn PAD pixels beyond its cell on each side (the sheet keeps them apart), so
that filtering at the cell's border samples the tile's own colours."""
import math

from mapgen import svg
from mapgen.svg import ellipse, fmt, path, rect

PAD = 2
WALL_FACE = 0.36  # the height of a wall's front face, in cells


class Terrain:
    """How one terrain looks. kind: "flat" (ground), "water" (foam and a wet band on its edge),
    "wall" (a top face above a darker front face: cliffs, cave walls, house walls, rails)."""

    def __init__(self, name, base, texture, shape="round", kind="flat", rim=None, light=None, face=None,
                 variants=6, edge_width=3.0, face_texture=None):
        self.name, self.base, self.texture, self.shape, self.kind = name, base, texture, shape, kind
        self.face_texture = face_texture or strata()
        self.rim = rim or svg.shade(base, 0.72)
        self.light = light or svg.shade(base, 1.18)
        self.face = face or svg.shade(base, 0.62)
        self.variants = variants
        self.edge_width = edge_width


# ---- masks ------------------------------------------------------------------------------------

CORNER_BITS = (8, 4, 2, 1)  # top-left, top-right, bottom-right, bottom-left (clockwise)


def _corner(i, s):
    return ((0, 0), (s, 0), (s, s), (0, s))[i]


def _mid(i, s):
    """The middle of side i: between corner i and the next one clockwise."""
    return ((s / 2, 0), (s, s / 2), (s / 2, s), (0, s / 2))[i]


def _out(p, s):
    """A point on the cell's border, pushed out into the padding."""
    x, y = p
    x = -PAD if x <= 0 else (s + PAD if x >= s else x)
    y = -PAD if y <= 0 else (s + PAD if y >= s else y)
    return (x, y)


def _cut(a_side, b_side, a, b, s, shape, rng):
    """The edge from side a (leaving the terrain) to side b (entering it): path commands after
    a "M a" and the control points used."""
    c = (s / 2, s / 2)
    if shape == "square":
        if (a_side - b_side) % 2 == 0:  # opposite sides: straight across
            return "L%s %s" % (fmt(b[0]), fmt(b[1]))
        return "L%s %sL%s %s" % (fmt(c[0]), fmt(c[1]), fmt(b[0]), fmt(b[1]))
    w = s * 0.06
    if (a_side - b_side) % 2 == 0:
        # Across the tile: a gentle S.
        dx, dy = b[0] - a[0], b[1] - a[1]
        n = (-dy / s, dx / s)
        k1, k2 = rng.uniform(-w, w), rng.uniform(-w, w)
        p1 = (a[0] + dx / 3 + n[0] * k1, a[1] + dy / 3 + n[1] * k1)
        p2 = (a[0] + dx * 2 / 3 + n[0] * k2, a[1] + dy * 2 / 3 + n[1] * k2)
        return "C%s %s %s %s %s %s" % (fmt(p1[0]), fmt(p1[1]), fmt(p2[0]), fmt(p2[1]), fmt(b[0]), fmt(b[1]))
    # Round a corner: a convex one (the terrain holds one corner) or a concave one (it lacks one)
    # runs nearly diagonally, so that coasts and paths bend in long curves instead of steps.
    corner = _shared_corner(a_side, b_side, s)
    k = 0.36
    q = (corner[0] + (c[0] - corner[0]) * (1 - k) * 2 * 0.5 + rng.uniform(-w, w),
         corner[1] + (c[1] - corner[1]) * (1 - k) * 2 * 0.5 + rng.uniform(-w, w))
    return "Q%s %s %s %s" % (fmt(q[0]), fmt(q[1]), fmt(b[0]), fmt(b[1]))


def _shared_corner(a_side, b_side, s):
    """The cell corner between two neighbouring sides."""
    first = b_side if (b_side + 1) % 4 == a_side else a_side
    return _corner((first + 1) % 4, s)


def mask_outline(mask, s, shape, rng):
    """(fill path, [edge paths]) of the terrain's part of a transition tile."""
    inside = [bool(mask & bit) for bit in CORNER_BITS]
    if all(inside):
        a = -PAD
        return "M%s %sH%sV%sH%sZ" % (fmt(a), fmt(a), fmt(s - a), fmt(s - a), fmt(a)), []
    fills, edges = [], []
    for enter in range(4):
        # Side `enter` lies between corner `enter` and the next; the terrain starts after it.
        if inside[enter] or not inside[(enter + 1) % 4]:
            continue
        start = _out(_mid(enter, s), s)
        d = "M%s %s" % (fmt(start[0]), fmt(start[1]))
        j = (enter + 1) % 4
        while inside[j]:
            cx, cy = _out(_corner(j, s), s)
            d += "L%s %s" % (fmt(cx), fmt(cy))
            j = (j + 1) % 4
        leave_side = (j - 1) % 4
        leave = _out(_mid(leave_side, s), s)
        d += "L%s %s" % (fmt(leave[0]), fmt(leave[1]))
        cut = _cut(leave_side, enter, leave, start, s, shape, rng)
        fills.append(d + cut + "Z")
        edges.append("M%s %s%s" % (fmt(leave[0]), fmt(leave[1]), cut))
    return "".join(fills), edges


# ---- tiles ------------------------------------------------------------------------------------


def full_tile(t, s, rng, ids):
    """A cell of the terrain alone."""
    body = [rect(-PAD, -PAD, s + 2 * PAD, s + 2 * PAD, t.base)]
    body += t.texture(t, s, rng, full=True)
    return "".join(body)


def transition_tile(t, mask, s, rng, ids, edge_rng):
    """The terrain's part of a transition tile, with its edge; nothing below it is drawn. The edge
    comes from edge_rng alone, so that two terrains with the same corners in the same cell have
    the same edge and the lower one never peeps out from under the upper one."""
    fill, edges = mask_outline(mask, s, t.shape, edge_rng)
    clip = ids()
    defs = '<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, fill)
    body = [defs]
    if t.kind == "water":
        for e in edges:  # the wet band on the shore
            body.append(path(e, stroke=(40, 34, 24), width=s * 0.16, opacity=0.16))
    if t.kind == "wall":
        # A three-quarter view: the front face hangs below the top, with a soft shadow below it.
        drop = s * WALL_FACE
        down = ' transform="translate(0 %s)"'
        body.append(path(fill, fill=(18, 16, 14), opacity=0.22, extra=down % fmt(drop + s * 0.1)))
        face_clip = ids()
        body.append('<clipPath id="%s"><path d="%s"%s/></clipPath>' % (face_clip, fill, down % fmt(drop)))
        body.append(path(fill, fill=t.face, extra=down % fmt(drop)))
        # The face that the tile above hangs into this one: where this tile's top corners are wall,
        # the wall above ends at this tile's top edge and its face runs on down here.
        incoming = _incoming_face(mask, s, drop)
        if incoming:
            body.append('<clipPath id="%s_in"><path d="%s"/></clipPath>' % (face_clip, incoming))
            body.append(path(incoming, fill=t.face))
        body.append('<g clip-path="url(#%s)">%s</g>' % (face_clip, "".join(t.face_texture(t, s, rng, drop))))
        if incoming:
            body.append('<g clip-path="url(#%s_in)">%s</g>' % (face_clip, "".join(t.face_texture(t, s, rng, drop))))
        for e in edges:
            body.append(path(e, stroke=svg.shade(t.face, 0.7), width=2.2, extra=down % fmt(drop)))
    if t.kind == "wall":
        for e in edges:  # the lip of a raised top, seen on every side
            body.append(path(e, stroke=svg.shade(t.face, 0.8), width=10))
    body.append(path(fill, fill=t.base))
    body.append('<g clip-path="url(#%s)">%s</g>' % (clip, "".join(t.texture(t, s, rng, full=False))))
    for e in edges:
        if t.kind == "water":
            body.append(path(e, stroke=(226, 236, 226), width=3.2, opacity=0.85))
            body.append(path(e, stroke=t.light, width=1.4, opacity=0.6, extra=' transform="translate(0 5)"'))
        else:
            body.append(path(e, stroke=t.rim, width=t.edge_width))
            if t.kind == "wall":
                body.append(path(e, stroke=t.light, width=1.6, opacity=0.7, extra=' transform="translate(0 -2.5)"'))
    return "".join(body)


def _incoming_face(mask, s, drop):
    """The band at the top of a transition tile that the face of the tile above hangs into: below a
    top corner that is wall while the corner under it is not (the wall above ends at this tile's
    top edge), reaching just past the middle."""
    left = bool(mask & 8) and not mask & 1
    right = bool(mask & 4) and not mask & 2
    if not (left or right):
        return ""
    x0 = -PAD if left else s * 0.45
    x1 = s + PAD if right else s * 0.55
    return "M%s %sH%sV%sH%sZ" % (fmt(x0), fmt(-PAD), fmt(x1), fmt(drop), fmt(x0))


# ---- textures: each gives SVG elements for one tile (full: nothing else shares the cell) --------


def _spots(rng, s, n, margin=4):
    for _ in range(n):
        yield rng.uniform(margin, s - margin), rng.uniform(margin, s - margin)


def speckled(dark_f=0.88, light_f=1.1, n=16, ripples=0):
    def texture(t, s, rng, full):
        out = []
        for x, y in _spots(rng, s, n):
            c = svg.shade(t.base, dark_f if rng.random() < 0.6 else light_f)
            r = rng.uniform(0.8, 1.9)
            out.append(ellipse(x, y, r, r * rng.uniform(0.7, 1), c, opacity=0.8))
        for _ in range(ripples if rng.random() < 0.7 else 0):
            x, y = rng.uniform(10, s - 30), rng.uniform(10, s - 14)
            w = rng.uniform(14, 24)
            out.append(path("M%s %sq%s %s %s 0" % (fmt(x), fmt(y), fmt(w / 2), fmt(-4), fmt(w)), stroke=svg.shade(t.base, 1.12),
                            width=1.4, opacity=0.7))
            out.append(path("M%s %sq%s %s %s 0" % (fmt(x), fmt(y + 2), fmt(w / 2), fmt(-4), fmt(w)), stroke=svg.shade(t.base, 0.9),
                            width=1.0, opacity=0.6))
        return out
    return texture


def grassy(n=14, flowers=0.0, flower=(226, 212, 150)):
    def texture(t, s, rng, full):
        out = []
        for x, y in _spots(rng, s, n, 6):
            c = svg.shade(t.base, 0.8 if rng.random() < 0.55 else 1.16)
            h = rng.uniform(4, 7)
            out.append(path("M%s %sl%s %sM%s %sl%s %s" % (fmt(x), fmt(y), fmt(-1.6), fmt(-h), fmt(x), fmt(y), fmt(2.2), fmt(-h * 0.85)),
                            stroke=c, width=1.3))
        for _ in range(n // 3):
            x, y = rng.uniform(6, s - 6), rng.uniform(6, s - 6)
            out.append(ellipse(x, y, rng.uniform(2, 4), rng.uniform(1.2, 2.4), svg.shade(t.base, 0.9), opacity=0.5))
        if rng.random() < flowers:
            x, y = rng.uniform(10, s - 10), rng.uniform(10, s - 10)
            for k in range(3):
                a = k * 2.1
                out.append(ellipse(x + math.cos(a) * 3, y + math.sin(a) * 3, 1.8, 1.8, flower))
        return out
    return texture


def leafy(n=10, leaf=(132, 112, 72)):
    def texture(t, s, rng, full):
        out = grassy(8)(t, s, rng, full)
        for x, y in _spots(rng, s, n, 6):
            a = rng.uniform(0, 180)
            c = svg.shade(leaf, rng.uniform(0.85, 1.15))
            out.append(ellipse(0, 0, 3.4, 1.7, c, opacity=0.85,
                               extra=' transform="translate(%s %s) rotate(%s)"' % (fmt(x), fmt(y), fmt(a))))
        return out
    return texture


def pebbly(n=6, patches=2):
    def texture(t, s, rng, full):
        out = []
        for _ in range(patches):
            x, y = rng.uniform(14, s - 14), rng.uniform(14, s - 14)
            out.append(path(svg.smooth_closed(svg.blob_points(x, y, rng.uniform(8, 14), rng.uniform(5, 9), rng)),
                            fill=svg.shade(t.base, 0.92), opacity=0.55))
        for x, y in _spots(rng, s, n, 6):
            r = rng.uniform(1.6, 3.2)
            c = svg.shade(t.base, rng.choice((0.8, 1.15, 1.25)))
            out.append(ellipse(x, y, r, r * 0.75, c, stroke=svg.shade(t.base, 0.7), width=0.8))
        out += speckled(n=8)(t, s, rng, full)
        return out
    return texture


def watery(n=5):
    def texture(t, s, rng, full):
        out = []
        for x, y in _spots(rng, s, 3, 8):
            out.append(path(svg.smooth_closed(svg.blob_points(x, y, rng.uniform(10, 18), rng.uniform(6, 10), rng)),
                            fill=svg.shade(t.base, 0.92), opacity=0.5))
        for _ in range(n):
            x, y = rng.uniform(6, s - 26), rng.uniform(8, s - 8)
            w = rng.uniform(10, 20)
            out.append(path("M%s %sq%s %s %s 0q%s %s %s 0" % (fmt(x), fmt(y), fmt(w / 4), fmt(-3), fmt(w / 2), fmt(w / 4), fmt(3), fmt(w / 2)),
                            stroke=t.light, width=1.6, opacity=0.55))
        if rng.random() < 0.5:
            x, y = rng.uniform(10, s - 10), rng.uniform(10, s - 10)
            out.append(ellipse(x, y, 1.4, 1.4, (232, 240, 232), opacity=0.8))
        return out
    return texture


def rocky(n=5):
    """Cliff tops and cave walls: faceted stone."""
    def texture(t, s, rng, full):
        out = []
        for x, y in _spots(rng, s, n, 0):
            pts = svg.blob_points(x, y, rng.uniform(10, 18), rng.uniform(8, 14), rng, n=6, wobble=0.3)
            out.append(svg.poly(pts, svg.shade(t.base, rng.uniform(0.88, 1.12)), stroke=svg.shade(t.base, 0.82), width=1.2))
        for _ in range(2):
            x, y = rng.uniform(8, s - 8), rng.uniform(8, s - 8)
            out.append(path("M%s %sl%s %sl%s %s" % (fmt(x), fmt(y), fmt(rng.uniform(-8, 8)), fmt(rng.uniform(4, 9)),
                                                     fmt(rng.uniform(-6, 6)), fmt(rng.uniform(3, 7))),
                            stroke=svg.shade(t.base, 0.7), width=1.2))
        return out
    return texture


def cracked(n=2):
    def texture(t, s, rng, full):
        out = pebbly(n=4, patches=2)(t, s, rng, full)
        for _ in range(n if rng.random() < 0.6 else 0):
            x, y = rng.uniform(10, s - 10), rng.uniform(10, s - 10)
            d = "M%s %s" % (fmt(x), fmt(y))
            for _ in range(3):
                d += "l%s %s" % (fmt(rng.uniform(-9, 9)), fmt(rng.uniform(-9, 9)))
            out.append(path(d, stroke=svg.shade(t.base, 0.72), width=1.1))
        return out
    return texture


def planked(board=None, gap=None, vertical=False):
    """Boards a quarter of a cell wide, so that the pattern runs on across the half-offset layers."""
    def texture(t, s, rng, full):
        out = []
        w = s / 4
        g = gap or svg.shade(t.base, 0.6)
        for k in range(-1, 5):
            o = k * w
            c = svg.shade(board or t.base, rng.uniform(0.92, 1.08))
            if vertical:
                out.append(rect(o + 0.6, -PAD, w - 1.2, s + 2 * PAD, c))
                out.append(line_v(o, s, g))
            else:
                out.append(rect(-PAD, o + 0.6, s + 2 * PAD, w - 1.2, c))
                out.append(path("M%s %sH%s" % (fmt(-PAD), fmt(o), fmt(s + PAD)), stroke=g, width=1.6))
                # A butt joint in some boards, and their grain.
                if rng.random() < 0.5:
                    x = rng.choice((s / 4, s / 2, 3 * s / 4))
                    out.append(path("M%s %sV%s" % (fmt(x), fmt(o + 1), fmt(o + w - 1)), stroke=g, width=1.3))
                    out.append(ellipse(x + 3, o + w / 2, 0.9, 0.9, svg.shade(t.base, 0.5)))
                gy = o + rng.uniform(w * 0.3, w * 0.7)
                out.append(path("M%s %sq%s %s %s 0" % (fmt(rng.uniform(2, 20)), fmt(gy), fmt(12), fmt(rng.uniform(-1.5, 1.5)), fmt(24)),
                                stroke=svg.shade(t.base, 0.86), width=0.9, opacity=0.8))
        return out
    return texture


def line_v(x, s, c):
    return path("M%s %sV%s" % (fmt(x), fmt(-PAD), fmt(s + PAD)), stroke=c, width=1.6)


def tiled_floor(step_f=0.5, grout=None):
    def texture(t, s, rng, full):
        out = []
        step = s * step_f
        g = grout or svg.shade(t.base, 0.78)
        k = 0.0
        while k <= s + 0.1:
            out.append(path("M%s %sH%s" % (fmt(-PAD), fmt(k), fmt(s + PAD)), stroke=g, width=1.4))
            out.append(path("M%s %sV%s" % (fmt(k), fmt(-PAD), fmt(s + PAD)), stroke=g, width=1.4))
            k += step
        for x, y in _spots(rng, s, 4):
            out.append(ellipse(x, y, rng.uniform(2, 5), rng.uniform(1.5, 3), svg.shade(t.base, 0.93), opacity=0.5))
        return out
    return texture


def rugged(border=(196, 160, 98), pattern=None):
    def texture(t, s, rng, full):
        out = []
        p = pattern or svg.shade(t.base, 1.15)
        for k in range(2):
            for j in range(2):
                cx, cy = s / 4 + k * s / 2, s / 4 + j * s / 2
                out.append(svg.poly([(cx, cy - 7), (cx + 7, cy), (cx, cy + 7), (cx - 7, cy)], p, opacity=0.8))
                out.append(ellipse(cx, cy, 1.6, 1.6, border))
        return out
    return texture


def cobbled():
    def texture(t, s, rng, full):
        out = []
        n = 4
        step = s / n
        for j in range(n):
            for k in range(n):
                x = k * step + step / 2 + (step / 2 if j % 2 else 0) + rng.uniform(-2, 2)
                y = j * step + step / 2 + rng.uniform(-2, 2)
                if x > s + step / 2:
                    continue
                c = svg.shade(t.base, rng.uniform(0.9, 1.12))
                out.append(ellipse(x, y, step * 0.44, step * 0.38, c, stroke=svg.shade(t.base, 0.68), width=1.2))
                out.append(ellipse(x - 2, y - 2, step * 0.16, step * 0.1, svg.shade(c, 1.15), opacity=0.7))
        return out
    return texture


def plain(n=4):
    def texture(t, s, rng, full):
        return [ellipse(x, y, rng.uniform(3, 8), rng.uniform(2, 5), svg.shade(t.base, rng.choice((0.95, 1.05))), opacity=0.5)
                for x, y in _spots(rng, s, n)]
    return texture


# ---- the front faces of walls (drawn in the band below a wall's top, drop high) ------------------


def strata(n=5):
    """Rock: streaks down the face and a ledge along it."""
    def face(t, s, rng, drop):
        out = []
        for _ in range(n):
            x = rng.uniform(0, s)
            out.append(path("M%s %sl%s %s" % (fmt(x), fmt(s * 0.3), fmt(rng.uniform(-3, 3)), fmt(s * 0.7 + drop)),
                            stroke=svg.shade(t.face, rng.choice((0.8, 1.15))), width=rng.uniform(1.2, 2.6), opacity=0.8))
        out.append(path("M%s %sH%s" % (fmt(-PAD), fmt(s * 0.5 + drop * 0.55), fmt(s + PAD)), stroke=svg.shade(t.face, 0.85), width=1.4,
                        opacity=0.5, extra=' transform="translate(0 %s)"' % fmt(rng.uniform(-3, 3))))
        return out
    return face


def windows(frame=(92, 78, 66), glass=(120, 142, 150)):
    """House walls: a window in every other half cell, and the boards of the wall. Used as the
    top of a front wall (full=...) or as a face (drop=...)."""
    def face(t, s, rng, drop=None, full=None):
        if drop is None:
            drop = s * 0.9
            out = [path("M%s %sH%s" % (fmt(-PAD), fmt(y), fmt(s + PAD)), stroke=svg.shade(t.base, 0.9), width=1, opacity=0.5)
                   for y in (s * 0.25, s * 0.5, s * 0.75)]
            for x in (s * 0.25, s * 0.75):
                if rng.random() < 0.6:
                    out.append(rect(x - s * 0.12, s * 0.22, s * 0.24, s * 0.42, glass, stroke=frame, width=3))
                    out.append(path("M%s %sV%sM%s %sH%s" % (fmt(x), fmt(s * 0.22), fmt(s * 0.64), fmt(x - s * 0.12), fmt(s * 0.43),
                                                           fmt(x + s * 0.12)), stroke=frame, width=1.6))
            return out
        out = []
        for k in range(8):
            y = s * 0.25 + k * drop / 4
            out.append(path("M%s %sH%s" % (fmt(-PAD), fmt(y), fmt(s + PAD)), stroke=svg.shade(t.face, 0.9), width=1, opacity=0.6))
        for x in (s * 0.25, s * 0.75):
            if rng.random() < 0.55:
                y0 = s * 0.5 + drop * 0.2
                out.append(rect(x - s * 0.1, y0, s * 0.2, drop * 0.55, glass, stroke=frame, width=2.5))
                out.append(path("M%s %sV%s" % (fmt(x), fmt(y0), fmt(y0 + drop * 0.55)), stroke=frame, width=1.5))
        return out
    return face


def boards(vertical=True):
    def face(t, s, rng, drop):
        return [path("M%s %sV%s" % (fmt(k * s / 4), fmt(0), fmt(s + drop)), stroke=svg.shade(t.face, 0.75), width=1.4)
                for k in range(0, 5)] + [path("M%s %sH%s" % (fmt(-PAD), fmt(s * 0.5 + drop * 0.5), fmt(s + PAD)),
                                              stroke=svg.shade(t.face, 1.15), width=1.6, opacity=0.6)]
    return face


def baseboard(colour=(98, 86, 74)):
    def face(t, s, rng, drop):
        return [rect(-PAD, s * 0.5 + drop * 0.78, s + 2 * PAD, drop * 0.22 + s * 0.3, colour),
                path("M%s %sH%s" % (fmt(-PAD), fmt(s * 0.5 + drop * 0.3), fmt(s + PAD)), stroke=svg.shade(t.face, 0.9), width=1.2, opacity=0.7)]
    return face


def roof_tiles():
    """A roof seen from above: rows of rounded tiles, half a tile offset row by row."""
    def texture(t, s, rng, full):
        out = []
        rows, cols = 4, 4
        h, w = s / rows, s / cols
        for j in range(rows + 1):
            for k in range(-1, cols + 1):
                x = k * w + (w / 2 if j % 2 else 0)
                y = j * h
                c = svg.shade(t.base, rng.uniform(0.92, 1.06))
                out.append(path("M%s %sq%s %s %s 0v%sh%sZ" % (fmt(x), fmt(y), fmt(w / 2), fmt(h * 0.9), fmt(w), fmt(-h), fmt(-w)),
                                fill=c, stroke=svg.shade(t.base, 0.7), width=1.1))
        return out
    return texture


def mossy(n=3):
    """A cliff's top grown over: moss, tufts and a few stones."""
    def texture(t, s, rng, full):
        out = grassy(10)(t, s, rng, full)
        for x, y in _spots(rng, s, n, 10):
            pts = svg.blob_points(x, y, rng.uniform(6, 11), rng.uniform(4, 8), rng, n=6, wobble=0.25)
            out.append(svg.poly(pts, (132, 130, 118), stroke=(96, 94, 86), width=1.2))
        return out
    return texture
