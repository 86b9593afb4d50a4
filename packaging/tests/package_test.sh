#!/usr/bin/env bash
# The Debian package, as an administrator and a user meet it: built with
# cpack, free of lintian errors and of the infos of unhardened binaries,
# installed with apt into this machine, every program started through its
# menu launcher in a real window on a private X server (ended by its keys),
# once more as a student without root whose documents folder is read-only
# (the program opens in the fallback folder and says so), the menu entries
# (without a hint of the validator) and the metainfo valid, fraktale-bild
# working from /usr/bin, and after the purge nothing of it left. Then the
# same files installed without a package into the student's ~/.local and
# removed again. Needs root; exit status 77 (skipped) without. Runs of
# this test on one machine take turns through a lock file.
#   package_test.sh BUILD_DIR SOURCE_DIR PROGRAM=KEYS...
set -u
BUILD="$(realpath -e -- "$1")" || exit 1
SOURCE="$(realpath -e -- "$2")" || exit 1
shift 2
PACKAGE=fraktale
MARK=/var/tmp/fraktale-package-test.installed

if [ "$(id -u)" -ne 0 ]; then
    echo "SKIP: the package test installs with apt and needs root"
    exit 77
fi
for tool in cpack dpkg-shlibdeps lintian desktop-file-validate appstreamcli apt-get; do
    command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/setup.sh installs it)" >&2; exit 1; }
done

exec 9>/tmp/fraktale-package.lock
flock 9

WORK="$(mktemp -d "${TMPDIR:-/tmp}/package-test.XXXXXX")"
chmod 755 "$WORK"
installed_here=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
apt() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
# Width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%dx%d\n", $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8 }'; }
is_installed() { dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null | grep -q 'install ok installed'; }
STUDENT="fraktale-test-$$"
student_made=0
cleanup() {
    if [ "$installed_here" -eq 1 ] && is_installed; then apt purge "$PACKAGE" >/dev/null 2>&1; fi
    [ "$student_made" -eq 1 ] && userdel "$STUDENT" >/dev/null 2>&1
    rm -f "$MARK"
    chmod -R u+rwx "$WORK" 2>/dev/null
    rm -rf "$WORK"
}
trap cleanup EXIT

# A package left by an interrupted run of this test goes first; one
# installed otherwise is not touched.
if is_installed || dpkg-query -W "$PACKAGE" >/dev/null 2>&1; then
    if [ -f "$MARK" ]; then
        apt purge "$PACKAGE" >/dev/null || { echo "FAIL: could not purge the package of an earlier run" >&2; exit 1; }
    else
        echo "FAIL: $PACKAGE is installed on this machine; the test would remove it (apt-get purge $PACKAGE first)" >&2
        exit 1
    fi
fi

# Build.
rm -rf "$BUILD/package"
(cd "$BUILD" && cpack -G DEB) >"$WORK/cpack.log" 2>&1 || { cat "$WORK/cpack.log" >&2; echo "FAIL: cpack" >&2; exit 1; }
deb="$(ls "$BUILD"/package/"$PACKAGE"_*.deb 2>/dev/null | head -n 1)"
[ -n "$deb" ] || { echo "FAIL: cpack made no package" >&2; exit 1; }
cp "$deb" "$WORK/" && deb="$WORK/$(basename "$deb")" && chmod 644 "$deb"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package does not depend on SDL2: $(dpkg-deb -f "$deb" Depends)"
lintian --tag-display-limit 0 "$deb" >"$WORK/lintian.log" 2>&1
if grep -q '^E:' "$WORK/lintian.log"; then fail "lintian reports errors:"; grep '^E:' "$WORK/lintian.log" >&2; fi
# Hardened binaries without the compilers' notes, as Debian's own.
lintian -I --tag-display-limit 0 "$deb" >"$WORK/lintian-info.log" 2>&1
if grep -E 'hardening-|binary-has-unneeded-section|desktop-entry' "$WORK/lintian-info.log" >"$WORK/lintian-hardening.log"; then
    fail "lintian: $(cat "$WORK/lintian-hardening.log")"
fi

