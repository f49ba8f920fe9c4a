#!/usr/bin/env python3
"""Writes the combat templates under assets/Resources: the player character "Prefabs/role", the
monsters and the boss, the prologue's instructor and creatures (Prefabs/teach/), their shots and bombs, the player's arrows (one per ammunition id of the
item table, with the ammunition's damage), damage numbers, blood and debuff effects.

Standard-library Python; run from the source root. The pictures these name are drawn by
scripts/make-combat-art.py and the skeletons by scripts/make-characters.py and
scripts/make-monsters.py.
"""
import json
import os
import xml.etree.ElementTree as ET

RES = "assets/Resources"
# What the monsters' strikes and shots hurt: the player and the companions beside them.
MONSTER_TARGETS = ("Player", "Teammate")


def write(path, node):
    full = os.path.join(RES, path + ".prefab.json")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(node, f, indent=1, ensure_ascii=False)
        f.write("\n")


def obj(name, components=(), children=(), **extra):
    node = {"name": name}
    node.update(extra)
    if components:
        node["components"] = list(components)
    if children:
        node["children"] = list(children)
    return node


def comp(kind, **fields):
    return {"type": kind, **fields}


def sprite(path, layer="role", order=0, **fields):
    return comp("SpriteRenderer", sprite=path, sortingLayer=layer, sortingOrder=order, **fields)


# ---- numbers and effects -------------------------------------------------------------------

NUMBERS = {
    "normalDamage": "#f4efe6ff",
    "fireDamage": "#ff8a2aff",
    "leidianDamage": "#7fd8ffff",
    "bloodDamage": "#d0342cff",
    "PiosionDamage": "#8fd24aff",
}


def numbers():
    for name, colour in NUMBERS.items():
        write("Prefabs/" + name, obj(name, children=[
            obj("damageText", [comp("WorldText", color=colour, fontSize=30, characterSize=0.011, sortingLayer="top", sortingOrder=5)])]))


def effects():
    # Hit effects remove themselves; debuff effects live as long as their debuff.
    for name, picture in (("normalBlood", "fx/blood_splat"), ("huo", "fx/hit_fire"), ("du", "fx/hit_poison"), ("dian", "fx/hit_spark")):
        # The monster shows these at twice their size: a splash smaller than the creature it
        # marks keeps the creature in sight.
        write("blood/" + name, obj(name, [sprite(picture, "role", 6, size=[0.3, 0.3]), comp("bloodTx")]))
    for name, picture in (("eft_huo", "fx/debuff_fire"), ("eft_du", "fx/debuff_poison"), ("eft_dian", "fx/debuff_spark"),
                          ("eft_xuanyun", "fx/stun_stars")):
        write("Prefabs/" + name, obj(name, [sprite(picture, "role", 7)]))


# ---- shots ---------------------------------------------------------------------------------

def shot(name, picture, targets, attr, speed, distance, trail=None, size=(0.5, 0.12)):
    fields = dict(m_Speed=speed, m_maxDistance=distance, m_srcAtkAttribute=attr)
    if trail:
        fields["mTrialEffect"] = trail
    return obj(name, [comp("Rigidbody2D", bodyType="Kinematic"),
                      comp("BoxCollider2D", isTrigger=True, size=[size[1], size[0]]),
                      comp("attackBox", m_targetTag=targets, m_excuteDamageByCollision=True),
                      comp("AttackShootItem", **fields)],
               [obj("sprite", [sprite(picture, "role", 4)])])


def arrows():
    """One player shot per ammunition record, carrying the ammunition's own damage."""
    table = ET.parse(os.path.join(RES, "xmlData/materials_en.xml")).getroot()
    for item in table.iter("Item"):
        if item.get("type") != "9":
            continue
        data = item.find("data")
        lo, hi = int(data.get("minatk")), int(data.get("maxatk"))
        kind = int(data.get("atktype"))
        element = [float(v) for v in data.get("kangxingAtk", "0,0,0").split(",")]
        ident = item.get("ID")
        picture = {3: "fx/arrow", 4: "fx/bullet"}.get(kind, "fx/bait")
        if ident == "65":
            picture = "fx/arrow_fire"
        attr = dict(m_BaseDamage=(lo + hi) / 2, m_AttackType=kind, m_ElementDamage=element)
        speed, reach = (11, 7) if kind == 3 else (16, 8)
        size = (0.5, 0.12) if kind == 3 else (0.22, 0.1)
        write("Prefabs/arrow/player_arrow_" + ident, shot("player_arrow_" + ident, picture, ["Monster"], attr, speed, reach, size=size))


