#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's attention, on a session bus of its own: with "pause while do not disturb is on" the
# flashes stop while a notifications server says it is inhibited and while GNOME's show-banners is
# off (its keyfile back end), and come back after each; with "pause when I am away" set to a
# minute, once no key or pointer input has come for that long the flashes stop ("idle"), and the
# first due tick after the pointer moves flashes again. Every flash counted from outside, and
# against the count of the flashes seen that the program keeps.
# Usage: test_attention.sh PROGRAM MAPWATCH (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 mapwatch=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
command -v gsettings >/dev/null || fail "gsettings is missing (libglib2.0-bin)"
gsettings get org.gnome.desktop.notifications show-banners >/dev/null || fail "GNOME's notification schema is missing (gsettings-desktop-schemas)"
# "3 sec" (a due tick every 3.64 s), 50 ms.
printf '"Seen when you are here"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[pause]\nidle-minutes=1\ndo-not-disturb=true\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
gsettings set org.gnome.desktop.notifications show-banners true
interval=3.64
trap 'end_messenger; end_processes' EXIT

mkfifo "$work/server.in"
/usr/bin/python3 "$(dirname "$0")/notifications.py" <"$work/server.in" >"$work/server.log" 2>&1 & TEST_PIDS+=($!)
exec {server_fd}>"$work/server.in"
wait_line 10 "$work/server.log" '^ready$' || fail "the notifications server did not start: $(cat "$work/server.log")"

flashes() { grep -c '^map ' "$work/map.log" || true; }
quiet_for() { # DUE-TICKS: absence has no event to wait for, so this one waits the time itself
    local before
    before=$(flashes)
    sleep "$(awk -v n="$1" -v i="$interval" 'BEGIN { print n * i + 0.3 }')"
    [ "$(flashes)" -eq "$before" ] || { echo "$(($(flashes) - before)) flashes in $1 due ticks" >&2; return 1; }
}
flashes_again() { wait_for 8 lines_at_least "$work/map.log" '^map ' $(($(flashes) + 1)); }
reason_is() { "$program" --status --json | grep -q "\"pauseReason\":$1"; }

# The Start button's click is the last input: the minute away counts from it.
started=$SECONDS
start_messenger "$program" "$mapwatch" "$work/map.log"
flashes_again || fail "no flashes after the start"

# The notifications server inhibited: no flash, the reason said; allowed again: flashes.
echo inhibit >&"$server_fd"
wait_line 10 "$work/server.log" '^inhibited true$' || fail "the server did not inhibit"
wait_for 8 reason_is '"dnd"' || fail "no pause for the server's do-not-disturb: $("$program" --status --json)"
quiet_for 2 || fail "flashes while the notifications server was inhibited"
echo allow >&"$server_fd"
flashes_again || fail "no flash once the notifications server allowed them"
reason_is null || fail "still paused: $("$program" --status --json)"

# GNOME's banners off: the same.
gsettings set org.gnome.desktop.notifications show-banners false
wait_for 8 reason_is '"dnd"' || fail "no pause for GNOME's banners off: $("$program" --status --json)"
quiet_for 2 || fail "flashes while GNOME's banners were off"
gsettings set org.gnome.desktop.notifications show-banners true
flashes_again || fail "no flash once GNOME's banners were on again"
[ $((SECONDS - started)) -lt 55 ] || fail "the do-not-disturb part took too long for the minute away to come after it"

# A minute with no input: no flash, the reason "idle"; the pointer moved: the next due tick flashes.
wait_for 75 reason_is '"idle"' || fail "no pause a minute after the last input: $("$program" --status --json)"
[ $((SECONDS - started)) -ge 58 ] || fail "paused as away $((SECONDS - started)) s after the last input"
quiet_for 2 || fail "flashes while the user was away"
xdotool mousemove 20 20
flashes_again || fail "no flash after the pointer moved"
reason_is null || fail "still paused after input: $("$program" --status --json)"