# Install.
touch "$MARK"
installed_here=1
apt install "$deb" >"$WORK/apt.log" 2>&1 || { cat "$WORK/apt.log" >&2; echo "FAIL: apt-get install" >&2; exit 1; }
dpkg -L "$PACKAGE" | sort >"$WORK/files"

# The menu entries, the metainfo, the icons and the manual pages.
entries=0
for program_keys in "$@"; do
    program="${program_keys%%=*}"
    entry="/usr/share/applications/$PACKAGE-$program.desktop"
    entries=$((entries + 1))
    # Not even a hint (two main categories were one).
    desktop-file-validate "$entry" >"$WORK/validate.log" 2>&1
    [ $? -eq 0 ] && [ ! -s "$WORK/validate.log" ] || fail "$entry: $(cat "$WORK/validate.log")"
    grep -q "^Exec=fraktale $program$" "$entry" || fail "$entry does not start fraktale $program"
    grep -q '^Categories=Education;Math;$' "$entry" || fail "$entry: wrong categories"
    for size in 48 128 256; do
        icon="/usr/share/icons/hicolor/${size}x$size/apps/$PACKAGE-$program.png"
        [ "$(png_size "$icon" 2>/dev/null)" = "${size}x$size" ] || fail "$icon is not a $size px icon"
    done
    [ -s "/usr/share/man/man1/$program.1.gz" ] || fail "no manual page of $program"
done
[ "$(ls /usr/share/applications/"$PACKAGE"-*.desktop | wc -l)" -eq "$entries" ] ||
    fail "the package has $(ls /usr/share/applications/"$PACKAGE"-*.desktop | wc -l) menu entries, not $entries"