def companion_arrow():
    """The arrow a companion's "shoot" event fires when the event names no shot: it carries no
    damage of its own, the companion's weapon's is added as it leaves the bone."""
    write("Prefabs/arrow/player_arrow_103", shot("player_arrow_103", "fx/arrow", ["Monster"],
                                                 dict(m_BaseDamage=0, m_AttackType=3), 11, 7))


def monster_shots():
    write("Prefabs/arrow/monster_bullet", shot("monster_bullet", "fx/bullet_enemy", list(MONSTER_TARGETS),
                                               dict(m_BaseDamage=0, m_AttackType=4), 7, 7, trail="Prefabs/arrow/bullet_trail",
                                               size=(0.24, 0.12)))
    write("Prefabs/arrow/bullet_trail", obj("bullet_trail", [sprite("fx/trail_puff", "role", 3)]))
    # A bomb flies a moment, lands, and goes off 1.55 s after it left the hand.
    write("Prefabs/arrow/monster_bomb", obj("monster_bomb", [
        comp("Rigidbody2D", bodyType="Kinematic"),
        comp("CircleCollider2D", isTrigger=True, radius=0.85),
        comp("attackBox", m_targetTag=list(MONSTER_TARGETS)),
        comp("AttackShootItem", m_Speed=9, m_maxDistance=6, isShowLei=True, m_srcAtkAttribute=dict(m_BaseDamage=6, m_AttackType=2))],
        [obj("bomb", [comp("SkeletonAnimation", skeletonData="Spine/bomb/bomb", animationName="fly", loop=True, sortingLayer="role", orderInLayer=4)])]))


# ---- the player ----------------------------------------------------------------------------

def role():
    range_children = [
        obj("red", [comp("SectorRenderer", color="#d8503cff", radius=1, rimWidth=0.03, sortingLayer="map", sortingOrder=20)]),
        obj("marks", [comp("SectorRenderer", color="#00000000", radius=1, rimWidth=0)],
            [obj("mark%d" % i, [comp("SectorRenderer", color="#fff4d840", radius=i + 1, rimWidth=0.05, sortingLayer="map", sortingOrder=21)],
                 active=False) for i in range(4)]),
    ]
    for side in ("lineL", "lineR"):
        range_children.append(obj(side, children=[
            obj("line%d" % i, [sprite("fx/range_line", "map", 22, pivot=[0, 0.5], size=[1.0 * (i + 1) if i else 1.0, 0.04])],
                active=False) for i in range(3)]))
    write("Prefabs/role", obj("role", [
        comp("Rigidbody2D", bodyType="Dynamic", fixedRotation=True, gravityScale=0),
        comp("CircleCollider2D", radius=0.22),
        comp("DefaultData", m_weaponBones=["weapon"]),
        comp("PlayerLogic", m_moveLogic="legs", m_atkLogic="body", m_legAnimation="legs", m_bodyAnimation="body", m_rangeEft="range"),
    ], [
        obj("shadow", [sprite("fx/shadow", "map", 30)]),
        obj("legs", [comp("SkeletonAnimation", skeletonData="Spine/player_legs/player_legs", animationName="standby", sortingLayer="role", orderInLayer=0),
                     comp("moveControl", m_rigidbody="", m_spineAnimation="legs")]),
        obj("body", [comp("SkeletonAnimation", skeletonData="Spine/player_body/player_body", animationName="NormalStandby", sortingLayer="role", orderInLayer=1),
                     comp("attackLogic", m_Role="", m_spineAnimation="body")],
            [obj("weapon", [comp("BoneFollower", boneName="weapon")],
                 [obj("weapon_sp", [sprite("", "role", 2, enabled=False, pivot=[0.5, 0.12])])])]),
        obj("attackBox", [comp("BoxCollider2D", isTrigger=True, size=[1.0, 0.8], offset=[0, 0.55]),
                          comp("attackBox", m_targetTag=["Monster"], isRole=True)]),
        obj("range", [comp("atkRangeEffect", m_rangRed="range/red", m_maxRangFlag="range/marks", m_lineL="range/lineL", m_lineR="range/lineR")],
            range_children, active=False),
    ], tag="Player"))


