#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's own menus and lists stay open across flashes: the interval list opened with the
# mouse and with the keyboard, and the tray icon's menu in a real tray (trayer); Esc closes
# them alone, and minimizes the settings window when it reaches the window.
# Usage: test_popups.sh PROGRAM MAPWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 mapwatch=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# "3 sec", 50 ms, the whole day, in the top left corner (away from the lists: no overlap needed).
printf '"Tavrinel Messages Are Helpful"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n1\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"

trayer --edge bottom --align right --widthtype pixel --width 200 --height 24 >"$work/trayer.log" 2>&1 &
TEST_PIDS+=($!)
start_messenger "$program" "$mapwatch" "$work/map.log"
pid=$program_pid window=$form

popups() { popups_of "$pid"; }
has_popup() { has_popup_of "$pid"; }
no_popup() { ! has_popup_of "$pid"; }
# stays_open WHAT: the popup open now is still open after two more flashes.
stays_open() {
    local popup flashes
    popup=$(popups | head -n1)
    flashes=$(grep -c '^unmap ' "$work/map.log" || true)
    wait_for 20 lines_at_least "$work/map.log" '^unmap ' $((flashes + 2)) || fail "no flashes while the $1 was open"
    is_viewable "$popup" || fail "the $1 closed at a flash"
}

wait_line 20 "$work/map.log" '^unmap ' || fail "the first flash did not end"

# The interval list, opened with the mouse.
xdotool mousemove --window "$window" 211 234 click 1
wait_for 10 has_popup || fail "the interval list did not open"
stays_open "interval list (mouse)"
xdotool key Escape
wait_for 10 no_popup || fail "the interval list did not close"

# The same list, opened with the keyboard (it keeps the focus once closed).
xdotool key alt+Down
wait_for 10 has_popup || fail "the interval list did not open from the keyboard"
stays_open "interval list (keyboard)"
xdotool key Escape

# The tray icon's menu.
icon=""
find_icon() {
    local panel w
    for panel in $(xdotool search --class trayer 2>/dev/null); do
        for w in $(xwininfo -id "$panel" -tree | grep -oE '^ +0x[0-9a-f]+' | tr -d ' '); do
            xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $pid\$" && { icon=$w; return 0; }
        done
    done
    return 1
}
wait_for 10 no_popup || fail "the interval list did not close"
wait_for 30 find_icon || fail "the icon never appeared in the tray"
xdotool mousemove --window "$icon" 5 5 click 3
wait_for 10 has_popup || fail "the tray menu did not open"
stays_open "tray menu"
xdotool key Escape
wait_for 10 no_popup || fail "the tray menu did not close"

# An Esc taken by a list or a menu leaves the settings window as it is; Esc in the window minimizes it.
iconic() { xprop -id "$window" WM_STATE | grep -q 'window state: Iconic'; }
! iconic || fail "an Esc meant for a popup minimized the settings window"
xdotool windowactivate --sync "$window"
xdotool key Escape
wait_for 10 iconic || fail "Esc did not minimize the settings window"
echo "popups test passed: lists and the tray menu stayed open across flashes; Esc minimizes the window"
