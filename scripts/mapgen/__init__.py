"""The pieces of the map generator (scripts/make-maps.py): SVG drawing and rendering, terrain
tiles, props, themes, and the Tiled writer."""