appstreamcli validate --no-net /usr/share/metainfo/*.metainfo.xml >"$WORK/appstream.log" 2>&1 ||
    fail "the metainfo does not validate: $(cat "$WORK/appstream.log")"

# Every program through its launcher, as the menu starts it, for a user
# whose documents folder is ~/Dokumente.
export HOME="$WORK/home"
mkdir -p "$HOME/.config" "$HOME/Dokumente"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >"$HOME/.config/user-dirs.dirs"
for program_keys in "$@"; do
    program="${program_keys%%=*}"
    PACKAGE_TEST_KEYS="${program_keys#*=}" WINDOW_TEST_TIME_LIMIT=60 \
        "$SOURCE/tests/window/run_window_test.sh" /usr/bin/fraktale "$SOURCE/packaging/tests/package_session.sh" \
        "$program" >"$WORK/$program.log" 2>&1 || { fail "$program through its launcher:"; cat "$WORK/$program.log" >&2; }
done

# A student without root whose documents folder is read-only starts the
# first program from the menu: it opens in ~/Fraktale/PROGRAM and says why
# on its first screen (package_fallback_session.sh).
SH="$WORK/schueler"
useradd --no-create-home --home-dir "$SH" --shell /bin/sh --user-group "$STUDENT" || fail "useradd $STUDENT"
student_made=1
mkdir -p "$SH/.config" "$SH/Dokumente"
printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >"$SH/.config/user-dirs.dirs"
chown -R "$STUDENT:$STUDENT" "$SH"
chmod 555 "$SH/Dokumente"
as_student() {
    setpriv --reuid="$STUDENT" --regid="$STUDENT" --init-groups -- \
        env -i HOME="$SH" PATH="$SH/.local/bin:/usr/bin:/bin" LC_ALL=C.UTF-8 "$@"
}
printf '#!/bin/sh\nexec setpriv --reuid=%s --regid=%s --init-groups -- env HOME=%s XDG_RUNTIME_DIR= /usr/bin/fraktale "$@"\n' \
    "$STUDENT" "$STUDENT" "$SH" >"$WORK/als-schueler"
chmod 755 "$WORK/als-schueler"
first="${1%%=*}"
HOME="$SH" PACKAGE_TEST_KEYS="${1#*=}" WINDOW_TEST_TIME_LIMIT=60 \
    "$SOURCE/tests/window/run_window_test.sh" "$WORK/als-schueler" "$SOURCE/packaging/tests/package_fallback_session.sh" \
    "$first" >"$WORK/fallback.log" 2>&1 || { fail "$first as a student with a read-only documents folder:"; cat "$WORK/fallback.log" >&2; }

# fraktale-bild from /usr/bin remakes a README picture.
# Status 3: the keys are used up while the program waits, as here.
(cd "$WORK" && fraktale-bild limitset fern.png '14\ri10\r jjjjjjjjjjjjjjjjjjj' 2>/dev/null; [ $? -eq 3 ]) ||
    fail "fraktale-bild failed"
cmp -s "$WORK/fern.png" "$SOURCE/limitset/doc/limitset.png" || fail "the installed fraktale-bild draws another fern"
[ "$(man -w limitset 2>/dev/null)" = /usr/share/man/man1/limitset.1.gz ] || fail "man does not find limitset(1)"

# Purge: no record of the package and none of its files are left.
apt purge "$PACKAGE" >"$WORK/purge.log" 2>&1 || { cat "$WORK/purge.log" >&2; fail "apt-get purge"; }
installed_here=0
dpkg-query -W "$PACKAGE" >/dev/null 2>&1 && fail "dpkg still knows $PACKAGE after the purge"
left=0
while read -r path; do
    [ -e "$path" ] || continue
    if [ -d "$path" ]; then
        # A folder stays only when it is another package's too.
        dpkg -S "$path" >/dev/null 2>&1 || { fail "folder $path is left"; left=1; }
    else
        fail "file $path is left"
        left=1
    fi
done <"$WORK/files"

# Without a package: the student installs into ~/.local (cmake --install
# writes its manifest into the build folder; when that is not the
# student's, root installs and hands the files over). The desktop then finds
# the launcher of the entries (TryExec) on the PATH, the entries are valid,
# the launcher starts the program from ~/.local/bin, man finds the pages,
# and the uninstall target leaves nothing.
chmod 755 "$SH/Dokumente"
if as_student test -w "$BUILD" && as_student test -w "$BUILD/install_manifest.txt" -o ! -e "$BUILD/install_manifest.txt"; then
    as_student cmake --install "$BUILD" --prefix "$SH/.local" >"$WORK/local-install.log" 2>&1 || fail "cmake --install as the student: $(tail -n 5 "$WORK/local-install.log")"
else
    echo "note: $BUILD is not the student's; root installs into ~/.local and hands the files over"
    cmake --install "$BUILD" --prefix "$SH/.local" >"$WORK/local-install.log" 2>&1 || fail "cmake --install: $(tail -n 5 "$WORK/local-install.log")"
    chown -R "$STUDENT:$STUDENT" "$SH/.local"
fi
[ "$(as_student sh -c 'command -v fraktale')" = "$SH/.local/bin/fraktale" ] || fail "the launcher of ~/.local is not on the student's PATH"
for program_keys in "$@"; do
    program="${program_keys%%=*}"
    entry="$SH/.local/share/applications/$PACKAGE-$program.desktop"
    desktop-file-validate "$entry" >"$WORK/validate.log" 2>&1 && [ ! -s "$WORK/validate.log" ] || fail "$entry: $(cat "$WORK/validate.log")"
    [ "$(as_student man -w "$program" 2>/dev/null)" = "$SH/.local/share/man/man1/$program.1.gz" ] ||
        fail "man does not find $program(1) in ~/.local"
done
# Without a display the program says so: it was found beside the launcher.
as_student fraktale "$first" >"$WORK/local-start.log" 2>&1
grep -q "^$first: kein Bildschirm verfügbar" "$WORK/local-start.log" ||
    fail "the launcher in ~/.local did not start $first: $(cat "$WORK/local-start.log")"
[ -d "$SH/Dokumente/Fraktale/$first" ] || fail "the launcher in ~/.local made no folder $SH/Dokumente/Fraktale/$first"
as_student cmake -P "$BUILD/uninstall.cmake" >"$WORK/uninstall.log" 2>&1 || fail "uninstall: $(cat "$WORK/uninstall.log")"
left="$(find "$SH/.local" -mindepth 1 2>/dev/null)"
[ -z "$left" ] || fail "the uninstall left $left"

if [ "$failures" -eq 0 ]; then
    echo "package: $(basename "$deb") built, lintian without errors or hardening infos, installed, $entries programs started through the launcher (and $first by a student into the fallback folder), purged without a trace; installed into ~/.local without root and removed"
fi
[ "$failures" -eq 0 ]
