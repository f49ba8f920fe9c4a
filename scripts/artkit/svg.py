"""Vector pictures in the house style, rendered to PNG by Debian's rsvg-convert.

Coordinates are those of the drawing (y down); `png(width, height)` scales the drawing to the
output size, so one drawing serves as a 64-pixel icon and as a large contact-sheet tile. Shape
helpers return SVG path data, to be filled by `shape` (flat, with the rim) or `lit` (flat, with
the highlight crescent where the light from the top left falls, and the rim):

    s = Svg(64, 64)
    s.lit(ellipse(32, 36, 20, 16), palette.BERRY)
    s.stroke([(32, 20), (36, 10)], palette.BARK, 3)
    open("berry.png", "wb").write(s.png())
"""
import contextlib
import math
import subprocess

from artkit import palette


def _n(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


# ---- path data ----


def ellipse(cx, cy, rx, ry=None):
    ry = rx if ry is None else ry
    return ("M%s,%s a%s,%s 0 1,0 %s,0 a%s,%s 0 1,0 %s,0 Z" %
            (_n(cx - rx), _n(cy), _n(rx), _n(ry), _n(2 * rx), _n(rx), _n(ry), _n(-2 * rx)))


def circle(cx, cy, r):
    return ellipse(cx, cy, r, r)


def rect(x, y, w, h, r=0):
    if r <= 0:
        return "M%s,%s h%s v%s h%s Z" % (_n(x), _n(y), _n(w), _n(h), _n(-w))
    r = min(r, w / 2, h / 2)
    return ("M%s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s h%s a%s,%s 0 0 1 %s,%s v%s a%s,%s 0 0 1 %s,%s Z" %
            (_n(x + r), _n(y), _n(w - 2 * r), _n(r), _n(r), _n(r), _n(r), _n(h - 2 * r), _n(r), _n(r), _n(-r), _n(r),
             _n(-(w - 2 * r)), _n(r), _n(r), _n(-r), _n(-r), _n(-(h - 2 * r)), _n(r), _n(r), _n(r), _n(-r)))


def poly(points, closed=True):
    d = "M" + " L".join("%s,%s" % (_n(x), _n(y)) for x, y in points)
    return d + (" Z" if closed else "")


def smooth(points, closed=True, tension=0.5):
    """A curve through the points (Catmull-Rom turned into cubic Béziers)."""
    pts = list(points)
    n = len(pts)
    if n < 3:
        return poly(pts, closed)
    d = "M%s,%s" % (_n(pts[0][0]), _n(pts[0][1]))
    count = n if closed else n - 1
    for i in range(count):
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1, p2 = pts[i], pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) * tension / 3, p1[1] + (p2[1] - p0[1]) * tension / 3)
        c2 = (p2[0] - (p3[0] - p1[0]) * tension / 3, p2[1] - (p3[1] - p1[1]) * tension / 3)
        d += " C%s,%s %s,%s %s,%s" % (_n(c1[0]), _n(c1[1]), _n(c2[0]), _n(c2[1]), _n(p2[0]), _n(p2[1]))
    return d + (" Z" if closed else "")


def star(cx, cy, outer, inner, points=5, turn=-90):
    pts = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(pts)


def rotated(points, cx, cy, degrees):
    a = math.radians(degrees)
    c, s = math.cos(a), math.sin(a)
    return [(cx + (x - cx) * c - (y - cy) * s, cy + (x - cx) * s + (y - cy) * c) for x, y in points]


# ---- the canvas ----


