#!/usr/bin/env bash
# fraktale-bild as a user calls it: the picture, its text beside it, the
# program's files in the current directory, the enlargement, and the German
# refusals with exit status 2.
#   fraktale_bild_test.sh FRAKTALE_BILD
set -u
TOOL="$(realpath -e -- "$1")" || exit 1
WORK="$(mktemp -d "${TMPDIR:-/tmp}/fraktale-bild-test.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }

# expect STATUS TEXT COMMAND...: the status, and TEXT in what it printed.
expect() {
    local status="$1" text="$2"
    shift 2
    local output code
    output="$("$@" 2>&1)"
    code=$?
    [ "$code" -eq "$status" ] || fail "$* ended with $code, not $status: $output"
    grep -qF -- "$text" <<<"$output" || fail "$* did not say \"$text\": $output"
}

# The limit set of system 3 (a Sierpinski triangle) after two stages: a
# picture, and the stage file of the program in the current directory.
mkdir run && cd run || exit 1
"$TOOL" limitset stufe.png '3\ri2\r jj' || fail "the limitset run failed"
[ "$(png_size stufe.png)" = 640x480 ] || fail "stufe.png is $(png_size stufe.png), not 640x480"
[ -s screen0 ] || fail "the program's stage file screen0 is not in the current directory"
[ -f stufe.txt ] || fail "no text screen stufe.txt beside the picture"
[ "$(wc -l <stufe.txt)" -eq 25 ] || fail "stufe.txt has $(wc -l <stufe.txt) rows, not 25"
grep -q "Dreieck" stufe.txt || fail "stufe.txt does not show the initial-set menu: $(cat stufe.txt)"
# Twice as large: every pixel a 2x2 block, and otherwise the same picture.
"$TOOL" --maßstab 2 limitset gross.png '3\ri2\r jj' || fail "the run with --maßstab 2 failed"
[ "$(png_size gross.png)" = 1280x960 ] || fail "gross.png is $(png_size gross.png), not 1280x960"
"$TOOL" --massstab=3 escapetime 'drei fach.PNG' '' || fail "the run with --massstab=3 failed"
[ "$(png_size 'drei fach.PNG')" = 1920x1440 ] || fail "the picture of scale 3 has the wrong size"
[ -f 'drei fach.txt' ] || fail "the text beside 'drei fach.PNG' is missing"
grep -q "Fluchtzeit" 'drei fach.txt' || fail "the text screen of escapetime's menu is not in 'drei fach.txt'"
cd .. || exit 1

# Refusals: German, exit status 2, and no picture.
expect 0 "Aufruf: fraktale-bild" "$TOOL" --help
expect 2 'unbekanntes Programm "mandel"' "$TOOL" mandel a.png 'x'
expect 2 'unbekannte Option "--gross"' "$TOOL" --gross limitset a.png 'x'
expect 2 "Maßstab muss eine ganze Zahl" "$TOOL" --maßstab 0 limitset a.png 'x'
expect 2 "Maßstab muss eine ganze Zahl" "$TOOL" --maßstab 2.5 limitset a.png 'x'
expect 2 "nach --maßstab fehlt" "$TOOL" limitset a.png 'x' --maßstab
expect 2 "erwartet werden" "$TOOL" limitset a.png
expect 2 "Rückstrich" "$TOOL" limitset a.png '3\q'
expect 2 "fehlt" "$TOOL" limitset nirgends/a.png '3\r'
mkdir ordner.png
expect 2 "Verzeichnis" "$TOOL" limitset ordner.png '3\r'
ls ./*.png 2>/dev/null | grep -q . && fail "a refused call left a picture: $(ls ./*.png)"

# A folder in which another program runs (it holds the lock file) is left
# alone: the tool says which program uses it, and writes nothing.
mkdir besetzt && printf collage >besetzt/.fraktal-sperre
(exec 8>>besetzt/.fraktal-sperre && flock 8 && exec sleep 30) &
holder=$!
for _ in $(seq 50); do flock -n besetzt/.fraktal-sperre true || break; sleep 0.1; done
cd besetzt || exit 1
expect 2 'Programm "collage" benutzt' "$TOOL" limitset bild.png '3\r'
cd .. || exit 1
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null
[ -e besetzt/bild.png ] || [ -e besetzt/screen0 ] && fail "a run in a held folder wrote files: $(ls besetzt)"

# A program that ends through its own key still leaves its last screen.
"$TOOL" generator ende.png 'e' || fail "the run that ends generator failed"
[ -s ende.png ] || fail "no picture of the run that ended the program"

if [ "$failures" -eq 0 ]; then echo "fraktale-bild: all checks passed"; fi
[ "$failures" -eq 0 ]
