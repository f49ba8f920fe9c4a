#!/usr/bin/env python3
"""The task table assets-src/tasks.json is written by two generators, the story's chapters
(scripts/make-story-content.py) and the companions' tasks (scripts/make-companions.py, through
the story's writer). Each replaces its own rows where they stand and appends only ids new to the
table, in id order: run in either order they leave the committed table byte for byte as it is.
Run from the source root: python3 tests/story/tasks/task_rows_test.py"""
import difflib
import importlib.util
import json
import os
import sys
import tempfile

ROOT = os.getcwd()
TABLE = os.path.join("assets-src", "tasks.json")


def load(script):
    spec = importlib.util.spec_from_file_location(os.path.basename(script)[:-3].replace("-", "_"),
                                                  os.path.join(ROOT, "scripts", script))
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def written(work, table_text, writers):
    """The table after the writers ran, in order, over table_text in the folder work."""
    path = os.path.join(work, TABLE)
    with open(path, "w") as f:
        f.write(table_text)
    os.chdir(work)
    try:
        for write in writers:
            write()
    finally:
        os.chdir(ROOT)
    with open(path) as f:
        return f.read()


def task(id, name):
    return {"id": id, "type": "goTargetPos", "main": False, "map": "CaveOut", "name": [name, name],
            "describ": ["", ""], "target": ["", ""]}


def main():
    story = load("make-story-content.py")
    companions = load("make-companions.py")
    chapters = []
    for path in story.SOURCES:
        with open(path, encoding="utf-8") as f:
            chapters.append(json.load(f))
    with open(companions.SOURCE, encoding="utf-8") as f:
        recruits = companions.as_story(json.load(f)["companions"])
    write_story = lambda: story.write_tasks(chapters)
    write_companions = lambda: companions.story.write_tasks([recruits])
    with open(TABLE) as f:
        committed = f.read()

    failures = []
    with tempfile.TemporaryDirectory() as work:
        os.makedirs(os.path.join(work, "assets-src"))
        for name, order in (("story, then companions", [write_story, write_companions]),
                            ("companions, then story", [write_companions, write_story])):
            after = written(work, committed, order)
            if after != committed:
                diff = "".join(list(difflib.unified_diff(committed.splitlines(True), after.splitlines(True),
                                                         TABLE, name))[:40])
                failures.append("%s changes %s:\n%s" % (name, TABLE, diff))

        # A small table: the chapter's own rows change in place, its new ids follow in id order,
        # the others' rows and their order stay.
        row = lambda id, name: {"m_Id": id, "m_name": name}
        small = json.dumps({"tasks": [row(5, "a"), row(120, "old"), row(200, "b"), row(101, "old")]})
        chapter = {"tasks": [task(150, "new"), task(101, "new"), task(120, "new"), task(130, "new")]}
        after = written(work, small, [lambda: story.write_tasks([chapter])])
        ids = [(t["m_Id"], t["m_name"]) for t in json.loads(after)["tasks"]]
        expected = [(5, "a"), (120, "new"), (200, "b"), (101, "new"), (130, "new"), (150, "new")]
        if ids != expected:
            failures.append("the chapter's rows land at %s, not %s" % (ids, expected))

    for failure in failures:
        print("FAILED: " + failure)
    if failures:
        sys.exit(1)
    print("task_rows_test: the generators keep every row where it stands")


if __name__ == "__main__":
    main()
