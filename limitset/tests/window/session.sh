# limitset in its window: the Sierpinski carpet (system 6) iterated from the
# full unit square, two stages, back to the menu and g = 0; on the way, what
# the waiting menu and the waiting picture cost.
#
#   run_window_test.sh build/limitset/limitset limitset/tests/window/session.sh
#
# The stage file is checked against the pictures: a stage maps every set
# pixel by each of the 8 maps and writes one 6-byte record per image, so
# after a stage "screen0" holds 48 bytes per pixel that was set on the
# screen the stage started from. The stage scans rows 0..469; the pictures
# here lie in rows 68..411 and the key lines below row 462 are cleared first.

[ "$(window_title)" = "limitset" ] || fail "the window is titled '$(window_title)', expected 'limitset'"

# Console: black at the top left, text in row 2 (" Grenzmenge:").
console_with_text() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}

# Graphics: the background at the top left is white (colour 15).
background_of() { screen_pixel "$1" 0 0; }
picture_shown() { [ "$(background_of "$1")" = "#FFFFFF" ]; }

# The initial set and "Taste" (bottom text row 471..479) under it.
initial_set_with_prompt() {  # SHOT
    picture_shown "$1" &&
        [ "$(count_other "$1" "#FFFFFF" 640x9+0+471)" -gt 0 ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x463+0+0)" -gt 100000 ]
}

# A stage with its key line ("Nächste Stufe:'j'" from row 463) and a
# picture that is not the one before.
stage_with_key_line() {  # SHOT PREVIOUS_SHOT
    picture_shown "$1" &&
        [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" -gt 0 ] &&
        [ "$(shot_signature "$1")" != "$(shot_signature "$2")" ]
}

set_pixels() { count_other "$1" "#FFFFFF" 640x463+0+0; }

expect_stage_file_for() {  # SHOT: screen0 holds the images of the set pixels of SHOT
    local pixels size
    pixels="$(set_pixels "$1")"
    size="$(file_size screen0)"
    [ "$size" -eq $((pixels * 8 * 6)) ] ||
        fail "screen0 has $size bytes; $pixels set pixels under 8 maps give $((pixels * 48))"
    log "screen0: $size bytes = $pixels set pixels x 8 maps x 6 bytes"
}

wait_for_screenshot_match 10 "the system menu" console_with_text
# A waiting menu costs only its blinking cursor (after the first blinks,
# which redraw the whole window until each of its buffers holds the menu).
wait_until_idle_below 1
expect_idle_below 1 "the system menu (blinking cursor)"

type_keys "6\n"   # g = 6, Sierpinski-Teppich
type_keys "i"     # Iteration
type_keys "2\n"   # am = 2, Vollquadrat groß
wait_for_screenshot_match 20 "the full square and 'Taste'" initial_set_with_prompt
square="$MATCHED_SHOT"
# Waiting at "Taste" redraws nothing (no cursor on a picture).
expect_idle_below 0.5 "the picture waiting at 'Taste'"
# The unit square at about 356 x 344 pixels, in colour 1 (blue).
square_pixels="$(set_pixels "$square")"
[ "$square_pixels" -gt 118000 ] && [ "$square_pixels" -lt 127000 ] ||
    fail "the full square has $square_pixels pixels, expected about 122500"

type_keys " "     # any key but "a": the first stage
wait_for_screenshot_match 30 "stage 1" stage_with_key_line "$square"
stage1="$MATCHED_SHOT"
expect_file screen0
expect_stage_file_for "$square"
# Stage 1 of the carpet: eight squares of a third around an empty middle.
[ "$(screen_pixel "$stage1" 390 240)" = "#FFFFFF" ] || fail "the middle ninth is not empty after stage 1"
[ "$(screen_pixel "$stage1" 250 100)" != "#FFFFFF" ] || fail "the top left ninth is empty after stage 1"
colours="$(colour_histogram "$stage1" 640x463+0+0 | wc -l)"
[ "$colours" -ge 9 ] || fail "stage 1 shows $colours colours, expected white and the 8 map colours"

# F12 saves exactly what the window shows.
save_with_f12 limitset png
differing="$(differing_pixels "$SAVED" "$(shot_file "$stage1")")"
[ "$differing" = "0" ] || fail "the F12 picture differs from the window in $differing pixels"
expect_band_names_saved

type_keys "j"     # next stage
wait_for_screenshot_match 30 "stage 2" stage_with_key_line "$stage1"
expect_stage_file_for "$stage1"

type_keys "m"     # back to the menu
wait_for_screenshot_match 10 "the system menu again" console_with_text
type_keys "0\n"   # g = 0 ends the program at once
expect_exit_code 0 10
