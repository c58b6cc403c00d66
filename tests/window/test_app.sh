#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a real desktop with a fresh configuration folder: its window appears with its
# title, inner size and place, nothing is written until Apply Changes, which writes the default
# file byte for byte.
# Usage: test_app.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"

"$program" & TEST_PIDS+=($!)
wait_for 30 is_viewable_named "$SETTINGS_TITLE" || fail "the settings window never showed"
form=$(window_named "$SETTINGS_TITLE")
[ "$(geometry_of "$form")" = "217,150 509x513" ] || fail "settings window at $(geometry_of "$form")"
wait_for 10 focus_is "$form" || fail "the settings window has no focus"
[ -e "$XDG_CONFIG_HOME" ] && fail "start-up wrote into the configuration folder: $(ls -R "$XDG_CONFIG_HOME")"

# Apply Changes: the button lies at 200, 208 in the settings frame, which lies at 56, 200.
xdotool mousemove $((217 + 56 + 200 + 40)) $((150 + 200 + 208 + 12)) click 1
file="$XDG_CONFIG_HOME/tavrinel.txt"
wait_for 20 test -s "$file" || fail "Apply Changes wrote no settings file"
printf '"Tavrinel Messages Are Helpful"\r\n1\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$work/expected"
cmp "$file" "$work/expected" || fail "the settings file differs: $(od -c "$file" | head)"
[ "$(ls -A "$XDG_CONFIG_HOME")" = "tavrinel.txt" ] || fail "left beside the file: $(ls -A "$XDG_CONFIG_HOME")"

# Closing the settings window ends the program: the window manager's close (what its close button
# and Alt+F4 send), asked for directly rather than by keys, which go to whichever window has the
# keyboard focus at that moment.
wmctrl -i -c "$form"
pid=${TEST_PIDS[0]}
wait_for 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the program went on running after its window closed"
echo "app test passed"
