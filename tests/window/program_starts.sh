# Any program of the suite in its window, for a program without window
# tests of its own: the window is titled with the program's name and shows
# a screen with something on it, F12 saves what is shown, and closing the
# window ends the program at once with status 0.
#
#   run_window_test.sh build/NAME/NAME tests/window/program_starts.sh

name="$(basename "$PROGRAM")"
[ "$(window_title)" = "$name" ] || fail "the window is titled '$(window_title)', expected '$name'"

more_than_one_colour() { [ "$(colour_histogram "$1" | wc -l)" -gt 1 ]; }
wait_for_screenshot_match 10 "the program's first screen" more_than_one_colour

# F12 saves the screen as PNG (a console also as text beside it).
save_with_f12 "$name" png
[ -s "$SAVED" ] || fail "the F12 picture $SAVED is empty"
expect_band_names_saved
# On a text screen the band stands below the console's 25 rows: the picture
# saved has nothing there.
if [ -f "${SAVED%.png}.txt" ]; then
    [ "$(count_other "$SAVED" "#000000" 640x40+0+440)" = 0 ] || fail "the F12 picture of the console has the band"
    grep -q "Bild gespeichert" "${SAVED%.png}.txt" && fail "the F12 text has the band's notice"
fi

send_close_signal
expect_exit_code 0 10