# ---- monsters ------------------------------------------------------------------------------

def hp_bar(dy):
    return obj("hp", [comp("HPLogic", m_hpBar="hp/fill", m_HpText="hp/text")], [
        obj("back", [sprite("fx/hp_back", "top", 0, size=[0.7, 0.09])]),
        obj("fill", [sprite("fx/hp_fill", "top", 1, size=[0.7, 0.09], pivot=[0, 0.5])], position=[-0.35, 0]),
        obj("text", [comp("WorldText", color="#f4efe6ff", fontSize=20, characterSize=0.008, sortingLayer="top", sortingOrder=2)], position=[0, 0.14]),
    ], position=[0, dy])


def monster(name, skeleton, radius, monster_fields, ai_fields, zones=(), boss=False, extra=(), bar=0.75, skin=None):
    """A monster template. Its wander rectangle (m_wanderArea, centred on x and y) is set where
    it is placed on a map."""
    skel = comp("SkeletonAnimation", skeletonData=skeleton, animationName="standby", sortingLayer="role", orderInLayer=0)
    if skin:
        skel["initialSkin"] = skin
    body = comp("BossLogic" if boss else "Monster", m_spineAnimation="skin", m_spineRoot="skin", m_hpProgress="hp", **monster_fields)
    components = [comp("Rigidbody2D", bodyType="Dynamic", fixedRotation=True, gravityScale=0, mass=3),
                  comp("CircleCollider2D", radius=radius),
                  comp("NavAgent", maxSpeed=1.5, slowingDistance=0),
                  comp("FaceWalkDirection"),
                  comp("monsterAI", **ai_fields), body, *extra]
    return obj(name, components, [obj("shadow", [sprite("fx/shadow", "map", 30, size=[radius * 3, radius * 2])]),
                                  obj("skin", [skel]), *zones, hp_bar(bar)], tag="Monster")


def melee_zone(name, size, offset, targets=MONSTER_TARGETS):
    return obj(name, [comp("BoxCollider2D", isTrigger=True, size=size, offset=offset), comp("attackBox", m_targetTag=list(targets))])


def warning(size, offset, animations):
    return obj("warning", [sprite("fx/warning_zone", "map", 25, size=size, color=[1, 1, 1, 0]),
                           comp("WarningRange", m_animaName=animations)], position=offset)


