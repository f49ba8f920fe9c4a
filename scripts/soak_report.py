#!/usr/bin/env python3
"""The report of the long run (scripts/soak.sh): reads the figures the game logged at 06:00 of
every day ("figures day-N ..."), the day's error lines and `savefile dump` of the copy of the save
each day kept, writes the per-day table (CSV) and the plot (PNG), prints both and every finding,
and exits 1 when a check fails:

- the run ended well and played every day;
- the heap in use: no day after day 1 holds more than 5 % over day 1's; resident memory, which
  rises and falls with what the allocator (and under the sanitizers, their quarantine of freed
  memory) holds on to: the median of the last three days no more than 5 % over day 1's;
- live game objects, components, tweens, timers, routines, broadcast and clock listeners: each
  back to its day-1 value, within a small margin; open files exactly as on day 1;
- processor time of a day: the median of the last three days no more than 10 % over the median of
  days 2-4 (the first visits every map once; the weather and the machine's other work move a
  single day by more than that, a list that only grows moves the median of the late days up);
- no error line but those the scenario expects (tests/soak/expected_errors.txt), and no finding
  of the sanitizers;
- the saves: the day counter one further each day; nothing the player owns (goods in the
  storehouse and the bag, loaded shots, task goods, companions) goes, except what the scenario
  spends, at most as much as tests/soak/spending.json allows a day.
"""
import argparse
import csv
import json
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from soak_plot import draw_plot  # noqa: E402

FIGURES = re.compile(r"^figures day-(\d+) (.*)$")
COUNTS = ["objects", "components", "tweens", "timers", "routines", "listeners", "clock_listeners"]
# What the sanitizers print when they find something (the run stops at the first).
SANITIZER = re.compile(r"^==\d+==ERROR|^SUMMARY: (Address|Leak|UndefinedBehavior)Sanitizer|runtime error:")
MEMORY_GROWTH = 0.05
CPU_DRIFT = 0.10


def count_margin(first):
    """How far a count may stray from its day-1 value: a few objects come and go with what
    happens to be on screen at 06:00 (a damage number, a bubble), not with the days."""
    return max(3, round(first * 0.01))


def read_log(path):
    """The figures of each day, and the error lines of each day (those before day 0's figures
    count for day 0)."""
    days, errors, current = {}, {}, 0
    with open(path, encoding="utf-8", errors="replace") as log:
        for raw in log:
            line = raw.rstrip("\n")
            found = FIGURES.match(line)
            if found:
                day = int(found.group(1))
                days[day] = {k: float(v) for k, v in (p.split("=", 1) for p in found.group(2).split())}
                current = day + 1
            elif line.startswith("error:") or SANITIZER.search(line):
                errors.setdefault(current, []).append(line)
    return days, errors


def read_patterns(path):
    with open(path, encoding="utf-8") as f:
        return [re.compile(p.rstrip("\n")) for p in f if p.strip() and not p.startswith("#")]


def dump(savefile, path):
    done = subprocess.run([savefile, "dump", path], capture_output=True, text=True)
    if done.returncode != 0:
        return None
    return json.loads(done.stdout)


def owned(save):
    """Everything the player owns, by item id: stored and carried stacks, task goods and the
    shots loaded in the weapon slots."""
    goods = {}
    for key in ("m_allMaterials", "m_normalGoods", "m_taskGoods"):
        for stack in save.get(key) or []:
            goods[stack["m_matIdx"]] = goods.get(stack["m_matIdx"], 0) + stack["m_num"]
    for bullet, num in zip(save.get("m_curUsedBullet") or [], save.get("m_curUsedBulletNum") or []):
        if bullet >= 0:
            goods[bullet] = goods.get(bullet, 0) + num
    return goods


def item_names():
    """Item names by id, from the English item table of the content pack."""
    table = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources", "xmlData",
                         "materials_en.xml")
    try:
        return {int(e.get("ID")): e.get("name") for e in ElementTree.parse(table).getroot().iter("Item")}
    except (OSError, ElementTree.ParseError, TypeError, ValueError):
        return {}


