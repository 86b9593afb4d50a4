#!/usr/bin/env bash
# End-to-end test of a program in a real window.
#
#   run_window_test.sh PROGRAM_BINARY TEST_SCRIPT [PROGRAM_ARGUMENTS...]
#
# Starts a private X server (Xvfb on a free display, German keyboard layout
# without dead keys, no key repeat), starts the program in a fresh temporary directory with
# the SDL x11 driver, waits until its window is visible and has the keyboard
# focus, and then sources TEST_SCRIPT, which drives the program with the
# helpers below. Everything started here is stopped by process id on exit.
# Exit status 0 when the test script ran to its end, 1 on any failure (with
# the reason, the program's output and the last screenshot's path; the work
# directory with test.log, the program's output and the screenshots is kept).
#
# Environment:
#   WINDOW_TEST_KEEP=1       keep the work directory (screenshots, logs) on success too
#   WINDOW_TEST_KEY_DELAY    seconds between two typed keys (default 0.08)
#   WINDOW_TEST_SCREEN       Xvfb screen geometry (default 1280x1024x24)
#   WINDOW_TEST_TIME_LIMIT   seconds the whole test may take (default 120)
#   WINDOW_TEST_NAME         the test's name in logs and in its work directory's name
#                            (default: the test script's name without .sh)
#
# Helpers for test scripts (screen coordinates are the program's own
# 640x480 pixels, whatever the window's scale; NAME is a screenshot's name
# or the path of an image file such as a saved F12 picture):
#   log TEXT                         progress line with the elapsed time
#   fail TEXT                        stop the test as failed
#   poll TIMEOUT DESCRIPTION CMD...  run CMD until it succeeds, fail after TIMEOUT seconds
#   type_keys TEXT                   type TEXT key by key (a newline or "\n" in TEXT is Enter)
#   press_key KEYSYM...              press X key symbols (Return, BackSpace, Escape, F12, ...)
#   move_pointer_to X Y              the mouse pointer to the middle of the program's pixel (X, Y)
#   click_at X Y                     the pointer there, then a click of the left button
#   take_screenshot NAME             $SHOTS/NAME-screen.png: the program's 640x480 picture cut
#                                    from the X screen (with WINDOW_TEST_KEEP=1 also the whole
#                                    screen as $SHOTS/NAME.png)
#   screen_pixel NAME X Y            colour (#RRGGBB) of a pixel of NAME-screen.png
#   count_colour NAME COLOUR [GEOM]  pixels of that colour in NAME-screen.png (GEOM: WxH+X+Y)
#   count_other NAME COLOUR [GEOM]   pixels of any other colour
#   colour_histogram NAME [GEOM]     "COUNT #RRGGBB" per colour
#   shot_signature NAME              hash of the pixels of NAME-screen.png
#   shot_file NAME                   the path of NAME-screen.png
#   differing_pixels FILE FILE [GEOM]  number of pixels in which two images differ
#   wait_for_screenshot_match TIMEOUT DESCRIPTION CHECK [ARGS...]
#                                    screenshots until `CHECK SHOT ARGS...` succeeds on two
#                                    screenshots in a row; MATCHED_SHOT is the second
#   expect_file NAME [TIMEOUT]       file NAME appears in the program's directory
#   file_size NAME                   its size in bytes
#   save_with_f12 STEM EXTENSION     press F12, wait for STEM-NNN.EXTENSION; SAVED is its path
#   sync_with_f12 STEM EXTENSION     the same, or until the program has ended: after it the
#                                    program has handled every key typed before
#   expect_band_names_saved          the band says where F12 saved SAVED (standard output too,
#                                    the home as "~"), and the title does not; BAND_SHOT is a
#                                    screenshot with the notice
#   expect_band_notice_gone          the band's notice goes after its 3 s
#   window_title                     the window's current title
#   program_running                  whether the program is still running
#   send_close_signal                SIGTERM to the program (SDL turns it into a quit)
#   cpu_percent SECONDS              the share of one core (in %) the program used in the next
#                                    SECONDS, from /proc/PID/stat (user and system time)
#   wait_until_idle_below PERCENT    until a 1 s sample of cpu_percent is below PERCENT (at most 10 s)
#   expect_idle_below PERCENT WHAT   cpu_percent over 5 s is below PERCENT, else fail
#   expect_exit_code CODE [TIMEOUT]  the program ends with this status
# Variables: PROGRAM_DIR (the program's working directory), SHOTS, WORK,
# PROGRAM_PID, WINDOW_ID. The program also gets FRACTAL_WINDOW_TEST=1, which
# the window test program in platform_tests waits for.

