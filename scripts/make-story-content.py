#!/usr/bin/env python3
"""Writes the story's chapters into the tables the game reads, from their readable sources
(assets-src/story/chapter*.json, texts in English and Chinese side by side; chapter0 is the
prologue, which keeps the game's first task and cinema ids):

    assets-src/tasks.json                        the chapter's tasks (ids 100-199), and the fields
                                                 of earlier tasks that lead into it ("patch")
    assets/Resources/xmlData/msgTask.xml         the tasks' texts and the story's own texts
    assets/Resources/xmlData/cinema_en.xml       the chapter's cinemas in English
    assets/Resources/xmlData/cinema.xml          and in Chinese

Each table gets the story's rows in one block between two comments; rows of others stay where
they are. The opening comment names the script and the ids it owns, the closing one starts with
the same label ("Story: end"): the game's authoring screens (game --author) read them, keep
their new rows out of the block and mark the ids whose edits this script's next run replaces. Run from the repository root, then build/tools/task-export/task-export
assets-src/tasks.json assets/StreamingAssets/data/td.dt, and commit sources and tables together:

    python3 scripts/make-story-content.py"""
import glob
import json
import os
import re
import sys
from xml.sax.saxutils import quoteattr

SOURCES = sorted(glob.glob(os.path.join("assets-src", "story", "chapter*.json")))
TASKS = os.path.join("assets-src", "tasks.json")
XML = os.path.join("assets", "Resources", "xmlData")
STORY_IDS = range(100, 200)
CINEMA_IDS = range(200, 300)


def opening(label, what, script, tasks, cinemas):
    """The comment that opens a block: its label, the script and the ids the script owns."""
    return "<!-- %s: %s (%s; tasks %d-%d, cinemas %d-%d) -->" % (label, what, script, tasks[0], tasks[-1],
                                                                  cinemas[0], cinemas[-1])


LABEL = "Story"
BEGIN = opening(LABEL, "the chapters of the story", "scripts/make-story-content.py", STORY_IDS, CINEMA_IDS)
END = "<!-- Story: end of the chapters -->"
TYPES = ["kill", "collectOrProduct", "sendGoodsToSomeOne", "goTargetPos", "talkTosameOne", "killMonsterToSomeOne",
         "addpower"]


def fail(message):
    sys.exit("make-story-content: " + message)


def own_ids(chapter, kind, default):
    """The ids a chapter may write: the story's ranges, or the ids the chapter names as its own
    (the prologue keeps the first tasks and cinemas of the game)."""
    return chapter.get("ids", {}).get(kind, default)


def task_record(t, ids=STORY_IDS):
    if t["type"] not in TYPES:
        fail("task %d: no task kind %r" % (t["id"], t["type"]))
    if t["id"] not in ids:
        fail("task %d is outside the chapter's ids" % t["id"])
    data = None
    if "goods" in t:
        data = {"m_materialIdx": [g[0] for g in t["goods"]], "m_materialNum": [g[1] for g in t["goods"]]}
    if "kill" in t:
        data = {"m_killNum": [k[1] for k in t["kill"]], "m_killMonster": [k[0] for k in t["kill"]]}
    rewards = t.get("rewards", [])
    return {
        "m_Id": t["id"], "m_name": t["name"][0], "m_describ": t["describ"][0], "m_targetDescrib": t["target"][0],
        "m_finishedCinemaIdx": t.get("finished", -1), "m_type": t["type"], "m_tipForUIMap": "",
        "m_tipPosInMap": t.get("tip", ""), "m_mapName": t["map"], "m_nextTask": t.get("next", -1),
        "m_childTaskIdxs": t.get("children"), "m_rewardIdxs": [r[0] for r in rewards],
        "m_rewardNums": [r[1] for r in rewards], "m_data": data, "m_parentIdx": t.get("parent", -1),
        "m_isMianTask": t["main"],
    }


def write_tasks(chapters):
    """Puts the chapters' tasks into the task table: a row of an id the chapters hold is replaced
    where it stands, ids new to the table follow the last row in id order, and the rows of
    others stay as they are (patched where a chapter asks), so that the generators that share
    the table may run in any order and leave it, and td.dt, as it was."""
    with open(TASKS) as f:
        table = json.load(f)
    mine = {}
    patch = {}
    for c in chapters:
        for t in c["tasks"]:
            mine[t["id"]] = task_record(t, own_ids(c, "tasks", STORY_IDS))
        patch.update({int(k): v for k, v in c.get("patch", {}).items()})
    rows = []
    for t in table["tasks"]:
        if t["m_Id"] in mine:
            rows.append(mine.pop(t["m_Id"]))
            continue
        for field, value in patch.get(t["m_Id"], {}).items():
            if field not in t:
                fail("task %d has no field %s to patch" % (t["m_Id"], field))
            t[field] = value
        rows.append(t)
    table["tasks"] = rows + [mine[i] for i in sorted(mine)]
    with open(TASKS, "w") as f:
        json.dump(table, f, indent=2, ensure_ascii=False)
        f.write("\n")


