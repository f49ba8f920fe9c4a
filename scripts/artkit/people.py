"""People seen from above, in the house style: the parts (head, shoulders, arms, hands, feet, a
pack, what they hold) as SVG pictures with the soft rim and the highlight, and one rig that
every human character shares, so the player, the companions, the traders, the villagers and the
people the story meets stand, walk and fight alike.

    from artkit.people import Outfit, humanoid
    c = humanoid("teammate_hunter", Outfit(shirt="#5a7a3a", hat="cap", weapon="bow"), fighter="ranged")
    c.write()

Characters face up (+y, the top of every part picture), 100 pixels to a world unit; a grown
person's shoulders are 44 pixels across. Colours are "#rrggbb"."""
import math

from artkit import palette as P
from artkit.palette import shade, tint
from artkit.skeleton import Character, breathe, pose_keys, wave, wave2
from artkit.svg import Svg, SvgPicture, circle, ellipse, poly, rect, smooth


class Outfit:
    """What a person looks like. hair_style: short, long, bald, bun; hat: None, cap, wide,
    bandana, helmet, hood; weapon: None, knife, club, spear, bow, wrench."""

    def __init__(self, skin=P.SKIN, hair=P.HAIR_DARK, hair_style="short", shirt=P.SEA, sleeves=None, boots="#5a4030",
                 hat=None, hat_colour="#5a3d27", pack=None, scarf=None, weapon=None, build=1.0):
        self.skin, self.hair, self.hair_style = skin, hair, hair_style
        self.shirt, self.sleeves = shirt, sleeves or shirt
        self.boots, self.hat, self.hat_colour = boots, hat, hat_colour
        self.pack, self.scarf, self.weapon, self.build = pack, scarf, weapon, build


# ---- parts ---------------------------------------------------------------------------------------------------


def _picture(w, h, draw):
    s = Svg(w, h)
    draw(s)
    return SvgPicture(s)


def shoulders(o):
    w, h = round(44 * o.build), round(26 * o.build)

    def draw(s):
        s.lit(ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1), o.shirt, offset=(2, 2))
        s.fill(ellipse(w / 2, h * 0.32, w * 0.16, h * 0.16), shade(o.shirt, 0.3))  # the collar, at the front
        if o.scarf:
            s.fill(smooth([(w * 0.3, h * 0.3), (w / 2, h * 0.55), (w * 0.7, h * 0.3), (w / 2, h * 0.4)], tension=0.5), o.scarf)
    return _picture(w, h, draw)


def head(o):
    def draw(s):
        # The face shows at the front (the top); hair or a hat covers the crown and the back.
        s.lit(circle(13, 13, 12), o.skin, offset=(1.5, 1.5))
        s.fill(ellipse(13, 3.5, 2.2, 1.8), shade(o.skin, 0.15))  # the nose
        if o.hair_style != "bald" and o.hat not in ("helmet", "hood", "wide"):
            cover = 15 if o.hair_style == "short" else 17
            s.lit(smooth([(1.5, 13), (4, 6), (13, 3.5 + (17 - cover)), (22, 6), (24.5, 13), (22, 21), (13, 25), (4, 21)],
                         tension=0.45), o.hair, offset=(1, 1.5))
            if o.hair_style == "bun":
                s.lit(circle(13, 22, 4), o.hair, offset=(1, 1))
        if o.hat == "cap":
            s.lit(circle(13, 14, 11), o.hat_colour, offset=(1.5, 1.5))
            s.lit(ellipse(13, 3.5, 8, 3.5), shade(o.hat_colour, 0.15), offset=(0, 1))
        elif o.hat == "bandana":
            s.lit(smooth([(2, 12), (5, 5), (13, 4), (21, 5), (24, 12), (13, 16)], tension=0.45), o.hat_colour, offset=(1, 1))
            s.lit(poly([(11, 22), (15, 22), (13, 26)]), o.hat_colour, offset=(0.5, 0.5))
        elif o.hat == "helmet":
            s.lit(circle(13, 13, 12.5), o.hat_colour, offset=(1.5, 1.5))
            s.fill(rect(6, 2, 14, 4, 2), "#9fd0e8", opacity=0.8)
        elif o.hat == "hood":
            s.lit(smooth([(1, 14), (3, 5), (13, 2), (23, 5), (25, 14), (22, 23), (13, 25.5), (4, 23)], tension=0.45),
                  o.hat_colour, offset=(1, 1.5))
            s.fill(ellipse(13, 6, 6, 3.5), o.skin)
    pic = _picture(26, 26, draw)
    if o.hat != "wide":
        return pic

    def wide(s):
        # A broad brim hides the whole head from above.
        s.lit(circle(19, 19, 18), o.hat_colour, offset=(2, 2))
        s.lit(circle(19, 19, 10), tint(o.hat_colour, 0.1), offset=(1, 1))
    return _picture(38, 38, wide)


