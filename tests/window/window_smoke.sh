# The window back end on a real X server with a German keyboard, driven by
# the small program in platform/tests/sdl_real_window_test.cpp:
#
#   run_window_test.sh build/platform/platform_tests tests/window/window_smoke.sh \
#       --gtest_filter=SdlRealWindow.*
#
# German letters typed on the keyboard, the input band over a picture (not
# in the picture), F12, and closing the window.

[ "$(window_title)" = "fenstertest" ] || fail "the window is titled '$(window_title)', expected 'fenstertest'"

# Console with the prompt " Name: " in row 4 (pixel rows 88..103).
console_with_prompt() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+88)" -gt 0 ]
}
wait_for_screenshot_match 10 "the console with the prompt" console_with_prompt

type_keys "Grüße\n"
expect_file name.txt 5
[ "$(cat "$PROGRAM_DIR/name.txt")" = "Grüße" ] || fail "the program read '$(cat "$PROGRAM_DIR/name.txt")', expected 'Grüße'"

# The picture: white background, a coloured block, "Zahl:" near the bottom.
picture_shown() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(screen_pixel "$1" 250 200)" != "#FFFFFF" ]
}
wait_for_screenshot_match 10 "the picture" picture_shown
picture="$MATCHED_SHOT"

# While a number is typed over the picture, the band at the bottom (rows
# 464..479) shows it (it is there from the start of the line read, so the
# picture shot has it too); the rest of the window is the picture unchanged.
type_keys "12"
band_shown() {  # SHOT PICTURE
    # The band is dark, with "> 12" in yellow: the glyph rows (468..475) of
    # the text cells of "12" (from x = 20) have ink.
    picture_shown "$1" &&
        [ "$(screen_pixel "$1" 0 470)" != "#FFFFFF" ] &&
        [ "$(count_colour "$1" "#FFFF55" 16x8+20+468)" -gt 0 ] &&
        [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$2")" 640x464+0+0)" = "0" ]
}
wait_for_screenshot_match 10 "the input band over the picture" band_shown "$picture"

# F12 saves the picture itself: what the window shows above the band, and
# plain background where the band is.
save_with_f12 fenstertest png
differing="$(differing_pixels "$SAVED" "$(shot_file "$MATCHED_SHOT")" 640x464+0+0)"
[ "$differing" = "0" ] || fail "the F12 picture differs from the window in $differing pixels above the band"
[ "$(count_other "$SAVED" "#FFFFFF" 640x16+0+464)" = "0" ] || fail "the F12 picture contains the input band"
[ -z "$(compgen -G "$PROGRAM_DIR/fenstertest-*.txt")" ] || fail "F12 on a picture wrote a text file"
expect_band_names_saved
expect_band_notice_gone

type_keys "\n"
expect_file number.txt 5
[ "$(cat "$PROGRAM_DIR/number.txt")" = "12" ] || fail "the program read '$(cat "$PROGRAM_DIR/number.txt")', expected '12'"
wait_for_screenshot_match 10 "the console again" console_with_prompt

# Closing ends the program at once with status 0 (the program itself would
# have returned 3 after a key).
send_close_signal
expect_exit_code 0 10
