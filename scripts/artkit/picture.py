"""A small RGBA canvas painted by inside-tests, anti-aliased by supersampling. Slow but exact,
for the few-pixel parts of characters; larger pictures are drawn as SVG (artkit.svg)."""
from artkit.png import png_bytes


def hex_rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def darker(rgb, f=0.6):
    return tuple(int(c * f) for c in rgb)


class Picture:
    """A small RGBA canvas that shapes are painted onto, anti-aliased by supersampling."""

    SAMPLES = 3

    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rgba = bytearray(width * height * 4)

    def png(self):
        return png_bytes(self.width, self.height, self.rgba)

    def paint(self, inside, rgb, alpha=1.0):
        """inside(x, y) -> bool for a point in pixel units (y down)."""
        n = self.SAMPLES
        for py in range(self.height):
            for px in range(self.width):
                hits = sum(inside(px + (sx + 0.5) / n, py + (sy + 0.5) / n) for sy in range(n) for sx in range(n))
                if not hits:
                    continue
                a = alpha * hits / (n * n)
                i = (py * self.width + px) * 4
                old_a = self.rgba[i + 3] / 255
                out_a = a + old_a * (1 - a)
                for k in range(3):
                    old = self.rgba[i + k]
                    self.rgba[i + k] = round((rgb[k] * a + old * old_a * (1 - a)) / out_a) if out_a else 0
                self.rgba[i + 3] = round(out_a * 255)

    def ellipse(self, cx, cy, rx, ry, rgb, alpha=1.0):
        self.paint(lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1, rgb, alpha)

    def rounded(self, x0, y0, x1, y1, r, rgb, alpha=1.0):
        def inside(x, y):
            if not (x0 <= x <= x1 and y0 <= y <= y1):
                return False
            dx = max(x0 + r - x, 0, x - (x1 - r))
            dy = max(y0 + r - y, 0, y - (y1 - r))
            return dx * dx + dy * dy <= r * r
        self.paint(inside, rgb, alpha)

    def triangle(self, a, b, c, rgb, alpha=1.0):
        def side(p, q, x, y):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])

        def inside(x, y):
            s = (side(a, b, x, y), side(b, c, x, y), side(c, a, x, y))
            return all(v >= 0 for v in s) or all(v <= 0 for v in s)
        self.paint(inside, rgb, alpha)


def blob(w, h, colour, shape="ellipse", border=2):
    """A filled shape with a darker rim, filling a w x h picture."""
    p = Picture(w, h)
    rgb = hex_rgb(colour)
    if shape == "ellipse":
        p.ellipse(w / 2, h / 2, w / 2, h / 2, darker(rgb))
        p.ellipse(w / 2, h / 2, w / 2 - border, h / 2 - border, rgb)
    else:
        r = min(w, h) / 3
        p.rounded(0, 0, w, h, r, darker(rgb))
        p.rounded(border, border, w - border, h - border, max(r - border, 1), rgb)
    return p
