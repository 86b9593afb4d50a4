# escapetime in its window, with the mouse: a detail of the start
# Apfelmännchen chosen by two clicks (the upper left corner (-0.5, 0.5)
# answers Anfang and Dach, the lower right (0.5, -0.5) Ende and Boden),
# while the band shows the world coordinates under the pointer; the title
# follows the pictures; the picture is the one a headless run of the same
# clicks draws, pixel for pixel, and the one fraktale-bild remakes from the
# recipe F12 keeps in it.
#
#   run_window_test.sh build/escapetime/escapetime escapetime/tests/window/clicks.sh

apfel_shown() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(count_colour "$1" "#0000AA" 640x440+0+0)" -gt 40000 ]
}

# The band below the picture: darkened (white shows as #4F4F67) with
# yellow text at its right end (the coordinates under the pointer).
readout_shown() {  # SHOT
    [ "$(count_colour "$1" "#4F4F67" 640x16+0+464)" -gt 2000 ] &&
        [ "$(count_colour "$1" "#FFFF55" 300x8+336+468)" -gt 20 ]
}

title_is() { [ "$(window_title)" = "$1" ]; }

console_with_text() {  # SHOT: black at the top left, text in row 2
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}

wait_for_screenshot_match 10 "the main menu" console_with_text
type_keys "a\n20\n\n"   # Apfelmännchen, r kept, numits 20, no colours
wait_for_screenshot_match 30 "the start Apfelmännchen" apfel_shown
poll 5 "the title to name the Apfelmännchen" title_is "escapetime — Apfelmännchen"
type_keys " d"          # the in-picture menu, then a detail: "Anfang = "

# (-0.5, 0.5) and (0.5, -0.5) in the window -1.5..2.5 x -1.5..1.5.
move_pointer_to 200 200
wait_for_screenshot_match 10 "the coordinates under the pointer in the band" readout_shown
click_at 160 160
type_keys "j"           # the sides accepted
click_at 320 319
type_keys "jj"          # the sides, then the rectangle accepted
type_keys "2\n20\n"     # r and numits
poll 30 "the title to name the detail" title_is "escapetime — Apfelmännchen, Detail 1"
move_pointer_to 600 20  # no question waits: no band
wait_for_screenshot_match 30 "the detail drawn" apfel_shown
save_with_f12 escapetime png
window_picture="$SAVED"

# The same clicks in a headless run.
headless="$WORK/headless"
mkdir -p "$headless"
# Status 3: the keys are used up while the program waits for the next.
(cd "$headless" && "$(dirname "$PROGRAM")/../tools/fraktale-bild" escapetime detail.png \
    'a\r20\r\r d\m160,160;j\m320,319;jj2\r20\r'; [ $? -eq 3 ]) >"$WORK/headless.log" 2>&1 ||
    fail "the headless run failed: $(cat "$WORK/headless.log")"
differing="$(differing_pixels "$window_picture" "$headless/detail.png")"
[ "$differing" = "0" ] || fail "the window's picture differs from the headless one in $differing pixels"
log "the clicked detail is the headless one"

# The picture F12 saved keeps its recipe (read by ImageMagick): the keys
# typed, the clicks as the coordinates they typed. fraktale-bild remakes it
# from there, at scale 1 pixel for pixel, at scale 2 every pixel doubled.
[ "$(identify -format '%[Programm]' "$window_picture")" = escapetime ] || fail "F12's picture names no program"
recorded="$(identify -format '%[Tasten]' "$window_picture")"
log "recorded keys: $recorded"
[[ "$recorded" == 'a\r20\r\r d'* && "$recorded" != *'\m'* ]] || fail "F12's picture keeps other keys: $recorded"
remade="$WORK/remade"
mkdir -p "$remade"
(cd "$remade" && "$(dirname "$PROGRAM")/../tools/fraktale-bild" --wie "$window_picture" eins.png &&
    "$(dirname "$PROGRAM")/../tools/fraktale-bild" --maßstab 2 --wie "$window_picture" zwei.png) \
    >"$WORK/remade.log" 2>&1 || fail "the remake from the recipe failed: $(cat "$WORK/remade.log")"
differing="$(differing_pixels "$window_picture" "$remade/eins.png")"
[ "$differing" = "0" ] || fail "the picture remade from the recipe differs in $differing pixels"
convert "$window_picture" -scale 200% "$remade/doubled.png"
differing="$(differing_pixels "$remade/doubled.png" "$remade/zwei.png" 1280x960+0+0)"
[ "$differing" = "0" ] || fail "the recipe at scale 2 is not the picture doubled: $differing pixels differ"
log "the picture is remade from its recipe"

type_keys " m"
wait_for_screenshot_match 10 "the main menu again" console_with_text
poll 5 "the title to name the program alone" title_is "escapetime"
