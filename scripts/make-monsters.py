#!/usr/bin/env python3
"""Builds the monsters and the boss of the content pack, and the thrown bomb, with the drawing
helpers and skeleton builder of scripts/make-characters.py: the bandit (shoots), the mutant
(throws bombs), the cave spider (fast and weak), Casius, the boss (a blade, a pistol and
bombs), and the prologue's greys: the pale things that climb out of the sea onto the wreck, and
the big one that comes with the blast. Writes assets/Resources/Spine/<name>/ like make-characters.py. Standard library only;
run from the repository root: python3 scripts/make-monsters.py"""
import importlib.util
import math
import os

_spec = importlib.util.spec_from_file_location("characters", os.path.join(os.path.dirname(__file__), "make-characters.py"))
ch = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(ch)

Character, Picture, blob, hex_rgb, darker = ch.Character, ch.Picture, ch.blob, ch.hex_rgb, ch.darker
wave, wave2, breathe, pose_keys, add_feet = ch.wave, ch.wave2, ch.breathe, ch.pose_keys, ch.add_feet


def humanoid(name, cloth, skin, hair, size=1.0, shots=(), melee="attack", extra=None):
    """A person seen from above. shots: (animation, bone, template) fired by a "shoot" event."""
    c = Character(name)
    c.event("attacking", string="atk")
    c.event("shoot")
    c.event("playsound")
    c.event("hit")
    s = size
    c.bone("root")
    c.bone("torso", "root")
    c.bone("head", "torso", y=round(3 * s))
    for side, x in (("l", -19), ("r", 19)):
        c.bone("arm_" + side, "torso", x=round(x * s), y=2, rotation=90, length=round(14 * s))
        c.bone("hand_" + side, "arm_" + side, x=round(14 * s))
    c.bone("weapon_r", "hand_r", x=4)
    c.bone("shoot_point", "weapon_r", x=round(26 * s))
    add_feet(c)
    arm = blob(round(18 * s), round(10 * s), cloth, "box")
    hand = blob(round(10 * s), round(10 * s), skin)
    for side in ("l", "r"):
        c.part("arm_" + side, "arm_" + side, arm, x=round(7 * s), path="arm")
        c.part("hand_" + side, "hand_" + side, hand, path="hand")
    c.part("torso", "torso", blob(round(44 * s), round(26 * s), cloth))
    c.part("head", "head", blob(round(26 * s), round(26 * s), skin))
    h = Picture(round(26 * s), round(20 * s))
    h.ellipse(13 * s, 12 * s, 13 * s, 9 * s, hex_rgb(hair))
    c.part("hair", "head", h, y=round(-4 * s))
    if extra:
        extra(c, s)

    def feet(period, stride):
        return {"foot_l": {"translate": wave2(0, stride, period)}, "foot_r": {"translate": wave2(0, stride, period, math.pi)}}

    def arms(period, amount):
        return {"arm_l": {"rotate": wave(amount, period, math.pi)}, "arm_r": {"rotate": wave(amount, period)}}

    c.animation("standby", 1.4, bones={"torso": {"scale": breathe(1.4)}})
    c.animation("walk", 0.7, bones={**feet(0.7, 8), **arms(0.7, 16), "torso": {"rotate": wave(3, 0.7)}})
    c.animation("run", 0.45, bones={**feet(0.45, 12), **arms(0.45, 26), "torso": {"rotate": wave(5, 0.45)}})
    strike = 0.3
    c.animation(melee, 0.8, bones={
        "torso": {"rotate": pose_keys((0, 0), (strike * 0.7, 16), (strike, -22, "out"), (0.8, 0, "smooth"))},
        "arm_r": {"rotate": pose_keys((0, 0), (strike * 0.7, -80), (strike, 55, "out"), (0.8, 0, "smooth"))}},
        events=[(strike, "attacking", None), (strike, "hit", None), (strike * 0.6, "playsound", "au_RoleAttack")])
    # Aiming swings the gun arm in across the chest until the muzzle is on the body's centre line:
    # a shot flies straight ahead of the body from the muzzle, so only from there does it reach
    # the one the shooter faces.
    arm_x, reach = round(19 * s), round(14 * s) + 4 + round(26 * s)
    across = round(math.degrees(math.acos(-arm_x / reach)) - 90)
    for anim, bone, template, sound in shots:
        aim = 0.35
        c.animation(anim, 0.9, bones={
            "arm_r": {"rotate": pose_keys((0, 0), (aim, across, "out"), (aim + 0.1, across), (aim + 0.2, across - 8, "out"),
                                          (0.9, 0, "smooth"))},
            "arm_l": {"rotate": pose_keys((0, 0), (aim, 20, "out"), (0.9, 0, "smooth"))}},
            events=[(aim + 0.05, "shoot", bone + "," + template), (aim + 0.05, "playsound", sound)])
    c.animation("hurt", 0.4, bones={"torso": {"translate": pose_keys((0, 0, 0), (0.08, 0, -6, "out"), (0.4, 0, 0, "smooth"))}},
                slots={p: {"color": [[0, "#ff9090"], [0.4, "#ffffff"]]} for p in ("head", "torso")})
    c.animation("defense", 0.6, bones={"arm_l": {"rotate": pose_keys((0, 0), (0.2, -50, "out"), (0.6, 0, "smooth"))},
                                       "arm_r": {"rotate": pose_keys((0, 0), (0.2, 50, "out"), (0.6, 0, "smooth"))}})
    c.animation("die", 1.0, bones={"torso": {"rotate": pose_keys((0, 0), (0.6, -80, "in"))},
                                   "arm_l": {"rotate": pose_keys((0, 0), (0.6, 50))}},
                slots={p: {"color": [[0, "#ffffff"], [1.0, "#a0a0a0"]]} for p in ("head", "torso")})
    c.alias("idle", "standby")
    return c


