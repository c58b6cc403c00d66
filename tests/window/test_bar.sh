#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The message bar on a real desktop: the focused window keeps the focus and its typing, the bar is
# at the computed place and size, above a window raised after it, out of the window list, lets
# clicks through, and is gone after its display time.
# Usage: test_bar.sh CLICKTARGET BARPROBE MAPWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
clicktarget=$1 barprobe=$2 mapwatch=$3
work=$(mktemp -d)

"$clicktarget" "$work/target.log" & TEST_PIDS+=($!)
wait_line 20 "$work/target.log" '^focus edit$' || fail "the click target never took the focus"
target=$(window_named "Click Target")
wait_for 10 focus_is "$target" || fail "the click target has no X focus"
focus_before=$(focus_id)

"$mapwatch" "Tavrinel Message" >"$work/map.log" & TEST_PIDS+=($!)
wait_line 10 "$work/map.log" '^ready$' || fail "mapwatch did not start"

# A long display time, so that the checks below have time to look at the shown bar.
"$barprobe" 0 30000 1 & TEST_PIDS+=($!)
wait_line 20 "$work/map.log" '^map ' || fail "the bar was never mapped"
bar=$(awk '/^map /{print $2; exit}' "$work/map.log")

[ "$(geometry_of "$bar")" = "280,360 463x47" ] || fail "bar geometry $(geometry_of "$bar"), wanted 280,360 463x47"
xwininfo -id "$bar" | grep -q 'Override Redirect State: yes' || fail "the bar is managed by the window manager"
[ "$(focus_id)" = "$focus_before" ] || fail "the focus moved from $focus_before to $(focus_id)"
xprop -root _NET_CLIENT_LIST | grep -qi "$bar" && fail "the bar is in the window list"

# Typing still reaches the focused line edit.
xdotool type --delay 20 "glimpse"
wait_line 10 "$work/target.log" '^text glimpse$' || fail "typing did not reach the focused window"
grep -q '^focus lost$' "$work/target.log" && fail "the focused window lost its focus"

# A normal window opened and raised after the bar was shown stays below it, and gets the click.
"$clicktarget" "$work/cover.log" 0 300 1024 200 "Cover" & TEST_PIDS+=($!)
wait_line 20 "$work/cover.log" '^focus edit$' || fail "the covering window never took the focus"
cover=$(printf '0x%x' "$(window_named Cover)")
xdotool windowactivate --sync "$cover"
cover_top=$(toplevel_of "$cover")
# xwininfo lists the root's children from the top down.
[ "$(stack_index "$bar")" -lt "$(stack_index "$cover_top")" ] || fail "the bar went under the raised window"
[ "$(stack_index "$cover_top")" -lt "$(stack_index "$(toplevel_of "$(printf '0x%x' "$target")")")" ] ||
    fail "the covering window was not raised, so the stacking check proves nothing"

xdotool mousemove 300 380 click 1
wait_line 10 "$work/cover.log" '^press 300 380$' || fail "the click on the bar did not reach the window below"
kill "${TEST_PIDS[2]}" "${TEST_PIDS[3]}"

# Short flashes from one bar: each is hidden after about its display time, and each show puts the
# bar above a window raised since the last one.
"$mapwatch" "Tavrinel Message" >"$work/short.log" & TEST_PIDS+=($!)
wait_line 10 "$work/short.log" '^ready$' || fail "mapwatch did not start"
# Until killed, so that the bar's window is still there while a later show's stacking is looked at.
"$barprobe" 0 250 0 & TEST_PIDS+=($!)
wait_line 20 "$work/short.log" '^unmap ' || fail "the first short flash was never hidden"
short=$(awk '/^map /{m=$3} /^unmap /{print $3-m; exit}' "$work/short.log")
# Its 15 refreshes count from the first after its drawing, and a busy machine may map it late in
# the refresh before: from map to unmap it is 250 ms less up to one refresh (16.7 ms).
awk -v d="$short" 'BEGIN{exit !(d >= 232 && d < 1000)}' || fail "the 250 ms flash stayed $short ms"
bar=$(awk '/^map /{print $2; exit}' "$work/short.log")

"$clicktarget" "$work/later.log" 0 340 1024 100 "Later" & TEST_PIDS+=($!)
wait_line 20 "$work/later.log" '^focus edit$' || fail "the later window never took the focus"
later=$(printf '0x%x' "$(window_named Later)")
xdotool windowactivate --sync "$later"
focus_before=$(focus_id)
# Another unmanaged window, shown after the first flash, over the same place.
"$barprobe" 0 30000 1 "Other Bar" & TEST_PIDS+=($!)
wait_for 20 is_viewable_named "Other Bar" || fail "the other unmanaged window never showed"
other=$(window_named "Other Bar")
# The flashes come every few seconds whatever the test does, so the show looked at is one seen
# beginning on the server after the other window was there: the bar unmapped, then mapped.
wait_for 20 is_unmapped "$bar" || fail "the short flash never ended: $(cat "$work/short.log")"
wait_for 20 is_viewable "$bar" || fail "no short flash came after the other window: $(cat "$work/short.log")"
[ "$(stack_index "$bar")" -lt "$(stack_index "$(toplevel_of "$later")")" ] ||
    fail "a later show left the bar under a window raised after the first"
[ "$(stack_index "$bar")" -lt "$(stack_index "$(toplevel_of "$other")")" ] ||
    fail "a later show left the bar under an unmanaged window shown after the first"
[ "$(focus_id)" = "$focus_before" ] || fail "the focus moved during the short flash"
wait_for 20 is_unmapped "$bar" || fail "the short flash after the other window was never hidden"
echo "bar test passed (250 ms flash on screen for $short ms)"
