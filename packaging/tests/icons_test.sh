#!/usr/bin/env bash
# The menu icons as a desktop shows them: each size square, a picture on
# white with that white transparent (its corners let the desktop through,
# its lines do not), a picture that fills its square opaque.
#   icons_test.sh ICON_DIR PROGRAM=transparent|opaque...
set -u
dir="$1"
shift
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
for program_background in "$@"; do
    program="${program_background%%=*}" background="${program_background#*=}"
    for size in 48 128 256; do
        icon="$dir/${size}x$size/apps/fraktale-$program.png"
        [ -f "$icon" ] || { fail "no icon $icon"; continue; }
        [ "$(identify -format '%wx%h' "$icon")" = "${size}x$size" ] || fail "$icon is not ${size}x$size"
        # The least and the greatest opacity, and that of the top left corner (0 to 255).
        read -r least most corner < <(convert "$icon" -alpha extract -format '%[fx:int(255*minima)] %[fx:int(255*maxima)] %[fx:int(255*p{0,0})]' info:)
        case $background in
            transparent)
                [ "$corner" -eq 0 ] && [ "$least" -eq 0 ] || fail "$icon: the white around the picture is not transparent ($corner)"
                [ "$most" -ge 160 ] || fail "$icon: no line of the picture is even two thirds opaque ($most)" ;;
            opaque) [ "$least" -eq 255 ] || fail "$icon: the picture is not opaque everywhere ($least)" ;;
            *) fail "$program: unknown icon background '$background'" ;;
        esac
    done
done
[ "$failures" -eq 0 ] && echo "icons: $# programs in 3 sizes, each with the background of its picture"
[ "$failures" -eq 0 ]
