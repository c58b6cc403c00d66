#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing flashes once a stop has returned, on the layer shell (sway, headless, as a user of its
# own): stops timed from 300 ms before a due flash to just after it, against the frames the
# compositor presented, copied back by a separate client. A frame presented within one refresh of
# the stop was committed before it; none may come later.
# Usage: test_sway_stop.sh PROGRAM FRAMEWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sway-session.sh" "$@" "$(dirname "$0")/stops.py"

settings 1 "Not after a stop" # "3 sec" for 50 ms
watch_bar 100000
run "$program" --minimized >"$work/program.log" 2>&1 &
TEST_PIDS+=($!)
is_stopped() { run "$program" --status 2>/dev/null | grep -q '^stopped'; }
wait_for 30 is_stopped || fail "the program did not start: $(cat "$work/program.log")"
status | grep -q '"backend":"wayland"' || fail "not on the layer shell: $(status)"
period=$(sed -n 's/^period //p' "$work/watch.log")

offsets="300 60 40 30 25 20 15 10 5 0 -5 -15"
run python3 "$work/bin/stops.py" "$XDG_RUNTIME_DIR/tavrinel-messenger.socket" "$work/watch.log" framewatch $offsets \
    >"$work/stops.log" || fail "the stops did not go through: $(cat "$work/stops.log")"
is_stopped || fail "the last stop did not stop"
[ "$(wc -l <"$work/stops.log")" -eq "$(wc -w <<<"$offsets")" ] || fail "not every stop was made: $(cat "$work/stops.log")"
while read -r before stopped until; do
    after=$(awk -v t="$stopped" -v u="$until" -v p="$period" \
        '/^flash / { s = $(NF - 2) / 1000; if (s > t + p / 1000 + 4 && s < u) n++ } END { print n + 0 }' "$work/watch.log")
    [ "$after" -eq 0 ] || fail "a flash began on the screen after a stop $before ms before it was due (stopped at $stopped): $(grep '^flash' "$work/watch.log" | tr '\n' ' ')"
    echo "a stop $before ms before its flash: nothing after it"
done <"$work/stops.log"
echo "stop test passed on the layer shell: $(wc -l <"$work/stops.log") stops, no flash after any, $(grep -c '^flash ' "$work/watch.log") seen before them"
