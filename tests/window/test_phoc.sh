#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The native Wayland path on phoc (the phone compositor of wlroots), run headless as a user of its
# own with XWayland: the program started as at login, then told to start, over a native window
# that keeps the keyboard, draws every flash it shows (counted from outside frame by frame against
# its own log); a click in the bar and keys typed during flashes reach the window below; the badge
# sits at its place with its shape, shows the user's cursor, follows a drag of 48 px in 4 px steps
# exactly, and back, and a click on it stops the flashes, leaving nothing on the screen.
# Usage: test_phoc.sh PROGRAM FRAMEWATCH FAKEPOINTER CLICKTARGET
set -euo pipefail
. "$(dirname "$0")/lib.sh"
command -v phoc >/dev/null || fail "phoc is missing"
for tool in grim wtype; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
work=$(mktemp -d)
chmod 0755 "$work"
mkdir "$work/bin"
cp "$@" "$work/bin/"
program="$work/bin/$(basename "$1")"
framewatch="$work/bin/$(basename "$2")"
fakepointer="$work/bin/$(basename "$3")"
clicktarget="$work/bin/$(basename "$4")"
own_user "$work"
as_user mkdir -m 0700 "$work/runtime"
as_user mkdir -p "$work/home/.config"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
run() {
    local session=()
    for name in WAYLAND_DISPLAY DISPLAY; do
        [ -n "${!name:-}" ] && session+=("$name=${!name}")
    done
    as_user env HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" "${session[@]}" \
        WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
owner=$(stat -c %U "$work/runtime")
cleanup() {
    pkill -u "$owner" -f "$work/bin/" 2>/dev/null || true
    pkill -u "$owner" -f "phoc -C $work/phoc.ini" 2>/dev/null || true
    # The child phoc started, which outlives it.
    [ -s "$work/holder.pid" ] && end_pid "$(cat "$work/holder.pid")" || true
    end_processes
}
trap cleanup EXIT

cat >"$work/phoc.ini" <<'INI'
[core]
xwayland=true
[output:HEADLESS-1]
mode=1280x800
INI
chmod a+r "$work/phoc.ini"
# Its session command tells the XWayland display it was given, then waits.
run phoc -C "$work/phoc.ini" -E "sh -c 'echo \$DISPLAY >$work/display; echo \$\$ >$work/holder.pid; exec sleep infinity'" >"$work/phoc.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 30 test -s "$work/display" || fail "phoc did not start: $(tail -5 "$work/phoc.log")"
WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n1)
DISPLAY=$(cat "$work/display")
export WAYLAND_DISPLAY DISPLAY

# A native window that holds the keyboard and covers the output.
run env QT_QPA_PLATFORM=wayland "$clicktarget" "$work/target.log" >/dev/null 2>&1 &
TEST_PIDS+=($!)
wait_line 20 "$work/target.log" '^focus edit$' || fail "the native window did not take the keyboard"
start_pointer "$work" "$fakepointer"

printf '"Said over phoc"\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' |
    run tee "$XDG_CONFIG_HOME/tavrinel.txt" >/dev/null
bar_x=$(((1280 - 463) / 2)) bar_y=$(((800 - 47) / 2))
run "$framewatch" "$bar_x" "$bar_y" 463 47 1000 >"$work/watch.log" 2>&1 &
TEST_PIDS+=($!)
wait_line 20 "$work/watch.log" '^ready$' || fail "framewatch: $(cat "$work/watch.log")"
# Its own connection's requests logged too, for the cursor it sets.
run env QT_LOGGING_RULES="tavrinel.flash.debug=true" WAYLAND_DEBUG=client "$program" --minimized >"$work/program.log" 2>&1 &
TEST_PIDS+=($!)
stopped() { [ "$(run "$program" --status 2>/dev/null)" = stopped ]; }
wait_for 30 stopped || fail "the program did not start: $(tail -5 "$work/program.log")"
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
run "$program" --status --json | grep -q '"backend":"wayland"' || fail "not on the layer shell: $(run "$program" --status --json)"

