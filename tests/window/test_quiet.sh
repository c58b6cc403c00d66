#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The quiet switches of the notifications servers people run, the real ones on a session bus of
# the test's own: dunst paused (dunstctl), Xfce's do-not-disturb (xfce4-notifyd's switch in
# xfconf), MATE's and Cinnamon's keys (their schemas from Debian) each pause the flashes with "pause while do not disturb is on", and each turned off lets
# them come again, seen on the screen.
# Usage: test_quiet.sh PROGRAM SCREENWATCH (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 screenwatch=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/dunst"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
for tool in dunst dunstctl xfconf-query gsettings; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done
for schema in org.mate.NotificationDaemon org.cinnamon.desktop.notifications; do
    gsettings list-keys "$schema" >/dev/null || fail "the schema $schema is missing"
done
notifyd=/usr/lib/x86_64-linux-gnu/xfce4/notifyd/xfce4-notifyd
[ -x "$notifyd" ] || fail "xfce4-notifyd is missing"
# "3 sec" (a due tick every 3.64 s), 50 ms.
printf '"Quiet when asked"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[pause]\ndo-not-disturb=true\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
: >"$XDG_CONFIG_HOME/dunst/dunstrc"

"$screenwatch" 270 350 483 67 >"$work/screen.log" & TEST_PIDS+=($!)
wait_line 10 "$work/screen.log" '^ready$' || fail "screenwatch did not start"
seen() { grep -c '^on ' "$work/screen.log" || true; }
flashes_again() { wait_for 10 lines_at_least "$work/screen.log" '^on ' $(($(seen) + 1)); }
reason_is() { "$program" --status --json | grep -q "\"pauseReason\":$1"; }
quiet_for() { # DUE-TICKS: absence has no event to wait for, so this one waits the time itself
    local before
    before=$(seen)
    sleep "$(awk -v n="$1" 'BEGIN { print n * 3.64 + 0.3 }')"
    [ "$(seen)" -eq "$before" ] || { echo "$(($(seen) - before)) flashes in $1 due ticks" >&2; return 1; }
}

"$program" --minimized >"$work/program.log" 2>&1 & TEST_PIDS+=($!)
answers() { "$program" --status >/dev/null 2>&1; }
wait_for 30 answers || fail "the program did not start: $(cat "$work/program.log")"

# dunst, as the session's notifications server.
dunst -config "$XDG_CONFIG_HOME/dunst/dunstrc" >"$work/dunst.log" 2>&1 & dunst_pid=$!
TEST_PIDS+=($dunst_pid)
wait_for 10 dunstctl is-paused >/dev/null || fail "dunst did not start: $(cat "$work/dunst.log")"
"$program" --start >/dev/null || fail "--start failed"
flashes_again || fail "no flash before dunst was paused"
dunstctl set-paused true
wait_for 8 reason_is '"dnd"' || fail "no pause while dunst is paused: $("$program" --status --json)"
quiet_for 2 || fail "flashes while dunst was paused"
dunstctl set-paused false
flashes_again || fail "no flash once dunst was no longer paused"
reason_is null || fail "still paused after dunst: $("$program" --status --json)"
kill "$dunst_pid"
wait_for 10 bash -c "! kill -0 $dunst_pid 2>/dev/null" || fail "dunst did not end"

# Xfce's notifications server, its switch in the settings store that the bus starts.
"$notifyd" >"$work/notifyd.log" 2>&1 & TEST_PIDS+=($!)
xfconf-query -c xfce4-notifyd -p /do-not-disturb -n -t bool -s false
flashes_again || fail "no flash before Xfce's do-not-disturb"
xfconf-query -c xfce4-notifyd -p /do-not-disturb -s true
wait_for 8 reason_is '"dnd"' || fail "no pause for Xfce's do-not-disturb: $("$program" --status --json)"
quiet_for 2 || fail "flashes while Xfce's do-not-disturb was on"
xfconf-query -c xfce4-notifyd -p /do-not-disturb -s false
flashes_again || fail "no flash once Xfce's do-not-disturb was off"
reason_is null || fail "still paused after Xfce's do-not-disturb: $("$program" --status --json)"

# MATE's and Cinnamon's notification daemons keep their switch in GSettings (its keyfile back end
# here, as the program's gsettings tool reads it): SCHEMA KEY QUIET-VALUE.
while read -r schema key quiet; do
    loud=$([ "$quiet" = true ] && echo false || echo true)
    gsettings set "$schema" "$key" "$quiet"
    wait_for 8 reason_is '"dnd"' || fail "no pause for $schema $key $quiet: $("$program" --status --json)"
    quiet_for 2 || fail "flashes while $schema $key was $quiet"
    gsettings set "$schema" "$key" "$loud"
    flashes_again || fail "no flash once $schema $key was $loud"
    reason_is null || fail "still paused after $schema $key: $("$program" --status --json)"
done <<'KEYS'
org.mate.NotificationDaemon do-not-disturb true
org.cinnamon.desktop.notifications display-notifications false
KEYS
"$program" --stop >/dev/null
echo "quiet test passed: dunst paused, Xfce's, MATE's and Cinnamon's do-not-disturb each paused the flashes, $(seen) seen"
