#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing flashes once a stop has returned: stops timed from 300 ms before a due flash to just after
# it, each followed by the screen as a separate client reads it back (under a compositor, what it
# drew). A flash on the screen before the stop may run its time; none may begin after it.
# Usage: test_stop.sh PROGRAM SCREENWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 screenwatch=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# "3 sec" for 50 ms at the centre: due 4 ticks of 910 ms after each start.
printf '"Not after a stop"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
# The watcher reads the screen ahead of other work, where the machine lets it: a late look at a
# flash drawn before the stop would put it after.
rt=()
chrt -f 10 true 2>/dev/null && rt=(chrt -f 10)
"${rt[@]}" "$screenwatch" 270 350 483 67 >"$work/screen.log" & TEST_PIDS+=($!)
wait_line 10 "$work/screen.log" '^ready$' || fail "screenwatch did not start"

"$program" --minimized 2>"$work/program.log" >/dev/null & TEST_PIDS+=($!)
status_is() { [ "$("$program" --status 2>/dev/null | cut -d, -f1)" = "$1" ]; }
wait_for 30 status_is stopped || fail "the program did not start"

# Each stop over the program's socket, timed on the monotonic clock screenwatch prints. A start
# keeps the count of ticks, so each try waits for a flash of its own first.
offsets="300 60 40 30 25 20 15 10 5 0 -5 -15"
python3 "$(dirname "$0")/stops.py" "$XDG_RUNTIME_DIR/tavrinel-messenger.socket" "$work/screen.log" screenwatch $offsets \
    >"$work/stops.log" ||
    fail "the stops did not go through: $(cat "$work/stops.log")"
status_is stopped || fail "the last stop did not stop"
[ "$(wc -l <"$work/stops.log")" -eq "$(wc -w <<<"$offsets")" ] || fail "not every stop was made: $(cat "$work/stops.log")"
while read -r before stopped until; do
    after=$(awk -v t="$stopped" -v u="$until" '/^on / && $2 > t + 4 && $2 < u { n++ } END { print n + 0 }' "$work/screen.log")
    [ "$after" -eq 0 ] || fail "a flash began on the screen after a stop $before ms before it was due (stopped at $stopped): $(tr '\n' ' ' <"$work/screen.log")"
    echo "a stop $before ms before its flash: nothing after it"
done <"$work/stops.log"
# Flashes seen at all: the watch reads a screen that shows them.
[ "$(grep -c '^on ' "$work/screen.log")" -ge 1 ] || fail "no flash was seen at all, even before a stop"
echo "stop test passed under ${TAVRINEL_WM:-openbox}: $(wc -l <"$work/stops.log") stops, no flash after any, $(grep -c '^on ' "$work/screen.log") seen before them"
