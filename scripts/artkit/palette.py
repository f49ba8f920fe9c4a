"""The house palette. Ground and props stay muted and warm; saturated accents are kept for
what the player acts on (collectables, items, danger). Colours are "#rrggbb" strings."""


def _rgb(colour):
    colour = colour.lstrip("#")
    return tuple(int(colour[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """The colour t of the way from a to b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex(x + (y - x) * t for x, y in zip(ra, rb))


# The light is warm and the shadows lean cool, so tints go towards cream and shades towards ink.
LIGHT = "#fff4dc"
INK = "#1e1a22"


def tint(colour, t=0.35):
    """The highlight tone of a colour."""
    return mix(colour, LIGHT, t)


def shade(colour, t=0.45):
    """The rim tone of a colour."""
    return mix(colour, INK, t)


# ---- naturals ----
SAND = "#d8c39a"
SAND_DARK = "#b79e72"
MOSS = "#6f8a4e"
MOSS_DARK = "#4f663a"
LEAF = "#7fa15a"
BARK = "#7a5536"
BARK_DARK = "#5a3d27"
WOOD = "#a87b4f"
SLATE = "#6c7480"
SLATE_DARK = "#4b525d"
STONE = "#9a968c"
SEA = "#3f8f8a"
SEA_DEEP = "#2b5f66"
FOAM = "#e6efe8"
CLOTH = "#c9b48a"
LEATHER = "#8e5a36"
IRON = "#8d949c"
STEEL = "#b4bcc4"
RUST = "#9a5a36"
BONE = "#e6dcc4"
SKIN = "#e8b890"
SKIN_TAN = "#c98f62"
SKIN_DARK = "#8f5e3e"
HAIR_DARK = "#3a2a1e"
HAIR_BROWN = "#6a4228"
HAIR_GREY = "#a8a49c"
HAIR_RED = "#a4532c"
NIGHT = "#1c2430"
STORM = "#2a3340"
PAPER = "#efe2c2"

# ---- accents: the things the player acts on ----
GOLD = "#e8b440"
RED = "#c8463a"
ORANGE = "#e07a2e"
BERRY = "#b03a5a"
GREEN = "#5fb04a"
BLUE = "#3f86c8"
VIOLET = "#8a5ac0"
POISON = "#8cc83c"
SPARK = "#7fd8f0"
FIRE = "#f08a2a"

# The rim is about 2 pixels on a 64-pixel icon.
RIM = 2.0
