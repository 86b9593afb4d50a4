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

# A run whose keys are used up while the program waits: status 3.
ran_out() { "$@" 2>/dev/null; [ $? -eq 3 ]; }

# The limit set of system 3 (a Sierpinski triangle) after two stages: a
# picture, and the stage file of the program in the current directory.
mkdir run && cd run || exit 1
ran_out "$TOOL" limitset stufe.png '3\ri2\r jj' || fail "the limitset run failed"
[ "$(png_size stufe.png)" = 640x480 ] || fail "stufe.png is $(png_size stufe.png), not 640x480"
[ -s screen0 ] || fail "the program's stage file screen0 is not in the current directory"
[ -f stufe.txt ] || fail "no text screen stufe.txt beside the picture"
[ "$(wc -l <stufe.txt)" -eq 25 ] || fail "stufe.txt has $(wc -l <stufe.txt) rows, not 25"
grep -q "Dreieck" stufe.txt || fail "stufe.txt does not show the initial-set menu: $(cat stufe.txt)"
# Twice as large: every pixel a 2x2 block, and otherwise the same picture.
ran_out "$TOOL" --maßstab 2 limitset gross.png '3\ri2\r jj' || fail "the run with --maßstab 2 failed"
[ "$(png_size gross.png)" = 1280x960 ] || fail "gross.png is $(png_size gross.png), not 1280x960"
ran_out "$TOOL" --massstab=3 escapetime 'drei fach.PNG' '' || fail "the run with --massstab=3 failed"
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
# The picture's name, the keys, the number of operands and the quota, each
# refused with its reason: STATUS|TEXT|ARGUMENTS (one per line, "~" between
# arguments, an empty argument where two "~" meet).
while IFS='|' read -r status text arguments; do
    IFS='~' read -r -a argv <<<"$arguments"
    expect "$status" "$text" "$TOOL" "${argv[@]}"
done <<'EOF'
2|der Name des Bildes "x.jpg" endet nicht auf .png|limitset~x.jpg~3\r
2|endet nicht auf .png|limitset~x.png.txt~3\r
2|der Name des Bildes fehlt|limitset~~3\r
2|vor .png fehlt der Name des Bildes|limitset~unter/.png~3\r
2|liegt außerhalb des Bildschirms (X von 0 bis 639, Y von 0 bis 479)|limitset~a.png~\m700,500;
2|liegt außerhalb des Bildschirms|limitset~a.png~\m640,0;
2|liegt außerhalb des Bildschirms|limitset~a.png~\m0,480;
2|(1 Angabe erhalten)|limitset
2|(2 Angaben erhalten)|limitset~a.png
2|\r, \e, \b, \\ oder \mX,Y;)|limitset~a.png~3\q
2|nach --kontingent ist zu groß|--kontingent~99999999999999999999999~limitset~a.png~3
2|nach --kontingent fehlt die Zahl|limitset~a.png~3~--kontingent
2|nach --kontingent muss die Zahl der Bytes stehen, nicht "12x"|--kontingent~12x~limitset~a.png~3
2|unbekannte Option "-3" (Tasten, die mit - beginnen, stehen nach --)|limitset~a.png~-3
0|  --            beendet die Optionen|--help
EOF
left="$(find . -maxdepth 1 -type f)"
[ -z "$left" ] || fail "a refused call left a file: $left"

# After "--" keys beginning with "-" are keys; ".PNG" in any case names a
# picture, and its text takes the name without it.
ran_out "$TOOL" -- limitset Minus.Png '-\r' || fail "keys beginning with - after -- were refused"
[ -s Minus.Png ] && [ -f Minus.txt ] || fail "no Minus.Png and Minus.txt: $(ls)"
rm -f Minus.Png Minus.txt

# A folder the tool may not write to: the reason is the programs' German one
# (root may write anywhere, so it runs the tool as nobody there).
mkdir -m 755 gesperrt && chmod 755 . && chmod 555 gesperrt
as_user=()
[ "$(id -u)" -eq 0 ] && as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
expect 2 "gesperrt/a.png kann nicht geschrieben werden: Zugriff verweigert" "${as_user[@]}" "$TOOL" limitset gesperrt/a.png '3'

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