def gun(c, s):
    g = Picture(round(8 * s), round(26 * s))
    g.rounded(0, 0, 8 * s, 26 * s, 2, hex_rgb("#2c2c30"))
    g.rounded(1.5, 1.5, 8 * s - 1.5, 26 * s - 1.5, 1.5, hex_rgb("#4b4b52"))
    c.part("gun", "weapon_r", g, y=round(10 * s), rotation=-90)


def bandit():
    return humanoid("bandit", "#7a5a3a", "#d9a982", "#1f1a16", shots=[("shoot", "shoot_point", "Prefabs/arrow/monster_bullet", "au_RoleGun")],
                    extra=gun)


def mutant():
    def growths(c, s):
        p = Picture(round(18 * s), round(14 * s))
        p.ellipse(9 * s, 7 * s, 9 * s, 7 * s, hex_rgb("#5f7d3a"))
        p.ellipse(9 * s, 7 * s, 6 * s, 4.5 * s, hex_rgb("#8fb04e"))
        c.part("growth", "torso", p, x=round(-10 * s), y=round(-4 * s))
    return humanoid("mutant", "#6f7a4c", "#a8b77a", "#3a4020", size=1.3,
                    shots=[("throw", "hand_r", "Prefabs/arrow/monster_bomb", "au_Switch")], extra=growths)


def casius():
    def cape_and_blade(c, s):
        cape = Picture(round(50 * s), round(22 * s))
        cape.rounded(0, 0, 50 * s, 22 * s, 8, hex_rgb("#3a1820"))
        cape.rounded(2, 2, 50 * s - 2, 22 * s - 2, 7, hex_rgb("#7a2432"))
        c.part("cape", "torso", cape, y=round(-10 * s))
        blade = Picture(round(7 * s), round(34 * s))
        blade.triangle((0, 34 * s), (7 * s, 34 * s), (3.5 * s, 0), hex_rgb("#9aa4ae"))
        c.part("blade", "hand_r", blade, y=round(16 * s), rotation=-90)
    c = humanoid("casius", "#2e3a4e", "#d4a27c", "#c8c8c8", size=1.25, melee="slash",
                 shots=[("shoot", "shoot_point", "Prefabs/arrow/monster_bullet", "au_RoleGun"),
                        ("throw", "hand_l", "Prefabs/arrow/monster_bomb", "au_Switch")], extra=cape_and_blade)
    # The cape draws first, under the body.
    c.slots.insert(0, c.slots.pop(next(i for i, slot in enumerate(c.slots) if slot["name"] == "cape")))
    return c


