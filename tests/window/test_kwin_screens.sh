#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# "The screen under the mouse pointer" on KWin with two outputs: the flashes follow the real
# pointer as it goes from one output to the other over native windows and the bare desktop, where
# XWayland's pointer stands still. Counted on KWin's screenshots of both outputs' bar places.
# Usage: test_kwin_screens.sh PROGRAM FAKEPOINTER CLICKTARGET
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/lib.sh"
kwin_outputs=2
. "$here/kwin-session.sh" "$@"
fakepointer="$work/bin/$(basename "$2")"
clicktarget="$work/bin/$(basename "$3")"

# A native window on the first output that holds the keyboard.
run env QT_QPA_PLATFORM=wayland "$clicktarget" "$work/target.log" 0 0 1280 800 >/dev/null 2>&1 &
TEST_PIDS+=($!)
wait_line 20 "$work/target.log" '^focus edit$' || fail "the native window did not take the keyboard"
start_pointer "$work" "$fakepointer"
pointer_do move 640 400

printf '"Where the pointer is"\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' |
    run tee "$XDG_CONFIG_HOME/tavrinel.txt" >/dev/null
printf '[screens]\nshow-on=pointer\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
run env QT_LOGGING_RULES="tavrinel.flash.debug=true" "$program" --minimized >"$work/program.log" 2>&1 &
TEST_PIDS+=($!)
stopped() { [ "$(run "$program" --status 2>/dev/null)" = stopped ]; }
wait_for 30 stopped || fail "the program did not start: $(cat "$work/program.log")"
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
run "$program" --status --json | grep -q '"backend":"wayland"' || fail "not on the layer shell"

bar_y=$(((800 - 47) / 2))
first="$(((1280 - 463) / 2)) $bar_y 463 47"
second="$((1280 + (1280 - 463) / 2)) $bar_y 463 47"
# seen_on PLACE: the next three flashes of the log, each seen there.
seen_on() {
    local watched seen shown samples
    # shellcheck disable=SC2086
    watched=$(shot watch $1 "$work/program.log" 3 40) || fail "three flashes were not shown in 40 s"
    read -r seen shown samples <<<"$watched"
    [ "$seen" -eq "$shown" ] || fail "$seen of $shown flashes seen on the $2 output ($samples screenshots)"
}
# shellcheck disable=SC2086
shot wait-white $first 20 || fail "no flash on the first output, under the pointer"
seen_on "$first" first
# The pointer to the bare desktop of the second output: the flashes follow it.
pointer_do move 1920 150
# shellcheck disable=SC2086
shot wait-white $second 20 || fail "no flash on the second output after the pointer went there: $(grep 'shown "tavrinel-message"' "$work/program.log" | tail -2)"
seen_on "$second" second
# shellcheck disable=SC2086
python3 -c "import sys; sys.exit(float('$(shot white $first)') > 0.2)" || fail "a bar on the first output too"
# And back over the native window.
pointer_do move 300 600
# shellcheck disable=SC2086
shot wait-white $first 20 || fail "no flash on the first output after the pointer came back"
seen_on "$first" first
run "$program" --stop >/dev/null
echo "kwin screens test passed: the flashes followed the pointer to the second output and back"
