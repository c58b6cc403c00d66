#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The user's attention, on a session bus of its own: with "pause while do not disturb is on" the
# flashes stop while a notifications server says it is inhibited and while GNOME's show-banners is
# off (its keyfile back end), and come back after each; with "pause when I am away" set to a
# minute, once no key or pointer input has come for that long the flashes stop ("idle"), and the
# first due tick after the pointer moves flashes again. Every flash counted from outside.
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
echo "attention test passed"
