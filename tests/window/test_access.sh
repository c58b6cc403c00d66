#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's view: the accessibility tree read over AT-SPI (at-spi2-core, python3-pyatspi)
# on a session bus of its own, of the settings window, the options window, the font dialog and
# the badge; every control that takes the focus has a name; and again in German and in Japanese,
# named in each, with no English name or description the translation has a text for.
# Usage: test_access.sh PROGRAM   (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"
"$program" & TEST_PIDS+=($!)
first=$!
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the settings window never showed"
form=$(viewable_named "$SETTINGS_TITLE")
xdotool windowactivate --sync "$form" key alt+o
wait_for 20 has_viewable_named "Tavrinel Messenger Options" || fail "the options window did not open"
"$program" --start >/dev/null || fail "--start failed"
wait_for 20 has_viewable_named "Tavrinel Badge" || fail "no badge"
/usr/bin/python3 "$here/access.py" --badge "--heard=$work/english.txt" "$SETTINGS_TITLE" "Tavrinel Messenger Options" ||
    fail "the tree above"
# The font dialog: Set Font lies at 312, 48 in the frame at 54, 96.
xdotool windowactivate --sync "$form"
xdotool mousemove --window "$form" $((54 + 312 + 36)) $((96 + 48 + 8)) click 1
wait_for 20 has_viewable_named "Font" || fail "the font dialog did not open"
/usr/bin/python3 "$here/access.py" "Font" || fail "the font dialog's tree above"
kill "$first"
program_gone() { ! kill -0 "$first" 2>/dev/null && ! has_viewable_named "$SETTINGS_TITLE"; }
wait_for 20 program_gone || fail "the program did not end"

# in_language LANG NAME OPTIONS-TITLE-PATTERN OPTIONS-TITLE ACCESS-ARGS...: the program started
# afresh in LANG, its options window opened and the messenger started, and the tree read: named
# in that language, with no English text the translation has another text for.
in_language() {
    local lang=$1 name=$2 pattern=$3 title=$4
    shift 4
    rm -rf "$XDG_CONFIG_HOME" && mkdir -p "$XDG_CONFIG_HOME"
    LANG=$lang LANGUAGE= LC_ALL= "$program" & TEST_PIDS+=($!)
    wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the settings window never showed in $name"
    form=$(viewable_named "$SETTINGS_TITLE")
    xdotool windowactivate --sync "$form" key alt+o
    wait_for 20 has_viewable_named "$pattern" || fail "the options window did not open in $name"
    LANG=$lang "$program" --start >/dev/null || fail "--start failed"
    wait_for 20 has_viewable_named "Tavrinel Badge" || fail "no badge"
    /usr/bin/python3 "$here/access.py" "$@" "--english=$work/english.txt" \
        "--translated=$here/../../translations/tavrinel_${lang%%_*}.ts" "$SETTINGS_TITLE" "$title" ||
        fail "the tree in $name above"
}
ended() { ! has_viewable_named "$SETTINGS_TITLE"; }

# In German, while the settings file Start wrote stays English. (xdotool matches names byte by
# byte: the dash in the title is three bytes.)
in_language de_DE.UTF-8 German "Tavrinel Messenger .* Optionen" "Tavrinel Messenger – Optionen" \
    "--badge=Die Einblendungen stoppen|Die Einblendungen starten" --expect=Übernehmen --expect=Stopp \
    "--expect=Bei Vollbildfenstern pausieren"
printf '"Tavrinel Messages Are Helpful"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$work/english"
cmp -s "$XDG_CONFIG_HOME/tavrinel.txt" "$work/english" ||
    fail "the settings file written in German differs: $(od -c "$XDG_CONFIG_HOME/tavrinel.txt" | head -5)"
kill "${TEST_PIDS[-1]}"
wait_for 20 ended || fail "the program did not end in German"
in_language ja_JP.UTF-8 Japanese "Tavrinel Messenger .*" "Tavrinel Messenger のオプション" \
    "--badge=表示を停止|表示を開始" --expect=変更を適用
echo "accessibility test passed, in English, German and Japanese"
