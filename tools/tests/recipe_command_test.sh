#!/usr/bin/env bash
# fraktale-bild and the recipes of pictures: a script whose keys run out
# says where the program waits (status 3), --wie remakes a picture from the
# recipe in its PNG text chunks (at scale 1 the same pixels, at scale 2
# every pixel doubled), --tasten-datei reads the keys from a file.
#   recipe_command_test.sh FRAKTALE_BILD
set -u
TOOL="$(realpath -e -- "$1")" || exit 1
WORK="$(mktemp -d "${TMPDIR:-/tmp}/recipe-command-test.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
cd "$WORK" || exit 1
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# The PNG tool of these checks: chunks parsed with zlib's CRC, pixels with
# zlib's inflate (8-bit RGB, no interlace, as the suite writes them).
cat >png.py <<'PY'
import struct, sys, zlib

def chunks(path):
    data = open(path, "rb").read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n", "no PNG"
    at, out = 8, []
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        crc, = struct.unpack(">I", data[at + 8 + length:at + 12 + length])
        assert zlib.crc32(kind + body) == crc, "bad CRC in " + kind.decode()
        out.append((kind, body))
        at += 12 + length
    return out

def texts(path):
    found = {}
    for kind, body in chunks(path):
        if kind == b"tEXt":
            key, text = body.split(b"\0", 1)
            found[key.decode("latin-1")] = text.decode("latin-1")
        elif kind == b"iTXt":
            key, rest = body.split(b"\0", 1)
            assert rest[0] == 0, "compressed iTXt"
            found[key.decode("latin-1")] = rest[2:].split(b"\0", 2)[2].decode("utf-8")
    return found

def pixels(path):
    parts = chunks(path)
    width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", parts[0][1])
    assert (depth, colour, interlace) == (8, 2, 0)
    raw = zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT"))
    rows, previous, stride = [], bytearray(width * 3), width * 3
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - 3] if i >= 3 else 0
            b = previous[i]
            c = previous[i - 3] if i >= 3 else 0
            if kind == 1: line[i] = (line[i] + a) & 255
            elif kind == 2: line[i] = (line[i] + b) & 255
            elif kind == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(bytes(line))
        previous = line
    return width, height, rows

def with_texts(source, target, pairs):
    data = open(source, "rb").read()
    extra = b""
    for key, text in pairs:
        body = key.encode() + b"\0\0\0\0\0" + text.encode("utf-8")
        extra += struct.pack(">I", len(body)) + b"iTXt" + body + struct.pack(">I", zlib.crc32(b"iTXt" + body))
    open(target, "wb").write(data[:33] + extra + data[33:])

command = sys.argv[1]
if command == "text":
    print(texts(sys.argv[2]).get(sys.argv[3], "<none>"))
elif command == "same":
    sys.exit(0 if pixels(sys.argv[2]) == pixels(sys.argv[3]) else 1)
elif command == "doubled":
    w, h, small = pixels(sys.argv[2])
    w2, h2, large = pixels(sys.argv[3])
    doubled = [bytes(b for x in range(w) for b in row[3 * x:3 * x + 3] * 2) for row in small for _ in (0, 1)]
    sys.exit(0 if (w2, h2) == (2 * w, 2 * h) and large == doubled else 1)
elif command == "recipe":
    with_texts(sys.argv[2], sys.argv[3], [a.split("=", 1) for a in sys.argv[4:]])
PY
png() { python3 png.py "$@"; }

# run STATUS STDERR_TEXT COMMAND...: the status and a text on standard error.
run() {
    local status="$1" text="$2"
    shift 2
    "$@" 2>err.txt
    local code=$?
    [ "$code" -eq "$status" ] || fail "$* ended with $code, not $status: $(cat err.txt)"
    if [ -n "$text" ]; then
        grep -qF -- "$text" err.txt || fail "$* did not say '$text' but: $(cat err.txt)"
    elif [ -s err.txt ]; then
        fail "$* said: $(cat err.txt)"
    fi
}

# Keys out of step: the question the program waits at, on the text screen
# and in pictures, status 3, and the picture is written all the same.
while IFS='|' read -r program keys prompt; do
    rm -f bild.png
    run 3 "Das Programm wartet noch: \"$prompt\"" "$TOOL" "$program" bild.png "$keys"
    [ -s bild.png ] || fail "$program '$keys': no picture written"
