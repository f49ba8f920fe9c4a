#!/usr/bin/env python3
"""Writes the companions into the game from their readable source
(assets-src/companions/companions.json, texts in English and Chinese side by side):

    assets/Resources/Prefabs/teammate/<name>.prefab.json   each companion's template: body, skeleton,
                                                 bars, attack zone, its configuration (TeammateData),
                                                 its likability tasks (TaskTrigger) and its talk
                                                 trigger at home (TeammateTalkTrigger)
    assets/Resources/fx/teammate_hp_fill.png,
    assets/Resources/fx/teammate_power_fill.png  the companions' bars (green HP, amber power), so
                                                 that a friend never looks like a monster
    assets-src/tasks.json                        the likability tasks (ids 200-249)
    assets/Resources/xmlData/msgTask.xml         their texts and the companions' descriptions
    assets/Resources/xmlData/cinema_en.xml       the companions' talks (ids 320-349) in English
    assets/Resources/xmlData/cinema.xml          and in Chinese

The tables are written by the story's writers (scripts/make-story-content.py) into a block of
their own between two comments. The skeletons are scripts/make-people.py's, the portraits
scripts/make-portraits.py's (run it after this script: it draws every speaker of the cinema
tables). Where companions are met is each map's assets-src/maps/<Map>/companions.json.

Run from the repository root, then build/tools/task-export/task-export assets-src/tasks.json
assets/StreamingAssets/data/td.dt, and commit sources and outputs together:

    python3 scripts/make-companions.py"""
import importlib.util
import json
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.join("assets-src", "companions", "companions.json")
XML = os.path.join("assets", "Resources", "xmlData")
PREFABS = "Prefabs/teammate/"
HOME_MAP = "CaveOut"
TASK_IDS = range(200, 250)
CINEMA_IDS = range(320, 350)
# Followers walk on the player's heels: the trigger that hands in tasks must not fire at every step.
TASK_RADIUS = 1.0
TALK_RADIUS = 1.4


def load(script):
    spec = importlib.util.spec_from_file_location(script.replace("-", "_"), os.path.join(HERE, script + ".py"))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


story = load("make-story-content")
story.LABEL = "Companions"
story.BEGIN = story.opening(story.LABEL, "the companions' tasks, talks and texts", "scripts/make-companions.py",
                            TASK_IDS, CINEMA_IDS)
story.END = "<!-- Companions: end -->"
story.STORY_IDS = TASK_IDS
story.CINEMA_IDS = CINEMA_IDS
prefab = load("make-combat-prefabs")
art = load("make-combat-art")
obj, comp, sprite = prefab.obj, prefab.comp, prefab.sprite


def fail(message):
    raise SystemExit("make-companions: " + message)


def desc_key(c):
    return "key_companion_%s_desc" % c["name"].split("_", 1)[1]


def as_story(companions):
    """The companions in the form of a story chapter, for the story's table writers."""
    tasks, cinemas, texts = [], [], {}
    for c in companions:
        # Recruits hand their tasks in at home; who joins for a while, on the map he is met on.
        where = c["map"] if c.get("temporary") else HOME_MAP
        for t in c["tasks"]:
            task = {k: v for k, v in t.items() if k not in ("cinema", "after")}
            task.update(main=False, map=where, tip=c["name"] + "#")
            tasks.append(task)
        cinemas += c["cinemas"]
        texts[desc_key(c)] = c["desc"]
    return {"tasks": tasks, "cinemas": cinemas, "texts": texts}


def item_ids():
    with open(os.path.join(XML, "materials_en.xml"), encoding="utf-8") as f:
        return {int(i) for i in re.findall(r'\bID="(\d+)"', f.read())}


# What the talks must hold for the game to act on them: the gift is frame event 1, the question
# about the companion's state frame event 2, and talking counts towards likability on frame 2.
# The answer to that question is the HUD's companion panel (or a toast), on which the player
# acts: its frame has no lines, so that the talk closes as the panel opens, never over it.
TALK_NEEDS = {"reward": ("a frame with event 1", lambda cin: any(fr.get("event") == 1 for fr in cin["frames"])),
              "noReward": ("a frame with event 2 and no lines",
                           lambda cin: any(fr.get("event") == 2 and not fr["talks"] for fr in cin["frames"])),
              "default": ("a frame 2", lambda cin: len(cin["frames"]) > 2)}


def check(c, items):
    """What the game would only find out in play: a talk, task or item that is not there."""
    own = {cin["id"]: cin for cin in c["cinemas"]}
    for kind, cid in c["talks"].items():
        if cid == -1:
            continue
        if cid not in own:
            fail("%s: its %s talk %d is not among its cinemas" % (c["name"], kind, cid))
        need, holds = TALK_NEEDS.get(kind, ("", lambda cin: True))
        if not holds(own[cid]):
            fail("%s: its %s talk %d needs %s" % (c["name"], kind, cid, need))
    used = [c["weapon"], *c["weapons"], *(i for i, _ in c["gifts"])]
    for t in c["tasks"]:
        used += [i for i, _ in t.get("goods", []) + t.get("rewards", [])]
    for i in used:
        if i not in items:
            fail("%s: item %d is not in the item table" % (c["name"], i))
    if len(c["tasks"]) != 3:
        fail("%s: a companion has three likability tasks (50, 100, 200), not %d" % (c["name"], len(c["tasks"])))
    for t in c["tasks"]:
        if t["cinema"] not in own:
            fail("%s: task %d gives cinema %d, which is not among its cinemas" % (c["name"], t["id"], t["cinema"]))
    if c["weapon"] not in c["weapons"]:
        fail("%s: its base weapon %d is not among the weapons it may hold" % (c["name"], c["weapon"]))


