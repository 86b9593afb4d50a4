# limitset in its window with a random initial set (7: every pixel of the
# square with chance 1/n), seeded by the time of day: the picture F12 saves
# keeps the keys and the clock reading in its recipe, and fraktale-bild
# remakes that very random set from it, pixel for pixel, after one stage.
#
#   run_window_test.sh build/limitset/limitset limitset/tests/window/recipe.sh

console_with_text() {  # SHOT: black at the top left, text in row 2
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
# A stage with its key line ("Nächste Stufe:'j'" from row 463).
stage_shown() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" -gt 0 ]
}

wait_for_screenshot_match 10 "the system menu" console_with_text
type_keys "3\ni7\n3\n"   # Sierpinski, the random initial set, n = 3
type_keys " j"           # past "Taste", one stage
wait_for_screenshot_match 30 "the first stage" stage_shown
save_with_f12 limitset png
picture="$SAVED"
clock="$(identify -format '%[Uhrzeit]' "$picture")"
log "recorded keys: $(identify -format '%[Tasten]' "$picture"), clock: $clock"
[[ "$clock" =~ ^[0-9]+$ ]] || fail "F12's picture keeps no time of day: '$clock'"

remade="$WORK/remade"
mkdir -p "$remade"
(cd "$remade" && "$(dirname "$PROGRAM")/../tools/fraktale-bild" --wie "$picture" stufe.png) \
    >"$WORK/remade.log" 2>&1 || fail "the remake from the recipe failed: $(cat "$WORK/remade.log")"
differing="$(differing_pixels "$picture" "$remade/stufe.png")"
[ "$differing" = "0" ] || fail "the random set remade from the recipe differs in $differing pixels"
log "the random set is remade from its recipe"
type_keys "m"     # back to the menu
wait_for_screenshot_match 10 "the system menu again" console_with_text
type_keys "0\n"   # g = 0 ends the program at once
expect_exit_code 0 10
