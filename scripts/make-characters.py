#!/usr/bin/env python3
"""Builds the animated characters of the content pack from simple shapes: the player (legs and
body, two skeletons), a wolf and a humanoid villager. Writes each skeleton file
(assets/Resources/Spine/<name>/<name>.skel.json, format in engine/skeleton/README.md) and the
small PNG parts it uses beside it, with the shared drawing kit (scripts/artkit); the output is
committed, so the build never runs this. Run from the repository root: python3 scripts/make-characters.py

Characters are seen from above and face up (+y); 100 pixels make one world unit."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
# The helpers live in the shared kit; their names stay importable from this script.
from artkit import (Character, Picture, blob, breathe, darker, hex_rgb, png_bytes,  # noqa: F401
                    pose_keys, wave, wave2)
from artkit.skeleton import ROOT  # noqa: F401


# ---- the player: legs and body ---------------------------------------------------------------

SKIN = "#e8b890"
SHIRT = "#3f8f8a"
HAIR = "#4a3222"
BOOT = "#5a4030"


def add_feet(c):
    c.bone("foot_l", "root", x=-9)
    c.bone("foot_r", "root", x=9)
    foot = blob(12, 18, BOOT)
    c.part("foot_l", "foot_l", foot, path="foot")
    c.part("foot_r", "foot_r", foot, path="foot")


def player_legs():
    c = Character("player_legs")
    c.event("playsound", string="au_RoleWalk")
    c.bone("root")
    add_feet(c)
    c.animation("standby", 1.0, bones={"foot_l": {"translate": [[0, 0, 0]]}, "foot_r": {"translate": [[0, 0, 0]]}})
    for name, period, stride in (("move", 0.6, 9), ("walk", 0.6, 9), ("run", 0.4, 13)):
        c.animation(name, period,
                    bones={"foot_l": {"translate": wave2(0, stride, period)},
                           "foot_r": {"translate": wave2(0, stride, period, math.pi)}},
                    events=[(period * 0.25, "playsound", None), (period * 0.75, "playsound", None)])
    # Stepping back, thrown by a blast: the feet shuffle the other way round.
    c.animation("move_BACK", 0.5, bones={"foot_l": {"translate": wave2(0, -7, 0.5)},
                                         "foot_r": {"translate": wave2(0, -7, 0.5, math.pi)}})
    c.alias("idle", "standby")
    return c


WEAPON_CLASSES = ("Normal", "Melee1", "Melee2", "Saw", "Remote", "RemoteGun", "Fish")


def player_body():
    c = Character("player_body")
    c.event("attacking1", string="attackBox")
    c.event("shoot", string="shoot_point")
    c.event("playsound")
    c.event("disweapon")
    c.event("cameraShake")
    c.event("hit")
    c.bone("root")
    c.bone("torso", "root")
    c.bone("bag", "torso", y=-13)
    c.bone("head", "torso", y=3)
    for side, x in (("l", -19), ("r", 19)):
        c.bone("arm_" + side, "torso", x=x, y=2, rotation=90, length=14)
        c.bone("hand_" + side, "arm_" + side, x=14)
        c.bone("weapon_" + side, "hand_" + side, x=4)
    c.bone("shoot_point", "weapon_r", x=34)
    # The held weapon's picture hangs on "weapon", pointing where the hand points.
    c.bone("weapon", "hand_r", x=6, rotation=-90)

    # The pack on the back comes in five parts that the story shows or hides together.
    c.part("bag_5", "bag", blob(42, 5, "#6b4a2a", "box", 1), y=8, path="bag_5")
    c.part("bag_1", "bag", blob(30, 16, "#7a5532", "box"), path="bag_1")
    c.part("bag_2", "bag", blob(28, 8, "#c8b07a", "box"), y=-8, path="bag_2")
    c.part("bag_3", "bag", blob(10, 12, "#6b4a2a", "box"), x=-17, path="bag_3")
    c.part("bag_4", "bag", blob(10, 12, "#6b4a2a", "box"), x=17, path="bag_4")
    arm = blob(18, 10, SHIRT, "box")
    hand = blob(10, 10, SKIN)
    for side in ("l", "r"):
        c.part("arm_" + side, "arm_" + side, arm, x=7, path="arm")
        c.part("hand_" + side, "hand_" + side, hand, path="hand")
    c.part("torso", "torso", blob(44, 26, SHIRT))
    c.part("head", "head", blob(26, 26, SKIN))
    hair = Picture(24, 18)
    hair.ellipse(12, 10, 12, 8, hex_rgb(HAIR))
    c.part("hair", "head", hair, y=-5)

    def arms(left, right):
        return {"arm_l": {"rotate": left}, "arm_r": {"rotate": right}}

    for w in WEAPON_CLASSES:
        ranged = w.startswith("Remote")
        # Holding a bow or gun keeps both hands forward; melee swings the right arm.
        hold = 35 if ranged else 0
        c.animation(w + "Standby", 1.2, bones={"torso": {"scale": breathe(1.2)},
                                              **arms(wave(3, 1.2, 0, -hold), wave(3, 1.2, math.pi, hold))})
        c.animation(w + "Walk", 0.6, bones={"torso": {"rotate": wave(4, 0.6)},
                                           **arms(wave(18 if not ranged else 4, 0.6, math.pi, -hold),
                                                  wave(18 if not ranged else 4, 0.6, 0, hold))})
        c.animation(w + "ReadyAtk", 0.6, bones={
            "torso": {"rotate": pose_keys((0, 0), (0.6, 12 if not ranged else 0, "out"))},
            "arm_r": {"rotate": pose_keys((0, hold), (0.6, -60 if not ranged else hold - 10, "out"))},
            "arm_l": {"rotate": pose_keys((0, -hold), (0.6, 20 if not ranged else -hold, "out"))}})
        strike = 0.18
        if ranged:
            events = [(strike, "shoot", None), (strike, "cameraShake", None)]
            bones = {"arm_r": {"rotate": pose_keys((0, hold), (0.5, hold)),
                               "translate": pose_keys((0, 0, 0), (strike, 0, -4, "out"), (0.5, 0, 0, "smooth"))},
                     "arm_l": {"rotate": pose_keys((0, -hold), (0.5, -hold))}}
        else:
            events = [(strike, "attacking1", None), (strike, "hit", None)]
            bones = {"torso": {"rotate": pose_keys((0, 12), (strike, -18, "out"), (0.5, 0, "smooth"))},
                     "arm_r": {"rotate": pose_keys((0, -60), (strike, 50, "out"), (0.5, 0, "smooth"))}}
        c.animation(w + "Atk", 0.5, bones=bones, events=events)
    c.animation("HandGunAtk", 0.4, bones={"arm_r": {"translate": pose_keys((0, 0, 0), (0.12, 0, -5, "out"), (0.4, 0, 0))}},
                events=[(0.12, "shoot", None)])
    c.animation("Died", 1.0, bones={"torso": {"rotate": pose_keys((0, 0), (0.6, 80, "in")),
                                              "scale": pose_keys((0, 1, 1), (0.6, 0.9, 0.9))},
                                    **arms(pose_keys((0, 0), (0.6, 40)), pose_keys((0, 0), (0.6, -50)))},
                slots={"head": {"color": [[0, "#ffffff"], [1.0, "#b0b0b0"]]}},
                events=[(0.1, "disweapon", None), (0.1, "playsound", "au_RoleDie")])
    c.animation("Control", 1.0, bones=arms(wave(10, 1.0), wave(10, 1.0, math.pi)), events=[(0, "disweapon", None)])
    # Fishing: raise the rod, cast, wait, reel in.
    c.animation("A_FishingReady", 0.4, bones=arms(pose_keys((0, 0), (0.4, -20)), pose_keys((0, 0), (0.4, -70, "out"))))
    c.animation("A_FishingAtk", 0.5, bones=arms(pose_keys((0, -20), (0.5, 0)), pose_keys((0, -70), (0.2, 30, "out"), (0.5, 10))),
                events=[(0.2, "playsound", "au_Casting")])
    c.animation("A_FishingStandby", 1.6, bones={"torso": {"scale": breathe(1.6, 0.02)},
                                               **arms(wave(2, 1.6), wave(2, 1.6, math.pi, 10))})
    c.animation("A_FishingRetract", 0.6, bones=arms(pose_keys((0, 0), (0.6, -10)), pose_keys((0, 10), (0.3, -60, "out"), (0.6, 0))),
                events=[(0.3, "playsound", "au_HookedUp")])
    c.animation("Collect", 0.8, bones=arms(wave(25, 0.8, 0, 20), wave(25, 0.8, math.pi, -20)))
    c.alias("idle", "NormalStandby")
    c.alias("walk", "NormalWalk")
    c.animation("run", 0.4, bones={"torso": {"rotate": wave(6, 0.4)}, **arms(wave(28, 0.4, math.pi), wave(28, 0.4))})
    c.alias("attack", "NormalAtk")
    c.alias("die", "Died")
    return c


# ---- the wolf ---------------------------------------------------------------------------------

FUR = "#8a8f98"
FUR_DARK = "#5d6169"


def wolf():
    c = Character("wolf")
    c.event("attacking", string="atk")
    for name in ("hit", "shoot", "rush", "playsound"):
        c.event(name)
    c.bone("root")
    c.bone("body", "root")
    c.bone("chest", "body", y=16)
    c.bone("head", "chest", y=16, rotation=0)
    c.bone("mouth", "head", y=14)
    c.bone("tail", "body", y=-22, rotation=-90, length=26)
    for name, parent, x, y in (("leg_fl", "chest", -12, 2), ("leg_fr", "chest", 12, 2),
                               ("leg_bl", "body", -11, -14), ("leg_br", "body", 11, -14)):
        c.bone(name, parent, x=x, y=y)
    leg = blob(9, 16, FUR_DARK)
    for name in ("leg_fl", "leg_fr", "leg_bl", "leg_br"):
        c.part(name, name, leg, path="leg")
    c.part("tail", "tail", blob(28, 10, FUR_DARK), x=12)
    c.part("body", "body", blob(32, 42, FUR))
    c.part("chest", "chest", blob(34, 28, FUR))
    head = Picture(24, 30)
    rgb = hex_rgb(FUR)
    head.ellipse(12, 18, 12, 12, darker(rgb))
    head.ellipse(12, 18, 10, 10, rgb)
    head.ellipse(12, 6, 6, 7, darker(rgb, 0.8))  # snout, up is forward
    head.ellipse(7, 14, 2, 2, hex_rgb("#f0d040"))
    head.ellipse(17, 14, 2, 2, hex_rgb("#f0d040"))
    c.part("head", "head", head, y=2)
    ear = Picture(9, 11)
    ear.triangle((0, 11), (9, 11), (4.5, 0), hex_rgb(FUR_DARK))
    c.part("ear_l", "head", ear, x=-8, y=-6, rotation=20, path="ear")
    c.part("ear_r", "head", ear, x=8, y=-6, rotation=-20, path="ear")

    def legs(period, stride):
        return {"leg_fl": {"translate": wave2(0, stride, period)},
                "leg_br": {"translate": wave2(0, stride, period)},
                "leg_fr": {"translate": wave2(0, stride, period, math.pi)},
                "leg_bl": {"translate": wave2(0, stride, period, math.pi)}}

    c.animation("standby", 1.2, bones={"body": {"scale": breathe(1.2)}, "tail": {"rotate": wave(12, 1.2)}})
    c.alias("idle", "standby")
    c.animation("walk", 0.8, bones={**legs(0.8, 6), "tail": {"rotate": wave(8, 0.8)}, "head": {"rotate": wave(3, 0.8)}})
    c.animation("run", 0.45, bones={**legs(0.45, 10), "tail": {"rotate": pose_keys((0, 15), (0.45, 15))},
                                    "chest": {"translate": wave2(0, 2, 0.45)}})
    c.animation("attack", 0.8, bones={
        "chest": {"translate": pose_keys((0, 0, 0), (0.25, 0, -4, "smooth"), (0.35, 0, 10, "out"), (0.8, 0, 0, "smooth"))},
        "head": {"rotate": pose_keys((0, 0), (0.3, -8), (0.4, 8, "out"), (0.8, 0, "smooth"))}},
        events=[(0.1, "playsound", "au_GreysAttack"), (0.35, "attacking", None), (0.35, "hit", None)])
    # The rush carries the whole wolf forward on its root bone; the game moves the wolf to where
    # the root ended when the rush is over.
    c.animation("attack2", 1.0, bones={**legs(0.25, 10),
                                       "root": {"translate": pose_keys((0, 0, 0), (0.2, 0, 0), (0.8, 0, 180, "out"), (1.0, 0, 180))},
                                       "chest": {"translate": pose_keys((0, 0, 0), (0.2, 0, -6), (0.4, 0, 8), (1.0, 0, 0))}},
                events=[(0.2, "rush", None), (0.2, "playsound", "au_GreysAttack")])
    c.animation("hurt", 0.35, bones={"body": {"translate": pose_keys((0, 0, 0), (0.08, 0, -6, "out"), (0.35, 0, 0, "smooth"))}},
                slots={s: {"color": [[0, "#ff8080"], [0.35, "#ffffff"]]} for s in ("body", "chest", "head")})
    c.animation("defense", 0.6, bones={"body": {"scale": pose_keys((0, 1, 1), (0.3, 1.05, 0.9, "out"), (0.6, 1, 1, "smooth"))},
                                       "head": {"translate": pose_keys((0, 0, 0), (0.3, 0, -5), (0.6, 0, 0))}})
    c.animation("die", 1.0, bones={"body": {"rotate": pose_keys((0, 0), (0.5, 75, "in"))},
                                   "tail": {"rotate": pose_keys((0, 0), (0.5, -30))},
                                   **{leg: {"rotate": pose_keys((0, 0), (0.5, 40))} for leg in ("leg_fl", "leg_fr", "leg_bl", "leg_br")}},
                slots={s: {"color": [[0, "#ffffff"], [1.0, "#9090a0"]]} for s in ("body", "chest", "head")})
    return c


# ---- a villager -------------------------------------------------------------------------------


def villager():
    c = Character("villager")
    c.event("attacking", string="atk")
    c.event("hit")
    c.event("shoot", string="shoot_point")
    c.event("playsound")
    c.bone("root")
    c.bone("torso", "root")
    c.bone("head", "torso", y=3)
    for side, x in (("l", -19), ("r", 19)):
        c.bone("arm_" + side, "torso", x=x, y=2, rotation=90, length=14)
        c.bone("hand_" + side, "arm_" + side, x=14)
    c.bone("weapon_r", "hand_r", x=4)
    c.bone("shoot_point", "weapon_r", x=30)
    add_feet(c)
    hand = blob(10, 10, SKIN)
    # Three outfits: the default brown and two dyed skins.
    for skin, cloth in (("default", "#8a6a45"), ("blue", "#4a6aa8"), ("green", "#5a8a4a")):
        arm = blob(18, 10, cloth, "box")
        for side in ("l", "r"):
            c.part("arm_" + side, "arm_" + side, arm, x=7, skin=skin, path="arm" if skin == "default" else "arm_" + skin)
        c.part("torso", "torso", blob(42, 26, cloth), skin=skin, path="torso" if skin == "default" else "torso_" + skin)
    for side in ("l", "r"):
        c.part("hand_" + side, "hand_" + side, hand, path="hand")
    c.part("head", "head", blob(26, 26, SKIN))
    hair = Picture(26, 20)
    hair.ellipse(13, 12, 13, 9, hex_rgb("#2e2a26"))
    c.part("hair", "head", hair, y=-4)

    def feet(period, stride):
        return {"foot_l": {"translate": wave2(0, stride, period)}, "foot_r": {"translate": wave2(0, stride, period, math.pi)}}

    def arms(period, amount):
        return {"arm_l": {"rotate": wave(amount, period, math.pi)}, "arm_r": {"rotate": wave(amount, period)}}

    c.animation("standby", 1.4, bones={"torso": {"scale": breathe(1.4)}})
    c.alias("Melee1Standby", "standby")
    c.alias("idle", "standby")
    c.animation("walk", 0.7, bones={**feet(0.7, 8), **arms(0.7, 16), "torso": {"rotate": wave(3, 0.7)}})
    c.alias("Melee1Walk", "walk")
    c.alias("NormalWalk", "walk")
    c.animation("run", 0.45, bones={**feet(0.45, 12), **arms(0.45, 26), "torso": {"rotate": wave(5, 0.45)}})
    for name, wind, strike in (("Melee1Atk1", -60, 0.25), ("Melee1Atk2", -90, 0.35)):
        c.animation(name, 0.7, bones={
            "torso": {"rotate": pose_keys((0, 0), (strike * 0.7, 14), (strike, -20, "out"), (0.7, 0, "smooth"))},
            "arm_r": {"rotate": pose_keys((0, 0), (strike * 0.7, wind), (strike, 50, "out"), (0.7, 0, "smooth"))}},
            events=[(strike, "attacking", None), (strike, "hit", None), (strike, "playsound", "au_RoleAttack")])
    c.alias("attack", "Melee1Atk1")
    c.animation("hurt", 0.35, bones={"torso": {"translate": pose_keys((0, 0, 0), (0.08, 0, -5, "out"), (0.35, 0, 0, "smooth"))}},
                slots={"head": {"color": [[0, "#ff9090"], [0.35, "#ffffff"]]}})
    c.animation("die", 1.0, bones={"torso": {"rotate": pose_keys((0, 0), (0.6, -80, "in"))},
                                   "arm_l": {"rotate": pose_keys((0, 0), (0.6, 50))}},
                slots={"head": {"color": [[0, "#ffffff"], [1.0, "#b0b0b0"]]}})
    return c


def main():
    for character in (player_legs(), player_body(), wolf(), villager()):
        character.write()
        print("wrote", character.name, len(character.animations), "animations,", len(character.pictures), "pictures")


if __name__ == "__main__":
    main()
