#!/usr/bin/env python3
"""Builds the people of the world who are not the player or an enemy, on the shared rig of
scripts/artkit/people.py: the companions (three to recruit and one who joins for a while), the
traders, the villagers and the instructor of the prologue. Each becomes
assets/Resources/Spine/<name>/<name>.skel.json with its parts beside it (format in
engine/skeleton/README.md); the output is committed. Run from the repository root:
python3 scripts/make-people.py

A new character is one line in CAST: its name, its outfit, how it fights (None for those who do
not) and, for an archer, the arrow it shoots (its template)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artkit import palette as P  # noqa: E402
from artkit.people import Outfit, humanoid  # noqa: E402

CAST = [
    # Companions to recruit: an archer, a brawler and a quick scout with a knife.
    ("teammate_hunter", Outfit(shirt="#5a7a3a", hair=P.HAIR_BROWN, hat="cap", hat_colour="#4f663a", pack="#7a5532",
                               weapon="bow"), "ranged", "Prefabs/arrow/player_arrow_9"),
    ("teammate_brawler", Outfit(skin=P.SKIN_DARK, shirt="#8a3a2a", hair_style="bald", weapon="club", build=1.15), "melee"),
    ("teammate_scout", Outfit(skin=P.SKIN, shirt="#3f5f86", hair=P.HAIR_RED, hair_style="bun", scarf=P.GOLD,
                              weapon="knife", build=0.92), "melee"),
    # Who joins for a while: the sailor of the wreck, with a boat hook.
    ("teammate_sailor", Outfit(skin=P.SKIN_TAN, shirt="#2a3a56", hair=P.HAIR_GREY, hat="cap", hat_colour="#1e2a40",
                               weapon="spear"), "melee"),
    # Traders: the wandering merchant and the pier's mechanic.
    ("trader_merchant", Outfit(shirt="#7a5532", hat="wide", hat_colour="#5a3d27", scarf=P.GOLD, pack="#8e6a40",
                               build=1.05), None),
    ("trader_mechanic", Outfit(skin=P.SKIN_TAN, shirt="#5a6a7a", hat="bandana", hat_colour=P.ORANGE, weapon="wrench"), None),
    # Villagers of the shore and the town.
    ("villager_fisher", Outfit(skin=P.SKIN_TAN, shirt="#c9b48a", hat="wide", hat_colour="#b89a62"), None),
    ("villager_elder", Outfit(shirt="#6a5a7a", hair=P.HAIR_GREY, hair_style="bun", build=0.95), None),
    ("villager_child", Outfit(shirt=P.ORANGE, hair=P.HAIR_DARK, build=0.78), None),
    # The prologue's instructor, who drills the player with a stick.
    ("instructor", Outfit(skin=P.SKIN_TAN, shirt="#4a5a3a", hair=P.HAIR_DARK, hat="bandana", hat_colour="#6a3a2a",
                          weapon="club"), "melee"),
]


def main():
    for name, outfit, fighter, *shot in CAST:
        c = humanoid(name, outfit, fighter, shot=shot[0] if shot else None)
        c.write()
        print("wrote", name, len(c.animations), "animations,", len(c.pictures), "pictures")


if __name__ == "__main__":
    main()