# Every flash shown is seen, the first after the start included: three of them.
hides() { grep -c 'hidden "tavrinel-message"' "$work/program.log" || true; }
wait_for 30 lines_at_least "$work/program.log" 'hidden "tavrinel-message"' 3 || fail "fewer than three flashes: $(tail -3 "$work/program.log")"
flashes() { grep -c '^flash ' "$work/watch.log" || true; }
wait_for 5 lines_at_least "$work/watch.log" '^flash ' "$(hides)" || fail "$(flashes) flashes seen of $(hides) shown"

# A click in the bar's middle during a flash and keys typed across flashes reach the window below.
presses() { grep -c '^press ' "$work/target.log" || true; }
before=$(presses)
wait_for 10 lines_at_least "$work/watch.log" '^on ' $(($(flashes) + 1)) || fail "no flash to click in"
pointer_do move $((bar_x + 230)) $((bar_y + 23))
pointer_do click left
wait_for 10 lines_at_least "$work/target.log" '^press ' $((before + 1)) || fail "the click during a flash did not reach the window below"
run wtype -s 300 -d 5 "typed across flashes"
wait_line 10 "$work/target.log" '^text typed across flashes$' || fail "keys typed were lost: $(grep '^text' "$work/target.log" | tail -1)"

# The badge at its place, then dragged 48 px down in 4 px steps and back.
pixel() { ppm_pixel "$work/badge.ppm" "$1" "$2"; } # X Y of the badge's picture
run grim -t ppm -g "133,385 57x73" "$work/badge.ppm"
face=$(pixel 32 47) corner=$(pixel 1 1)
[ "$face" != "$corner" ] || fail "no badge at its place"
badge_at() { # Y
    run grim -t ppm -g "133,$1 57x73" "$work/badge.ppm" && [ "$(pixel 32 47)" = "$face" ] && [ "$(pixel 55 70)" = "$corner" ]
}
# Over the badge the pointer shows the user's cursor, set by the program (else it keeps
# whatever the window before set).
pointer_do move $((133 + 32)) $((385 + 47))
wait_line 10 "$work/program.log" 'wl_pointer@[0-9]+\.set_cursor\([0-9]+, wl_surface@' || fail "no cursor was set over the badge"
drag_badge 385 48
# The places the badge was shown at, for a failure.
badge_places() { grep -o 'shown "tavrinel-badge" QPoint([0-9,]*)' "$work/program.log" | sed 's/.*QPoint(\(.*\))/\1/' | tail -20 | tr '\n' ' '; }
wait_for 10 badge_at 433 || fail "a drag of 48 px down did not put the badge 48 px lower: shown at $(badge_places)"
drag_badge 433 -48
wait_for 10 badge_at 385 || fail "a drag back did not bring the badge back: face $(pixel 32 47) (was $face), corner $(pixel 55 70) (was $corner); $(grep 'shown "tavrinel-badge"' "$work/program.log" | tail -1)"
# A click on its face stops the flashes; nothing of the bar is left on the screen (a flash on it
# at the click runs its time, 750 ms at most).
pointer_do move $((133 + 32)) $((385 + 47))
pointer_do click left
wait_for 10 stopped || fail "a click on the badge did not stop: $(run "$program" --status)"
pointer_do move 600 600
bar_gone() {
    run grim -t ppm -g "$bar_x,$bar_y 463x47" "$work/after.ppm" && python3 - "$work/after.ppm" <<'PY'
import sys
pixels = open(sys.argv[1], 'rb').read().split(b'\n', 3)[3]
white = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b'\xff\xff\xff')
sys.exit(white * 3 > len(pixels) // 3)
PY
}
wait_for 3 bar_gone || fail "the bar was left on the screen"
echo "phoc test passed"
