#!/usr/bin/env python3
"""The long run's report holds each day's figures to their limits: a figure that creeps up over the
days is a finding, one that only wobbles (the allocator's pages, the weather's work, the machine's
other load) is not. Run from the source root: python3 tests/soak/soak_report_test.py"""
import os
import sys

sys.path.insert(0, os.path.join(os.getcwd(), "scripts"))
import soak_report  # noqa: E402

STEADY = {"rss_kb": 800000, "heap_kb": 44000, "cpu_day": 60.0, "fds": 34, "objects": 420,
          "components": 755, "tweens": 4, "timers": 3, "routines": 0, "listeners": 19, "clock_listeners": 4}


def week(**per_day):
    """Seven days of steady figures; per_day maps a figure to its values on days 1-7."""
    days = {d: dict(STEADY) for d in range(1, 8)}
    for name, values in per_day.items():
        for d, v in enumerate(values, start=1):
            days[d][name] = v
    return days


CASES = [
    # (what, the days, the words a finding must hold, or None for no finding)
    ("steady", week(), None),
    ("resident memory wobbling with freed memory held back",
     week(rss_kb=[800000, 860000, 790000, 850000, 805000, 830000, 810000]), None),
    ("resident memory creeping up", week(rss_kb=[800000, 810000, 820000, 830000, 840000, 845000, 850000]),
     "resident memory"),
    ("the heap one day over", week(heap_kb=[44000, 44100, 44200, 46500, 44300, 44300, 44400]), "heap in use"),
    ("processor time wobbling and falling", week(cpu_day=[62, 77, 57, 72, 58, 57, 57]), None),
    ("processor time climbing", week(cpu_day=[60, 60, 62, 64, 67, 70, 73]), "processor time"),
    ("a count that does not come back", week(objects=[420, 420, 421, 425, 430, 440, 450]), "objects"),
    ("an open file left open", week(fds=[34, 34, 35, 35, 35, 35, 35]), "open files"),
]


def main():
    failed = 0
    for what, days, words in CASES:
        findings = []
        soak_report.check_figures(days, 7, findings)
        ok = (not findings) if words is None else any(words in f for f in findings)
        if not ok:
            failed += 1
            print("FAIL %s: %s" % (what, findings or "no finding"))
    short = week(cpu_day=[60, 60, 90])
    findings = []
    soak_report.check_figures(short, 3, findings)
    if findings:
        failed += 1
        print("FAIL a three-day run is too short to tell a drift: %s" % findings)
    print("%d of %d cases failed" % (failed, len(CASES) + 1))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
