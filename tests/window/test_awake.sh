#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A video is not an empty chair: a player that gives no input and only asks the freedesktop
# ScreenSaver to keep the screen awake (the real proxy of Cinnamon's settings daemon, in front of
# a session manager of the test's own, as GNOME's, MATE's and Cinnamon's answer) keeps the
# flashes going past the minute away, and once it ends the pause as away comes; with "pause while
# a video or presentation keeps the screen awake" the same player pauses them ("awake") and its
# end lets them come again. Every flash seen on the screen.
# Usage: test_awake.sh PROGRAM SCREENWATCH (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 screenwatch=$2 here=$(dirname "$0")
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
proxy=/usr/bin/csd-screensaver-proxy
[ -x "$proxy" ] || fail "the ScreenSaver proxy is missing (cinnamon-settings-daemon)"
command -v xdotool >/dev/null || fail "xdotool is missing"
# "3 sec" (a due tick every 3.64 s), 50 ms.
printf '"Here while you watch"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[pause]\nidle-minutes=1\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
trap 'end_messenger; end_processes' EXIT

/usr/bin/python3 "$here/sessionmanager.py" >"$work/manager.log" 2>&1 & TEST_PIDS+=($!)
wait_line 10 "$work/manager.log" '^ready$' || fail "the session manager did not start: $(cat "$work/manager.log")"
"$proxy" >"$work/proxy.log" 2>&1 & TEST_PIDS+=($!)
has_saver() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.ScreenSaver | grep -q true
}
wait_for 20 has_saver || fail "the ScreenSaver proxy did not start: $(cat "$work/proxy.log")"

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
answers() { "$program" --status >/dev/null 2>&1; }
# The manager's lines so far that say PATTERN.
said() { grep -c "$1" "$work/manager.log" || true; }
play() {
    local before
    before=$(said '^inhibitors 1$')
    /usr/bin/python3 "$here/player.py" >"$work/player.log" 2>&1 & player=$!
    TEST_PIDS+=($player)
    wait_line 10 "$work/player.log" '^playing' || fail "the player did not play: $(cat "$work/player.log")"
    wait_for 10 lines_at_least "$work/manager.log" '^inhibitors 1$' $((before + 1)) ||
        fail "the proxy did not pass the player's request on"
}
stop_playing() {
    local before
    before=$(said '^inhibitors 0$')
    kill "$player"
    wait_for 10 lines_at_least "$work/manager.log" '^inhibitors 0$' $((before + 1)) ||
        fail "the player's request did not end with it"
}

# 1. Away after a minute, but not while the video plays.
"$program" --minimized >"$work/program.log" 2>&1 & TEST_PIDS+=($!)
wait_for 30 answers || fail "the program did not start: $(cat "$work/program.log")"
xdotool mousemove 20 20
last_input=$SECONDS
"$program" --start >/dev/null || fail "--start failed"
flashes_again || fail "no flash after the start"
play
# The minute away has to pass: there is no event for it.
sleep $((65 - (SECONDS - last_input)))
flashes_again || fail "no flash past the minute away while the video played: $("$program" --status --json)"
reason_is null || fail "paused while the video played: $("$program" --status --json)"
echo "flashes past the minute away while the video played: $(seen) seen"
stop_playing
wait_for 10 reason_is '"idle"' || fail "no pause as away once the video ended: $("$program" --status --json)"
quiet_for 2 || fail "flashes while away after the video"
end_messenger

# 2. The pause for videos chosen: the player pauses the flashes, its end lets them come.
printf '[pause]\nkept-awake=true\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
"$program" --minimized >"$work/program.log" 2>&1 & TEST_PIDS+=($!)
wait_for 30 answers || fail "the program did not start again: $(cat "$work/program.log")"
"$program" --start >/dev/null || fail "--start failed"
flashes_again || fail "no flash before the video"
play
wait_for 10 reason_is '"awake"' || fail "no pause while the video kept the screen awake: $("$program" --status --json)"
"$program" --status | grep -q "kept awake" || fail "the status does not say why: $("$program" --status)"
quiet_for 2 || fail "flashes while the video kept the screen awake"
stop_playing
flashes_again || fail "no flash once the video ended"
reason_is null || fail "still paused after the video: $("$program" --status --json)"
"$program" --stop >/dev/null
echo "awake test passed: a video kept the flashes from the pause as away, and paused them when asked; $(seen) seen"