def arm(o):
    return _picture(18, 10, lambda s: s.lit(rect(1, 1, 16, 8, 4), o.sleeves, offset=(1, 1.5)))


def hand(o):
    return _picture(10, 10, lambda s: s.lit(circle(5, 5, 4), o.skin, offset=(1, 1)))


def foot(o):
    return _picture(12, 18, lambda s: s.lit(ellipse(6, 9, 5, 8), o.boots, offset=(1, 1.5)))


def pack(colour):
    def draw(s):
        s.lit(rect(1, 1, 30, 16, 5), colour, offset=(1.5, 1.5))
        s.fill(rect(4, 3, 24, 4, 2), shade(colour, 0.25))
        s.lit(rect(11, 9, 10, 6, 2), tint(colour, 0.15), offset=(0.5, 0.5))
    return _picture(32, 18, draw)


def held(kind):
    """What a hand holds, pointing forward (up), its grip at the bottom."""
    if kind == "knife":
        def draw(s):
            s.lit(rect(4, 18, 6, 12, 2), "#3a3a40", offset=(0, 1))
            s.lit(poly([(3.5, 19), (7, 1), (10.5, 19)]), P.STEEL, offset=(1, 0))
        return _picture(14, 30, draw)
    if kind == "club":
        def draw(s):
            s.lit(smooth([(4, 38), (3, 20), (2, 6), (7, 1), (12, 6), (11, 20), (10, 38)], tension=0.3), P.WOOD, offset=(1, 0))
            for y in (8, 14):
                s.fill(circle(4, y, 1.2), P.STEEL)
                s.fill(circle(10, y + 3, 1.2), P.STEEL)
        return _picture(14, 40, draw)
    if kind == "spear":
        def draw(s):
            s.lit(rect(3, 14, 4, 56, 2), P.WOOD, offset=(0.5, 0))
            s.lit(poly([(1, 15), (5, 1), (9, 15)]), P.STEEL, offset=(1, 0))
        return _picture(10, 70, draw)
    if kind == "bow":
        def draw(s):
            s.stroke([(3, 14), (14, 5), (25, 2), (36, 5), (47, 14)], P.WOOD, 3.5, curve=True)
            s.line([(3, 14), (47, 14)], P.FOAM, 1)
            s.lit(rect(22, 1, 6, 6, 2), "#4a3a30", offset=(0, 1))
        return _picture(50, 16, draw)
    if kind == "wrench":
        def draw(s):
            s.lit(rect(4, 10, 6, 26, 3), P.IRON, offset=(1, 0))
            s.lit(smooth([(1, 12), (1, 4), (4, 1), (7, 5), (10, 1), (13, 4), (13, 12)], tension=0.3), P.IRON, offset=(1, 1))
        return _picture(14, 36, draw)
    raise ValueError("unknown thing to hold: %s" % kind)


# ---- the rig -----------------------------------------------------------------------------------------------------


