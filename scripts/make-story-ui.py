#!/usr/bin/env python3
"""Draws the pictures of the story's screens: the speech bubbles of the dialogue view (the
player's on the left, the other speaker's on the right, both nine-sliced), the choice row, the
good and bad reputation signs, the dark band under the dialogue, the paper of the book-style
message and its close button. Run from the repository root: python3 scripts/make-story-ui.py
(needs rsvg-convert, Debian package librsvg2-bin)."""
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette  # noqa: E402
from artkit.svg import circle, poly, rect, star  # noqa: E402

OUT = os.path.join("assets", "Resources", "ui", "cinema")


def save(name, svg, border=None):
    svg.write(os.path.join(OUT, name + ".png"))
    if border:
        with open(os.path.join(OUT, name + ".sprite.json"), "w") as f:
            json.dump({"border": border}, f)
            f.write("\n")


def bubble(fill, tail_left):
    """A rounded speech bubble with a small tail low on the speaker's side; the tail sits in the
    nine-slice border, so it keeps its shape whatever the bubble's size."""
    s = Svg(64, 48)
    body = rect(6, 3, 52, 40, 12)
    s.lit(body, fill, offset=(0, 2.5))
    tip = [(8, 30), (0, 40), (16, 36)] if tail_left else [(56, 30), (64, 40), (48, 36)]
    s.shape(poly(tip), fill)
    s.fill(rect(8, 5, 48, 36, 11), fill)  # the body covers the tail's inner rim
    return s


def choice_row():
    """One option of a choice: a warm amber strip, the colour of things the player acts on."""
    s = Svg(64, 32)
    s.lit(rect(2, 2, 60, 28, 9), palette.mix(palette.GOLD, palette.SAND, 0.35), offset=(0, 2))
    return s


def sign(good):
    """The reputation signs: a gold star on moss for the good, a red crack on slate for the bad."""
    s = Svg(64, 64)
    if good:
        s.lit(circle(32, 32, 27), palette.MOSS)
        s.lit(star(32, 34, 19, 8), palette.GOLD)
    else:
        s.lit(circle(32, 32, 27), palette.SLATE_DARK)
        s.lit(poly([(24, 12), (40, 12), (33, 28), (42, 30), (26, 54), (30, 34), (21, 32)]), palette.RED)
    return s


def band():
    """The dark band behind the dialogue, soft at its top edge."""
    s = Svg(32, 64)
    s.add('<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">'
          '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="0.35" stop-color="%s" '
          'stop-opacity="0.78"/><stop offset="1" stop-color="%s" stop-opacity="0.9"/></linearGradient></defs>'
          % (palette.NIGHT, palette.NIGHT, palette.INK))
    s.add('<rect x="0" y="0" width="32" height="64" fill="url(#g)"/>')
    return s


def paper():
    """The page of a book-style message: warm paper with a bark rim and a faint inner line."""
    s = Svg(96, 96)
    s.lit(rect(3, 3, 90, 90, 10), palette.PAPER, offset=(0, 3), rim=palette.BARK)
    s.line([(14, 14), (82, 14), (82, 82), (14, 82), (14, 14)], palette.SAND_DARK, 1.5, opacity=0.6)
    return s


def close_button():
    """The book page's close button: a round amber button with a cross."""
    s = Svg(64, 64)
    s.lit(circle(32, 32, 26), palette.GOLD)
    s.stroke([(22, 22), (42, 42)], palette.BARK_DARK, 5, rim=None)
    s.stroke([(42, 22), (22, 42)], palette.BARK_DARK, 5, rim=None)
    return s


def main():
    os.makedirs(OUT, exist_ok=True)
    save("bubble_role", bubble(palette.mix(palette.PAPER, palette.SAND, 0.25), True), [18, 16, 18, 16])
    save("bubble_npc", bubble(palette.mix(palette.SEA, palette.FOAM, 0.72), False), [18, 16, 18, 16])
    save("choice_row", choice_row(), [12, 12, 12, 12])
    save("rep_good", sign(True))
    save("rep_bad", sign(False))
    save("band", band(), [0, 8, 0, 30])
    save("paper", paper(), [24, 24, 24, 24])
    save("close", close_button())


if __name__ == "__main__":
    main()