def print_accounts(saves, spending):
    """What the player owned after the eve and after the last day, item by item."""
    first, last = saves[0], saves[-1]
    names = item_names()
    spent = {int(k) for k in spending["items"]}
    print("== the save after day %d: day %d of the game, %d past the eve's day %d; gold %d -> %d" %
          (len(saves) - 1, last["surviverDay"], last["surviverDay"] - first["surviverDay"], first["surviverDay"],
           first["m_gold"], last["m_gold"]))
    had, has = owned(first), owned(last)
    for item in sorted(set(had) | set(has)):
        before, after = had.get(item, 0), has.get(item, 0)
        note = " (shot or cast by the scenario)" if item in spent and after < before else ""
        print("   %-20s %5d -> %5d  %+d%s" % (names.get(item, "item %d" % item), before, after, after - before, note))


def check_saves(saves, spending, findings):
    """Day by day: the counter one on, and no goods lost beyond the scenario's spending."""
    allowed = {int(k): v for k, v in spending["items"].items()}
    for day in range(1, len(saves)):
        before, after = saves[day - 1], saves[day]
        if after["surviverDay"] != before["surviverDay"] + 1:
            findings.append("day %d: the save's day counter went from %d to %d" %
                            (day, before["surviverDay"], after["surviverDay"]))
        if after["m_gold"] < before["m_gold"] - spending["gold"]:
            findings.append("day %d: gold fell from %d to %d, more than the day spends (%d)" %
                            (day, before["m_gold"], after["m_gold"], spending["gold"]))
        had, has = owned(before), owned(after)
        for item, count in sorted(had.items()):
            lost = count - has.get(item, 0)
            if lost > allowed.get(item, 0):
                findings.append("day %d: item %d went from %d to %d" % (day, item, count, has.get(item, 0)))
        gone = set(before.get("m_teammates") or []) - set(after.get("m_teammates") or [])
        if gone:
            findings.append("day %d: companions gone from the save: %s" % (day, ", ".join(sorted(gone))))


def median(values):
    ordered = sorted(values)
    mid = len(ordered) // 2
    return ordered[mid] if len(ordered) % 2 else (ordered[mid - 1] + ordered[mid]) / 2


def late_days(count):
    """The last three days played after day 1 (fewer in a shorter run)."""
    return range(max(2, count - 2), count + 1)


def memory_limit(days):
    return days[1]["rss_kb"] * (1 + MEMORY_GROWTH)


def cpu_limit(days, count):
    """What the late days' median may reach, or None in a run too short to tell a drift."""
    if count < 5:
        return None
    return median([days[d]["cpu_day"] for d in range(2, 5)]) * (1 + CPU_DRIFT)


def check_figures(days, count, findings):
    first = days[1]
    for day in range(2, count + 1):
        f = days[day]
        if f["heap_kb"] > first["heap_kb"] * (1 + MEMORY_GROWTH):
            findings.append("day %d: heap in use %d KB, more than 5 %% over day 1's %d KB" %
                            (day, f["heap_kb"], first["heap_kb"]))
        for name in COUNTS:
            if abs(f[name] - first[name]) > count_margin(first[name]):
                findings.append("day %d: %s %d, day 1 had %d" % (day, name, f[name], first[name]))
        if f["fds"] != first["fds"]:
            findings.append("day %d: %d open files, day 1 had %d" % (day, f["fds"], first["fds"]))
    if count >= 2:
        late = median([days[d]["rss_kb"] for d in late_days(count)])
        if late > memory_limit(days):
            findings.append("days %d-%d: resident memory %d KB (median), more than 5 %% over day 1's %d KB" %
                            (late_days(count)[0], count, late, first["rss_kb"]))
    limit = cpu_limit(days, count)
    if limit is not None:
        late = median([days[d]["cpu_day"] for d in late_days(count)])
        if late > limit:
            findings.append("days %d-%d took %.2f s of processor time a day (median), more than 10 %% over "
                            "days 2-4's %.2f s" % (count - 2, count, late, limit / (1 + CPU_DRIFT)))