def spider():
    c = Character("spider")
    c.event("attacking", string="atk")
    c.event("playsound")
    c.event("hit")
    c.bone("root")
    c.bone("body", "root")
    c.bone("head", "body", y=12)
    legs = []
    for i, (x, y, rot) in enumerate(((-10, 8, 150), (-12, 2, 175), (-12, -4, 195), (-10, -10, 215),
                                     (10, 8, 30), (12, 2, 5), (12, -4, -15), (10, -10, -35))):
        name = "leg%d" % i
        c.bone(name, "body", x=x, y=y, rotation=rot, length=14)
        legs.append(name)
    leg = blob(16, 5, "#2a2226", "box", 1)
    for name in legs:
        c.part(name, name, leg, x=8, path="leg")
    c.part("body", "body", blob(22, 26, "#4a3a42"))
    head = Picture(14, 12)
    head.ellipse(7, 6, 7, 6, hex_rgb("#2a2226"))
    head.ellipse(7, 6, 5.5, 4.5, hex_rgb("#3c3036"))
    for ex in (4, 10):
        head.ellipse(ex, 4, 1.5, 1.5, hex_rgb("#e0402a"))  # eyes: the danger accent
    c.part("head", "head", head)
    mark = Picture(8, 10)
    mark.triangle((0, 5), (4, 0), (8, 5), hex_rgb("#c0302a"))
    mark.triangle((0, 5), (4, 10), (8, 5), hex_rgb("#c0302a"))
    c.part("mark", "body", mark, y=-3)

    def scuttle(period, amount):
        return {name: {"rotate": wave(amount, period, (i % 2) * math.pi)} for i, name in enumerate(legs)}

    c.animation("standby", 1.0, bones={"body": {"scale": breathe(1.0, 0.04)}, **scuttle(1.0, 3)})
    c.animation("walk", 0.4, bones=scuttle(0.4, 14))
    c.animation("run", 0.25, bones=scuttle(0.25, 18))
    c.animation("attack", 0.5, bones={"head": {"translate": pose_keys((0, 0, 0), (0.15, 0, -3), (0.22, 0, 6, "out"), (0.5, 0, 0, "smooth"))},
                                      **scuttle(0.5, 6)},
                events=[(0.22, "attacking", None), (0.22, "hit", None), (0.15, "playsound", "au_GreysAttack")])
    c.animation("hurt", 0.3, bones={"body": {"translate": pose_keys((0, 0, 0), (0.06, 0, -5, "out"), (0.3, 0, 0))}},
                slots={"body": {"color": [[0, "#ff9090"], [0.3, "#ffffff"]]}})
    c.animation("defense", 0.5, bones={"body": {"scale": pose_keys((0, 1, 1), (0.25, 0.85, 0.85), (0.5, 1, 1))}})
    c.animation("die", 0.8, bones={name: {"rotate": pose_keys((0, 0), (0.5, 60 if i < 4 else -60, "in"))} for i, name in enumerate(legs)},
                slots={"body": {"color": [[0, "#ffffff"], [0.8, "#8a8a8a"]]}})
    c.alias("idle", "standby")
    return c


GREY_HIDE, GREY_SKIN, GREY_CREST = "#56646a", "#a6b2b4", "#3f4c52"


def grey_fins(c, s):
    """A ridge of fins down the skull and long pale claws; the head juts out ahead of the hunched
    shoulders, as a thing that crawled out of the sea would carry it."""
    next(b for b in c.bones if b["name"] == "head")["y"] = round(14 * s)
    crest = Picture(round(10 * s), round(22 * s))
    crest.triangle((0, 22 * s), (10 * s, 22 * s), (5 * s, 0), hex_rgb(GREY_CREST))
    c.part("crest", "head", crest, y=round(-2 * s))
    claw = Picture(round(6 * s), round(12 * s))
    claw.triangle((0, 12 * s), (6 * s, 12 * s), (3 * s, 0), hex_rgb("#e4e8e0"))
    for side in ("l", "r"):
        c.part("claw_" + side, "hand_" + side, claw, x=round(7 * s), rotation=-90, path="claw")
    eyes = Picture(round(20 * s), round(8 * s))
    for ex in (5, 15):
        eyes.ellipse(ex * s, 4 * s, 2.2 * s, 2.2 * s, hex_rgb("#d8f060"))  # the eyes catch the light
    c.part("eyes", "head", eyes, y=round(6 * s))