def replace_block(path, rows, indent="  "):
    """Puts rows between the story's two comments, before the document's closing tag when the
    table has no block yet. The block is found by its label, so a table written by an older
    opening comment (other ids, another wording) is still replaced, not doubled."""
    with open(path, encoding="utf-8") as f:
        text = f.read()
    block = indent + BEGIN + "\n" + "".join(indent + r + "\n" for r in rows) + indent + END + "\n"
    label = re.escape("<!-- %s: " % LABEL)
    pattern = re.compile(r"[ \t]*" + label + r"(?!end).*?-->.*?" + label + r"end.*?-->\n", re.S)
    if pattern.search(text):
        text = pattern.sub(lambda m: block, text, count=1)
    else:
        close = text.rstrip().rfind("</")
        text = text[:close] + block + text[close:]
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def message_rows(chapters):
    rows = []
    for c in chapters:
        for t in c["tasks"]:
            for field, texts in (("m_name", t["name"]), ("m_describ", t["describ"]), ("m_targetDescrib", t["target"])):
                rows.append(item("key_%d_%s" % (t["id"] + 1000, field), texts))
        for key, texts in c.get("texts", {}).items():
            rows.append(item(key, texts))
    return rows


def item(key, texts):
    en, zh = texts
    return "<Item id=%s content_en=%s content_cht=%s content_ch=%s/>" % (quoteattr(key), quoteattr(en), quoteattr(zh),
                                                                        quoteattr(zh))


def attrs(pairs):
    return " ".join("%s=%s" % (k, quoteattr(str(v))) for k, v in pairs)


def cinema_rows(chapters, lang):
    rows = []
    for c in chapters:
        for cin in c["cinemas"]:
            if cin["id"] not in own_ids(c, "cinemas", CINEMA_IDS):
                fail("cinema %d is outside the chapter's ids" % cin["id"])
            frames = cin["frames"]
            rows.append("<Cinema %s>" % attrs([("id", cin["id"]), ("startFrame", cin.get("start", 0)),
                                                ("peopleNum", cin.get("people", 2)),
                                                ("compeletTaskIdx", cin.get("completes", -1)),
                                                ("receiveTaskIdx", cin.get("gives", -1))]))
            for fi, fr in enumerate(frames):
                rows.append("  <CinemaFrames %s>" % attrs([
                    ("id", fi), ("addreputation", fr.get("good", 0)), ("addBadreputation", fr.get("bad", 0)),
                    ("removeItemIdx", fr.get("item", -1)), ("removeItemNum", fr.get("count", 0)),
                    ("startFrameEvent", fr.get("event", -1)), ("description", fr.get("desc", ""))]))
                for ti, talk in enumerate(fr["talks"]):
                    rows.append("    <TalkMsg %s/>" % attrs(talk_attrs(cin["id"], fi, ti, talk, lang, len(frames))))
                rows.append("  </CinemaFrames>")
            rows.append("</Cinema>")
    return rows


def talk_attrs(cid, fi, ti, talk, lang, frames):
    where = "cinema %d frame %d talk %d" % (cid, fi, ti)
    if "choose" in talk:
        options = talk["choose"]
        targets = talk["to"]
        if len(targets) != len(options):
            fail(where + ": a target per option")
        for key in ("good", "bad"):
            if key in talk and len(talk[key]) != len(options):
                fail(where + ": a %s request per option" % key)
        for t in targets:
            if not 0 <= t < frames:
                fail(where + ": no frame %d" % t)
        per = lambda key: ",".join(str(v) for v in talk.get(key, [0] * len(options)))
        return [("id", ti), ("name", "zhujue"), ("icon", "ui/head/zhujue"),
                ("content", "|".join(o[lang] for o in options)), ("selectedframes", per("to")),
                ("needreputation", per("good")), ("needBadreputation", per("bad"))]
    target = talk.get("to", fi)
    if not 0 <= target < frames:
        fail(where + ": no frame %d" % target)
    text = talk["say"][lang]
    if "|" in text:
        fail(where + ": a spoken line cannot hold \"|\"")
    return [("id", ti), ("name", talk["name"]), ("icon", "ui/head/" + talk["name"]), ("content", text),
            ("compeletTaskIdx", talk.get("completes", -1)), ("receiveTaskIdx", talk.get("gives", -1)),
            ("selectedframes", target), ("needreputation", ""), ("needBadreputation", "")]


def main():
    if not SOURCES:
        fail("no chapters in assets-src/story/")
    chapters = []
    for path in SOURCES:
        with open(path, encoding="utf-8") as f:
            chapters.append(json.load(f))
    write_tasks(chapters)
    replace_block(os.path.join(XML, "msgTask.xml"), message_rows(chapters))
    replace_block(os.path.join(XML, "cinema_en.xml"), cinema_rows(chapters, 0))
    replace_block(os.path.join(XML, "cinema.xml"), cinema_rows(chapters, 1))
    print("make-story-content: %d chapter(s) written" % len(chapters))


if __name__ == "__main__":
    main()
