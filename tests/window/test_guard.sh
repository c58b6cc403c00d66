#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Never where it must not be: no flash while a screen locker (i3lock, xsecurelock) runs or the X
# screen saver is on, and flashes again after unlocking; a full-screen window in front stops
# flashes only with the option on; a pause from the badge's menu shows on the badge, holds the
# flashes, and Resume brings them back.
# Usage: test_guard.sh PROGRAM MAPWATCH CLICKTARGET PIXELPROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 mapwatch=$2 clicktarget=$3 pixelprobe=$4
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# "3 sec" (a due tick every 3.64 s), 50 ms, the whole day, at the centre.
printf '"Not on a locked screen"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
interval=3.64

flashes() { grep -c '^map ' "$work/map.log" || true; }
# quiet_for DUE-TICKS: no flash while that many due ticks pass. Absence has no event to wait for,
# so this one waits the time itself.
quiet_for() {
    local before
    before=$(flashes)
    sleep "$(awk -v n="$1" -v i="$interval" 'BEGIN { print n * i + 0.3 }')"
    [ "$(flashes)" -eq "$before" ]
}
# flashes_again: a flash within one interval (and some slack for a loaded machine).
flashes_again() {
    local before
    before=$(flashes)
    wait_for 8 lines_at_least "$work/map.log" '^map ' $((before + 1))
}

start_program() { start_messenger "$program" "$mapwatch" "$work/map.log"; }
stop_program() {
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
}

# held_by_locker: an unmanaged window over the screen is viewable, as a locker's is once it holds
# the screen (xsecurelock's keeps a pixel free at each edge for its border); a flash due before
# that is not one the test may count.
held_by_locker() {
    local w x y width height screen_width screen_height
    read -r _ _ screen_width screen_height < <(geometry_of "$(root_id)" | tr ',x' '  ')
    for w in $(xwininfo -root -children | awk '$1 ~ /^0x/{print $1}'); do
        read -r x y width height < <(geometry_of "$w" 2>/dev/null | tr ',x' '  ') || continue
        if [ "$x" -le 2 ] && [ "$y" -le 2 ] && [ $((x + width)) -ge $((screen_width - 2)) ] &&
            [ $((y + height)) -ge $((screen_height - 2)) ] && is_viewable "$w" &&
            xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes'; then
            return 0
        fi
    done
    return 1
}

start_program
for locker in "i3lock -n" xsecurelock "xset s activate"; do
    if [ "$locker" = "xset s activate" ]; then
        xset s activate
    else
        $locker >"$work/locker.log" 2>&1 &
        locker_pid=$!
        TEST_PIDS+=("$locker_pid")
        wait_for 20 held_by_locker || fail "$locker never covered the screen: $(cat "$work/locker.log")"
    fi
    quiet_for 2 || fail "the bar flashed while $locker held the screen"
    if [ "$locker" = "xset s activate" ]; then
        xset s reset
    else
        kill "$locker_pid"
        wait "$locker_pid" 2>/dev/null || true
    fi
    flashes_again || fail "no flash came back after $locker ended"
done

# A full-screen window in front: flashes go on while the option is off (the default)...
"$clicktarget" "$work/full.log" 0 0 640 480 "Full Screen Work" & TEST_PIDS+=($!)
wait_line 20 "$work/full.log" '^focus edit$' || fail "the full-screen window never showed"
wmctrl -r "Full Screen Work" -b add,fullscreen
wmctrl -a "Full Screen Work"
wait_for 10 bash -c 'xprop -id "$(xdotool search --name "^Full Screen Work$" | head -n1)" _NET_WM_STATE | grep -q FULLSCREEN' ||
    fail "the window did not go full screen"
flashes_again || fail "no flash over a full-screen window with the option off"
stop_program

# ...and stop with it on.
printf '[pause]\nfullscreen=true\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
start_program
wmctrl -a "Full Screen Work"
wait_for 10 bash -c '[ "$(xdotool getactivewindow getwindowname)" = "Full Screen Work" ]' || fail "the full-screen window is not in front"
quiet_for 2 || fail "the bar flashed over a full-screen window with the option on"
xdotool windowactivate --sync "$form"
flashes_again || fail "no flash once the full-screen window was no longer in front"
stop_program
rm "$XDG_CONFIG_HOME/tavrinel-messenger.conf"

# A pause from the badge's menu: the caption turns a dark amber, nothing flashes, Resume brings
# them back. Amber, and its blends with the face: red above green above blue, well apart (the
# running red and the stopped green are neither).
start_program
wait_for 30 is_viewable_named "Tavrinel Badge" || fail "the badge never showed"
badge=$(window_named "Tavrinel Badge")
amber_caption() {
    "$pixelprobe" 133 385 57 30 | awk '$3 > $4 && $4 > $5 && $3 - $5 > 90 && $4 - $5 > 30 { n++ } END { exit !(n > 30) }'
}
xdotool mousemove --window "$badge" 30 18 click 3
wait_for 10 has_popup_of "$program_pid" || fail "no menu on the badge's right button"
xdotool key Down Return
wait_for 10 amber_caption || fail "the badge does not show the pause"
quiet_for 2 || fail "the bar flashed during a pause"
xdotool mousemove --window "$badge" 30 18 click 3
wait_for 10 has_popup_of "$program_pid" || fail "no menu on the badge's right button"
xdotool key Down Down Down Down Return
not_amber() { ! amber_caption; }
wait_for 10 not_amber || fail "the badge still shows the pause after Resume"
flashes_again || fail "no flash after Resume"
echo "guard test passed: nothing on a locked screen, over full screen on request, or while paused"