def grey():
    """The greys of the prologue: quick, weak, all claws. "atk2" is the lunge the one lurking on
    the shore makes now and then, "standby_run" its restless crouch between lunges."""
    c = humanoid("grey", GREY_HIDE, GREY_SKIN, GREY_SKIN, size=0.95, extra=grey_fins)
    c.animation("atk2", 0.9, bones={
        "torso": {"translate": pose_keys((0, 0, 0), (0.3, 0, -8, "smooth"), (0.45, 0, 16, "out"), (0.9, 0, 0, "smooth"))},
        "arm_l": {"rotate": pose_keys((0, 0), (0.3, 40), (0.45, -60, "out"), (0.9, 0, "smooth"))},
        "arm_r": {"rotate": pose_keys((0, 0), (0.3, -40), (0.45, 60, "out"), (0.9, 0, "smooth"))}},
        events=[(0.2, "playsound", "au_GreysAttack"), (0.45, "attacking", None), (0.45, "hit", None)])
    c.animation("standby_run", 0.6, bones={"torso": {"scale": breathe(0.6, 0.06)},
                                           "arm_l": {"rotate": wave(10, 0.6, math.pi)}, "arm_r": {"rotate": wave(10, 0.6)},
                                           "head": {"rotate": wave(6, 1.2)}})
    return c


def grey_boss():
    """The big grey that walks out of the fire: it strikes with both arms at once ("attack2")."""
    c = humanoid("grey_boss", GREY_HIDE, GREY_SKIN, GREY_SKIN, size=1.8, extra=grey_fins)
    c.animation("attack2", 1.2, bones={
        "torso": {"rotate": pose_keys((0, 0), (0.45, 8), (0.6, -6, "out"), (1.2, 0, "smooth")),
                  "translate": pose_keys((0, 0, 0), (0.45, 0, -10, "smooth"), (0.6, 0, 14, "out"), (1.2, 0, 0, "smooth"))},
        "arm_l": {"rotate": pose_keys((0, 0), (0.45, 70), (0.6, -40, "out"), (1.2, 0, "smooth"))},
        "arm_r": {"rotate": pose_keys((0, 0), (0.45, -70), (0.6, 40, "out"), (1.2, 0, "smooth"))}},
        events=[(0.3, "playsound", "au_GreysAttack"), (0.6, "attacking", None), (0.6, "hit", None)])
    return c


def bomb():
    c = Character("bomb")
    c.bone("root")
    c.bone("ball", "root")
    c.bone("blast", "root")
    shell = Picture(20, 20)
    shell.ellipse(10, 10, 10, 10, hex_rgb("#2a2a2a"))
    shell.ellipse(10, 10, 8, 8, hex_rgb("#4a4a44"))
    shell.ellipse(7, 7, 2.5, 2.5, hex_rgb("#8a8a80"))
    shell.rounded(8, 0, 12, 5, 1, hex_rgb("#e0a030"))  # the fuse: saturated, it is the danger
    c.part("ball", "ball", shell)
    blast = Picture(170, 170)
    blast.ellipse(85, 85, 85, 85, hex_rgb("#e05a20"), 0.55)
    blast.ellipse(85, 85, 60, 60, hex_rgb("#f0a030"), 0.8)
    blast.ellipse(85, 85, 32, 32, hex_rgb("#fff0b0"), 0.9)
    c.part("blast", "blast", blast)
    c.animation("fly", 0.3, bones={"ball": {"rotate": [[0, 0], [0.3, 360]], "scale": wave2(0.1, 0.1, 0.3)}},
                slots={"blast": {"attachment": [[0, None]]}})
    # The fuse burns 1.15 s, then the blast swells and fades.
    c.animation("bomb", 1.4, bones={"ball": {"scale": pose_keys((0, 1, 1), (1.0, 1.2, 1.2), (1.15, 0.01, 0.01, "step"))},
                                    "blast": {"scale": pose_keys((0, 0.2, 0.2), (1.15, 0.2, 0.2), (1.3, 1, 1, "out"))}},
                slots={"blast": {"attachment": [[0, None], [1.15, "blast"]],
                                 "color": [[0, "#ffffff"], [1.2, "#ffffff"], [1.4, "#ffffff00"]]},
                       "ball": {"color": [[0, "#ffffff"], [0.5, "#ff9090"], [1.0, "#ffffff"]]}})
    return c


def main():
    for character in (bandit(), mutant(), spider(), casius(), bomb(), grey(), grey_boss()):
        character.write()
        print("wrote", character.name, len(character.animations), "animations,", len(character.pictures), "pictures")


if __name__ == "__main__":
    main()
