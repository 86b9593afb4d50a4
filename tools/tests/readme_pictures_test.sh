#!/usr/bin/env bash
# The pictures of the README are what its fraktale-bild commands make today:
# every command is run in a scratch directory and its picture compared byte
# for byte with the one in the repository.
#   readme_pictures_test.sh FRAKTALE_BILD SOURCE_DIR
set -u
TOOL="$(realpath -e -- "$1")" || exit 1
SOURCE="$(realpath -e -- "$2")" || exit 1
WORK="$(mktemp -d "${TMPDIR:-/tmp}/readme-pictures.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
failures=0
count=0
# Commands are written `fraktale-bild PROGRAM PICTURE 'KEYS'`.
while IFS=$'\t' read -r program picture keys; do
    count=$((count + 1))
    run="$WORK/$count"
    mkdir "$run"
    # Status 3: the keys are used up while the program waits, as after
    # every picture of the README.
    if ! (cd "$run" && "$TOOL" "$program" picture.png "$keys" >/dev/null 2>&1; [ $? -eq 3 ]); then
        echo "FAIL: fraktale-bild $program $picture '$keys' failed" >&2
        failures=$((failures + 1))
    elif ! cmp -s "$run/picture.png" "$SOURCE/$picture"; then
        echo "FAIL: $picture differs from what its command makes now (new picture: $run/picture.png)" >&2
        echo "  remake it: fraktale-bild $program $picture '$keys'" >&2
        trap - EXIT
        failures=$((failures + 1))
    fi
done < <(grep -oE "\`fraktale-bild [a-z]+ [^ ]+\.png '[^']*'\`" "$SOURCE/README.md" |
         sed -E "s/^\`fraktale-bild ([a-z]+) ([^ ]+) '(.*)'\`$/\1\t\2\t\3/")
if [ "$count" -eq 0 ]; then
    echo "FAIL: no fraktale-bild command in README.md" >&2
    exit 1
fi
echo "README pictures: $count commands, $failures differing"
[ "$failures" -eq 0 ]
