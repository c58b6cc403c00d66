#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Two screens: weston's X11 back end with two outputs, and XWayland on it, make an X display with
# two RandR monitors. "Every screen" maps one bar per monitor, each centred on it, both at once;
# "the pointer's screen" maps one; with bar/fit each bar grows to its sentence, still centred.
# Usage: test_screens.sh PROGRAM (on an X display for weston's windows)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME"
# Every 3 s for 750 ms, in the screen's centre.
printf '"On every screen"\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[screens]\nshow-on=all\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"

weston --backend=x11-backend.so --output-count=2 --width=1024 --height=768 --xwayland --socket=tavrinel-screens \
    --idle-time=0 >"$work/weston.log" 2>&1 &
TEST_PIDS+=($!)
wait_line 30 "$work/weston.log" 'xserver listening on display :[0-9]+' || fail "no XWayland: $(cat "$work/weston.log")"
export DISPLAY=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log" | head -n1)
unset WAYLAND_DISPLAY
wait_for 30 bash -c '[ "$(xrandr --listmonitors 2>/dev/null | sed -n "s/^Monitors: //p")" = 2 ]' \
    || fail "XWayland does not show two monitors: $(xrandr --listmonitors 2>&1)"
# Where a centred bar goes on each monitor: its left + (width - 463) / 2, its top + (height - 47) / 2.
centres=()
while read -r geometry; do
    IFS='x+' read -r w h x y <<<"$(sed -E 's#/[0-9]+##g' <<<"$geometry")"
    centres+=("$((x + (w - 463) / 2)),$((y + (h - 47) / 2))")
done < <(xrandr --listmonitors | awk 'NR > 1 {print $3}')
left=${centres[0]}
right=${centres[1]}
both=$(printf '%s\n' "$left" "$right" | sort | paste -sd' ')

# The bars that are on screen now, as "x,y" lines, sorted.
bars_now() {
    local w
    for w in $(xdotool search --name '^Tavrinel Message$' 2>/dev/null); do
        is_viewable "$w" && geometry_of "$w" | cut -d' ' -f1
    done | sort
}
bars_are() { [ "$(bars_now | paste -sd' ')" = "$1" ]; }

"$program" --start >"$work/start.out" 2>&1 || fail "--start: $(cat "$work/start.out")"
trap '"$program" --stop >/dev/null 2>&1; end_pid "$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock" 2>/dev/null)"; end_processes' EXIT
# Both at once, each centred on its monitor.
wait_for 30 bars_are "$both" || fail "not one centred bar on each screen ($both): $(bars_now | paste -sd' '); $("$program" --status)"

# The pointer's screen: one bar, centred on one monitor. (That it follows the pointer is tested
# with two offscreen screens: XWayland keeps a pointer moved by an outside client to that client.)
sed -i 's/show-on=all/show-on=pointer/' "$XDG_CONFIG_HOME/tavrinel-messenger.conf"
kill "$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")"
stopped() { local status=0; "$program" --status >/dev/null 2>&1 || status=$?; [ "$status" = 3 ]; }
wait_for 20 stopped || fail "the messenger did not end"
"$program" --start >"$work/start.out" 2>&1 || fail "--start: $(cat "$work/start.out")"
on_one() { bars_are "$left" || bars_are "$right"; }
wait_for 30 on_one || fail "pointer: not one bar centred on one screen: $(bars_now | paste -sd' ')"

# A bar that fits its sentence (bar/fit): on each screen wider than the usual bar, and centred on
# its monitor by its real size.
monitors=$(xrandr --listmonitors | awk 'NR > 1 {print $3}' | sed -E 's#/[0-9]+##g')
printf '"Every day, in every way, I am getting better and better at what matters to me..."\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[screens]\nshow-on=all\n[bar]\nfit=true\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
kill "$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")"
wait_for 20 stopped || fail "the messenger did not end"
"$program" --start >"$work/start.out" 2>&1 || fail "--start: $(cat "$work/start.out")"
fitted_bars() {
    local w
    for w in $(xdotool search --name '^Tavrinel Message$' 2>/dev/null); do
        is_viewable "$w" && geometry_of "$w"
    done
}
fitted_and_centred() {
    local bars
    bars=$(fitted_bars)
    [ "$(wc -l <<<"$bars")" = 2 ] || return 1
    while read -r geometry; do
        IFS='x+' read -r mw mh mx my <<<"$geometry"
        # Exactly one bar, wider than the usual one, centred on this monitor.
        awk -v mw="$mw" -v mh="$mh" -v mx="$mx" -v my="$my" '
            { split($1, p, ","); split($2, s, "x") }
            s[1] > 463 && s[1] <= mw - 32 && p[1] == mx + int((mw - s[1]) / 2) && p[2] == my + int((mh - s[2]) / 2) { n++ }
            END { exit n != 1 }' <<<"$bars" || return 1
    done <<<"$monitors"
}
wait_for 30 fitted_and_centred || fail "fit: not one wider, centred bar on each screen: $(fitted_bars | paste -sd' ')"
echo "screens test passed"
