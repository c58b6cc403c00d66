#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program, as packed, under Wine on the X server with-x.sh runs, checked from outside:
# the command line reaches the program that runs over its pipe (with Windows' backend named);
# every flash is drawn on the screen above the user's window for its display time and gone after,
# and nothing of the program takes the keyboard from it; the settings stay in the user's AppData;
# the program ends when Windows asks it to close.
# Usage: test_wine.sh PROGRAM-FOLDER CLICKTARGET SCREENWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
folder=$1 clicktarget=$2 screenwatch=$3
work=$(mktemp -d)
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
end_wine() { /usr/lib/wine/wineserver -k 2>/dev/null || true; }
trap 'end_wine; end_processes' EXIT
program() { (cd "$folder" && timeout 30 "$wine" ./tavrinel-messenger.exe "$@" 2>/dev/null | tr -d '\r'); }

# A prefix of its own, made before the program's first start; the settings where the program
# keeps them: "3 sec" for 250 ms at the centre.
"$wine" cmd /c exit >/dev/null 2>&1 || true
appdata="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Tavrinel Messenger"
mkdir -p "$appdata"
printf '"Seen under Wine"\r\n0\r\n5\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$appdata/tavrinel.txt"

# A notification area, as every Windows desktop has: without one Wine shows the program's tray
# icon in a window of its own, which takes the keyboard.
trayer --edge bottom --align right --widthtype pixel --width 100 --heighttype pixel --height 24 >"$work/trayer.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 10 bash -c 'xdotool search --class trayer >/dev/null 2>&1' || fail "trayer did not start"
"$clicktarget" "$work/below.log" 0 0 1024 768 "Below" & TEST_PIDS+=($!)
wait_line 20 "$work/below.log" '^focus edit$' || fail "the window below never had the keyboard"
"$screenwatch" 270 350 483 67 >"$work/screen.log" & TEST_PIDS+=($!)
wait_line 10 "$work/screen.log" '^ready$' || fail "screenwatch did not start"

# Its flash log on stderr (Wine passes WINEQT_ variables on without the WINE).
(cd "$folder" && WINEQT_FORCE_STDERR_LOGGING=1 WINEQT_LOGGING_RULES="tavrinel.flash.debug=true" \
    "$wine" ./tavrinel-messenger.exe --minimized >"$work/program.log" 2>&1) &
running_program=$!
status_is() { [ "$(program --status | cut -d, -f1)" = "$1" ]; }
wait_for 60 status_is stopped || fail "the program did not answer over its pipe: $(cat "$work/program.log")"
program --status --json | grep -q '"backend":"windows"' || fail "the status does not name Windows: $(program --status --json)"
program --start >/dev/null || fail "--start failed"
wait_for 10 status_is running || fail "not running after --start: $(program --status)"
# The keyboard stays with the user's window through the start and the flashes.
xdotool type --delay 30 "typed on"
wait_for 40 lines_at_least "$work/screen.log" '^off ' 3 || fail "fewer than 3 flashes on the screen: $(cat "$work/screen.log")"
wait_line 10 "$work/below.log" '^text typed on$' ||
    fail "keys typed while the program flashed did not all reach the window below: $(tail -n 3 "$work/below.log")"
# Each flash is its display time, give or take a refresh or two of the screen's.
awk '/^off / { if ($3 < 200 || $3 > 320) bad = bad " " $3 } END { if (bad != "") { print bad; exit 1 } }' \
    "$work/screen.log" || fail "flashes of 250 ms seen for other times: $(grep '^off ' "$work/screen.log" | tr '\n' ' ')"
# Counted on the desktop compositor's refreshes (Wine's own timing of them), not on timers.
counted=$(grep -c 'drawn at .* after refresh' "$work/program.log" || true)
[ "$counted" -ge 3 ] || fail "$counted flashes counted on the compositor's refreshes: $(grep -i -m3 'refresh' "$work/program.log")"
# (A click on the bar is not tried: Wine 8 passes no click through a window that Windows would
# let it through, a layered one that is transparent to input.)
program --stop >/dev/null || fail "--stop failed"
wait_for 10 status_is stopped || fail "not stopped after --stop"
# The settings file stays where the user's AppData keeps it, as the program wrote it at the start.
[ -f "$appdata/tavrinel.txt" ] && head -c 18 "$appdata/tavrinel.txt" | grep -q '"Seen under Wine"' ||
    fail "the settings are not in AppData: $(ls "$appdata")"
# Asked to close (as Windows asks at the end of a session, or Task Manager), it ends.
"$wine" taskkill /IM tavrinel-messenger.exe >/dev/null 2>&1 || true
for _ in $(seq 1 200); do
    kill -0 "$running_program" 2>/dev/null || break
    sleep 0.05
done
! kill -0 "$running_program" 2>/dev/null || fail "the program did not end when asked to close"

# The end of the Windows session (wineboot sends every window the session's end, as Windows does
# at a log-off): the program ends, and every flash it showed is in its record of what was seen,
# which --stats reads after it.
(cd "$folder" && "$wine" ./tavrinel-messenger.exe --start >/dev/null 2>&1) &
running_program=$!
wait_for 60 status_is running || fail "no start after the close: $(program --status)"
before=$(grep -c '^off ' "$work/screen.log")
wait_for 20 lines_at_least "$work/screen.log" '^off ' $((before + 2)) || fail "no flashes after the second start"
"$wine" wineboot --end-session >/dev/null 2>&1 || true
for _ in $(seq 1 200); do
    kill -0 "$running_program" 2>/dev/null || break
    sleep 0.05
done
! kill -0 "$running_program" 2>/dev/null || fail "the program did not end with the session"
seen=$(grep -c '^on ' "$work/screen.log")
today=$(program --stats | sed -n 's/^today: \([0-9]*\).*/\1/p')
[ "${today:-0}" -ge "$seen" ] || fail "$seen flashes seen on the screen, $today kept in the record after the session's end"
echo "Wine test passed: $seen flashes seen and kept through the session's end, the keyboard kept by the window below"
