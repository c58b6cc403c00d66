#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# At home on the desktop: a second launch hands over to the first and ends, a crashed run's lock
# does not block the next start, a session without X11 gets a clear message, and under a scale
# factor of 2 the bar and the badge keep their proportions on the primary screen.
# Usage: test_desktop.sh PROGRAM BARPROBE   (on a 1600x1200 screen)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 barprobe=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
title="$SETTINGS_TITLE"

# The first instance.
"$program" & TEST_PIDS+=($!)
first=$!
wait_for 30 has_viewable_named "$title" || fail "the first instance never showed"
form=$(viewable_named "$title")
xdotool windowminimize --sync "$form"

# A second launch ends at once, and the first one's window comes back to the front.
"$program" &
second=$!
wait_for 20 bash -c "! kill -0 $second 2>/dev/null" || fail "the second launch went on running"
wait "$second" || fail "the second launch failed"
wait_for 20 is_viewable "$form" || fail "the running program's window did not come back"
wait_for 20 focus_is "$form" || fail "the running program's window did not come to the front"
[ "$(xdotool search --name "^$title\$" | while read -r w; do is_viewable "$w" && echo "$w"; done | wc -l)" -eq 1 ] ||
    fail "two settings windows are showing"

# A crash leaves its lock behind; the next start takes over.
kill -9 "$first"
wait "$first" 2>/dev/null || true
"$program" & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$title" || fail "a stale lock blocked the next start"
kill "${TEST_PIDS[-1]}"

# A Wayland session without X11: a clear message, no window, exit status 1.
if env -u DISPLAY -u QT_QPA_PLATFORM WAYLAND_DISPLAY="wayland-for-test" "$program" 2>"$work/wayland.err"; then
    fail "the program ran without an X11 display"
fi
grep -q "needs X11" "$work/wayland.err" || fail "no clear message without X11: $(cat "$work/wayland.err")"

# Scale factor 2: sizes double, placement still follows the primary screen (800 x 600 in
# scaled units, so the centred bar is at 168, 276, that is 336, 552 in pixels).
QT_SCALE_FACTOR=2 "$barprobe" 0 30000 1 & TEST_PIDS+=($!)
# The bar is readied unseen before its first flash and may look shown for a moment then: it is
# looked for until it is there.
scaled_bar_in_place() {
    local w
    w=$(viewable_named "Tavrinel Message") && [ "$(geometry_of "$w")" = "336,552 926x94" ]
}
wait_for 30 scaled_bar_in_place || fail "the scaled bar never showed at 336,552 926x94: $(
    w=$(viewable_named "Tavrinel Message") && geometry_of "$w")"

mkdir -p "$work/config"
printf '"Scaled"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$work/config/tavrinel.txt"
QT_SCALE_FACTOR=2 "$program" & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$title" || fail "the scaled settings window never showed"
read -r place size <<<"$(geometry_of "$(viewable_named "$title")")"
[ "$size" = "1018x1026" ] || fail "scaled settings window $place $size"
# Start: the button at 214, 472 in the window (scaled units). The window does not fit at its
# designed place on this screen, so it is centred.
xdotool mousemove $((${place%,*} + (214 + 40) * 2)) $((${place#*,} + (472 + 16) * 2)) click 1
wait_for 30 has_viewable_named "Tavrinel Badge" || fail "the scaled badge never showed"
[ "$(geometry_of "$(viewable_named "Tavrinel Badge")")" = "266,770 114x146" ] ||
    fail "scaled badge at $(geometry_of "$(viewable_named "Tavrinel Badge")")"
echo "desktop test passed"
