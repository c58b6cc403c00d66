#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Flashes counted in refreshes, seen from a separate X client on the X server's refresh clock:
# each flash, the first one after the start too, is seen in exactly max(1, round(d x rate)) refreshes
# (10 ms in 1 and 50 ms in 3 at Xvfb's 60 Hz; 1 and 7 at 144 Hz with XVFB_FPS=144; 300 ms in 18
# and 43); without the refresh clock every flash is still seen, and hidden within its frames plus
# one; under the picom compositor the 10 and 50 ms flashes are still seen in their refreshes, and
# every one of them in the pixels that picom puts on the screen.
# Usage: test_frames.sh BARPROBE MAPWATCH SCREENWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
barprobe=$1 mapwatch=$2 screenwatch=$3
work=$(mktemp -d)
flashes=10
# The watcher reads each event as it comes, ahead of other work, where the machine lets it: a late
# read of an unmap would count a refresh that the bar was never seen in.
rt=()
chrt -f 10 true 2>/dev/null && rt=(chrt -f 10)

# flashes DISPLAY-MS [timers]: runs that many flashes, 400 ms apart, watched into $log; with
# SCREEN=1 the screen's pixels at the bar's place (the centre of 1024 x 768) are watched too, into
# $screen.
flashes() {
    log="$work/$1${2:+-$2}.log"
    MAPWATCH_DEBUG=1 "${rt[@]}" "$mapwatch" --frames "Tavrinel Message" >"$log" & TEST_PIDS+=($!)
    local watcher=$!
    wait_line 10 "$log" '^ready$' || fail "mapwatch did not start"
    screen="$work/$1${2:+-$2}.screen"
    if [ -n "${SCREEN:-}" ]; then
        "$screenwatch" 270 350 483 67 >"$screen" & TEST_PIDS+=($!)
        wait_line 10 "$screen" '^ready$' || fail "screenwatch did not start"
    fi
    "$barprobe" 0 "$1" "$flashes" "Tavrinel Message" 400 3 "${2:-clock}" >"$work/probe.log" ||
        fail "the bar probe failed"
    wait_for 10 lines_at_least "$log" '^frames ' "$flashes" || fail "not every flash was seen to end: $(cat "$log")"
    if [ -n "${SCREEN:-}" ]; then
        wait_for 5 lines_at_least "$screen" '^off ' "$flashes" ||
            fail "$1 ms flashes under picom: $(grep -c '^on ' "$screen") of $flashes on the screen"
        [ "$(grep -c '^on ' "$screen")" -eq "$flashes" ] || fail "$1 ms flashes under picom: more on the screen than shown"
        kill "${TEST_PIDS[-1]}"
    fi
    kill "$watcher"
}

# odd FRAMES: where, in refreshes, each flash not seen in FRAMES was mapped, drawn and hidden.
odd() { awk -v want="$1" '/^phase /{ p = $0 } /^frames /{ if ($3 != want) printf " [%s]", p }' "$log"; }

rate=${XVFB_FPS:-60}
for ms in 10 50 300; do
    frames=$(awk -v ms="$ms" -v rate="$rate" 'BEGIN { n = int(ms * rate / 1000 + 0.501); print (n < 1 ? 1 : n) }')
    flashes "$ms"
    seen=$(awk '/^frames /{print $3}' "$log" | sort | uniq -c | tr '\n' ';')
    [ "$seen" = "     $flashes $frames;" ] || fail "$ms ms flashes seen in refreshes (count refreshes): $seen$(odd "$frames")"
    grep -q ' clock$' "$work/probe.log" || fail "the $ms ms flashes were not paced by the refresh clock"
done

# Timers only: 50 ms is 3 frames of 16.7 ms; hidden by 4 frames after the first drawing at the latest.
flashes 50 timers
awk '/^frames /{ if ($3 < 1) bad = bad " never seen" }
     /^drawn /{ if (!(($2) in first)) first[$2] = $3 }
     /^unmap /{ if (($2) in first) { d = $3 - first[$2]; if (d > 4 * 1000 / 60 + 1) bad = bad " " d " ms"; delete first[$2] } }
     END { if (bad != "") { print bad; exit 1 } }' "$log" || fail "a flash on timers was lost or stayed too long: $(cat "$log")"
grep -q ' timers$' "$work/probe.log" || fail "the timers-only probe used the refresh clock"
# The same under a compositing manager: the bar still comes and goes on the refresh clock.
picom --backend xrender >"$work/picom.log" 2>&1 & TEST_PIDS+=($!)
# picom's window holds the compositing selection once it has taken over the screen.
wait_for 10 bash -c 'xwininfo -root -tree | grep -q "\"picom\": (\"picom\""' || fail "picom did not start: $(cat "$work/picom.log")"
for ms in 10 50; do
    frames=$(awk -v ms="$ms" -v rate="$rate" 'BEGIN { n = int(ms * rate / 1000 + 0.501); print (n < 1 ? 1 : n) }')
    SCREEN=1 flashes "$ms"
    seen=$(awk '/^frames /{print $3}' "$log" | sort | uniq -c | tr '\n' ';')
    [ "$seen" = "     $flashes $frames;" ] || fail "$ms ms flashes under picom seen in refreshes (count refreshes): $seen$(odd "$frames")"
done
echo "frames test passed at $rate Hz: 10, 50 and 300 ms each in its refreshes, the first flash too; timers within frames plus one; under picom 10 and 50 ms in their refreshes and every flash on the screen"
