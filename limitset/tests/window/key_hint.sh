# limitset in its window, waiting for a key: at "Taste" under the initial
# set the picture asks for the key itself, so the window adds nothing; after
# "a" the axes wait for any key without a prompt of their own, and after 3 s
# the band says "weiter mit einer Taste" (never in the picture: an F12
# picture has no band) until the key comes.
#
#   run_window_test.sh build/limitset/limitset limitset/tests/window/key_hint.sh

console_with_text() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
picture_with_taste() {  # SHOT: the square, and "Taste" on the bottom row
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(count_other "$1" "#FFFFFF" 640x9+0+471)" -gt 0 ]
}
# The band: darkened (white shows as #4F4F67), yellow text at its left.
hint_shown() {  # SHOT
    [ "$(count_colour "$1" "#4F4F67" 640x16+0+464)" -gt 2000 ] &&
        [ "$(count_colour "$1" "#FFFF55" 200x8+4+468)" -gt 50 ]
}
no_band() { [ "$(count_colour "$1" "#4F4F67" 640x16+0+464)" = "0" ]; }
axes_without_band() {  # SHOT PREVIOUS_SHOT
    no_band "$1" && [ "$(shot_signature "$1")" != "$(shot_signature "$2")" ]
}

wait_for_screenshot_match 10 "the system menu" console_with_text
type_keys "6\ni2\n"     # the Sierpinski carpet from the full square
wait_for_screenshot_match 20 "the full square and 'Taste'" picture_with_taste
square="$MATCHED_SHOT"
# Screenshots for 4 s: never a band.
watch_until=$((SECONDS + 4))
while [ "$SECONDS" -lt "$watch_until" ]; do
    take_screenshot prompted
    no_band prompted || fail "the band came over a picture that asks for the key itself"
done

type_keys "a"           # the axes; the next key starts the first stage
wait_for_screenshot_match 5 "the axes, no hint yet" axes_without_band "$square"
wait_for_screenshot_match 8 "the hint after 3 s" hint_shown
log "the hint: $SHOTS/$MATCHED_SHOT-screen.png"
save_with_f12 limitset png
[ "$(count_colour "$SAVED" "#4F4F67")" = "0" ] || fail "the hint reached the picture: $SAVED"

type_keys " "           # the key: the hint goes, stage 1 runs
stage_shown() { no_band "$1" && [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" -gt 0 ]; }
wait_for_screenshot_match 20 "stage 1 without the hint" stage_shown
title_is() { [ "$(window_title)" = "$1" ]; }
poll 5 "the title to name the stage (after the F12 notice)" title_is "limitset — Sierpinski-Teppich, Stufe 1"
