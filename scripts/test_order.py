#!/usr/bin/env python3
"""Tells ctest which tests to start first in a build folder that has no record of
its own yet (a fresh clone): the longest first, so that at the end of a run no
core waits on one long test that started late.

ctest starts its tests in the order of the costs it reads from
Testing/Temporary/CTestCostData.txt; without that file it starts them in the
order they were declared. This writes the file from tests/test-times.txt, the
seconds each test took on two cores, one column per build kind.

Tests that hold the same RESOURCE_LOCK run one after another, so together they
are one long task: each of them gets its group's whole time, and whenever the
lock is free the next of them starts before anything else.

Usage: scripts/test_order.py <build folder> normal|sanitized|thread
"""
import json
import os
import subprocess
import sys

KINDS = ("normal", "sanitized", "thread")
# How much longer a test takes in one build than in the normal one, for the
# tests the table has no figure of that build for.
SLOWER = {"normal": 1.0, "sanitized": 2.0, "thread": 3.0}
# A test the table does not know yet (one added since it was written): a test
# that starts the program or a script takes about a program start and a few
# requests, a unit test a few seconds.
UNKNOWN_PROGRAM = 40.0
UNKNOWN_UNIT = 3.0


def read_table(path):
    table = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if not line:
                continue
            name, figures = line[0], line[1:]
            table[name] = {kind: float(v) for kind, v in zip(KINDS, figures) if v != "-"}
    return table


def list_tests(build):
    out = subprocess.run(["ctest", "--show-only=json-v1"], cwd=build, check=True,
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout
    tests = []
    for t in json.loads(out)["tests"]:
        props = {p["name"]: p["value"] for p in t.get("properties", [])}
        locks = props.get("RESOURCE_LOCK") or []
        command = t.get("command") or []
        # A unit test's command is its own program; the others run a script
        # (bash, python3) or a wrapper that starts the program.
        program = bool(command) and os.path.basename(command[0]) in ("bash", "python3", "sh", "cmake")
        tests.append((t["name"], locks, program))
    return tests


def seconds(table, name, kind, program):
    figures = table.get(name, {})
    if kind in figures:
        return figures[kind]
    if "normal" in figures:
        return figures["normal"] * SLOWER[kind]
    return (UNKNOWN_PROGRAM if program else UNKNOWN_UNIT) * SLOWER[kind]


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in KINDS:
        sys.exit(__doc__)
    build, kind = sys.argv[1], sys.argv[2]
    source = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    table = read_table(os.path.join(source, "tests", "test-times.txt"))
    tests = list_tests(build)
    own = {name: seconds(table, name, kind, program) for name, _, program in tests}
    group = {}
    for name, locks, _ in tests:
        for lock in locks:
            group[lock] = group.get(lock, 0.0) + own[name]
    lines = []
    for name, locks, _ in tests:
        cost = own[name] + max([group[lock] for lock in locks], default=0.0)
        lines.append(f"{name} 1 {cost:.1f}\n")
    folder = os.path.join(build, "Testing", "Temporary")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "CTestCostData.txt"), "w", encoding="utf-8") as f:
        f.writelines(lines)


if __name__ == "__main__":
    main()
