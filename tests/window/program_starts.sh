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
expect_title_names_saved "$name"

send_close_signal
expect_exit_code 0 10
