# generator in its window: what a waiting program costs, the interval
# lifting hurried by Escape, and the directory it takes for its run.
#
#   run_window_test.sh build/generator/generator generator/tests/window/session.sh
#
# A program that waits for a key redraws nothing but the blinking cursor:
# below 1 % of a core at the menu, below 0.5 % while a picture waits for its
# answer. Keys typed while a lifting stage is drawn (a stage takes minutes)
# are dropped before the question, and Escape finishes the stage at once.
# The other four programs, started in generator's directory, refuse it.

[ "$(window_title)" = "generator" ] || fail "the window is titled '$(window_title)', expected 'generator'"

console_with_text() {  # SHOT: black at the top left, text in row 2 (the menu)
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}
picture_with_status() {  # SHOT: white background, the status line from row 463
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" -gt 0 ]
}

wait_for_screenshot_match 10 "the main menu" console_with_text
# The first blinks after a change redraw the whole window (until every
# buffer of the window holds the picture); the wait costs what follows.
wait_until_idle_below 1
expect_idle_below 1 "the menu (blinking cursor)"

# A Cantor set, stage 1, waiting for j/n.
type_keys "c\n\n\n\n\nj"
wait_for_screenshot_match 10 "Cantor stage 1 with its question" picture_with_status
expect_idle_below 0.5 "the picture waiting for j/n"
type_keys "n"
wait_for_screenshot_match 10 "the main menu again" console_with_text

# The Lebesgue function by interval lifting (window -0.7..1.7 x -0.4..1.4):
# stage 1 lifts the gap (1/3, 2/3) from the axis row 373 to row 240, one row
# a second. A "j" typed meanwhile must not start stage 2 (it goes with the
# Escape typed after it; the generator tests drop keys typed without one);
# Escape ends stage 1 at once.
type_keys "l"
type_keys "i"
lifting_frame() {  # SHOT: the frame, the blue unit interval on the axis row
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] && [ "$(screen_pixel "$1" 320 373)" = "#0000AA" ]
}
wait_for_screenshot_match 10 "the Lebesgue frame" lifting_frame
type_keys " "
lifting_begun() {  # SHOT: the gap's first row lifted off the axis, the stage far from its end
    [ "$(screen_pixel "$1" 320 373)" = "#FFFFFF" ] && [ "$(screen_pixel "$1" 320 240)" != "#0000AA" ]
}
wait_for_screenshot_match 10 "lifting stage 1 under way" lifting_begun
type_keys "j"
press_key Escape
stage1_lifted() {  # SHOT: the gap at height 1/2, the axis under it erased, the question
    picture_with_status "$1" && [ "$(screen_pixel "$1" 320 240)" = "#0000AA" ] &&
        [ "$(screen_pixel "$1" 320 373)" = "#FFFFFF" ]
}
wait_for_screenshot_match 10 "lifting stage 1 finished at once" stage1_lifted
lifted="$MATCHED_SHOT"
# Once F12 is handled, the program has read what was typed before (a "j"
# left over would have started stage 2 by now). Its notice in the band goes
# after a while.
sync_with_f12 generator png
expect_band_names_saved
expect_band_notice_gone
take_screenshot after-wait
# Stage 2 would start at once with the gap (1/9, 2/9) on the axis row.
[ "$(screen_pixel after-wait 231 373)" = "#0000AA" ] ||
    fail "stage 2 started from a key typed during stage 1 (the axis under its first gap is erased)"
[ "$(differing_pixels "$(shot_file "$lifted")" "$(shot_file after-wait)")" = 0 ] ||
    fail "the picture changed after the question was asked"
type_keys "n"
wait_for_screenshot_match 10 "the main menu after the lifting" console_with_text

# The directory is generator's while it runs: each other program started in
# it says in German that generator uses it and ends with status 2 (here on
# the close of its window) before it touches a file.
programs_root="$(dirname "$PROGRAM")/.."
files_before="$(ls -A "$PROGRAM_DIR")"
refusal='Dieses Verzeichnis wird gerade von dem Programm "generator" benutzt.'
for other in limitset collage escapetime juliainverse; do
    binary="$programs_root/$other/$other"
    [ -x "$binary" ] || fail "no $other at $binary (the test needs every program built)"
    (cd "$PROGRAM_DIR" && SDL_VIDEODRIVER=x11 exec "$binary") </dev/null >"$WORK/$other.out" 2>"$WORK/$other.err" &
    other_pid=$!
    echo "$other_pid" >>"$WORK/pids"
    refusal_shown() { grep -qF "$refusal" "$WORK/$1.err"; }
    poll 20 "$other to say that generator uses the directory" refusal_shown "$other"
    kill -TERM "$other_pid"
    other_ended() { ! kill -0 "$1" 2>/dev/null; }
    poll 10 "$other to end" other_ended "$other_pid"
    wait "$other_pid"
    other_status=$?
    [ "$other_status" = 2 ] || fail "$other ended with status $other_status, expected 2"
    log "$other refused the directory generator uses (status 2)"
done
[ "$(ls -A "$PROGRAM_DIR")" = "$files_before" ] ||
    fail "a refused program changed the directory: $(ls -A "$PROGRAM_DIR" | tr '\n' ' ')"
generator_focused() {
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW_ID" ] && return 0
    xdotool windowfocus "$WINDOW_ID" >/dev/null 2>&1
    return 1
}
poll 10 "generator's window to get the keyboard focus back" generator_focused

type_keys "e"
expect_exit_code 0 10
