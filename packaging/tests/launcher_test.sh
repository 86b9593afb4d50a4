#!/usr/bin/env bash
# The menu launcher `fraktale`: which folder each user-dirs configuration
# gives, that the folder is made and entered, that the configuration is only
# read (nothing in it is run), the folder it falls back to when that one
# cannot be made, entered or written to (and the notice it hands the
# program), and its refusals. The programs are stand-ins beside the launcher
# that record the directory they were started in and the notice. Root may
# write anywhere, so as root the test runs itself as the user nobody.
#   launcher_test.sh LAUNCHER
set -u
LAUNCHER="$(realpath -e -- "$1")" || exit 1
if [ "$(id -u)" -eq 0 ]; then
    copy="$(mktemp -d "${TMPDIR:-/tmp}/launcher-test-as-nobody.XXXXXX")" || exit 1
    cp "$0" "$copy/launcher_test.sh" && cp "$LAUNCHER" "$copy/fraktale" && chmod 755 "$copy" "$copy"/* || exit 1
    TMPDIR=/tmp setpriv --reuid=nobody --regid=nogroup --clear-groups -- bash "$copy/launcher_test.sh" "$copy/fraktale"
    status=$?
    rm -rf "$copy"
    exit "$status"
fi
WORK="$(mktemp -d "${TMPDIR:-/tmp}/launcher-test.XXXXXX")"
trap 'chmod -R u+rwx "$WORK" 2>/dev/null; rm -rf "$WORK"' EXIT
RECORD="$WORK/record"
mkdir -p "$RECORD"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

mkdir -p "$WORK/bin"
cp "$LAUNCHER" "$WORK/bin/fraktale"
programs="$(sed -n 's/^programs="\(.*\)"$/\1/p' "$LAUNCHER")"
[ -n "$programs" ] || { echo "FAIL: no program list in $LAUNCHER" >&2; exit 1; }
for program in $programs; do
    printf '#!/bin/sh\npwd >"%s/started-in"\necho "$0" >"%s/started-as"\nprintf "%%s" "${FRAKTALE_HINWEIS-keiner}" >"%s/notice"\n' \
        "$RECORD" "$RECORD" "$RECORD" >"$WORK/bin/$program"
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
    rm -f "$RECORD"/*
    env -i PATH=/usr/bin:/bin HOME="$WORK/home" "$@" "$WORK/fraktale-link" limitset >"$WORK/out" 2>&1
}
expect_folder() {  # CASE FOLDER
    local got
    got="$(cat "$RECORD/started-in" 2>/dev/null)"
    [ "$got" = "$2" ] || fail "$1: the program started in '$got', expected '$2' ($(cat "$WORK/out"))"
    [ -d "$2" ] || fail "$1: $2 was not made"
}

H="$WORK/home"
# case | line of user-dirs.dirs ("-" for no file) | folders made beforehand | expected folder
while IFS='|' read -r name line made expected; do
    fresh_home
    [ "$line" = "-" ] || printf '# written by xdg-user-dirs-update\n%s\n' "$line" >"$H/.config/user-dirs.dirs"
    for folder in $made; do mkdir -p "$H/$folder"; done
    launch || fail "$name: the launcher failed: $(cat "$WORK/out")"
    expect_folder "$name" "$H/$expected"
    [ "$(cat "$RECORD/notice")" = keiner ] || fail "$name: a notice without a fallback: $(cat "$RECORD/notice")"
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
    [ "$(cat "$RECORD/started-as")" = "$WORK/bin/$program" ] || fail "$program: started as $(cat "$RECORD/started-as")"
done

# A folder that cannot be made, entered or written to never stops the start:
# the program opens in the next one that works, and the notice it gets (and
# standard error) says why and where its files go, with the home as "~".
# case | folders made (":" a mode for the last one) | XDG_RUNTIME_DIR ("-": none) | expected folder | notice lines
R="$WORK/runtime"
while IFS='|' read -r name setup runtime expected notice; do
    fresh_home
    printf 'XDG_DOCUMENTS_DIR="$HOME/Dokumente"\n' >"$H/.config/user-dirs.dirs"
    chmod -R u+rwx "$R" 2>/dev/null
    rm -rf "$R" && mkdir -m 700 "$R"
    for made in $setup; do
        mkdir -p "$H/${made%%:*}"
        [ "${made#*:}" = "$made" ] || chmod "${made#*:}" "$H/${made%%:*}"
    done
    if [ "$runtime" = - ]; then launch; else launch XDG_RUNTIME_DIR="$R"; fi ||
        fail "$name: the launcher failed: $(cat "$WORK/out")"
    got="$(cat "$RECORD/started-in" 2>/dev/null)"
    case $expected in
        /tmp/*) [[ "$got" == /tmp/fraktale-limitset.* ]] && [ -O "$got" ] && [ "$(stat -c %a "$got")" = 700 ] ||
                    fail "$name: the program started in '$got', not in a private folder in /tmp"
                rm -rf "$got"
                expected="$got" ;;
        *) expected="${expected//\~/$H}"; expected="${expected//\$R/$R}"
           [ "$got" = "$expected" ] || fail "$name: the program started in '$got', expected '$expected'" ;;
    esac
    wanted="${notice//\\n/$'\n'}"
    wanted="${wanted//\$R/$R}"
    wanted="${wanted//@TMP@/$(sed 's|^'"$H"'|~|' <<<"$expected")}"
    [ "$(cat "$RECORD/notice")" = "$wanted" ] ||
        fail "$name: the notice is
$(cat "$RECORD/notice")
and not
$wanted"
    grep -qF "fraktale: $(head -n 1 <<<"$wanted")" "$WORK/out" || fail "$name: standard error lacks the notice: $(cat "$WORK/out")"
    chmod -R u+rwx "$H" 2>/dev/null
done <<'CASES'
documents not writable|Dokumente:555|-|~/Fraktale/limitset|Der Ordner ~/Dokumente/Fraktale/limitset kann nicht angelegt werden: in ~/Dokumente darf nichts angelegt werden.\n\nlimitset legt seine Dateien deshalb in ~/Fraktale/limitset ab.
class folder of another user (umask 077)|Dokumente/Fraktale/limitset:000|-|~/Fraktale/limitset|In den Ordner ~/Dokumente/Fraktale/limitset darf nicht gewechselt werden (er gehört einem anderen Benutzer oder ist gesperrt).\n\nlimitset legt seine Dateien deshalb in ~/Fraktale/limitset ab.
folder read-only|Dokumente/Fraktale/limitset:555|-|~/Fraktale/limitset|Im Ordner ~/Dokumente/Fraktale/limitset kann nichts gespeichert werden (er ist schreibgeschützt).\n\nlimitset legt seine Dateien deshalb in ~/Fraktale/limitset ab.
home not writable|Dokumente:555 .:555|$R|$R/fraktale/limitset|Der Ordner ~/Dokumente/Fraktale/limitset kann nicht angelegt werden: in ~/Dokumente darf nichts angelegt werden.\nDer Ordner ~/Fraktale/limitset kann nicht angelegt werden: in ~ darf nichts angelegt werden.\n\nlimitset legt seine Dateien deshalb in $R/fraktale/limitset ab.\nDieser Ordner wird beim Abmelden gelöscht: Bilder, die bleiben sollen, bitte vorher in einen anderen Ordner kopieren.
no runtime folder|Dokumente:555 .:555|-|/tmp/|Der Ordner ~/Dokumente/Fraktale/limitset kann nicht angelegt werden: in ~/Dokumente darf nichts angelegt werden.\nDer Ordner ~/Fraktale/limitset kann nicht angelegt werden: in ~ darf nichts angelegt werden.\n\nlimitset legt seine Dateien deshalb in @TMP@ ab.\nDieser Ordner wird spätestens beim Neustart des Rechners gelöscht: Bilder, die bleiben sollen, bitte vorher in einen anderen Ordner kopieren.
CASES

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
# Without a home, and with a file where the folder would be, the program
# still starts, in a private folder.
rm -f "$RECORD"/*
env -i PATH=/usr/bin:/bin "$WORK/fraktale-link" limitset >"$WORK/out" 2>&1 || fail "without HOME: the launcher failed"
got="$(cat "$RECORD/started-in" 2>/dev/null)"
[[ "$got" == /tmp/fraktale-limitset.* ]] || fail "without HOME: the program started in '$got'"
grep -q "^HOME nennt keinen Ordner.$" "$RECORD/notice" || fail "without HOME: the notice is $(cat "$RECORD/notice")"
rm -rf "$got"
touch "$H/Fraktale"
launch || fail "a file in the way: the launcher failed"
got="$(cat "$RECORD/started-in" 2>/dev/null)"
[[ "$got" == /tmp/fraktale-limitset.* ]] || fail "a file in the way: the program started in '$got'"
grep -qF "Der Ordner ~/Fraktale/limitset kann nicht angelegt werden: ~/Fraktale ist kein Ordner." "$RECORD/notice" ||
    fail "a file in the way: the notice is $(cat "$RECORD/notice")"
rm -rf "$got"
env -i PATH=/usr/bin:/bin HOME="$H" "$WORK/fraktale-link" --help | grep -q "Aufruf: fraktale" || fail "--help"

if [ "$failures" -eq 0 ]; then echo "launcher: all checks passed"; fi
[ "$failures" -eq 0 ]
