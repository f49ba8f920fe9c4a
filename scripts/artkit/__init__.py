"""The shared drawing kit of the content scripts: one art direction for every picture the game
shows. Import it from a script in scripts/ with

    import os, sys
    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    from artkit import Svg, Character, palette

- png: PNG writing (standard library).
- picture: `Picture`, a small supersampled pixel canvas, and `blob` (a filled shape with a rim).
- svg: `Svg`, a vector canvas rendered to PNG by Debian's rsvg-convert, with `lit` shapes in the
  house style: a flat fill, a lighter crescent where the light (top left) falls and a soft darker
  rim of about 2 pixels.
- palette: the muted, warm natural colours (sand, moss, bark, slate, sea teal) and the saturated
  accents kept for what the player acts on.
- skeleton: `Character`, the writer of engine/skeleton's JSON format, and the key helpers
  (`wave`, `wave2`, `breathe`, `pose_keys`).
- layout: the layout trees of the item and shop screens (nodes, images, texts, buttons, the bag
  cell, rows and the recycled-cell grid) and their writer.
- people: people seen from above: their parts and the one rig every human character shares
  (`Outfit`, `humanoid`).

Every output is committed; the build never draws."""
from artkit.png import png_bytes, write_png
from artkit.picture import Picture, blob, darker, hex_rgb
from artkit.palette import mix, shade, tint
from artkit import palette
from artkit.svg import Svg, SvgPicture, render_svg
from artkit.skeleton import Character, breathe, pose_keys, wave, wave2

__all__ = ["png_bytes", "write_png", "Picture", "blob", "darker", "hex_rgb", "mix", "shade", "tint", "palette",
           "Svg", "SvgPicture", "render_svg", "Character", "breathe", "pose_keys", "wave", "wave2"]
