# juliainverse in its window: the preimage tree of the fixed point 1 of
# c = 0 for a few stages (every point on the unit circle, oldjulia doubling),
# then one stage of the set iteration from the ring 0.5 <= |z| <= 2 (blue on
# the right, green on the left), and the end after one more key.
#
#   run_window_test.sh build/juliainverse/juliainverse juliainverse/tests/window/session.sh
#
# The Julia window is -2.4..2.4 x -1.8..1.8: the unit circle has a radius
# of about 133 pixels around (320, 240).

[ "$(window_title)" = "juliainverse" ] || fail "the window is titled '$(window_title)', expected 'juliainverse'"

console_with_text() {  # SHOT: black at the top left, text in row 2 (" Auswahlmenu:")
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}

picture_shown() { [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ]; }

# The constant dialogue over the overview: the text "f(z) = z²-l" in blue
# (rows 32..39) and the grey overview.
constant_dialogue() {  # SHOT
    picture_shown "$1" && [ "$(count_colour "$1" "#0000AA" 150x8+24+32)" -gt 20 ] &&
        [ "$(count_colour "$1" "#AAAAAA")" -gt 1000 ]
}

# A stage question, "weiter (j/n) ?" at the right of a text row (TOP..TOP+7),
# with no band of long work below the picture (it darkens the bottom rows,
# the white corner too, and so would pass for text on the row while the
# stage still runs), and a picture that is not the one before.
question_asked() {  # SHOT PREVIOUS_SHOT TOP
    picture_shown "$1" && [ "$(screen_pixel "$1" 639 479)" = "#FFFFFF" ] &&
        [ "$(count_other "$1" "#FFFFFF" 120x8+519+"$3")" -gt 0 ] &&
        [ "$(shot_signature "$1")" != "$(shot_signature "$2")" ]
}

# The tree asks on the last text row (471..478).
stage_asked() { question_asked "$1" "$2" 471; }  # SHOT PREVIOUS_SHOT

# Blue points of the tree only near the unit circle: none inside |z| < 0.9
# (a square of 150 pixels around the centre) and none outside the box of
# the circle.
# The set iteration asks on the row above (463..470).
iteration_stage_asked() { question_asked "$1" "$2" 463; }  # SHOT PREVIOUS_SHOT

tree_on_circle() {  # SHOT
    [ "$(count_colour "$1" "#0000AA" 150x150+245+165)" = "0" ] &&
        [ "$(count_colour "$1" "#0000AA" 640x90+0+0)" = "0" ] &&
        [ "$(count_colour "$1" "#0000AA" 640x90+0+390)" = "0" ] &&
        [ "$(count_colour "$1" "#0000AA" 170x480+0+0)" = "0" ] &&
        [ "$(count_colour "$1" "#0000AA" 170x480+470+0)" = "0" ]
}

wait_for_screenshot_match 10 "the menu" console_with_text
type_keys "uk"      # Fixpunkturbilder with a typed constant
wait_for_screenshot_match 10 "the constant dialogue" constant_dialogue
dialogue="$MATCHED_SHOT"
type_keys "0\n"     # c[1]
type_keys "0\n"     # c[2]
type_keys "j"       # accepted
type_keys "1\n"     # k = 1: z1 = 1; stage 1 follows at once
wait_for_screenshot_match 20 "tree stage 1" stage_asked "$dialogue"
stage="$MATCHED_SHOT"
for next in 2 3 4 5 6 7 8; do
    type_keys "j"
    wait_for_screenshot_match 20 "tree stage $next" stage_asked "$stage"
    stage="$MATCHED_SHOT"
done
tree_on_circle "$stage" || fail "tree points off the unit circle"
[ "$(count_colour "$stage" "#0000AA")" -gt 300 ] || fail "too few tree points on the screen"
# Stage 8: 2^9 points of 12 bytes in both files.
[ "$(file_size oldjulia)" -eq 6144 ] || fail "oldjulia has $(file_size oldjulia) bytes, expected 6144"
[ "$(file_size newjulia)" -eq 6144 ] || fail "newjulia has $(file_size newjulia) bytes, expected 6144"

type_keys "n"
wait_for_screenshot_match 10 "the menu again" console_with_text
type_keys "i"       # Iteration
wait_for_screenshot_match 10 "the constant dialogue of the iteration" constant_dialogue
dialogue="$MATCHED_SHOT"
type_keys "0\n0\nj" # c = 0
type_keys "2\n"     # r
type_keys "0.5\n"   # r0 (0 attracts)
type_keys "j"       # weiter: the initial ring, "Stufe 0"
wait_for_screenshot_match 20 "the initial ring" iteration_stage_asked "$dialogue"
ring="$MATCHED_SHOT"
[ "$(count_colour "$ring" "#0000AA")" -gt 150000 ] || fail "the ring has $(count_colour "$ring" "#0000AA") blue pixels"
expect_file screen0
type_keys "j"       # stage 1
wait_for_screenshot_match 30 "set iteration stage 1" iteration_stage_asked "$ring"
stage1="$MATCHED_SHOT"
[ "$(count_colour "$stage1" "#0000AA" 318x480+0+0)" = "0" ] || fail "blue pixels left of the imaginary axis"
[ "$(count_colour "$stage1" "#00AA00" 318x480+322+0)" = "0" ] || fail "green pixels right of the imaginary axis"
[ "$(count_colour "$stage1" "#0000AA")" -gt 20000 ] && [ "$(count_colour "$stage1" "#00AA00")" -gt 20000 ] ||
    fail "stage 1 lacks one of its branches"

type_keys "n"       # no further stage: the closing sequence
type_keys " "       # Taste
type_keys " "       # Taste
type_keys "n"       # no period points
type_keys " "       # Taste: back to the menu
wait_for_screenshot_match 10 "the menu after the iteration" console_with_text
type_keys "e"
type_keys " "       # one more key ends the program
expect_exit_code 0 10
