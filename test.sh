#!/usr/bin/env bash
# Builds and runs the whole test suite twice: Release (with the window tests
# and the browser version in headless Chromium, ctest labels "window" and
# "browser"), and Debug with AddressSanitizer and UndefinedBehaviorSanitizer.
# Non-zero on any failure.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

fractal_install_packages "${FRACTAL_BUILD_PACKAGES[@]}" "${FRACTAL_TEST_PACKAGES[@]}" \
    "${FRACTAL_WEB_PACKAGES[@]}" "${FRACTAL_BROWSER_TEST_PACKAGES[@]}" || exit 1

jobs="$(nproc)"
status=0
rm -f "$FRACTAL_ROOT"/build/ctest-{release,window,asan}.log "$FRACTAL_ROOT/build/browser-test.log"

echo "== Release =="
if fractal_build "$FRACTAL_ROOT/build/test-release" Release -DFRACTAL_WERROR=ON; then
    (cd "$FRACTAL_ROOT/build/test-release" && ctest --output-on-failure -j "$jobs" -LE 'window|browser') 2>&1 | tee "$FRACTAL_ROOT/build/ctest-release.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
    # The window tests mostly wait for what a program shows, each on an X
    # server of its own: they run all at once, whatever the number of cores
    # (after the other tests, so that no program of theirs waits for a core).
    echo "== Release: the window tests =="
    (cd "$FRACTAL_ROOT/build/test-release" && ctest --output-on-failure -j 16 -L window) 2>&1 | tee "$FRACTAL_ROOT/build/ctest-window.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1

    # The browser version (the ctest test "browser" builds it into
    # build/test-release/web), against the Release build's headless renders
    # and native benchmarks; alone, so that its speed figures are the page's.
    echo "== Release: the browser test =="
    (cd "$FRACTAL_ROOT/build/test-release" &&
        FRACTAL_BROWSER_REPORT="$FRACTAL_ROOT/build/browser-figures.md" ctest -V -L browser) 2>&1 |
        tee "$FRACTAL_ROOT/build/browser-test.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
else
    echo "Release build failed" >&2
    status=1
fi

echo "== Debug with AddressSanitizer and UndefinedBehaviorSanitizer =="
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=0:detect_leaks=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
if fractal_build "$FRACTAL_ROOT/build/test-asan" Debug -DFRACTAL_WERROR=ON -DFRACTAL_SANITIZE=ON -DFRACTAL_BENCH=OFF; then
    (cd "$FRACTAL_ROOT/build/test-asan" && ctest --output-on-failure -j "$jobs" -LE 'window|browser') 2>&1 | tee "$FRACTAL_ROOT/build/ctest-asan.log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
else
    echo "Sanitizer build failed" >&2
    status=1
fi

# One closing line over both runs: "N passed, N failed".
passed=0
failed=0
for log in "$FRACTAL_ROOT/build/ctest-release.log" "$FRACTAL_ROOT/build/ctest-window.log" "$FRACTAL_ROOT/build/ctest-asan.log"; do
    line="$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" 2>/dev/null | tail -1)"
    if [ -n "$line" ]; then
        f="$(echo "$line" | sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1/')"
        t="$(echo "$line" | sed -E 's/.* tests failed out of ([0-9]+).*/\1/')"
        passed=$((passed + t - f))
        failed=$((failed + f))
    fi
done
# The browser test's own line counts its checks (ctest -V shows it behind
# the test's number); without it (skipped, or ended early) ctest's verdict.
line="$(grep -E '(^|: )[0-9]+ passed, [0-9]+ failed$' "$FRACTAL_ROOT/build/browser-test.log" 2>/dev/null | tail -1)"
if [ -n "$line" ]; then
    passed=$((passed + $(echo "$line" | sed -E 's/^([0-9]+: )?([0-9]+) passed.*/\2/')))
    failed=$((failed + $(echo "$line" | sed -E 's/.* ([0-9]+) failed$/\1/')))
elif grep -qE 'tests passed, [1-9][0-9]* tests failed' "$FRACTAL_ROOT/build/browser-test.log" 2>/dev/null; then
    failed=$((failed + 1))
fi
[ "$status" -eq 0 ] || [ "$failed" -gt 0 ] || failed=1

if [ "$status" -eq 0 ]; then
    echo "All tests passed (Release and sanitizers)."
else
    echo "Some tests FAILED." >&2
fi
echo "tests: $passed passed, $failed failed"
exit "$status"
