#!/usr/bin/env bash
# run_browser_test.sh SOURCE_DIR BUILD_DIR [WERROR]: builds the page into
# BUILD_DIR/web and runs the browser test against BUILD_DIR's native tools.
# Exit 77 (skipped) when a tool it needs is missing, with the reason.
# FRACTAL_BROWSER_REPORT: where the figures go (BUILD_DIR/browser-figures.md);
# FRACTAL_BROWSER_TEST_ARGS: more options for the test (e.g. --no-speed).
set -u
source_dir="$1"
build_dir="$2"
werror="${3:-OFF}"

missing=()
command -v emcmake >/dev/null 2>&1 || missing+=("Emscripten (emcmake)")
[ -x /usr/bin/chromium ] || missing+=("Chromium (/usr/bin/chromium)")
[ -x /usr/bin/chromedriver ] || missing+=("ChromeDriver (/usr/bin/chromedriver)")
/usr/bin/python3 -c 'import selenium' >/dev/null 2>&1 || missing+=("Selenium for /usr/bin/python3")
[ -f /usr/src/googletest/googletest/src/gtest-all.cc ] || missing+=("GoogleTest's sources (googletest)")
[ -x "$build_dir/tools/fraktale-bild" ] || missing+=("fraktale-bild in $build_dir/tools")
if [ "${#missing[@]}" -gt 0 ]; then
    echo "Browser test skipped, missing: ${missing[*]} (test.sh installs the packages)"
    exit 77
fi

source "$source_dir/scripts/setup.sh"
if ! fractal_build_web "$build_dir/web" -DFRACTAL_WERROR="$werror" -DFRACTAL_ICON_TOOL="$build_dir/tools/fractal_icon" -DFRACTAL_WEB_TESTS=ON >"$build_dir/web-build.log" 2>&1; then
    tail -40 "$build_dir/web-build.log"
    echo "The browser build failed (log: $build_dir/web-build.log)"
    exit 1
fi
# The escape kernel's tests for the page's loops, with and without threads,
# under node.
if ! ctest --test-dir "$build_dir/web/web" --output-on-failure; then
    echo "The escape kernel's tests failed under node"
    exit 1
fi
# shellcheck disable=SC2086
exec /usr/bin/python3 "$source_dir/web/tests/browser_test.py" --site "$build_dir/web/site" --build "$build_dir" \
    --report "${FRACTAL_BROWSER_REPORT:-$build_dir/browser-figures.md}" ${FRACTAL_BROWSER_TEST_ARGS:-}
