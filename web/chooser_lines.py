#!/usr/bin/env python3
"""Writes the page's list of programs (programs.js): every program of
programs.list, in its order, with its line from the README's section on the
browser ("- **name** — description")."""
import json
import re
import sys


def main(program_list, readme, output):
    names = []
    with open(program_list, encoding="utf-8") as lines:
        for line in lines:
            match = re.match(r"([a-z]+)\s", line)
            if match:
                names.append(match.group(1))
    descriptions = {}
    with open(readme, encoding="utf-8") as lines:
        for line in lines:
            match = re.match(r"- \*\*([a-z]+)\*\* — (.+)$", line.rstrip("\n"))
            if match:
                descriptions[match.group(1)] = match.group(2).strip()
    missing = [name for name in names if name not in descriptions]
    if missing:
        sys.exit("README.md: no line for the page's chooser for " + ", ".join(missing))
    programs = [{"name": name, "description": descriptions[name]} for name in names]
    with open(output, "w", encoding="utf-8") as out:
        out.write("// Made from programs.list and README.md.\n")
        out.write("window.FRAKTAL_PROGRAMS = " + json.dumps(programs, ensure_ascii=False, indent=1) + ";\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
