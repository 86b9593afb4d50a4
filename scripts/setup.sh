# Shared set-up of run.sh and test.sh: Debian packages, configure, build.
# Sourced, not run.

FRACTAL_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# The programs of the suite, from the one list (first word of each line).
mapfile -t FRACTAL_PROGRAMS < <(sed -n -E 's/^([a-z]+)[[:space:]].*/\1/p' "$FRACTAL_ROOT/programs.list")

# Packages needed to build and run the programs.
FRACTAL_BUILD_PACKAGES=(g++ cmake make pkg-config libsdl2-dev libx11-dev libpng-dev libhwy-dev)
# Packages the test suite needs on top: GoogleTest, Google Benchmark, a
# virtual X server with keyboard tools for the real-window test, and the
# Debian tools that build, check and install the package (cpack's
# dependency list comes from dpkg-shlibdeps, which needs file).
FRACTAL_TEST_PACKAGES=(libgtest-dev libbenchmark-dev xvfb xauth xdotool x11-apps x11-xkb-utils imagemagick
                       dpkg-dev file lintian desktop-file-utils appstream man-db)
# The browser build (Emscripten, whose JavaScript optimizer needs acorn; the
# page's icons are drawn by a native fractal_icon, built with the packages
# of the desktop build) and its tests: headless Chromium through Debian's
# Selenium, and the escape kernel's tests under node (GoogleTest's sources,
# built with Emscripten).
FRACTAL_WEB_PACKAGES=(emscripten node-acorn python3 "${FRACTAL_BUILD_PACKAGES[@]}")
FRACTAL_BROWSER_TEST_PACKAGES=(chromium chromium-driver python3-selenium googletest nodejs)

fractal_missing_packages() {
    local missing=() package
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    echo "${missing[@]}"
}

# Installs what is missing when running as root; otherwise prints the one
# line that would do it and fails.
fractal_install_packages() {
    local missing
    missing="$(fractal_missing_packages "$@")"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installiere fehlende Pakete: $missing" >&2
        export DEBIAN_FRONTEND=noninteractive
        apt-get -o DPkg::Lock::Timeout=600 update -qq >&2 || return 1
        # shellcheck disable=SC2086
        apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends $missing >&2 || return 1
    else
        echo "Es fehlen Debian-Pakete. Bitte einmal ausführen:" >&2
        echo "  sudo apt-get install $missing" >&2
        return 1
    fi
}

# fractal_build DIR BUILD_TYPE [cmake options...]
fractal_build() {
    local dir="$1" type="$2"
    shift 2
    cmake -S "$FRACTAL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null || return 1
    cmake --build "$dir" -j "$(nproc)" || return 1
}

# fractal_build_web DIR [cmake options...]: the page and the five programs
# as WebAssembly, in DIR/site.
fractal_build_web() {
    local dir="$1"
    shift
    # Debian's node finds Debian's acorn only through NODE_PATH.
    export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
    emcmake cmake -S "$FRACTAL_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null || return 1
    cmake --build "$dir" -j "$(nproc)" || return 1
}