class Svg:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self._body = []
        self._defs = []
        self._ids = 0

    def _id(self, kind):
        self._ids += 1
        return "%s%d" % (kind, self._ids)

    def add(self, element):
        """A raw SVG element (for what the helpers do not cover)."""
        self._body.append(element)

    def define(self, element):
        self._defs.append(element)

    @contextlib.contextmanager
    def group(self, transform="", opacity=None):
        attrs = ' transform="%s"' % transform if transform else ""
        if opacity is not None:
            attrs += ' opacity="%s"' % _n(opacity)
        self._body.append("<g%s>" % attrs)
        try:
            yield self
        finally:
            self._body.append("</g>")

    def shape(self, d, fill, rim="auto", rim_width=palette.RIM, opacity=None):
        """A flat fill with a rim (rim=None for none, "auto" for the fill's shade)."""
        op = ' opacity="%s"' % _n(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="%s"%s/>' % (d, fill, op))
        self._rim(d, fill, rim, rim_width, opacity)

    def lit(self, d, fill, light=None, offset=(2.5, 2.5), rim="auto", rim_width=palette.RIM, opacity=None):
        """A flat fill whose top-left edge catches the light: the highlight tone shows where the
        shape, moved by `offset`, no longer covers itself."""
        light = light or palette.tint(fill)
        clip = self._id("c")
        self._defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d))
        op = ' opacity="%s"' % _n(opacity) if opacity is not None else ""
        self._body.append('<g%s><path d="%s" fill="%s"/>'
                          '<g clip-path="url(#%s)"><path d="%s" fill="%s" transform="translate(%s,%s)"/></g></g>'
                          % (op, d, light, clip, d, fill, _n(offset[0]), _n(offset[1])))
        self._rim(d, fill, rim, rim_width, opacity)

    def shadow(self, cx, cy, rx, ry, opacity=0.22):
        """The soft contact shadow under a prop or character."""
        self._body.append('<path d="%s" fill="%s" opacity="%s"/>' % (ellipse(cx, cy, rx, ry), palette.INK, _n(opacity)))

    def stroke(self, points, colour, width, rim="auto", rim_width=palette.RIM, closed=False, curve=False):
        """A line of some width (a string, a wire, a strap) with a rim along both sides."""
        d = smooth(points, closed) if curve else poly(points, closed)
        if rim:
            rim_colour = palette.shade(colour) if rim == "auto" else rim
            self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                              'stroke-linejoin="round"/>' % (d, rim_colour, _n(width + 2 * rim_width)))
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                          'stroke-linejoin="round"/>' % (d, colour, _n(width)))

    def line(self, points, colour, width, opacity=None, curve=False):
        """A plain line without a rim (details drawn on a shape: seams, cracks, glints)."""
        d = smooth(points, False) if curve else poly(points, False)
        op = ' opacity="%s"' % _n(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" '
                          'stroke-linejoin="round"%s/>' % (d, colour, _n(width), op))

    def fill(self, d, colour, opacity=None):
        """A plain fill without a rim (a detail on a shape)."""
        op = ' opacity="%s"' % _n(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="%s"%s/>' % (d, colour, op))

    def _rim(self, d, fill, rim, rim_width, opacity):
        if not rim:
            return
        colour = palette.shade(fill) if rim == "auto" else rim
        op = ' opacity="%s"' % _n(opacity) if opacity is not None else ""
        self._body.append('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round"%s/>'
                          % (d, colour, _n(rim_width), op))

    def svg(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                '<defs>%s</defs>%s</svg>' % (_n(self.width), _n(self.height), _n(self.width), _n(self.height),
                                             "".join(self._defs), "".join(self._body)))

    def png(self, width=None, height=None):
        return render_svg(self.svg(), round(width or self.width), round(height or self.height))

    def write(self, path, width=None, height=None):
        with open(path, "wb") as f:
            f.write(self.png(width, height))


def render_svg(document, width, height):
    """PNG bytes of an SVG document at width x height pixels (rsvg-convert, package librsvg2-bin)."""
    try:
        done = subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-f", "png"],
                              input=document.encode(), capture_output=True, check=True)
    except FileNotFoundError:
        raise SystemExit("rsvg-convert is missing: apt-get install librsvg2-bin")
    except subprocess.CalledProcessError as e:
        raise SystemExit("rsvg-convert failed: " + e.stderr.decode(errors="replace"))
    return done.stdout


class SvgPicture:
    """A drawing with a fixed pixel size, usable wherever a Picture is (skeleton parts)."""

    def __init__(self, svg, width=None, height=None):
        self.svg = svg
        self.width = round(width or svg.width)
        self.height = round(height or svg.height)

    def png(self):
        return self.svg.png(self.width, self.height)
