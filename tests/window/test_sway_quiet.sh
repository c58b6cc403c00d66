#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# mako's do-not-disturb mode, the real mako on a headless sway (mako draws on the layer shell
# only) and a session bus of the test's own: `makoctl mode -a do-not-disturb` pauses the flashes
# with "pause while do not disturb is on", and removing the mode lets them come again, every flash
# counted on the frames the compositor presented.
# Usage: test_sway_quiet.sh PROGRAM FRAMEWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sway-session.sh" "$@"
for tool in mako makoctl dbus-daemon jq; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done

settings 1 "Quiet when mako is" # "3 sec" for 50 ms
printf '[pause]\ndo-not-disturb=true\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
bus="unix:path=$XDG_RUNTIME_DIR/test-bus"
run dbus-daemon --session --address="$bus" --nofork --nopidfile >"$work/bus.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 10 test -S "$XDG_RUNTIME_DIR/test-bus" || fail "the session bus did not start: $(cat "$work/bus.log")"
on_bus() { run env DBUS_SESSION_BUS_ADDRESS="$bus" "$@"; }
run touch "$work/mako.config"
on_bus mako --config "$work/mako.config" >"$work/mako.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 10 on_bus makoctl mode >/dev/null 2>&1 || fail "mako did not start: $(cat "$work/mako.log")"

watch_bar 100000
on_bus "$program" --minimized >"$work/program.log" 2>&1 &
TEST_PIDS+=($!)
answers() { on_bus "$program" --status >/dev/null 2>&1; }
wait_for 30 answers || fail "the program did not start: $(cat "$work/program.log")"
reason_is() { on_bus "$program" --status --json | grep -q "\"pauseReason\":$1"; }
seen() { grep -c '^flash ' "$work/watch.log" || true; }
flashes_again() { wait_for 10 lines_at_least "$work/watch.log" '^flash ' $(($(seen) + 1)); }
quiet_for() { # DUE-TICKS: absence has no event to wait for, so this one waits the time itself
    local before
    before=$(seen)
    sleep "$(awk -v n="$1" 'BEGIN { print n * 3.64 + 0.3 }')"
    [ "$(seen)" -eq "$before" ] || { echo "$(($(seen) - before)) flashes in $1 due ticks" >&2; return 1; }
}

on_bus "$program" --start >/dev/null || fail "--start failed"
flashes_again || fail "no flash before mako's do-not-disturb"
on_bus makoctl mode -a do-not-disturb >/dev/null
# Asked at each due tick: the pause comes at the next one.
wait_for 10 reason_is '"dnd"' || fail "no pause for mako's do-not-disturb: $(on_bus "$program" --status --json)"
quiet_for 2 || fail "flashes while mako's do-not-disturb was on"
on_bus makoctl mode -r do-not-disturb >/dev/null
flashes_again || fail "no flash once mako's do-not-disturb was off"
reason_is null || fail "still paused after mako's do-not-disturb: $(on_bus "$program" --status --json)"
on_bus "$program" --stop >/dev/null
echo "mako test passed: its do-not-disturb mode paused the flashes, $(seen) seen"
