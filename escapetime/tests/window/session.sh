# escapetime in its window: the start Apfelmännchen (numits 20), stored as
# detail 0 with key s, then shown again by the picture browser (menu letter
# s), and the end of the program after one more key.
#
#   run_window_test.sh build/escapetime/escapetime escapetime/tests/window/session.sh

[ "$(window_title)" = "escapetime" ] || fail "the window is titled '$(window_title)', expected 'escapetime'"

console_with_text() {  # SHOT: black at the top left, text in row 2 (" Auswahlmenu:")
    [ "$(screen_pixel "$1" 0 0)" = "#000000" ] && [ "$(count_other "$1" "#000000" 640x16+0+56)" -gt 0 ]
}

# The Apfelmännchen on white: blue (colour 1, #0000AA) at c = 0 and plenty
# of it, and a text line in the bottom band (rows 463..470).
apfel_shown() {  # SHOT
    [ "$(screen_pixel "$1" 0 0)" = "#FFFFFF" ] &&
        [ "$(screen_pixel "$1" 240 240)" = "#0000AA" ] &&
        [ "$(count_colour "$1" "#0000AA" 640x440+0+0)" -gt 40000 ] &&
        [ "$(count_other "$1" "#FFFFFF" 640x8+0+463)" -gt 0 ]
}

bottom_band_changed() {  # SHOT PREVIOUS_SHOT: the picture is kept, the bottom band is new
    apfel_shown "$1" &&
        [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$2")" 640x440+0+0)" = "0" ] &&
        [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$2")" 640x24+0+456)" != "0" ]
}

wait_for_screenshot_match 10 "the main menu" console_with_text

type_keys "a"      # Apfelmännchen
type_keys "\n"     # r = 2.0 kept
type_keys "20\n"   # numits = 20
type_keys "\n"     # no escape-time colours
wait_for_screenshot_match 30 "the start Apfelmännchen with its status line" apfel_shown
drawn="$MATCHED_SHOT"

type_keys " "      # the in-picture menu
wait_for_screenshot_match 10 "the in-picture menu" bottom_band_changed "$drawn"
menu="$MATCHED_SHOT"

type_keys "s"      # store: "Speicherung unter Dateinummer 0 (j/n)?"
wait_for_screenshot_match 10 "the store question" bottom_band_changed "$menu"
type_keys "j"
expect_file apar 10
poll 10 "the picture file apf0dat of 614400 bytes" eval '[ -f "$PROGRAM_DIR/apf0dat" ] && [ "$(file_size apf0dat)" -eq 614400 ]'
[ "$(file_size apar)" -eq 301 ] || fail "apar has $(file_size apar) bytes, expected one entry of 301"
leftovers="$(ls -A "$PROGRAM_DIR" | grep -c '^\.fraktal-store-')"
[ "$leftovers" = "0" ] || fail "temporary files left behind: $(ls "$PROGRAM_DIR")"

type_keys "m"      # back to the main menu
wait_for_screenshot_match 10 "the main menu again" console_with_text
type_keys "s"      # the picture browser: the list of apar
save_with_f12 escapetime txt
grep -q "Die Datei apar enthält derzeit 1 Einträge" "$SAVED" ||
    fail "the list does not show the stored entry: $(grep -v '^ *$' "$SAVED" | head -n 3)"
# The band below the list names the saved file (the picture is the .png
# beside the text), and goes after its time.
SAVED="${SAVED%.txt}.png"
expect_band_names_saved
expect_band_notice_gone

type_keys "s"      # the viewer shows entry 0
wait_for_screenshot_match 20 "the stored picture in the viewer" apfel_shown
viewer="$MATCHED_SHOT"
differing="$(differing_pixels "$(shot_file "$viewer")" "$(shot_file "$drawn")")"
[ "$differing" = "0" ] || fail "the viewer shows the stored picture with $differing pixels changed"

type_keys " "      # the viewer's keys
wait_for_screenshot_match 10 "the viewer's key line" bottom_band_changed "$viewer"
type_keys "m"
wait_for_screenshot_match 10 "the main menu after the viewer" console_with_text
type_keys "e"
sync_with_f12 escapetime png   # the "e" has been handled
program_running || fail "the program ended before the key after e"
type_keys " "
expect_exit_code 0 10