def humanoid(name, o, fighter=None, root=None, shot=None):
    """A person: root -> torso -> head, the arms with their hands and what they hold, the feet, a
    pack on the back. fighter None (a trader, a villager), "melee" or "ranged" chooses the attack.

    Animations: standby, idle, walk, run, talk, hurt, die; fighters also attack (the melee ones
    as Melee1Atk1 and Melee1Atk2 too, with defense, Melee1Standby and Melee1Walk). Events: "attacking"
    (the attack zone "atk"), "hit", "shoot" (the bone "shoot_point"; with shot, a projectile's resource
    path, the ranged attack fires that one), "playsound" (its sound)."""
    c = Character(name, **({"root": root} if root else {}))
    c.event("attacking", string="atk")
    c.event("hit")
    c.event("shoot", string="shoot_point")
    c.event("playsound")
    k = o.build
    c.bone("root")
    c.bone("torso", "root")
    c.bone("pack", "torso", y=round(-13 * k))
    c.bone("head", "torso", y=3)
    reach = round(19 * k)
    for side, x in (("l", -reach), ("r", reach)):
        c.bone("arm_" + side, "torso", x=x, y=2, rotation=90, length=14)
        c.bone("hand_" + side, "arm_" + side, x=14)
    c.bone("weapon_r", "hand_r", x=4)
    c.bone("shoot_point", "weapon_r", x=30)
    c.bone("foot_l", "root", x=-9)
    c.bone("foot_r", "root", x=9)

    boot = foot(o)
    c.part("foot_l", "foot_l", boot, path="foot")
    c.part("foot_r", "foot_r", boot, path="foot")
    if o.pack:
        c.part("pack", "pack", pack(o.pack))
    sleeve, palm = arm(o), hand(o)
    for side in ("l", "r"):
        c.part("arm_" + side, "arm_" + side, sleeve, x=7, path="arm")
        c.part("hand_" + side, "hand_" + side, palm, path="hand")
    if o.weapon:
        # Along the arm: the picture's up is the arm's length.
        c.part("weapon", "weapon_r", held(o.weapon), rotation=-90, x=12 if o.weapon != "bow" else 2)
    c.part("torso", "torso", shoulders(o))
    c.part("head", "head", head(o))

    def feet(period, stride):
        return {"foot_l": {"translate": wave2(0, stride, period)}, "foot_r": {"translate": wave2(0, stride, period, math.pi)}}

    def arms(period, amount, hold=0):
        return {"arm_l": {"rotate": wave(amount, period, math.pi, -hold)}, "arm_r": {"rotate": wave(amount, period, 0, hold)}}

    hold = 30 if fighter == "ranged" else 0
    c.animation("standby", 1.4, bones={"torso": {"scale": breathe(1.4)}, **arms(1.4, 3, hold)})
    c.alias("idle", "standby")
    c.animation("walk", 0.7, bones={**feet(0.7, 8), **arms(0.7, 4 if hold else 16, hold), "torso": {"rotate": wave(3, 0.7)}},
                events=[(0.175, "playsound", "au_RoleWalk")])
    c.animation("run", 0.45, bones={**feet(0.45, 12), **arms(0.45, 6 if hold else 26, hold), "torso": {"rotate": wave(5, 0.45)}})
    c.animation("talk", 1.6, bones={"torso": {"scale": breathe(1.6)}, "head": {"rotate": wave(6, 1.6)},
                                    "arm_r": {"rotate": pose_keys((0, 0), (0.4, -40, "smooth"), (0.8, -25, "smooth"),
                                                                  (1.2, -45, "smooth"), (1.6, 0, "smooth"))}})
    flash = {s: {"color": [[0, "#ff9090"], [0.35, "#ffffff"]]} for s in ("head", "torso")}
    c.animation("hurt", 0.35, bones={"torso": {"translate": pose_keys((0, 0, 0), (0.08, 0, -5, "out"), (0.35, 0, 0, "smooth"))}},
                slots=flash)
    grey = {s: {"color": [[0, "#ffffff"], [1.0, "#a0a0a0"]]} for s in ("head", "torso", "arm_l", "arm_r")}
    c.animation("die", 1.0, bones={"torso": {"rotate": pose_keys((0, 0), (0.6, -80, "in"))},
                                   "arm_l": {"rotate": pose_keys((0, 0), (0.6, 50))}},
                slots=grey, events=[(0.05, "playsound", "au_RoleDie")])
    if fighter == "melee":
        for anim, wind, strike in (("Melee1Atk1", -60, 0.25), ("Melee1Atk2", -90, 0.35)):
            c.animation(anim, 0.7, bones={
                "torso": {"rotate": pose_keys((0, 0), (strike * 0.7, 14), (strike, -20, "out"), (0.7, 0, "smooth"))},
                "arm_r": {"rotate": pose_keys((0, 0), (strike * 0.7, wind), (strike, 50, "out"), (0.7, 0, "smooth"))}},
                events=[(strike, "attacking", None), (strike, "hit", None), (strike, "playsound", "au_RoleAttack")])
        c.alias("attack", "Melee1Atk1")
        # Guarding: both arms up across the face, the body braced.
        c.animation("defense", 0.6, bones={
            "arm_l": {"rotate": pose_keys((0, 0), (0.15, -35, "out"), (0.45, -35), (0.6, 0, "smooth"))},
            "arm_r": {"rotate": pose_keys((0, 0), (0.15, 35, "out"), (0.45, 35), (0.6, 0, "smooth"))},
            "torso": {"scale": pose_keys((0, 1, 1), (0.15, 1.04, 0.94, "out"), (0.6, 1, 1, "smooth"))}})
        c.alias("Melee1Standby", "standby")
        c.alias("Melee1Walk", "walk")
    elif fighter == "ranged":
        release = 0.45
        c.animation("attack", 0.8, bones={
            "arm_r": {"rotate": pose_keys((0, hold), (0.35, hold - 14, "out"), (release, hold + 4, "out"), (0.8, hold, "smooth"))},
            "arm_l": {"rotate": pose_keys((0, -hold), (0.35, -hold + 6), (0.8, -hold, "smooth"))},
            "torso": {"rotate": pose_keys((0, 0), (0.35, -6), (0.8, 0, "smooth"))}},
            events=[(release, "shoot", "shoot_point," + shot if shot else None), (release, "playsound", "au_RoleCrossbow")])
    return c
