# The window closed while its program waits for a key, with the X server
# serving the window's own connection first from then on, driven by the
# small program in platform/tests/sdl_window_end_test.cpp:
#
#   run_window_test.sh build/platform/platform_tests tests/window/window_closed_during_wait.sh \
#       --gtest_filter=SdlWindowEnd.*
#
# The program ends with status 0, and no X error is reported on its way out.

type_keys "x"
expect_exit_code 0 20
if grep -q "X Error" "$WORK/program.err"; then fail "an X error on the way out: $(head -n 3 "$WORK/program.err")"; fi
