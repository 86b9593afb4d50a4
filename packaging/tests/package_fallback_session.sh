# A program started through its menu launcher by a student whose documents
# folder is read-only (run by run_window_test.sh with a wrapper that runs
# /usr/bin/fraktale PROGRAM as that student, HOME the student's): it opens
# in ~/Fraktale/PROGRAM, its first screen says why and where its files go
# (F12 keeps that screen's rows as text, and the band names the file), a
# key goes on to the program, and PACKAGE_TEST_KEYS end it with status 0.
program="${PROGRAM_ARGS[0]}"
folder="$HOME/Fraktale/$program"
[ "$(readlink "/proc/$PROGRAM_PID/exe")" = "/usr/bin/$program" ] ||
    fail "the launcher started $(readlink "/proc/$PROGRAM_PID/exe"), not /usr/bin/$program"
[ "$(readlink "/proc/$PROGRAM_PID/cwd")" = "$folder" ] ||
    fail "$program runs in $(readlink "/proc/$PROGRAM_PID/cwd"), not in the fallback folder $folder"
grep -qF "fraktale: Der Ordner ~/Dokumente/Fraktale/$program kann nicht angelegt werden" "$WORK/program.err" ||
    fail "the launcher did not say why on standard error"
poll 10 "the lock file of $folder" test -f "$folder/.fraktal-sperre"
press_key F12
SAVED="$folder/$program-001.png"
poll 5 "the F12 text of the first screen" test -f "$folder/$program-001.txt"
screen="$(tr -s ' \n' ' ' <"$folder/$program-001.txt")"
for words in "Der Ordner ~/Dokumente/Fraktale/$program kann nicht angelegt werden: in ~/Dokumente darf nichts angelegt werden." \
    "$program legt seine Dateien deshalb in ~/Fraktale/$program ab." "Weiter mit einer Taste."; do
    [[ "$screen" == *"$words"* ]] || fail "the first screen does not say \"$words\": $screen"
done
expect_band_names_saved
type_keys " "
console_changed() { [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$BAND_SHOT")" 640x400+0+40)" != 0 ]; }
wait_for_screenshot_match 10 "the program's first menu after the key" console_changed
type_keys "$PACKAGE_TEST_KEYS"
expect_exit_code 0 20
