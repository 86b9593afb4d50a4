# A program started through its menu launcher (run by run_window_test.sh
# with /usr/bin/fraktale PROGRAM): it runs from /usr/bin in the folder
# Fraktale/PROGRAM of the documents folder named by HOME's user-dirs.dirs,
# and the keys in PACKAGE_TEST_KEYS end it with status 0.
program="${PROGRAM_ARGS[0]}"
folder="$HOME/Dokumente/Fraktale/$program"
[ "$(readlink "/proc/$PROGRAM_PID/exe")" = "/usr/bin/$program" ] ||
    fail "the launcher started $(readlink "/proc/$PROGRAM_PID/exe"), not /usr/bin/$program"
[ "$(readlink "/proc/$PROGRAM_PID/cwd")" = "$folder" ] ||
    fail "$program runs in $(readlink "/proc/$PROGRAM_PID/cwd"), not in $folder"
poll 10 "the lock file of $folder" test -f "$folder/.fraktal-sperre"
grep -q "$program" "$folder/.fraktal-sperre" || fail "the folder is not held by $program"
type_keys "$PACKAGE_TEST_KEYS"
expect_exit_code 0 20
