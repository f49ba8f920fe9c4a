"""The plot of the long run: resident memory and processor time of each game day, two panels
side by side, each with the limits the report holds them to (dashed), drawn as SVG with the art
kit and rendered to PNG by rsvg-convert."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import ellipse, rect  # noqa: E402

WIDTH, HEIGHT = 900, 360
PANEL_W, PANEL_H = 360, 220
PANELS = [(70, 80), (510, 80)]  # top left corners of the two plotting areas
GRID = palette.SAND


def _text(svg, x, y, text, size=13, anchor="middle", weight="normal", colour=palette.INK):
    svg.add('<text x="%.1f" y="%.1f" font-family="DejaVu Sans" font-size="%d" font-weight="%s" fill="%s" '
            'text-anchor="%s">%s</text>' % (x, y, size, weight, colour, anchor, text))


def _nice_range(values):
    """A lower and upper bound with a little room, never collapsed to one value."""
    low, high = min(values), max(values)
    pad = max((high - low) * 0.25, abs(high) * 0.02, 0.5)
    return max(0.0, low - pad), high + pad


def _panel(svg, corner, title, unit, points, colour, limits):
    """limits: (value, label) lines drawn dashed across the panel."""
    x0, y0 = corner
    days = [d for d, _ in points]
    low, high = _nice_range([v for _, v in points] + [v for v, _ in limits])
    first, last = days[0], days[-1]
    span = max(last - first, 1)

    def at(day, value):
        return (x0 + (day - first) / span * PANEL_W, y0 + PANEL_H - (value - low) / (high - low) * PANEL_H)

    svg.fill(rect(x0, y0, PANEL_W, PANEL_H), palette.LIGHT)
    for i in range(5):
        value = low + (high - low) * i / 4
        y = at(first, value)[1]
        svg.line([(x0, y), (x0 + PANEL_W, y)], GRID, 1)
        _text(svg, x0 - 8, y + 4, "%.1f" % value, 11, "end")
    for day in days:
        x = at(day, low)[0]
        _text(svg, x, y0 + PANEL_H + 18, str(day), 11)
    svg.line([(x0, y0), (x0, y0 + PANEL_H), (x0 + PANEL_W, y0 + PANEL_H)], palette.INK, 1.5)
    for value, label in limits:
        y = at(first, value)[1]
        svg.add('<path d="M%.1f,%.1f H%.1f" stroke="%s" stroke-width="1.5" stroke-dasharray="6,4"/>'
                % (x0, y, x0 + PANEL_W, palette.RED))
        _text(svg, x0 + PANEL_W - 4, y - 5, label, 10, "end", colour=palette.RED)
    line = [at(d, v) for d, v in points]
    svg.line(line, colour, 3)
    for x, y in line:
        svg.shape(ellipse(x, y, 5), colour)
    _text(svg, x0 + PANEL_W / 2, y0 - 14, title, 15, weight="bold")
    _text(svg, x0 + PANEL_W / 2, y0 + PANEL_H + 40, "game day", 12)
    # Above the column of values: beside them it stood over their first digits.
    _text(svg, x0 - 8, y0 - 12, unit, 12, "end")


def draw_plot(path, rows, caption, memory_limits, cpu_limits):
    """rows: (day, resident memory in MB, processor seconds of that day), day 1 first; the limits:
    (value, label) lines the report holds each figure to."""
    svg = Svg(WIDTH, HEIGHT)
    svg.fill(rect(0, 0, WIDTH, HEIGHT), palette.PAPER)
    _text(svg, WIDTH / 2, 30, "Long run: " + caption, 17, weight="bold")
    memory = [(d, m) for d, m, _ in rows]
    cpu = [(d, c) for d, _, c in rows]
    _panel(svg, PANELS[0], "Resident memory at 06:00", "MB", memory, palette.SEA, memory_limits)
    _panel(svg, PANELS[1], "Processor time of the day", "s", cpu, palette.ORANGE, cpu_limits)
    svg.write(path)
