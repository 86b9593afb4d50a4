#!/usr/bin/env python3
"""The README's list of the page's programs (section "Im Browser") says what
the chooser shows: each of its lines is the program's CHOOSER_LINE from its
install/menu.cmake, as the build put it into the page's programs.js, and it
names no program that the suite does not have. A program not listed there
is no contradiction (a new one is one folder and one line of programs.list).

    readme_chooser_lines_test.py README.md programs.js
"""
import json
import re
import sys

LISTED = re.compile(r"- \*\*([a-z]+)\*\* — (.+)$")


def chooser_lines(script):
    with open(script, encoding="utf-8") as file:
        text = file.read()
    start = text.index("window.FRAKTAL_PROGRAMS = ") + len("window.FRAKTAL_PROGRAMS = ")
    programs = json.loads(text[start:].strip().rstrip(";"))
    return {program["name"]: program["description"] for program in programs}


def readme_lines(readme):
    listed = []
    section = None
    with open(readme, encoding="utf-8") as file:
        for number, line in enumerate(file, 1):
            if line.startswith("## "):
                section = line[3:].strip()
            match = LISTED.match(line.rstrip("\n"))
            if match and section == "Im Browser":
                listed.append((number, match.group(1), match.group(2).strip()))
    return listed


def main(readme, script):
    shown = chooser_lines(script)
    listed = readme_lines(readme)
    faults = []
    if not listed:
        faults.append("README.md: no line of the page's chooser in the section Im Browser")
    for number, name, line in listed:
        if name not in shown:
            faults.append(f"README.md:{number}: {name} is no program of programs.list")
        elif line != shown[name]:
            faults.append(f"README.md:{number}: the line of {name} is not CHOOSER_LINE of {name}/install/menu.cmake")
    for fault in faults:
        print("FAIL:", fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
