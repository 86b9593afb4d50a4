#!/usr/bin/env bash
# Builds the suite (installing missing Debian packages when run as root) and
# starts one of its programs: ./run.sh [PROGRAM]; ./run.sh --web builds the
# browser version and serves its page on 127.0.0.1.
set -u
source "$(dirname "${BASH_SOURCE[0]}")/scripts/setup.sh"

# ./run.sh --web: the page of the suite, served on this computer only.
if [ "${1:-}" = "--web" ]; then
    fractal_install_packages "${FRACTAL_WEB_PACKAGES[@]}" || exit 1
    WEB_DIR="$FRACTAL_ROOT/build/web"
    echo "Übersetze die Browser-Fassung in $WEB_DIR ..." >&2
    mkdir -p "$WEB_DIR"
    fractal_build_web "$WEB_DIR" >"$WEB_DIR/build.log" 2>&1 || {
        tail -n 40 "$WEB_DIR/build.log" >&2
        echo "Die Übersetzung ist fehlgeschlagen (Protokoll: $WEB_DIR/build.log)." >&2
        exit 1
    }
    port="${FRAKTAL_PORT:-8000}"
    while ! python3 -c 'import socket, sys; s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1])))' "$port" 2>/dev/null; do
        port=$((port + 1))
        if [ "$port" -gt 8100 ]; then
            echo "Kein freier Port zwischen ${FRAKTAL_PORT:-8000} und 8100." >&2
            exit 1
        fi
    done
    echo "Die Seite ist unter http://127.0.0.1:$port/ zu sehen (Ende mit Strg+C)."
    # With the two headers that let the page use threads (web/serve.py).
    exec python3 "$FRACTAL_ROOT/web/serve.py" "$port" "$WEB_DIR/site"
fi

fractal_install_packages "${FRACTAL_BUILD_PACKAGES[@]}" || exit 1
BUILD_DIR="$FRACTAL_ROOT/build/release"
echo "Übersetze (Release) in $BUILD_DIR ..." >&2
mkdir -p "$BUILD_DIR"
fractal_build "$BUILD_DIR" Release -DFRACTAL_TESTS=OFF -DFRACTAL_BENCH=OFF >"$BUILD_DIR/build.log" 2>&1 || {
    tail -n 40 "$BUILD_DIR/build.log" >&2
    echo "Die Übersetzung ist fehlgeschlagen (Protokoll: $BUILD_DIR/build.log)." >&2
    exit 1
}

program="${1:-}"
if [ -z "$program" ]; then
    echo "Die Programme der Sammlung:"
    i=0
    for name in "${FRACTAL_PROGRAMS[@]}"; do
        i=$((i + 1))
        if [ -x "$BUILD_DIR/$name/$name" ]; then
            echo "  $i) $name"
        else
            echo "  $i) $name (noch nicht gebaut)"
        fi
    done
    read -r -p "Welches Programm (Nummer oder Name)? " choice || exit 1
    if [[ "$choice" =~ ^[1-9]$ ]] && [ "$choice" -le "${#FRACTAL_PROGRAMS[@]}" ]; then
        program="${FRACTAL_PROGRAMS[$((choice - 1))]}"
    else
        program="$choice"
    fi
fi

known=0
for name in "${FRACTAL_PROGRAMS[@]}"; do [ "$name" = "$program" ] && known=1; done
if [ "$known" -ne 1 ]; then
    echo "Unbekanntes Programm: $program (es gibt: ${FRACTAL_PROGRAMS[*]})" >&2
    exit 1
fi
binary="$BUILD_DIR/$program/$program"
if [ ! -x "$binary" ]; then
    echo "$program ist noch nicht gebaut (es gibt es in dieser Fassung noch nicht)." >&2
    exit 1
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kein Bildschirm: weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt." >&2
    echo "$program braucht eine grafische Sitzung (X11 oder Wayland)." >&2
    exit 1
fi
# The program keeps its files in the current directory.
exec "$binary"