done <<'CASES'
juliainverse|uk0.12\r0.74\r|akzeptabel (j/n) ?
escapetime|a\r100\rj\r|weiter...Taste
collage|4\r20\r\r\ri2\r jjjjjjjjjjjjjjj|nächste Stufe:'j'
limitset|3\r|Dimension ................. d
CASES
# Keys that end the program: status 0 and nothing said.
run 0 "" "$TOOL" generator ende.png 'e'

# A recipe as F12 keeps it: the picture made from the same keys, with the
# program, the keys and the question it waits at in text chunks.
keys='a\r100\rj\r'
run 3 "wartet noch" "$TOOL" escapetime direkt.png "$keys"
png recipe direkt.png gespeichert.png "Programm=escapetime" "Tasten=$keys" "Wartet=weiter...Taste"
mkdir neu && cd neu || exit 1
run 0 "" "$TOOL" --wie ../gespeichert.png eins.png
run 0 "" "$TOOL" --maßstab 2 --wie ../gespeichert.png zwei.png
cd .. || exit 1
png same direkt.png neu/eins.png || fail "--wie at scale 1 differs from the run it was saved from"
png doubled direkt.png neu/zwei.png || fail "--wie at scale 2 is not every pixel doubled"
[ "$(png text neu/zwei.png Tasten)" = "$keys" ] || fail "the remade picture lost its keys: $(png text neu/zwei.png Tasten)"
[ "$(png text neu/zwei.png Programm)" = escapetime ] || fail "the remade picture lost its program"
# Saved while it waited elsewhere: the remake says where it waits now.
png recipe direkt.png anders.png "Programm=escapetime" "Tasten=a\r100\r" "Wartet=weiter...Taste"
run 3 'anders.png wartete dort auf "weiter...Taste"' "$TOOL" --wie anders.png drei.png
# A random initial set is seeded by the time of day: the recipe's clock
# reading makes the same set again, another reading another set.
keys='3\ri7\r3\r'
run 3 "wartet noch" "$TOOL" limitset zufall.png "$keys"
png recipe zufall.png uhr1.png "Programm=limitset" "Tasten=$keys" "Uhrzeit=49012345"
png recipe zufall.png uhr2.png "Programm=limitset" "Tasten=$keys" "Uhrzeit=49012346"
for name in uhr1 uhr1b uhr2; do
    run 3 "wartet noch" "$TOOL" --wie "${name%b}.png" "neu-$name.png"
done
png same neu-uhr1.png neu-uhr1b.png || fail "the same clock reading made another random set"
png same neu-uhr1.png neu-uhr2.png && fail "another clock reading made the same random set"
[ "$(png text neu-uhr1.png Uhrzeit)" = 49012345 ] || fail "the remade picture lost its clock reading"
png recipe zufall.png uhr3.png "Programm=limitset" "Tasten=$keys" "Uhrzeit=zehn Uhr"
run 2 "enthält kein Rezept" "$TOOL" --wie uhr3.png neu-uhr3.png

# Pictures without a recipe, or no pictures at all.
run 2 "enthält kein Rezept" "$TOOL" --wie direkt.png vier.png
printf 'kein Bild' >kaputt.png
run 2 "kein PNG-Bild" "$TOOL" --wie kaputt.png vier.png
run 2 "nicht zu lesen" "$TOOL" --wie fehlt.png vier.png
run 2 "nur NEU.png" "$TOOL" --wie gespeichert.png escapetime vier.png
run 2 "gehen nicht zusammen" "$TOOL" --wie gespeichert.png --tasten-datei k.txt vier.png
[ -e vier.png ] && fail "a refused --wie wrote a picture"

# Keys from a file, as typed on the command line: a line break is Enter,
# the one at the end of the file and Windows line ends do not count.
printf 'a\r\n100\r\nj\r\n' >tasten.txt
run 3 "wartet noch" "$TOOL" --tasten-datei tasten.txt escapetime datei.png
run 3 "wartet noch" "$TOOL" escapetime zeile.png 'a\r100\rj'
png same datei.png zeile.png || fail "the keys from the file made another picture than on the command line"
printf '3\\r\\q\n' >falsch.txt
run 2 "Rückstrich nur als" "$TOOL" --tasten-datei falsch.txt limitset r.png
run 2 "nicht zu lesen" "$TOOL" --tasten-datei fehlt.txt limitset r.png

if [ "$failures" -eq 0 ]; then echo "recipes: all checks passed"; fi
[ "$failures" -eq 0 ]
