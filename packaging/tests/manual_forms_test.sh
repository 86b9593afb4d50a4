#!/usr/bin/env bash
# Every option and every key form that a tool's --help names is also in its
# manual page, as the reader sees the page (rendered by man).
#   manual_forms_test.sh TOOL MANUAL_PAGE
set -u
export LC_ALL=C.UTF-8
tool="$1" page="$2"
help="$("$tool" --help)" || { echo "FAIL: $tool --help ended with $?" >&2; exit 1; }
rendered="$(MANWIDTH=250 MANPAGER=cat man -E UTF-8 --nh --nj -l "$page" 2>&1)" ||
    { echo "FAIL: man cannot show $page: $rendered" >&2; exit 1; }

# Options: "--word" (also "--two-words"), "-x" and "--" alone, never the hyphen inside a word
# ("UTF-8-Text"). Key forms: a backslash with a letter or a backslash, and
# the click "\mX,Y;".
mapfile -t options < <(grep -oP '(?<![\w-])-(-[a-zß]+(-[a-zß]+)*|[a-z](?![\w-])|-(?=[\s\]]))' <<<"$help" | sort -u)
mapfile -t keys < <(grep -oP '\\(mX,Y;|[a-z\\])' <<<"$help" | sort -u)
if [ "${#options[@]}" -eq 0 ] || [ "${#keys[@]}" -eq 0 ]; then
    echo "FAIL: found no options or no key forms in the help of $tool: $help" >&2
    exit 1
fi
failures=0
for option in "${options[@]}"; do
    grep -qP -- "(?<![\\w-])${option}(?![\\w-])" <<<"$rendered" ||
        { echo "FAIL: $page does not name the option $option of --help" >&2; failures=$((failures + 1)); }
done
for key in "${keys[@]}"; do
    grep -qF -- "$key" <<<"$rendered" ||
        { echo "FAIL: $page does not name the key form $key of --help" >&2; failures=$((failures + 1)); }
done
[ "$failures" -eq 0 ] && echo "$page names all ${#options[@]} options and ${#keys[@]} key forms of --help: ${options[*]} ${keys[*]}"
[ "$failures" -eq 0 ]