def write_csv(path, days, count, saves):
    columns = ["day", "frames", "rss_kb", "heap_kb", "cpu_s", "fds"] + COUNTS + ["errors", "surviver_day", "gold", "owned_items"]
    with open(path, "w", newline="") as f:
        out = csv.writer(f)
        out.writerow(columns)
        for day in range(0, count + 1):
            d, save = days[day], saves[day] if day < len(saves) else None
            out.writerow([day, int(d["frames"]), int(d["rss_kb"]), int(d["heap_kb"]), "%.3f" % d["cpu_day"], int(d["fds"])] +
                         [int(d[name]) for name in COUNTS] +
                         [d["errors"], save["surviverDay"] if save else "", save["m_gold"] if save else "",
                          sum(owned(save).values()) if save else ""])
    return columns


def print_table(path):
    with open(path) as f:
        rows = list(csv.reader(f))
    widths = [max(len(r[i]) for r in rows) for i in range(len(rows[0]))]
    for r in rows:
        print("  " + "  ".join(v.rjust(w) for v, w in zip(r, widths)))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--log", required=True)
    ap.add_argument("--data", required=True)
    ap.add_argument("--savefile", required=True)
    ap.add_argument("--days", type=int, required=True)
    ap.add_argument("--status", type=int, required=True)
    ap.add_argument("--wall-ms", type=int, default=0)
    ap.add_argument("--sanitized", type=int, default=0)
    ap.add_argument("--expected", required=True)
    ap.add_argument("--spending", required=True)
    ap.add_argument("--csv", required=True)
    ap.add_argument("--plot", required=True)
    a = ap.parse_args()

    findings = []
    days, errors = read_log(a.log)
    if a.status != 0:
        findings.append("the game program ended with status %d (see %s)" % (a.status, a.log))
    played = 0
    while played + 1 in days:
        played += 1
    if 0 not in days or played < a.days:
        findings.append("only %d of %d days were played" % (played, a.days))

    expected = read_patterns(a.expected)
    for day in sorted(errors):
        for line in errors[day]:
            if SANITIZER.search(line) or not any(p.search(line) for p in expected):
                findings.append("day %d logged: %s" % (day, line))

    saves = []
    for day in range(0, played + 1):
        save = dump(a.savefile, os.path.join(a.data, "soak", "day-%d.assets" % day))
        if save is None:
            findings.append("day %d: the save's copy could not be dumped" % day)
            break
        saves.append(save)
    with open(a.spending) as f:
        spending = json.load(f)
    check_saves(saves, spending, findings)

    previous = 0.0
    for day in range(0, played + 1 if 0 in days else 0):
        days[day]["cpu_day"] = days[day]["cpu_s"] - previous
        days[day]["errors"] = len(errors.get(day, []))
        previous = days[day]["cpu_s"]
    if 0 in days and played >= 1:
        check_figures(days, played, findings)
        write_csv(a.csv, days, played, saves)
        limit = cpu_limit(days, played)
        draw_plot(a.plot, [(d, days[d]["rss_kb"] / 1024, days[d]["cpu_day"]) for d in range(1, played + 1)],
                  "%s%d game days" % ("sanitizers, " if a.sanitized else "", played),
                  [(memory_limit(days) / 1024, "day 1 + 5 %")],
                  [(limit, "days 2-4 + 10 %")] if limit is not None else [])
        print("== the days (%s)" % a.csv)
        print_table(a.csv)
        print("   plot: %s" % a.plot)

    if saves:
        print_accounts(saves, spending)
    last = days.get(played, {})
    print("== %d game days, %d frames, %.1f s of processor time, %.1f s of wall time" %
          (played, last.get("frames", 0), last.get("cpu_s", 0), a.wall_ms / 1000))
    if findings:
        print("== findings")
        for f in findings:
            print("   " + f)
        return 1
    print("== nothing found")
    return 0


if __name__ == "__main__":
    sys.exit(main())
