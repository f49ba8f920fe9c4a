#!/usr/bin/env python3
"""Draws the faces the tables name, in the house style (scripts/artkit): the portrait of every
speaker of the cinema tables ("ui/head/<speaker>", 128 x 128, head and shoulders facing the
reader) and the picture of every monster the map descriptions list for the world map and the
minimap ("ui/common/map_pic/<name>", 96 x 96). SVG rendered by rsvg-convert; the output is
committed.

A new speaker or monster needs one line in PORTRAITS or MONSTERS: its name and its drawing, most
often one of the families (`person(...)`, `wolf(fur)`, `soldier(colour)`, `mutant(skin)`...).
The script stops while a name of the tables has no drawing, and says which.

Run from the repository root: python3 scripts/make-portraits.py
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import Svg, palette as P  # noqa: E402
from artkit.palette import mix, shade, tint  # noqa: E402
from artkit.svg import circle, ellipse, poly, rect, smooth  # noqa: E402

RES = os.path.join("assets", "Resources")

# ---- people (drawn on a 128 x 128 canvas) ------------------------------------------------------------------


def person(skin=P.SKIN, hair=P.HAIR_DARK, shirt=P.SEA, hair_style="short", hat=None, beard=None, scarf=None,
           mask=None, scar=False, glasses=False, helmet=None, age=0.0):
    """A head and shoulders. hair_style: short, long, bald, bun; hat: (kind, colour)."""
    def draw(s):
        # Shoulders and neck.
        s.lit(smooth([(14, 128), (20, 100), (44, 88), (84, 88), (108, 100), (114, 128)], tension=0.4), shirt, offset=(4, 4))
        s.lit(rect(54, 74, 20, 20, 6), shade(skin, 0.12), offset=(0, 0), rim="auto")
        if scarf:
            s.lit(smooth([(40, 92), (64, 102), (88, 92), (84, 84), (64, 92), (44, 84)], tension=0.4), scarf, offset=(2, 2))
        # Hair behind the head.
        if hair_style == "long":
            s.lit(smooth([(34, 92), (32, 50), (44, 26), (84, 26), (96, 50), (94, 92)], tension=0.4), hair, offset=(3, 3))
        # The head.
        s.lit(ellipse(64, 56, 28, 32), skin, offset=(4, 3))
        s.lit(ellipse(36, 58, 5, 8), skin, offset=(1, 1))
        s.lit(ellipse(92, 58, 5, 8), skin, offset=(1, 1))
        # Eyes, brows, nose and mouth.
        for x in (53, 75):
            s.fill(ellipse(x, 56, 3.2, 3.8), P.INK)
            s.fill(circle(x + 1, 55, 1), P.LIGHT)
            s.line([(x - 6, 47 - age * 2), (x + 5, 46)], shade(hair, 0.1) if hair_style != "bald" else shade(skin, 0.4), 3)
        s.line([(64, 58), (61, 68), (66, 69)], shade(skin, 0.3), 2)
        if not beard and not mask:
            s.line([(57, 77), (64, 79), (71, 77)], shade(skin, 0.45), 2.2)
        if age:
            s.line([(46, 64), (50, 66)], shade(skin, 0.3), 1.2)
            s.line([(82, 64), (78, 66)], shade(skin, 0.3), 1.2)
        if scar:
            s.line([(74, 44), (80, 66)], "#a8504a", 2.4)
        if beard:
            s.lit(smooth([(38, 60), (42, 82), (56, 92), (72, 92), (86, 82), (90, 60), (80, 72), (64, 76), (48, 72)],
                         tension=0.4), beard, offset=(2, 2))
            s.line([(58, 80), (70, 80)], shade(beard, 0.4), 2)
        if mask:
            s.lit(smooth([(36, 62), (64, 66), (92, 62), (88, 82), (64, 92), (40, 82)], tension=0.4), mask, offset=(2, 2))
        if glasses:
            for x in (53, 75):
                s.stroke([(x - 7, 56), (x + 7, 56)], P.INK, 3, rim=None)
        # Hair on top, then what covers it.
        if hair_style in ("short", "long"):
            s.lit(smooth([(36, 56), (36, 36), (52, 24), (78, 24), (92, 36), (92, 56), (84, 40), (64, 34), (44, 40)],
                         tension=0.4), hair, offset=(3, 3))
        elif hair_style == "bun":
            s.lit(circle(64, 22, 10), hair, offset=(2, 2))
            s.lit(smooth([(36, 54), (38, 34), (64, 26), (90, 34), (92, 54), (80, 40), (48, 40)], tension=0.4), hair,
                  offset=(3, 3))
        if hat:
            kind, colour = hat
            if kind == "cap":
                s.lit(smooth([(34, 44), (38, 26), (64, 18), (90, 26), (94, 44)], tension=0.4), colour, offset=(3, 3))
                s.lit(smooth([(30, 44), (64, 38), (100, 44), (98, 50), (64, 46), (30, 50)], tension=0.3), shade(colour, 0.15),
                      offset=(0, 2))
            elif kind == "wide":
                s.lit(ellipse(64, 40, 46, 10), colour, offset=(0, 3))
                s.lit(smooth([(42, 40), (44, 18), (64, 12), (84, 18), (86, 40)], tension=0.4), colour, offset=(3, 3))
                s.fill(rect(43, 32, 42, 5), shade(colour, 0.3))
            elif kind == "bandana":
                s.lit(smooth([(34, 46), (38, 26), (64, 20), (90, 26), (94, 46), (64, 40)], tension=0.4), colour, offset=(3, 3))
                s.lit(poly([(90, 40), (104, 50), (96, 56)]), colour, offset=(1, 1))
        if helmet:
            s.lit(smooth([(30, 50), (32, 28), (64, 14), (96, 28), (98, 50), (64, 44)], tension=0.4), helmet, offset=(3, 3))
            s.fill(rect(30, 46, 68, 5), shade(helmet, 0.3))
    return draw


def soldier(colour, visor=False):
    return person(skin=P.SKIN_TAN, shirt=colour, helmet=shade(colour, 0.1), mask=shade(colour, 0.35) if visor else None,
                  hair_style="bald")


def bandit(cloth, skin=P.SKIN_TAN, hat_colour=None, boss=False):
    return person(skin=skin, hair=P.HAIR_DARK, shirt=shade(cloth, 0.2), mask=cloth,
                  hat=("bandana", hat_colour or cloth) if not boss else ("wide", P.BARK), scar=boss,
                  beard=P.HAIR_DARK if boss else None)


def mutant(skin="#8aa870", eyes=P.RED, boss=False):
    def draw(s):
        body = shade(skin, 0.15)
        s.lit(smooth([(6, 128), (14, 96), (40, 84), (88, 84), (114, 96), (122, 128)], tension=0.4), body, offset=(4, 4))
        s.lit(smooth([(30, 60), (34, 26), (64, 14), (94, 26), (98, 60), (88, 90), (64, 98), (40, 90)], tension=0.45), skin,
              offset=(4, 3))
        for x, y, r in ((44, 30, 6), (80, 26, 5), (90, 48, 4)):
            s.fill(circle(x, y, r), tint(skin, 0.3))
        for x in (50, 78):
            s.shape(ellipse(x, 56, 7, 5), eyes, rim=shade(eyes, 0.5), rim_width=1.5)
            s.fill(circle(x, 56, 2), P.INK)
        s.lit(poly([(48, 78), (80, 78), (76, 86), (52, 86)]), "#3a1a1a", offset=(0, 1))
        for x in range(52, 78, 6):
            s.fill(poly([(x, 78), (x + 3, 84), (x + 6, 78)]), P.BONE)
        if boss:
            for x, lean in ((40, -1), (88, 1)):
                s.lit(poly([(x - 6, 30), (x + 6, 30), (x + 14 * lean, 4)]), P.BONE, offset=(1, 1))
            s.lit(rect(30, 100, 68, 10, 3), P.IRON, offset=(0, 2))
    return draw


# ---- beasts -----------------------------------------------------------------------------------------------------


def wolf(fur="#8a8f98", eyes="#f0d040"):
    def draw(s):
        dark = shade(fur, 0.3)
        s.lit(smooth([(10, 128), (20, 90), (64, 76), (108, 90), (118, 128)], tension=0.4), dark, offset=(3, 3))
        for x, lean in ((40, -1), (88, 1)):
            s.lit(poly([(x - 13, 48), (x + 13, 46), (x + 7 * lean, 8)]), dark, offset=(2, 2))
            s.fill(poly([(x - 7, 44), (x + 7, 43), (x + 5 * lean, 20)]), "#d8a8a0")
        s.lit(smooth([(28, 62), (36, 36), (64, 28), (92, 36), (100, 62), (86, 84), (64, 88), (42, 84)], tension=0.45), fur,
              offset=(4, 3))
        s.lit(smooth([(46, 70), (64, 60), (82, 70), (76, 104), (64, 110), (52, 104)], tension=0.45), tint(fur, 0.25),
              offset=(2, 2))
        s.lit(ellipse(64, 98, 8, 6), P.INK, offset=(1, 1))
        for x in (48, 80):
            s.shape(ellipse(x, 56, 6, 4.5), eyes, rim=P.INK, rim_width=1.5)
            s.fill(ellipse(x, 56, 1.6, 3.6), P.INK)
        s.line([(56, 108), (64, 112), (72, 108)], P.INK, 2)
    return draw


def bear(s):
    fur = "#6a4a34"
    s.lit(smooth([(4, 128), (12, 88), (64, 74), (116, 88), (124, 128)], tension=0.4), shade(fur, 0.2), offset=(3, 3))
    for x in (30, 98):
        s.lit(circle(x, 30, 14), fur, offset=(2, 2))
        s.fill(circle(x, 30, 7), "#a87a5a")
    s.lit(ellipse(64, 62, 40, 38), fur, offset=(4, 3))
    s.lit(ellipse(64, 80, 18, 14), "#b88a64", offset=(2, 2))
    s.lit(ellipse(64, 72, 7, 5), P.INK, offset=(1, 1))
    for x in (48, 80):
        s.fill(circle(x, 54, 4), P.INK)
        s.fill(circle(x + 1, 53, 1.2), P.LIGHT)
    s.line([(58, 86), (64, 90), (70, 86)], P.INK, 2)


def spider(s):
    body = "#3a3036"
    for side in (-1, 1):
        for k in range(4):
            a = math.radians(200 + k * 22) if side < 0 else math.radians(-20 - k * 22)
            knee = (64 + side * 30 + math.cos(a) * 14, 60 - 26 + k * 14)
            foot = (64 + side * 60, 40 + k * 22)
            s.stroke([(64 + side * 14, 60), knee, foot], body, 5)
    s.lit(ellipse(64, 84, 26, 30), body, offset=(4, 4))
    s.fill(poly([(56, 80), (64, 70), (72, 80), (64, 96)]), P.RED)
    s.lit(ellipse(64, 50, 20, 18), tint(body, 0.1), offset=(3, 3))
    for x, y, r in ((56, 46, 4), (72, 46, 4), (60, 38, 2.5), (68, 38, 2.5)):
        s.fill(circle(x, y, r), P.RED)
    s.stroke([(56, 62), (52, 72)], P.BONE, 3)
    s.stroke([(72, 62), (76, 72)], P.BONE, 3)


def boar_rider(s):
    hide = "#5a4030"
    s.lit(smooth([(8, 128), (10, 96), (40, 78), (88, 78), (118, 96), (120, 128)], tension=0.4), hide, offset=(3, 3))
    s.lit(smooth([(24, 90), (30, 62), (64, 52), (98, 62), (104, 90), (64, 110)], tension=0.4), tint(hide, 0.1), offset=(3, 3))
    s.lit(ellipse(64, 96, 16, 12), "#c8907a", offset=(2, 2))
    for x in (58, 70):
        s.fill(ellipse(x, 96, 2.5, 3.5), P.INK)
    for x, lean in ((44, -1), (84, 1)):
        s.lit(smooth([(x, 100), (x + lean * 8, 92), (x + lean * 14, 78)], closed=False), P.BONE, offset=(1, 1))
        s.stroke([(x, 102), (x + lean * 10, 90), (x + lean * 14, 76)], P.BONE, 4)
    for x in (46, 82):
        s.fill(circle(x, 74, 3.5), P.RED)
    with s.group("translate(24 -30) scale(0.62)"):
        bandit("#8a3a2a")(s)


def armadillo(s):
    shell = "#8a7a6a"
    s.lit(smooth([(6, 120), (14, 60), (64, 28), (114, 60), (122, 120)], tension=0.4), shell, offset=(4, 4))
    for k in range(4):
        y = 52 + k * 16
        s.line([(16 + k * 2, y + 12), (64, y - 6), (112 - k * 2, y + 12)], shade(shell, 0.35), 3, curve=True)
    s.lit(smooth([(44, 100), (52, 80), (64, 76), (76, 80), (84, 100), (64, 124)], tension=0.4), "#c8a88a", offset=(2, 2))
    for x in (56, 72):
        s.fill(circle(x, 96, 3), P.INK)
    for x in (38, 90):
        s.lit(ellipse(x, 78, 7, 11), "#c8a88a", offset=(1, 1))


def scorpion(s):
    shell = "#a8643a"
    s.stroke([(64, 80), (64, 40), (76, 16), (92, 14)], shell, 12, curve=True)
    s.lit(poly([(90, 6), (106, 14), (92, 22)]), P.POISON, offset=(1, 1))
    for side in (-1, 1):
        s.stroke([(64 + side * 18, 84), (64 + side * 40, 74), (64 + side * 48, 54)], shell, 8, curve=True)
        s.lit(smooth([(64 + side * 42, 56), (64 + side * 56, 40), (64 + side * 52, 30), (64 + side * 40, 44)], tension=0.5),
              shell, offset=(2, 2))
        for k in range(3):
            s.stroke([(64 + side * 16, 96 + k * 8), (64 + side * 40, 104 + k * 8)], shade(shell, 0.2), 4)
    s.lit(ellipse(64, 96, 22, 24), shell, offset=(4, 4))
    for x in (58, 70):
        s.fill(circle(x, 84, 3), P.INK)


# ---- the names --------------------------------------------------------------------------------------------------
# Portraits: speaker name of the cinema tables -> drawing. "zhujue" is the player character.

PORTRAITS = {
    "zhujue": person(skin=P.SKIN, hair=P.HAIR_BROWN, shirt=P.SEA),
    "sailor": person(skin=P.SKIN_TAN, hair=P.HAIR_GREY, shirt="#3f5f86", hat=("cap", "#2a3a56"), beard=P.HAIR_GREY, age=1),
    # The prologue's boatman, dressed as his skeleton is (scripts/make-people.py).
    "instructor": person(skin=P.SKIN_TAN, hair=P.HAIR_DARK, shirt="#4a5a3a", hat=("bandana", "#6a3a2a"), beard=P.HAIR_DARK,
                         scar=True, age=0.5),
    "merchant": person(skin=P.SKIN, hair=P.HAIR_RED, shirt="#7a5532", hat=("wide", "#5a3d27"), scarf=P.GOLD, glasses=True),
    # The companions (scripts/make-companions.py), dressed as their skeletons are.
    "teammate_scout": person(skin=P.SKIN, hair=P.HAIR_RED, shirt="#3f5f86", hair_style="bun", scarf=P.GOLD),
    "teammate_hunter": person(skin=P.SKIN, hair=P.HAIR_BROWN, shirt="#5a7a3a", hat=("cap", "#4f663a"), scar=True),
    "teammate_brawler": person(skin=P.SKIN_DARK, hair=P.HAIR_DARK, shirt="#8a3a2a", hair_style="bald", beard=P.HAIR_DARK),
    "teammate_sailor": person(skin=P.SKIN_TAN, hair=P.HAIR_GREY, shirt="#2a3a56", hat=("cap", "#1e2a40"), age=0.6),
}

# Monster pictures: monster name of the map descriptions -> drawing.
MONSTERS = {
    "Wolf": wolf(), "t_Wolf": wolf("#7a7468"), "t_Grey": wolf("#a8aab0", eyes="#f08a2a"), "sq_Grey": wolf("#6c7480"),
    "Bear": bear, "Spider": spider, "BoarRider": boar_rider, "MegaArmadillo": armadillo, "Scorpion_Cave": scorpion,
    "t_1_Bandit": bandit("#8a3a2a"), "t_2_Bandit": bandit("#3a5a8a"), "t_Bandit": bandit("#5a6a3a"),
    "t_2_Bandit_boss": bandit("#2a2a30", boss=True), "t_Jungle_07_Bandit": bandit(P.MOSS_DARK, hat_colour=P.LEAF),
    "t_Seaside_08_Bandit": bandit(P.SEA_DEEP, skin=P.SKIN_DARK), "Sq_child_BanditGroup": bandit(P.ORANGE, skin=P.SKIN),
    "t_Pier_a_Troop": soldier("#5a6a4a"), "t_Pier_b_Troop": soldier("#4a5a6a", visor=True),
    "t_Troop_SecretEnemies": soldier("#2a2a30", visor=True),
    "t_Mutant": mutant(), "Mutant_boss": mutant("#7a8a5a", eyes=P.ORANGE, boss=True),
    "Casius_boss": person(skin=P.SKIN, hair=P.HAIR_GREY, shirt="#2a2a30", hair_style="short", scar=True, glasses=True,
                          scarf=P.RED, age=1),
}


def table_names():
    speakers, monsters = set(), set()
    for table in ("cinema_en.xml", "cinema.xml"):
        with open(os.path.join(RES, "xmlData", table), encoding="utf-8") as f:
            speakers |= {m.group(1) for m in re.finditer(r'icon="ui/head/([^"]+)"', f.read())}
    with open(os.path.join(RES, "xmlData", "mapdes.xml"), encoding="utf-8") as f:
        for m in re.finditer(r'monsterName="([^"]*)"', f.read()):
            monsters |= {n for n in m.group(1).split(",") if n}
    return speakers, monsters


def write(path, draw, size):
    s = Svg(128, 128)
    draw(s)
    full = os.path.join(RES, path + ".png")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    s.write(full, size, size)


def main():
    speakers, monsters = table_names()
    lacking = sorted(speakers - PORTRAITS.keys()) + sorted(monsters - MONSTERS.keys())
    if lacking:
        raise SystemExit("no drawing for %s: add them to PORTRAITS or MONSTERS in %s" % (lacking, sys.argv[0]))
    for name in sorted(speakers):
        write("ui/head/" + name, PORTRAITS[name], 128)
    for name in sorted(monsters):
        write("ui/common/map_pic/" + name, MONSTERS[name], 96)
    print("wrote %d portraits and %d monster pictures" % (len(speakers), len(monsters)))


if __name__ == "__main__":
    main()
