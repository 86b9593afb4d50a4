# limitset in its window when the stage file cannot be created: the stage
# is refused in the picture instead of ending the program. The initial set
# stays, the reason takes the upper key line, the stage keys go on (m back
# to the menu), and the program ends normally.
#
#   run_window_test.sh build/limitset/limitset limitset/tests/window/io_error.sh

# A directory in the way of the stage file "screen0".
mkdir "$PROGRAM_DIR/screen0" || fail "cannot create the directory screen0"

console_with_text() {  # SHOT: black at the top left, text in row 2
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
# The initial set (the full square: far more than 100000 pixels) on white
# with "Taste" in the last text row and nothing in the row above it.
initial_set_with_prompt() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x463+0+0)" -gt 100000 ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x9+0+471)" -gt 0 ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" = "0" ]
}
# The same picture, the reason in the upper key line (from column 1 to
# beyond column 60, where "Nächste Stufe:'j'" would start at 54) and the key
# line below it.
stage_refused() {  # SHOT INITIAL_SHOT
    [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$2")" 640x463+0+0)" = "0" ] &&
        [ "$(count_other "$1" "#FFFFFF" 400x8+8+463)" -gt 0 ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x9+0+471)" -gt 0 ]
}

wait_for_screenshot_match 10 "the system menu" console_with_text

type_keys "3\n"   # Sierpinski-Dreieck (gls.)
type_keys "i"
type_keys "2\n"   # the full square: drawn, though its records cannot be written
wait_for_screenshot_match 10 "the initial set at Taste" initial_set_with_prompt
initial="$MATCHED_SHOT"

type_keys " "     # stage 1 cannot create its file
wait_for_screenshot_match 10 "the stage refused over the initial set" stage_refused "$initial"
program_running || fail "the program ended on the stage file"
title="$(window_title)"
[ "$title" = "limitset — Sierpinski-Dreieck (gls.)" ] || fail "the window is titled '$title'"
if grep -q "Ein-/Ausgabefehler" "$WORK/program.err"; then fail "an error report on standard error"; fi

type_keys "j"     # tried again, refused again: the same picture
sleep 0.5
wait_for_screenshot_match 10 "the stage refused again" stage_refused "$initial"

type_keys "m"     # back to the system menu
wait_for_screenshot_match 10 "the system menu again" console_with_text
type_keys "0\n"   # g = 0 ends the program
expect_exit_code 0 10