# What was seen: every flash the watcher saw mapped and drawn is counted once, and none of those
# the pauses above held back; --stats reads the count from its file, whether a messenger runs or
# not. (Two days, in case the test crosses midnight.)
drawn_flashes() { awk '/^map /{ shown = 1 } /^drawn /{ if (shown) { n++; shown = 0 } } END { print n + 0 }' "$work/map.log"; }
all_hidden() { [ "$(grep -c '^unmap ' "$work/map.log")" -ge "$(flashes)" ]; }
stats_total() { "$program" --stats --json --days 2 | python3 -c 'import json, sys; print(sum(d["count"] for d in json.load(sys.stdin)["days"]))'; }
"$program" --stop >/dev/null
wait_for 10 all_hidden || fail "the bar was left on screen"
seen=$(drawn_flashes)
[ "$seen" -ge 5 ] || fail "only $seen flashes seen: $(cat "$work/map.log")"
[ "$(stats_total)" = "$seen" ] || fail "$seen flashes seen, counted: $("$program" --stats --json --days 2)"
"$program" --stats --json | python3 -c '
import json, sys
most = json.load(sys.stdin)["mostShown"]
assert most and most[0]["sentence"] == "Seen when you are here" and most[0]["count"] == int(sys.argv[1]), most' "$seen" \
    || fail "the most shown sentence: $("$program" --stats --json)"
"$program" --stats | grep -q '^today: ' || fail "--stats: $("$program" --stats)"
[ -s "$XDG_STATE_HOME/tavrinel-messenger/seen.txt" ] || fail "no count in the state folder"

# Killed outright: at most the flash it was showing is lost, and the next run counts on.
"$program" --start >/dev/null
wait_for 20 lines_at_least "$work/map.log" '^unmap ' $((seen + 2)) || fail "no flashes after the start again"
kill -9 "$program_pid"
wait_for 10 eval '! kill -0 "$program_pid" 2>/dev/null' || fail "the program outlived kill -9"
seen=$(drawn_flashes)
counted=$(stats_total)
[ "$counted" -ge $((seen - 1)) ] && [ "$counted" -le "$seen" ] || fail "$seen flashes seen, $counted counted after kill -9"
"$program" --start >/dev/null
wait_for 20 lines_at_least "$work/map.log" '^unmap ' $((seen + 1)) || fail "no flash from the next run"
"$program" --stop >/dev/null
wait_for 10 all_hidden || fail "the bar was left on screen"
[ "$(stats_total)" = $((counted + $(drawn_flashes) - seen)) ] || fail "the next run counted $(stats_total) in all, $counted before"

# Ended by the session during a flash (750 ms here): it ends cleanly, and counts that flash too.
end_messenger
printf '"Seen when you are here"\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
last_flash_ms() { awk '/^map /{ m = $3 } /^unmap /{ d = $3 - m } END { printf "%d\n", d }' "$work/map.log"; }
for attempt in 1 2 3; do
    xdotool mousemove 30 $((20 + attempt))
    before=$(flashes) counted=$(stats_total) watched=$(drawn_flashes)
    "$program" --minimized & program_pid=$!
    TEST_PIDS+=("$program_pid")
    answers() { "$program" --status >/dev/null 2>&1; }
    wait_for 30 answers || fail "the messenger did not start"
    "$program" --start >/dev/null
    wait_for 20 lines_at_least "$work/map.log" '^map ' $((before + 1)) || fail "no flash after the start"
    kill "$program_pid"
    status=0
    wait "$program_pid" || status=$?
    [ "$status" = 0 ] || fail "the program ended with status $status when asked to end during a flash"
    wait_for 10 all_hidden || fail "the bar was left on screen"
    # Under load the request to end may come only after the flash: then once more.
    [ "$(last_flash_ms)" -lt 700 ] && break
done
[ "$(last_flash_ms)" -lt 700 ] || fail "the program was never asked to end during a flash"
[ "$(stats_total)" = $((counted + $(drawn_flashes) - watched)) ] ||
    fail "$(($(drawn_flashes) - watched)) flashes seen before the end, counted $(($(stats_total) - counted))"
echo "attention test passed"
