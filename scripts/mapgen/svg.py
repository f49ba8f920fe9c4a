"""Small SVG helpers and the renderer (Debian's rsvg-convert)."""
import math
import os
import random
import subprocess
import tempfile


def rgb(c):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in c)


def hex_rgb(text):
    text = text.lstrip("#")
    return tuple(int(text[i:i + 2], 16) for i in (0, 2, 4))


def shade(c, f):
    """f < 1 darkens, f > 1 lightens towards white."""
    if f <= 1:
        return tuple(v * f for v in c)
    return tuple(v + (255 - v) * (f - 1) for v in c)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in points)


def poly(points, fill, stroke=None, width=0, opacity=1.0, extra=""):
    s = '<polygon points="%s" fill="%s"' % (pts(points), rgb(fill) if not isinstance(fill, str) else fill)
    if stroke is not None:
        s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round"' % (rgb(stroke), fmt(width))
    if opacity < 1:
        s += ' opacity="%s"' % fmt(opacity)
    return s + extra + "/>"


def path(d, fill="none", stroke=None, width=0, opacity=1.0, cap="round", extra=""):
    f = fill if isinstance(fill, str) else rgb(fill)
    s = '<path d="%s" fill="%s"' % (d, f)
    if stroke is not None:
        s += ' stroke="%s" stroke-width="%s" stroke-linecap="%s" stroke-linejoin="round"' % (rgb(stroke), fmt(width), cap)
    if opacity < 1:
        s += ' opacity="%s"' % fmt(opacity)
    return s + extra + "/>"


def ellipse(cx, cy, rx, ry, fill, stroke=None, width=0, opacity=1.0, extra=""):
    f = fill if isinstance(fill, str) else rgb(fill)
    s = '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), f)
    if stroke is not None:
        s += ' stroke="%s" stroke-width="%s"' % (rgb(stroke), fmt(width))
    if opacity < 1:
        s += ' opacity="%s"' % fmt(opacity)
    return s + extra + "/>"


def rect(x, y, w, h, fill, rx=0, stroke=None, width=0, opacity=1.0, extra=""):
    s = '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h), fmt(rx), rgb(fill))
    if stroke is not None:
        s += ' stroke="%s" stroke-width="%s"' % (rgb(stroke), fmt(width))
    if opacity < 1:
        s += ' opacity="%s"' % fmt(opacity)
    return s + extra + "/>"


def line(x0, y0, x1, y1, stroke, width, opacity=1.0):
    return path("M%s %sL%s %s" % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke=stroke, width=width, opacity=opacity)


def blob_points(cx, cy, rx, ry, rng, n=9, wobble=0.12):
    """An irregular rounded outline, for rocks, bushes and patches."""
    out = []
    phase = rng.uniform(0, math.tau)
    for i in range(n):
        a = phase + math.tau * i / n
        k = 1 + rng.uniform(-wobble, wobble)
        out.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return out


def smooth_closed(points):
    """A closed path through the midpoints of the outline, rounded at its points."""
    n = len(points)
    mids = [((points[i][0] + points[(i + 1) % n][0]) / 2, (points[i][1] + points[(i + 1) % n][1]) / 2) for i in range(n)]
    d = "M%s %s" % (fmt(mids[-1][0]), fmt(mids[-1][1]))
    for i in range(n):
        d += "Q%s %s %s %s" % (fmt(points[i][0]), fmt(points[i][1]), fmt(mids[i][0]), fmt(mids[i][1]))
    return d + "Z"


def document(width, height, body, defs=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
            "<defs>%s</defs>%s</svg>" % (width, height, width, height, defs, body))


def render(svg_text, png_path):
    """Writes the PNG of an SVG document with rsvg-convert."""
    os.makedirs(os.path.dirname(png_path), exist_ok=True)
    with tempfile.NamedTemporaryFile("w", suffix=".svg", delete=False) as f:
        f.write(svg_text)
        source = f.name
    try:
        subprocess.run(["rsvg-convert", "-f", "png", "-o", png_path, source], check=True)
    finally:
        os.unlink(source)


class Ids:
    """Unique ids for clip paths and gradients inside one document."""

    def __init__(self, prefix):
        self.prefix, self.n = prefix, 0

    def __call__(self):
        self.n += 1
        return "%s%d" % (self.prefix, self.n)


def seeded(*parts):
    return random.Random("/".join(str(p) for p in parts))
