#!/usr/bin/env bash
# The menu launcher `fraktale`: which folder each user-dirs configuration
# gives, that the folder is made and entered, that the configuration is only
# read (nothing in it is run), and its refusals. The programs are stand-ins
# beside the launcher that record the directory they were started in.
#   launcher_test.sh LAUNCHER
set -u
LAUNCHER="$(realpath -e -- "$1")" || exit 1
WORK="$(mktemp -d "${TMPDIR:-/tmp}/launcher-test.XXXXXX")"
trap 'rm -rf "$WORK"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$WORK/bin"
cp "$LAUNCHER" "$WORK/bin/fraktale"
programs="$(sed -n 's/^programs="\(.*\)"$/\1/p' "$LAUNCHER")"
[ -n "$programs" ] || { echo "FAIL: no program list in $LAUNCHER" >&2; exit 1; }
for program in $programs; do
    printf '#!/bin/sh\npwd >"$HOME/started-in"\necho "$0" >"$HOME/started-as"\n' >"$WORK/bin/$program"
    chmod +x "$WORK/bin/$program"
done
# The launcher is also found through a symbolic link (as from /usr/bin).
ln -s "$WORK/bin/fraktale" "$WORK/fraktale-link"

# run CASE HOME_SETUP ENVIRONMENT... : a fresh home, its user-dirs.dirs line
# (or none), then the launcher for limitset.
fresh_home() {
    rm -rf "$WORK/home"
    mkdir -p "$WORK/home/.config"
}
launch() {  # ENV... : the launcher with a clean environment plus ENV
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" "$@" "$WORK/fraktale-link" limitset >"$WORK/out" 2>&1
}
expect_folder() {  # CASE FOLDER
    local got
    got="$(cat "$WORK/home/started-in" 2>/dev/null)"
    [ "$got" = "$2" ] || fail "$1: the program started in '$got', expected '$2' ($(cat "$WORK/out"))"
    [ -d "$2" ] || fail "$1: $2 was not made"
}

H="$WORK/home"
# case | line of user-dirs.dirs ("-" for no file) | folders made beforehand | expected folder
while IFS='|' read -r name line made expected; do
    fresh_home
    [ "$line" = "-" ] || printf '# written by xdg-user-dirs-update\n%s\n' "$line" >"$H/.config/user-dirs.dirs"
    for folder in $made; do mkdir -p "$H/$folder"; done
    rm -f "$H/started-in"
    launch || fail "$name: the launcher failed: $(cat "$WORK/out")"
    expect_folder "$name" "$H/$expected"
done <<'CASES'
no configuration|-||Fraktale/limitset
home-relative|XDG_DOCUMENTS_DIR="$HOME/Dokumente"|Dokumente|Dokumente/Fraktale/limitset
escaped quote|XDG_DOCUMENTS_DIR="$HOME/A\"B"|A"B|A"B/Fraktale/limitset
documents folder missing|XDG_DOCUMENTS_DIR="$HOME/Dokumente"||Fraktale/limitset
disabled (the home folder)|XDG_DOCUMENTS_DIR="$HOME/"||Fraktale/limitset
command substitution|XDG_DOCUMENTS_DIR="$(touch $HOME/ran)"||Fraktale/limitset
unquoted|XDG_DOCUMENTS_DIR=$HOME/Dokumente|Dokumente|Fraktale/limitset
CASES
# A folder with a blank (the word list of the table cannot hold one).
fresh_home
printf 'XDG_DOCUMENTS_DIR="$HOME/Meine Dokumente"\n' >"$H/.config/user-dirs.dirs"
mkdir -p "$H/Meine Dokumente"
launch || fail "blank: the launcher failed"
expect_folder "blank" "$H/Meine Dokumente/Fraktale/limitset"
[ -e "$H/ran" ] && fail "a command in user-dirs.dirs was run"

# An absolute path in the file, and the environment variable over the file.
fresh_home
mkdir -p "$WORK/elsewhere" "$WORK/fromenv"
printf 'XDG_DOCUMENTS_DIR="%s/elsewhere"\n' "$WORK" >"$H/.config/user-dirs.dirs"
launch || fail "absolute: the launcher failed"
expect_folder "absolute" "$WORK/elsewhere/Fraktale/limitset"
launch XDG_DOCUMENTS_DIR="$WORK/fromenv" || fail "environment: the launcher failed"
expect_folder "environment" "$WORK/fromenv/Fraktale/limitset"
# XDG_CONFIG_HOME names where user-dirs.dirs is.
mkdir -p "$WORK/config"
printf 'XDG_DOCUMENTS_DIR="%s/fromenv"\n' "$WORK" >"$WORK/config/user-dirs.dirs"
launch XDG_CONFIG_HOME="$WORK/config" || fail "XDG_CONFIG_HOME: the launcher failed"
expect_folder "XDG_CONFIG_HOME" "$WORK/fromenv/Fraktale/limitset"
# Every program of the list, each in its own folder, started from beside the launcher.
for program in $programs; do
    fresh_home
    env -i PATH=/usr/bin:/bin HOME="$H" "$WORK/fraktale-link" "$program" >"$WORK/out" 2>&1 ||
        fail "$program: the launcher failed"
    expect_folder "$program" "$H/Fraktale/$program"
    [ "$(cat "$H/started-as")" = "$WORK/bin/$program" ] || fail "$program: started as $(cat "$H/started-as")"
done

# Refusals: German, exit status 2, no folder made.
fresh_home
expect_refusal() {  # TEXT ARGUMENTS...
    local text="$1" code
    shift
    env -i PATH=/usr/bin:/bin HOME="$H" "$WORK/fraktale-link" "$@" >"$WORK/out" 2>&1
    code=$?
    [ "$code" -eq 2 ] || fail "fraktale $*: exit status $code, not 2"
    grep -qF -- "$text" "$WORK/out" || fail "fraktale $*: did not say '$text': $(cat "$WORK/out")"
}
expect_refusal 'unbekanntes Programm "mandel"' mandel
expect_refusal 'unbekanntes Programm "../limitset"' ../limitset
expect_refusal "Aufruf: fraktale PROGRAMM"
expect_refusal "Aufruf: fraktale PROGRAMM" limitset collage
[ -e "$H/Fraktale" ] && fail "a refused call made $H/Fraktale"
touch "$H/Fraktale"
expect_refusal "kann nicht angelegt werden" limitset
env -i PATH=/usr/bin:/bin "$WORK/fraktale-link" limitset >"$WORK/out" 2>&1
[ $? -eq 2 ] && grep -q "HOME" "$WORK/out" || fail "without HOME: $(cat "$WORK/out")"
env -i PATH=/usr/bin:/bin HOME="$H" "$WORK/fraktale-link" --help | grep -q "Aufruf: fraktale" || fail "--help"

if [ "$failures" -eq 0 ]; then echo "launcher: all checks passed"; fi
[ "$failures" -eq 0 ]
