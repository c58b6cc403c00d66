#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Start and stop with real clicks: the Start button starts flashes at the chosen interval, the badge
# appears without taking the focus, a click on it stops them, a left drag moves it and a right one
# (which opens its menu) does not, and a click outside its round outline reaches the window below.
# Usage: test_toggle.sh PROGRAM CLICKTARGET MAPWATCH PIXELPROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 clicktarget=$2 mapwatch=$3 pixelprobe=$4
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# "3 sec" for 250 ms at the screen centre.
printf '"Glimpse"\r\n0\r\n5\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$XDG_CONFIG_HOME/tavrinel.txt"

"$clicktarget" "$work/below.log" 0 0 1024 768 "Below" & TEST_PIDS+=($!)
wait_line 20 "$work/below.log" '^focus edit$' || fail "the window below never showed"
"$mapwatch" "Tavrinel Message" >"$work/map.log" & TEST_PIDS+=($!)
wait_line 10 "$work/map.log" '^ready$' || fail "mapwatch did not start"

"$program" & TEST_PIDS+=($!)
pid=$!
wait_for 30 is_viewable_named "$SETTINGS_TITLE" || fail "the settings window never showed"
form=$(window_named "$SETTINGS_TITLE")
wait_for 10 focus_is "$form" || fail "the settings window has no focus"

# Start: the button lies at 214, 472, 81 x 33.
xdotool mousemove $((217 + 214 + 40)) $((150 + 472 + 16)) click 1
wait_for 30 is_viewable_named "Tavrinel Badge" || fail "the badge never showed"
badge=$(window_named "Tavrinel Badge")
[ "$(geometry_of "$badge")" = "133,385 57x73" ] || fail "badge at $(geometry_of "$badge")"
focus_is "$form" || fail "the badge took the focus"

# The caption's red STOP, as the screen shows it: all of it inside the outline's tab (15..50),
# touching neither edge, so no letter is cut.
caption_drawn() {
    "$pixelprobe" 133 385 57 30 | awk '$3 > 150 && $4 < 110 && $5 < 110 { n++; if (!n0++ || $1 < lo) lo = $1; if ($1 > hi) hi = $1 }
        END { print n + 0, lo + 0, hi + 0; exit !(n > 40) }' >"$work/caption.txt"
}
wait_for 10 caption_drawn || fail "no red caption on the badge: $(cat "$work/caption.txt")"
read -r inked lo hi <"$work/caption.txt"
[ "$lo" -gt 15 ] && [ "$hi" -lt 50 ] || fail "the caption runs from column $lo to $hi, cut by the outline (15..50)"

# The tick goes on at its own pace: a first flash late from a slow first show (a busy machine under
# the sanitizers: 105 ms) shortens only the first gap, and a flash held back by a busy machine is
# followed by one on the ticks' times again: each later flash is on the grid of ticks 3640 ms apart
# from the second, at most 100 ms early or 260 ms late.
wait_for 40 lines_at_least "$work/map.log" '^map ' 4 || fail "fewer than four flashes: $(cat "$work/map.log")"
gaps=$(awk '/^map /{ if (last) printf "%.0f ", $3 - last; last = $3 }' "$work/map.log")
read -r first_gap _ <<<"$gaps"
[ "$first_gap" -ge 3000 ] && [ "$first_gap" -le 3900 ] || fail "flashes $gaps ms apart, wanted 3640"
awk '/^map /{ t[n++] = $3 } END { for (i = 2; i < n; i++) { off = t[i] - t[1] - (i - 1) * 3640;
        if (off < -100 || off > 260) exit 1 } }' "$work/map.log" ||
    fail "flashes $gaps ms apart: off the ticks' pace of 3640"

# A click on the badge stops the messenger.
xdotool mousemove $((133 + 32)) $((385 + 47)) click 1
stopped_at=$(grep -c '^map ' "$work/map.log")
# Absence can only be shown by waiting: two whole intervals without a flash.
sleep 8
[ "$(grep -c '^map ' "$work/map.log")" -le $((stopped_at + 1)) ] || fail "flashes went on after the badge was clicked"
stopped_at=$(grep -c '^map ' "$work/map.log")

# A left drag moves the badge by the pointer's travel, and does not toggle.
xdotool mousemove 165 432 mousedown 1
# Away from the settings window, so that the window below the badge is the click target.
for step in 1 2 3 4 5; do xdotool mousemove $((165 - 20 * step)) $((432 + 30 * step)); done
xdotool mouseup 1
wait_for 10 test_geometry "$badge" "33,535 57x73" || fail "left drag left the badge at $(geometry_of "$badge")"
# A right drag does not; the right button opens the badge's menu instead.
xdotool mousemove 65 582 mousedown 3
for step in 1 2 3 4 5; do xdotool mousemove $((65 + 20 * step)) $((582 + 10 * step)); done
xdotool mouseup 3
wait_for 10 has_popup_of "$pid" || fail "the right button opened no menu on the badge"
xdotool key Escape
no_menu() { ! has_popup_of "$pid"; }
wait_for 10 no_menu || fail "the badge's menu did not close"
# A short left drag after it: once that has moved the badge, the right drag has been handled too.
xdotool mousemove 65 582 mousedown 1 mousemove 75 582 mousemove 85 582 mouseup 1
wait_for 10 test_geometry "$badge" "53,535 57x73" || fail "right drag moved the badge: $(geometry_of "$badge")"

# Outside the outline, the badge's corner lets the click through to the window below.
xdotool mousemove $((53 + 2)) $((535 + 2)) click 1
wait_line 10 "$work/below.log" "^press $((53 + 2)) $((535 + 2))\$" || fail "the click beside the badge was swallowed"
xdotool mousemove $((53 + 55)) $((535 + 70)) click 1
wait_line 10 "$work/below.log" "^press $((53 + 55)) $((535 + 70))\$" || fail "the click beside the badge was swallowed"
[ "$(grep -c '^map ' "$work/map.log")" -le $((stopped_at + 1)) ] || fail "a drag or a click outside the badge started the messenger"
echo "toggle test passed (flashes $gaps ms apart)"