def task_entry(t):
    return {"m_taskId": t["id"], "m_completeTaskId": t.get("after", []), "m_goodReputation": 0, "m_badReputation": 0,
            "m_needMaterials": [], "m_needMaterialNum": [], "m_teammareFriendly": 0, "m_cinemaId": t["cinema"]}


def bar(name, picture, dy, text):
    """A bar over the companion's head: back, fill from the left and, for HP, the numbers."""
    parts = [obj("back", [sprite("fx/hp_back", "top", 0, size=[0.7, 0.07])]),
             obj("fill", [sprite(picture, "top", 1, size=[0.7, 0.07], pivot=[0, 0.5])], position=[-0.35, 0])]
    fields = {"m_hpBar": name + "/fill"}
    if text:
        parts.append(obj("text", [comp("WorldText", color="#f4efe6ff", fontSize=20, characterSize=0.008,
                                       sortingLayer="top", sortingOrder=2)], position=[0, 0.13]))
        fields["m_HpText"] = name + "/text"
    return obj(name, [comp("HPLogic", **fields)], parts, position=[0, dy])


def template(c):
    name = c["name"]
    talks = c["talks"]
    ranged = c["attackDistance"] > 2
    data = comp("TeammateData",
                m_baseHp=c["hp"], m_basePower=c["power"], m_hpCost=c["hpCost"], m_powerCost=c["powerCost"],
                m_desc=desc_key(c), m_baseWeapon=c["weapon"], m_weaponIdxs=c["weapons"],
                m_baseDefences=c["defences"], m_baseEleDefence=c["eleDefence"], m_canUseEquip=True,
                m_perHpLikeAdd=c["like"]["hp"], m_perPowerLikeAdd=c["like"]["power"],
                m_perTalkLikeAdd=c["like"]["talk"], m_attackDelta=c["attackDelta"],
                m_attackDistance=c["attackDistance"], m_unBattleDistance=3,
                m_RewardChatCinemaId=talks["reward"], m_noRewardChatCinemaId=talks["noReward"],
                m_onTaskChatCinemaId=talks["onTask"], m_beginTalkByTaskId=c["onTask"][0],
                m_endTalkByTaskId=c["onTask"][1],
                m_rewardItem=[{"rewardMatIdx": i, "rewardMatNum": n} for i, n in c["gifts"]])
    logic = comp("TeammateLogic",
                 m_walkAnimation="walk", m_runAnimation="run", m_standbyAnimation="standby",
                 m_attackAnimation="attack", m_converselyAnimation="talk",
                 m_prefabName=PREFABS + name, m_active=True, m_wander=False, m_followDistance=1,
                 m_maxMoveSpeed=c["speed"]["max"], m_minMoveSpeed=0.2, m_normalSpeed=c["speed"]["normal"],
                 m_progressHpBar="hp", m_progressPowerBar="power",
                 m_forceToFollowInFreeBattle=10, m_spineAnimation="skin")
    tasks = comp("TaskTrigger", m_activedDistance=TASK_RADIUS, m_defaultCinemaId=talks["default"],
                 m_receivedTaskId=[t["id"] for t in c["tasks"]], m_taskDatas=[task_entry(t) for t in c["tasks"]])
    # Its legs move it (the path agent); a shove from a monster or the player must die away at
    # once, or it would glide on for ever, even after it was put down at home.
    body = [comp("Rigidbody2D", bodyType="Dynamic", fixedRotation=True, gravityScale=0, mass=2, drag=12),
            comp("CircleCollider2D", radius=0.22),
            comp("NavAgent", maxSpeed=c["speed"]["max"], slowingDistance=0.2),
            comp("FaceWalkDirection"), data, logic, tasks]
    if not c.get("temporary"):
        body.append(comp("TeammateTalkTrigger", m_activedDistance=TALK_RADIUS))
    children = [obj("shadow", [sprite("fx/shadow", "map", 30, size=[0.66, 0.44])]),
                obj("skin", [comp("SkeletonAnimation", skeletonData="Spine/%s/%s" % (name, name),
                                  animationName="standby", sortingLayer="role", orderInLayer=0)]),
                bar("hp", "fx/teammate_hp_fill", 0.95, True),
                bar("power", "fx/teammate_power_fill", 0.86, False)]
    if not ranged:
        # The skeletons' "attacking" event names the zone "atk".
        children.append(prefab.melee_zone("atk", [0.9, 0.8], [0, 0.5], targets=("Monster",)))
    return obj(name, body, children, tag="Teammate")


def main():
    with open(SOURCE, encoding="utf-8") as f:
        companions = json.load(f)["companions"]
    items = item_ids()
    for c in companions:
        check(c, items)
        prefab.write(PREFABS + c["name"], template(c))
    art.save("fx/teammate_hp_fill", art.bar(70, 9, "#5aa03c"))
    art.save("fx/teammate_power_fill", art.bar(70, 9, "#e0a83a"))
    chapter = as_story(companions)
    story.write_tasks([chapter])
    story.replace_block(os.path.join(XML, "msgTask.xml"), story.message_rows([chapter]))
    story.replace_block(os.path.join(XML, "cinema_en.xml"), story.cinema_rows([chapter], 0))
    story.replace_block(os.path.join(XML, "cinema.xml"), story.cinema_rows([chapter], 1))
    print("make-companions: %d companions, %d tasks, %d cinemas" % (len(companions), len(chapter["tasks"]),
                                                                   len(chapter["cinemas"])))


if __name__ == "__main__":
    main()
