#!/usr/bin/env python3
"""Draws the pictures of the opening cut-scenes' screens (the films themselves come from
make-film.py), in the house style: the band that keeps subtitles readable over any picture and
the skip button. SVG through rsvg-convert (scripts/artkit); the output is committed. Run from
the repository root: python3 scripts/make-cinema-ui.py"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.svg import poly, rect  # noqa: E402

OUT = os.path.join("assets", "Resources", "ui", "cinema")


def subtitle_band():
    # Clear at the top, darkening towards the bottom of the screen; stretched across it.
    s = Svg(8, 96)
    s.define('<linearGradient id="band" x1="0" y1="0" x2="0" y2="1">'
             '<stop offset="0" stop-color="%s" stop-opacity="0"/><stop offset="0.5" stop-color="%s" stop-opacity="0.25"/>'
             '<stop offset="1" stop-color="%s" stop-opacity="0.62"/></linearGradient>' % (P.INK, P.INK, P.INK))
    s.add('<rect width="8" height="96" fill="url(#band)"/>')
    s.write(os.path.join(OUT, "subtitle_band.png"))


def skip_button():
    # A dark pill with a sand rim and a fast-forward mark at its right; the label is a text.
    s = Svg(150, 44)
    s.lit(rect(2, 2, 146, 40, 20), "#2a3340", light="#3a4656", offset=(0, 3), rim=P.SAND_DARK, rim_width=2)
    for x in (116, 128):
        s.shape(poly([(x, 14), (x + 11, 22), (x, 30)]), P.SAND, rim=None)
    s.write(os.path.join(OUT, "skip.png"))


def main():
    os.makedirs(OUT, exist_ok=True)
    subtitle_band()
    skip_button()
    print("wrote", OUT)


if __name__ == "__main__":
    main()
