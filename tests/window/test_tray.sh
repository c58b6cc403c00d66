#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A real X11 tray (trayer) started after the program gets the icon, and gets it again when it
# is killed and started anew; the program never waits for a tray.
# Usage: test_tray.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"

"$program" & TEST_PIDS+=($!)
pid=$!
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the program never showed its window"

# docked: a window of the program's inside the tray's window.
docked() {
    local panel w
    for panel in $(xdotool search --class trayer 2>/dev/null); do
        for w in $(xwininfo -id "$panel" -tree | grep -oE '^ +0x[0-9a-f]+' | tr -d ' '); do
            xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" && return 0
        done
    done
    return 1
}

# The scenario itself, not a wait for something: the panel comes up after the program has looked
# for a tray and found none, as at a login where both start side by side.
sleep 2
for round in first again; do
    trayer --edge bottom --align right --widthtype pixel --width 200 --height 24 >"$work/trayer-$round.log" 2>&1 &
    tray=$!
    TEST_PIDS+=("$tray")
    wait_for 30 docked || fail "the icon never appeared in the tray started $round"
    kill "$tray"
    wait "$tray" 2>/dev/null || true
done
kill -0 "$pid" || fail "the program ended with the tray"
echo "tray test passed: docked in a tray started late, and again after it restarted"
