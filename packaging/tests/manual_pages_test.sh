#!/usr/bin/env bash
# The manual pages as man shows them: no warnings of man, no word broken by
# a hyphen (German words and the programs' names have no English
# hyphenation), and each program's page names its entry of the
# applications menu.
#   manual_pages_test.sh MANUAL_DIR PROGRAM=MENU_NAME...
set -u
export LC_ALL=C.UTF-8
dir="$1"
shift
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
render() { MANWIDTH=80 MANPAGER=cat man --warnings -E UTF-8 -l "$1"; }

pages=("$dir"/*.1)
[ -e "${pages[0]}" ] || { echo "FAIL: no manual pages in $dir" >&2; exit 1; }
for page in "${pages[@]}"; do
    warnings="$(render "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "man warns about $(basename "$page"): $warnings"
    # U+2010, the hyphen man puts where it breaks a word.
    broken="$(render "$page" 2>/dev/null | grep -n $'\u2010')" && fail "$(basename "$page") breaks words: $broken"
done
for program_menu in "$@"; do
    program="${program_menu%%=*}" menu="${program_menu#*=}"
    [ -f "$dir/$program.1" ] || { fail "no manual page $program.1"; continue; }
    render "$dir/$program.1" 2>/dev/null | tr -s ' \n' ' ' | grep -qF "heißt das Programm „$menu“" ||
        fail "$program.1 does not name its menu entry „$menu“"
done
[ "$failures" -eq 0 ] && echo "manual pages: ${#pages[@]} pages without warnings and broken words, $# menu entries named"
[ "$failures" -eq 0 ]