def monsters():
    common_ai = dict(m_minStandTimeDelta=1.5, m_maxStandTimeDelta=4)
    # The melee wolf: speech, a bite up close and, a little farther off, a rush on its whole body.
    write("Prefabs/monster/Wolf", monster("Wolf", "Spine/wolf/wolf", 0.3, dict(
        m_monsterName="key_combat_wolf", m_hp=60, m_def=[4, 0, 0], m_moveSpd=1.1, m_runSpd=2.6, m_attackDelta=1.2,
        m_AtkDistance1=2.2, m_AtkDistance2=0.9, m_RemoteAtkAnimation="attack2", m_activeDistance=4, m_maxLiftDistance=9,
        m_attackAttr=dict(m_BaseDamage=8, m_AttackType=1, mBeatbackDis=0.4, mBeatbackDelay=0.3),
        m_collectMaterialIdx=[16, 6, 350], m_collectMaterialNum=[2, 1, 1], m_md=dict(m_uuid=-1, m_flushDelta=300)),
        common_ai, zones=[melee_zone("atk", [0.8, 0.7], [0, 0.5]), warning([0.9, 0.9], [0, 0.55], ["attack"])],
        extra=[comp("attackBox", m_targetTag=list(MONSTER_TARGETS), m_collider="")]))
    # The bandit keeps its distance and shoots. The first range is where a monster attacks at all,
    # the second where it strikes rather than shoots (the wolf: rush, then bite).
    write("Prefabs/monster/Bandit", monster("Bandit", "Spine/bandit/bandit", 0.25, dict(
        m_monsterName="key_combat_bandit", m_hp=45, m_def=[0, 6, 0], m_moveSpd=1.0, m_runSpd=2.2, m_attackDelta=1.6,
        m_AtkDistance1=4.5, m_AtkDistance2=1.0, m_minDistanceToRole=1.6, m_activeDistance=5, m_maxLiftDistance=10,
        m_atkAnimation="attack", m_RemoteAtkAnimation="shoot", m_isCanTarget=True, m_targetDistance=1.2,
        m_attackAttr=dict(m_BaseDamage=6, m_AttackType=4), m_collectMaterialIdx=[40, 351], m_collectMaterialNum=[6, 1],
        m_md=dict(m_uuid=-1, m_flushDelta=300)), common_ai,
        zones=[melee_zone("atk", [0.7, 0.6], [0, 0.45])]))
    # The mutant lobs bombs that go off where they land.
    write("Prefabs/monster/Mutant", monster("Mutant", "Spine/mutant/mutant", 0.35, dict(
        m_monsterName="key_combat_mutant", m_hp=90, m_def=[0, 0, 8], m_eleDef=[0, 20, 0], m_moveSpd=0.8, m_runSpd=1.6,
        m_attackDelta=2.2, m_AtkDistance1=4.0, m_AtkDistance2=1.0, m_activeDistance=4.5, m_maxLiftDistance=8,
        m_atkAnimation="attack", m_RemoteAtkAnimation="throw",
        m_attackAttr=dict(m_BaseDamage=10, m_AttackType=2), m_collectMaterialIdx=[13, 352], m_collectMaterialNum=[2, 1],
        m_md=dict(m_uuid=-1, m_flushDelta=600)), common_ai,
        zones=[melee_zone("atk", [0.9, 0.8], [0, 0.55])], bar=0.95))
    # The spider: fast, weak, bites and runs.
    write("Prefabs/monster/Spider", monster("Spider", "Spine/spider/spider", 0.2, dict(
        m_monsterName="key_combat_spider", m_hp=22, m_moveSpd=1.8, m_runSpd=3.6, m_attackDelta=0.6,
        m_AtkDistance1=0.6, m_AtkDistance2=0.6, m_activeDistance=3.5, m_runawayByHpPecent=0.3, m_maxLiftDistance=8,
        m_attackAttr=dict(m_BaseDamage=3, m_AttackType=0, m_ElementDamage=[0, 3, 0]),
        m_collectMaterialIdx=[353], m_collectMaterialNum=[1], m_md=dict(m_uuid=-1, m_flushDelta=180)),
        dict(common_ai, m_maxStandTimeDelta=2), zones=[melee_zone("atk", [0.5, 0.5], [0, 0.35])], bar=0.55))
    # Casius: two groups of attack sequences, his own music.
    write("Prefabs/monster/Casius", monster("Casius", "Spine/casius/casius", 0.35, dict(
        m_monsterName="key_combat_casius", m_hp=600, m_def=[10, 10, 10], m_eleDef=[20, 20, 20], m_moveSpd=1.0, m_runSpd=2.4,
        m_attackDelta=1.0, m_attackDelta_group=2.5, m_isNeedDifDelta=True, m_AtkDistance1=1.2, m_AtkDistance2=5,
        m_activeDistance=5.5, m_maxLiftDistance=14, m_atkAnimation="slash",
        m_RemoteAtkAnimation="shoot", m_isCanTarget=True, m_targetDistance=1.5,
        m_attackAttr=dict(m_BaseDamage=14, m_AttackType=1, mBeatbackDis=0.6, mBeatbackDelay=0.4),
        m_attackAnimationGroupList=[dict(m_atkAnimationGroup=["slash,slash,shoot", "shoot,shoot", "slash,shoot,slash"]),
                                    dict(m_atkAnimationGroup=["slash,throw,shoot", "throw,throw,slash", "shoot,throw"])],
        m_collectMaterialIdx=[354, 24, 23], m_collectMaterialNum=[1, 2, 2], m_md=dict(m_uuid=-1, m_flushDelta=-1)),
        dict(common_ai, m_defaultState=0), boss=True,
        zones=[melee_zone("atk", [1.2, 0.9], [0, 0.6]), warning([1.3, 1.1], [0, 0.65], ["slash"])],
        extra=[comp("AudioSource", clip="audio/bgm_Boss", loop=True, volume=0)], bar=1.0))


