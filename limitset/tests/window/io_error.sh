# limitset in its window when the stage file cannot be created: the error
# message stays on the console until a key is pressed, and the program ends
# with a non-zero status.
#
#   run_window_test.sh build/limitset/limitset limitset/tests/window/io_error.sh

# A directory in the way of the stage file "screen0".
mkdir "$PROGRAM_DIR/screen0" || fail "cannot create the directory screen0"

console_with_text() {  # SHOT: black at the top left, text in row 2
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
wait_for_screenshot_match 10 "the system menu" console_with_text

type_keys "3\n"   # Sierpinski-Dreieck (gls.)
type_keys "i"
type_keys "2\n"   # the initial set creates the stage file: that fails

message_reported() { grep -q "Ein-/Ausgabefehler" "$WORK/program.err"; }
poll 10 "the error report on standard error" message_reported
wait_for_screenshot_match 10 "the console with the message" console_with_text

# The console as text, through F12.
save_with_f12 limitset txt
grep -q 'Ein-/Ausgabefehler.*"screen0"' "$SAVED" ||
    fail "the console does not show the error: $(grep -v '^ *$' "$SAVED" | tail -n 3)"
program_running || fail "the program ended before a key was pressed"

type_keys " "
expect_exit_code 2 10
