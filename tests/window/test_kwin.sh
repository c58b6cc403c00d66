#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The native Wayland path on KWin (kwin_wayland --virtual, with XWayland, on a session bus of its
# own), run as a user of its own: the program takes the layer shell, maps no X11 window of its own
# at a --start and leaves the keyboard with a native window, the bar's face shows above it during
# a flash, every flash shown is seen, it lets a click and typed keys through to the window, is gone
# after, and the badge sits at its place with its shape and follows a drag exactly. Pixels come from KWin's ScreenShot2 over D-Bus; clicks and keys from its
# fake input.
# Usage: test_kwin.sh PROGRAM FAKEPOINTER CLICKTARGET
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
. "$here/kwin-session.sh" "$@"
fakepointer="$work/bin/$(basename "$2")"
clicktarget="$work/bin/$(basename "$3")"

# A native window that holds the keyboard and covers the output.
run env QT_QPA_PLATFORM=wayland "$clicktarget" "$work/target.log" 0 0 1280 800 >/dev/null 2>&1 &
TEST_PIDS+=($!)
wait_line 20 "$work/target.log" '^focus edit$' || fail "the native window did not take the keyboard"
# Clicks and keys through KWin's fake input.
start_pointer "$work" "$fakepointer"
pointer_do type one
wait_line 10 "$work/target.log" '^text one$' || fail "typing before the start: $(grep '^text' "$work/target.log" | tail -1)"

printf '"Said over KWin"\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' |
    run tee "$XDG_CONFIG_HOME/tavrinel.txt" >/dev/null
# Started as --start starts it at login (launched minimized, then told to start), its log kept.
run env QT_LOGGING_RULES="tavrinel.flash.debug=true" "$program" --minimized >"$work/program.log" 2>&1 &
TEST_PIDS+=($!)
stopped() { [ "$(run "$program" --status 2>/dev/null)" = stopped ]; }
wait_for 30 stopped || fail "the program did not start: $(cat "$work/program.log")"
run "$program" --start >"$work/start.log" 2>&1 || fail "--start failed: $(cat "$work/start.log")"
run "$program" --status --json | grep -q '"backend":"wayland"' || fail "not on the layer shell: $(run "$program" --status --json)"
# No X11 window of ours is mapped (neither the settings window nor the badge).
mapped=$(run xdotool search --onlyvisible --name '^Tavrinel' 2>/dev/null || true)
[ -z "$mapped" ] || fail "the start mapped X11 windows: $mapped"

# The bar's face in the centre during a flash (750 ms), and not there between flashes.
bar="$(((1280 - 463) / 2)) $(((800 - 47) / 2)) 463 47"
# shellcheck disable=SC2086
shot wait-white $bar 20 || fail "no bar seen in 20 s"
# A click in the bar's middle during the flash, and keys typed across flashes, reach the window.
pointer_do move 640 400
pointer_do click left
wait_line 10 "$work/target.log" "^press " || fail "the click during a flash did not reach the window below"
for word in " two" " three"; do
    # shellcheck disable=SC2086
    shot wait-white $bar 20 || fail "no bar seen for the keys"
    pointer_do type "$word"
done
wait_line 10 "$work/target.log" '^text one two three$' || fail "keys typed were lost: $(grep '^text' "$work/target.log" | tail -1)"
grep -q '^focus lost$' "$work/target.log" && fail "the native window lost the keyboard"
# The badge: its face at its place, the corner outside its outline the desktop behind.
face=$(shot pixel 133 385 57 73 32 47)
corner=$(shot pixel 133 385 57 73 55 70)
outside=$(shot pixel 120 380 10 10 5 5)
[ "$face" != "$corner" ] || fail "no badge at its place: face and corner both $face"
[ "$corner" = "$outside" ] || fail "the badge is not shaped: corner $corner, desktop $outside"
# A left drag in 4 px steps moves the badge by the pointer's travel exactly, and back again.
badge_at() { # Y: the badge's face and shape seen with its corner there
    [ "$(shot pixel 133 "$1" 57 73 32 47)" = "$face" ] && [ "$(shot pixel 133 "$1" 57 73 55 70)" = "$corner" ]
}
drag_badge 385 48
wait_for 10 badge_at 433 || fail "a drag of 48 px down did not put the badge 48 px lower"
drag_badge 433 -48
wait_for 10 badge_at 385 || fail "a drag back did not bring the badge back to its place"
# Every flash shown is seen: the next three whole flashes by the program's log, each to be seen on
# the screen.
# shellcheck disable=SC2086
watched=$(shot watch $bar "$work/program.log" 3 40) ||
    fail "three flashes were not shown and hidden in 40 s: $(grep -E '(shown|hidden) "tavrinel-message"' "$work/program.log" | tail -4)"
read -r seen shown samples <<<"$watched"
[ "$seen" -eq "$shown" ] || fail "$seen of $shown flashes seen on KWin's screen ($samples screenshots)"
# Their length, which KWin's screenshots are too slow to count: the program's own times of showing
# and hiding agree with 45 refreshes of the output's 60 Hz (44 is 733 ms), the first of the start
# among them, whatever KWin's count of refreshes did over the gaps between; a hide that a busy
# machine woke a refresh or two late for is allowed (768 ms was seen with two runs side by side).
lengths=$(awk '/shown "tavrinel-message"/ { s = $NF } /hidden "tavrinel-message"/ && s { printf "%d ", ($NF - s) / 1000 }' "$work/program.log")
if sanitized "$program"; then
    echo "SKIPPED under the sanitizers: the flashes' lengths ($lengths ms), which their checks slow"
else
    for ms in $lengths; do
        [ "$ms" -ge 741 ] && [ "$ms" -le 785 ] ||
            fail "a flash of 750 ms lasted $ms ms by the program's times (all: $lengths): $(awk '
                /refresh|shown|drawn|hidden/ { block = block "\n" $0 }
                /shown "tavrinel-message"/ { s = $NF; block = last "\n" $0 }
                /hidden "tavrinel-message"/ && s { ms = int(($NF - s) / 1000); if (ms < 741 || ms > 785) print block; s = 0 }
                /^tavrinel.flash: refresh [0-9]+ [0-9]+ period/ { last = $0 }' "$work/program.log")"
    done
fi
run "$program" --stop >/dev/null
# Gone once the flash under way ends.
# shellcheck disable=SC2086
bar_gone() { python3 -c "import sys; sys.exit(float('$(shot white $bar)') > 0.5)"; }
wait_for 5 bar_gone || fail "the bar was left on screen"
echo "kwin test passed: the bar above a native window, every flash of three seen, a click and keys through it, the badge shaped"