# ---- the prologue ---------------------------------------------------------------------------

def prologue():
    # The greys that climb onto the wreck: six of them stand between the player and the stern.
    # They drop nothing (no pick list may open during the prologue's last lessons) and do not come
    # back. Every hit during the prologue costs the player one HP, whatever it carries.
    write("Prefabs/monster/Grey", monster("Grey", "Spine/grey/grey", 0.22, dict(
        m_monsterName="key_prologue_grey", m_hp=18, m_moveSpd=1.0, m_runSpd=2.0, m_attackDelta=1.6,
        m_AtkDistance1=0.7, m_AtkDistance2=0.7, m_activeDistance=3.5, m_maxLiftDistance=7,
        m_attackAttr=dict(m_BaseDamage=2, m_AttackType=0), m_collectMaterialIdx=[], m_collectMaterialNum=[],
        m_md=dict(m_uuid=-1, m_flushDelta=-1)),
        dict(m_minStandTimeDelta=1.0, m_maxStandTimeDelta=2.5), zones=[melee_zone("atk", [0.5, 0.5], [0, 0.4])], bar=0.6))
    # The instructor: the director of the prologue, a monster-type body the drill animates. No AI
    # moves him, and he is no target: the player's strikes and aim pass him by.
    write("Prefabs/teach/instructor", obj("instructor", [
        comp("Rigidbody2D", bodyType="Kinematic", fixedRotation=True),
        comp("CircleCollider2D", radius=0.25),
        comp("Monster", m_spineAnimation="skin", m_spineRoot="skin", m_monsterName="key_prologue_instructor", m_hp=1000,
             m_standbyAnimation="standby", m_atkAnimation="Melee1Atk1", m_RemoteAtkAnimation="Melee1Atk2",
             m_attackAttr=dict(m_BaseDamage=1, m_AttackType=2), m_md=dict(m_uuid=-1, m_flushDelta=-1)),
        comp("teachNPC", m_atkbox="atk"),
    ], [
        obj("shadow", [sprite("fx/shadow", "map", 30, size=[0.75, 0.5])]),
        obj("skin", [comp("SkeletonAnimation", skeletonData="Spine/instructor/instructor", animationName="standby",
                          sortingLayer="role", orderInLayer=0)]),
        melee_zone("atk", [0.9, 0.8], [0, 0.6], targets=("Player",)),
    ], tag="NPC"))
    # The grey lurking on the shore: it crouches, lunges now and then and hisses a line over its
    # head (teachChat with no switch set; the map names its skeleton and its two lines).
    hiss = dict(color="#d8e6c8ff", fontSize=22, characterSize=0.01, sortingLayer="top", sortingOrder=3)
    write("Prefabs/teach/grey_lurking", obj("grey_lurking", [comp("teachChat", m_monster="skin",
                                                                  m_chatTxtCh="chat_ch", m_chatTxtEn="chat_en")], [
        obj("shadow", [sprite("fx/shadow", "map", 30, size=[0.66, 0.44])]),
        obj("skin", [comp("SkeletonAnimation", skeletonData="Spine/grey/grey", animationName="standby_run",
                          sortingLayer="role", orderInLayer=0)]),
        obj("chat_en", [comp("WorldText", text="Ssss... warm blood...", **hiss)], position=[0, 0.6]),
        obj("chat_ch", [comp("WorldText", text="嘶……温热的血……", **hiss)], position=[0, 0.6]),
    ]))
    # The big grey of the closing scene: a set piece that the scene walks and strikes.
    write("Prefabs/teach/grey_boss", obj("grey_boss", [], [
        obj("shadow", [sprite("fx/shadow", "map", 30, size=[1.3, 0.9])]),
        obj("skin", [comp("SkeletonAnimation", skeletonData="Spine/grey_boss/grey_boss", animationName="standby",
                          sortingLayer="role", orderInLayer=0)]),
    ]))


def main():
    numbers()
    effects()
    arrows()
    companion_arrow()
    monster_shots()
    role()
    monsters()
    prologue()


if __name__ == "__main__":
    main()