set -u

if [ $# -lt 2 ]; then
    echo "usage: $0 PROGRAM_BINARY TEST_SCRIPT [PROGRAM_ARGUMENTS...]" >&2
    exit 2
fi

PROGRAM="$(realpath -e -- "$1" 2>/dev/null)" || { echo "FAIL: no program at $1" >&2; exit 1; }
TEST_SCRIPT="$(realpath -e -- "$2" 2>/dev/null)" || { echo "FAIL: no test script at $2" >&2; exit 1; }
shift 2
PROGRAM_ARGS=("$@")
[ -x "$PROGRAM" ] || { echo "FAIL: $PROGRAM is not executable" >&2; exit 1; }

for tool in Xvfb xdotool setxkbmap xwd convert identify; do
    command -v "$tool" >/dev/null 2>&1 || { echo "FAIL: $tool is not installed" >&2; exit 1; }
done

KEY_DELAY="${WINDOW_TEST_KEY_DELAY:-0.08}"
TIME_LIMIT="${WINDOW_TEST_TIME_LIMIT:-120}"
SCREEN_GEOMETRY="${WINDOW_TEST_SCREEN:-1280x1024x24}"
TEST_NAME="${WINDOW_TEST_NAME:-$(basename "$TEST_SCRIPT" .sh)}"
WORK="$(mktemp -d "${TMPDIR:-/tmp}/window-test-$TEST_NAME.XXXXXX")"
PROGRAM_DIR="$WORK/run"
SHOTS="$WORK/shots"
mkdir -p "$PROGRAM_DIR" "$SHOTS"
XVFB_PID=""
WATCHDOG_PID=""
PROGRAM_PID=""
PROGRAM_STATUS=""
WINDOW_ID=""
MATCHED_SHOT=""
LAST_SHOT=""
SHOT_ROUND=0
FAILED=1
START_SECONDS="$(date +%s.%N)"

elapsed() { awk -v s="$START_SECONDS" -v n="$(date +%s.%N)" 'BEGIN { printf "%6.2f", n - s }'; }
log() { echo "[$(elapsed)s] $TEST_NAME: $*" | tee -a "$WORK/test.log"; }

stop_process() {  # PID: TERM, then KILL if it does not end within 2 s
    local pid="$1"
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || { wait "$pid" 2>/dev/null; return 0; }
    kill -TERM "$pid" 2>/dev/null
    for _ in $(seq 20); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    return 0
}

cleanup() {
    stop_process "$PROGRAM_PID"
    stop_process "$XVFB_PID"
    rm -f "$WORK/pids"
    stop_process "$WATCHDOG_PID"
    if [ "$FAILED" -eq 0 ] && [ "${WINDOW_TEST_KEEP:-0}" != 1 ]; then
        rm -rf "$WORK"
    else
        echo "$TEST_NAME: work directory kept: $WORK" >&2
    fi
}
trap cleanup EXIT
trap 'fail "interrupted (by a signal, or after the time limit of ${TIME_LIMIT}s)"' INT TERM HUP

# The whole test has a time limit of its own, so nothing it started is left
# behind even when a caller kills it without waiting.
# After the limit it asks the test to stop, and if that does not happen
# within 3 s (the test blocked, or was killed outright) it stops the
# processes listed in $WORK/pids itself.
(
    trap 'kill "$sleeper" 2>/dev/null; exit 0' TERM
    sleep "$TIME_LIMIT" &
    sleeper=$!
    wait "$sleeper" || exit 0
    kill -TERM $$ 2>/dev/null
    sleep 3 &
    sleeper=$!
    wait "$sleeper" || exit 0
    if [ -f "$WORK/pids" ]; then
        while read -r pid; do kill -KILL "$pid" 2>/dev/null; done <"$WORK/pids"
    fi
) &
WATCHDOG_PID=$!

fail() {
    echo "FAIL [$(elapsed)s] $TEST_NAME: $*" | tee -a "$WORK/test.log" >&2
    if [ -n "$LAST_SHOT" ]; then echo "  last screenshot: $SHOTS/$LAST_SHOT-screen.png" >&2; fi
    for stream in out err; do
        if [ -s "$WORK/program.$stream" ]; then
            echo "  program std$stream (last lines):" >&2
            tail -n 15 "$WORK/program.$stream" | sed 's/^/    /' >&2
        fi
    done
    exit 1
}

poll() {  # TIMEOUT DESCRIPTION COMMAND...
    local timeout="$1" description="$2"
    shift 2
    local deadline
    deadline=$(awk -v n="$(date +%s.%N)" -v t="$timeout" 'BEGIN { printf "%.3f", n + t }')
    while true; do
        "$@" && return 0
        if awk -v n="$(date +%s.%N)" -v d="$deadline" 'BEGIN { exit !(n > d) }'; then
            fail "timed out after ${timeout}s waiting for $description"
        fi
        sleep 0.05
    done
}

program_running() { [ -n "$PROGRAM_PID" ] && [ -z "$PROGRAM_STATUS" ] && kill -0 "$PROGRAM_PID" 2>/dev/null; }

collect_status() {  # sets PROGRAM_STATUS once the program has ended (must not run in a subshell)
    if [ -n "$PROGRAM_PID" ] && [ -z "$PROGRAM_STATUS" ] && ! kill -0 "$PROGRAM_PID" 2>/dev/null; then
        wait "$PROGRAM_PID" 2>/dev/null
        PROGRAM_STATUS=$?
    fi
}

require_running() {
    program_running && return 0
    collect_status
    fail "the program is not running any more (it ended with status ${PROGRAM_STATUS:-unknown})"
}

# --- the X server -----------------------------------------------------------

start_x_server() {
    local fd_file="$WORK/displayfd"
    : >"$fd_file"
    # -displayfd: the server picks a free display itself and writes its
    # number once it accepts connections, so there is no race for a display.
    # -r: no key repeat. A typed key is a press and a release from xdotool;
    # on a loaded machine the two can lie more than the repeat delay (660 ms)
    # apart, and the server would type the key again and again ("1" became
    # "111111" and a stage never came).
    Xvfb -displayfd 3 -noreset -nolisten tcp -r -screen 0 "$SCREEN_GEOMETRY" 3>"$fd_file" >"$WORK/xvfb.log" 2>&1 &
    XVFB_PID=$!
    echo "$XVFB_PID" >>"$WORK/pids"
    x_server_ready() {
        kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb did not start: $(tail -n 5 "$WORK/xvfb.log")"
        grep -qE '^[0-9]+$' "$fd_file"
    }
    poll 15 "Xvfb to report its display" x_server_ready
    export DISPLAY=":$(head -n 1 "$fd_file")"
    unset WAYLAND_DISPLAY
    timeout 10 setxkbmap -layout de -variant nodeadkeys || fail "setxkbmap failed on $DISPLAY"
    log "X server on $DISPLAY, German keyboard layout"
}

# --- the program and its window ---------------------------------------------

start_program() {
    # FRACTAL_WINDOW_TEST lets the window test program of platform_tests run.
    # A sanitizer build still checks memory errors, but not leaks: the X11
    # and D-Bus libraries SDL loads keep allocations until the process ends.
    (cd "$PROGRAM_DIR" &&
        SDL_VIDEODRIVER=x11 FRACTAL_WINDOW_TEST=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0" \
            exec "$PROGRAM" "${PROGRAM_ARGS[@]}") \
        </dev/null >"$WORK/program.out" 2>"$WORK/program.err" &
    PROGRAM_PID=$!
    echo "$PROGRAM_PID" >>"$WORK/pids"
    window_visible() {
        require_running
        WINDOW_ID="$(xdotool search --onlyvisible --pid "$PROGRAM_PID" 2>/dev/null | head -n 1)"
        [ -n "$WINDOW_ID" ]
    }
    poll 20 "the program's window to appear" window_visible
    window_focused() {
        require_running
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$WINDOW_ID" ] && return 0
        # No window manager runs here, so the test hands the focus over itself.
        xdotool windowfocus "$WINDOW_ID" >/dev/null 2>&1
        return 1
    }
    poll 30 "the window to get the keyboard focus" window_focused
    log "program $(basename "$PROGRAM") running (pid $PROGRAM_PID), window $WINDOW_ID \"$(window_title)\""
}

window_title() { xdotool getwindowname "$WINDOW_ID" 2>/dev/null; }

# The picture's place on the X screen: the window's client area, and in it
# the 640x480 picture centred at a whole factor (as the window draws it).
picture_geometry() {
    local X Y WIDTH HEIGHT SCREEN
    eval "$(xdotool getwindowgeometry --shell "$WINDOW_ID" 2>/dev/null)" || return 1
    awk -v x="$X" -v y="$Y" -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
        k = int(w / 640); if (int(h / 480) < k) k = int(h / 480)
        if (k < 1) exit 1
        printf "%dx%d+%d+%d\n", 640 * k, 480 * k, x + int((w - 640 * k) / 2), y + int((h - 480 * k) / 2)
    }'
}

# --- keys ---------------------------------------------------------------------

type_keys() {  # TEXT: one key at a time, so no key arrives before the program asks for it
    local text="$1" i char
    for ((i = 0; i < ${#text}; i++)); do
        require_running
        char="${text:i:1}"
        if [ "$char" = $'\n' ] || [ "${text:i:2}" = '\n' ]; then
            [ "$char" = '\' ] && i=$((i + 1))
            xdotool key Return || fail "xdotool could not press Return"
        else
            xdotool type -- "$char" || fail "xdotool could not type '$char'"
        fi
        sleep "$KEY_DELAY"
    done
}

press_key() {  # KEYSYM...
    local key
    for key in "$@"; do
        require_running
        xdotool key "$key" || fail "xdotool could not press $key"
        sleep "$KEY_DELAY"
    done
}

send_close_signal() { require_running; kill -TERM "$PROGRAM_PID"; }

# --- the mouse ----------------------------------------------------------------

screen_point_of() {  # X Y: the X screen point in the middle of the program's pixel (X, Y)
    local geometry
    geometry="$(picture_geometry)" || fail "cannot read the window's geometry"
    awk -v g="$geometry" -v px="$1" -v py="$2" 'BEGIN {
        split(g, a, /[x+]/); k = a[1] / 640
        printf "%d %d\n", a[3] + px * k + int(k / 2), a[4] + py * k + int(k / 2)
    }'
}

move_pointer_to() {  # X Y
    require_running
    local point
    read -r -a point <<<"$(screen_point_of "$1" "$2")"
    xdotool mousemove --sync "${point[0]}" "${point[1]}" || fail "xdotool could not move the pointer"
    sleep "$KEY_DELAY"
}

click_at() {  # X Y
    move_pointer_to "$1" "$2"
    xdotool click 1 || fail "xdotool could not click"
    sleep "$KEY_DELAY"
}

# --- CPU use ------------------------------------------------------------------

cpu_ticks() {  # user + system time of the program in clock ticks (fields 14 and 15 after the name)
    sed -E 's/^.*\) //' "/proc/$PROGRAM_PID/stat" 2>/dev/null | awk '{ print $12 + $13 }'
}

cpu_percent() {  # SECONDS
    require_running
    local before after
    before="$(cpu_ticks)"
    sleep "$1"
    require_running
    after="$(cpu_ticks)"
    awk -v a="$before" -v b="$after" -v s="$1" -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f\n", 100 * (b - a) / hz / s }'
}

wait_until_idle_below() {  # PERCENT: until a second of the program costs less than PERCENT (at most 10 s)
    # The first redraws after a change cost more than the waiting that
    # follows (every buffer of the window gets the new screen once).
    local deadline=$((SECONDS + 10))
    while [ "$SECONDS" -lt "$deadline" ]; do
        awk -v u="$(cpu_percent 1)" -v limit="$1" 'BEGIN { exit !(u < limit) }' && return 0
    done
    return 0
}

expect_idle_below() {  # PERCENT WHAT
    local used
    used="$(cpu_percent 5)"
    log "$2: ${used} % of a core over 5 s"
    awk -v u="$used" -v limit="$1" 'BEGIN { exit !(u < limit) }' || fail "$2 uses ${used} % of a core, more than $1 %"
}

# --- screenshots --------------------------------------------------------------

take_screenshot() {  # NAME
    local name="$1" geometry
    geometry="$(picture_geometry)" || fail "cannot read the window's geometry"
    local keep_root=()
    [ "${WINDOW_TEST_KEEP:-0}" = 1 ] && keep_root=(-write "$SHOTS/$name.png")
    xwd -root -silent | convert xwd:- "${keep_root[@]}" -crop "$geometry" +repage -sample 640x480! \
        "$SHOTS/$name-screen.png" || fail "screenshot $name failed"
    LAST_SHOT="$name"
}

image_of() {  # NAME: a screenshot's 640x480 picture, or any image file given by its path
    if [[ "$1" == */* ]]; then echo "$1"; else echo "$SHOTS/$1-screen.png"; fi
}

screen_pixel() {  # NAME X Y
    convert "$(image_of "$1")" -format "%[hex:p{$2,$3}]" info:- | sed 's/^/#/' | cut -c1-7
}

colour_histogram() {  # NAME [GEOMETRY]: "count #RRGGBB" lines
    convert "$(image_of "$1")" -crop "${2:-640x480+0+0}" +repage -depth 8 -format %c histogram:info:- |
        awk '{ n = $1; sub(":", "", n); for (i = 2; i <= NF; i++) if ($i ~ /^#/) { print n, substr($i, 1, 7); break } }'
}

count_colour() {  # NAME COLOUR [GEOMETRY]
    colour_histogram "$1" "${3:-}" | awk -v c="${2^^}" 'toupper($2) == c { s += $1 } END { print s + 0 }'
}

count_other() {  # NAME COLOUR [GEOMETRY]
    colour_histogram "$1" "${3:-}" | awk -v c="${2^^}" 'toupper($2) != c { s += $1 } END { print s + 0 }'
}

shot_signature() { identify -format '%#' "$SHOTS/$1-screen.png"; }

shot_file() { echo "$SHOTS/$1-screen.png"; }

differing_pixels() {  # IMAGE_A IMAGE_B [GEOMETRY]: number of pixels that differ (in the region)
    local a="$WORK/compare-a.png" b="$WORK/compare-b.png" region="${3:-640x480+0+0}"
    convert "$1" -crop "$region" +repage "$a" && convert "$2" -crop "$region" +repage "$b" ||
        fail "cannot read $1 or $2"
    compare -metric AE "$a" "$b" null: 2>&1
}

wait_for_screenshot_match() {  # TIMEOUT DESCRIPTION CHECK [ARGS...]
    local timeout="$1" description="$2"
    shift 2
    local candidate=""
    shot_matches() {  # CHECK [ARGS...]
        require_running
        SHOT_ROUND=$((SHOT_ROUND + 1))
        local shot="shot-$SHOT_ROUND" check="$1"
        shift
        take_screenshot "$shot"
        if "$check" "$shot" "$@"; then
            # A picture can be caught half drawn; it counts once the next
            # screenshot matches as well (they need not be equal: the text
            # cursor blinks).
            if [ -n "$candidate" ]; then
                MATCHED_SHOT="$shot"
                return 0
            fi
            candidate="$shot"
        else
            candidate=""
        fi
        return 1
    }
    poll "$timeout" "$description" shot_matches "$@"
    log "screen shows $description ($SHOTS/$MATCHED_SHOT-screen.png)"
}

# --- files and the end --------------------------------------------------------

expect_file() {  # NAME [TIMEOUT]
    file_present() { [ -f "$PROGRAM_DIR/$1" ]; }
    poll "${2:-10}" "the file $1" file_present "$1"
}

save_with_f12() {  # STEM EXTENSION: presses F12, waits for STEM-NNN.EXTENSION; SAVED is its path
    press_key F12
    SAVED=""
    f12_file_saved() { SAVED="$(compgen -G "$PROGRAM_DIR/$1-*.$2" | head -n 1)"; [ -n "$SAVED" ]; }
    poll 5 "the F12 $2 file" f12_file_saved "$1" "$2"
}

expect_band_names_saved() {
    local path shown title
    path="$(realpath -e -- "$SAVED")" || fail "no file $SAVED"
    shown="$path"
    [ -n "${HOME:-}" ] && [ "$HOME" != / ] && [[ "$path" == "${HOME%/}/"* ]] && shown="~/${path#"${HOME%/}/"}"
    notice_printed() { grep -qxF "Bild gespeichert: $1" "$WORK/program.out"; }
    poll 3 "the notice \"Bild gespeichert: $shown\"" notice_printed "$shown"
    # The first cells of the band ("Bild") have the band's ink. One
    # screenshot is enough (the notice stays for only 3 s, and a slow
    # machine may take two of them in that time only just).
    band_shot_with_notice() {
        require_running
        SHOT_ROUND=$((SHOT_ROUND + 1))
        local shot="shot-$SHOT_ROUND"
        take_screenshot "$shot"
        [ "$(count_colour "$shot" "#FFFF55" 32x8+4+468)" -gt 20 ] && BAND_SHOT="$shot"
    }
    poll 3 "the notice in the band" band_shot_with_notice
    log "the band names the saved file ($SHOTS/$BAND_SHOT-screen.png)"
    title="$(window_title)"
    [[ "$title" != *gespeichert* ]] || fail "the window title names the saved file: $title"
}

expect_band_notice_gone() {
    band_changed() { [ "$(differing_pixels "$(shot_file "$1")" "$(shot_file "$BAND_SHOT")" 640x16+0+464)" != 0 ]; }
    wait_for_screenshot_match 6 "the band's notice to go" band_changed
}

sync_with_f12() {  # STEM EXTENSION: F12, then until the program has saved it or has ended
    # The program handles window events wherever it draws or waits for a
    # key, so once the new file is there it has worked off what was typed
    # before. SAVED is the new file's path (empty when the program ended).
    local before
    before="$(compgen -G "$PROGRAM_DIR/$1-*.$2" | sort)"
    press_key F12
    SAVED=""
    f12_saved_or_ended() {
        SAVED="$(comm -13 <(echo "$3") <(compgen -G "$PROGRAM_DIR/$1-*.$2" | sort) | head -n 1)"
        [ -n "$SAVED" ] || ! kill -0 "$PROGRAM_PID" 2>/dev/null
    }
    poll 10 "the program to save the F12 $2 file" f12_saved_or_ended "$1" "$2" "$before"
}

file_size() { stat -c %s "$PROGRAM_DIR/$1" 2>/dev/null || fail "no file $1"; }

expect_exit_code() {  # CODE [TIMEOUT]
    local expected="$1"
    program_ended() { ! kill -0 "$PROGRAM_PID" 2>/dev/null; }
    poll "${2:-10}" "the program to end" program_ended
    collect_status
    [ "$PROGRAM_STATUS" = "$expected" ] || fail "the program ended with status $PROGRAM_STATUS, expected $expected"
    log "program ended with status $PROGRAM_STATUS"
}

# --- the run ------------------------------------------------------------------

start_x_server
start_program
# shellcheck source=/dev/null
source "$TEST_SCRIPT"
FAILED=0
log "passed"
