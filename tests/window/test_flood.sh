#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A client of the session bus that calls Stats as fast as it can for ten seconds (about 90,000 calls
# a second here), never waiting for an answer: the flashes go on, seen on the screen, and the
# thread that shows them is left alone (the bus is answered in a thread of its own); the command line is answered; the memory the
# flood took comes back; and an end asked just after it comes at once.
# Usage: test_flood.sh PROGRAM SCREENWATCH (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 screenwatch=$2
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
# "3 sec" for 50 ms at the centre.
printf '"Through a flood"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"
/usr/bin/python3 -c 'import dbus' 2>/dev/null || fail "python3-dbus is missing"

"$screenwatch" 270 350 483 67 >"$work/screen.log" & TEST_PIDS+=($!)
wait_line 10 "$work/screen.log" '^ready$' || fail "screenwatch did not start"
"$program" --minimized >"$work/program.log" 2>&1 & TEST_PIDS+=($!)
pid=$!
on_bus() { gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner org.tavrinel.Messenger | grep -q true; }
wait_for 30 on_bus || fail "the program did not take its name: $(cat "$work/program.log")"
"$program" --start >/dev/null || fail "--start failed"
wait_for 10 lines_at_least "$work/screen.log" '^on ' 1 || fail "no flash before the flood"
rss() { awk '/^VmRSS/ { print $2 }' "/proc/$pid/status"; }
before=$(rss)
# The main thread's processor time, in clock ticks.
main_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/task/$pid/stat"; }
ticks_before=$(main_ticks)

# The flood: each call sent without waiting for its answer.
/usr/bin/python3 - >"$work/flood.log" 2>&1 <<'PY' &
import dbus, time
bus = dbus.SessionBus()
start = time.monotonic()
sent, end = 0, start + 10
while time.monotonic() < end:
    for _ in range(100):
        call = dbus.lowlevel.MethodCallMessage("org.tavrinel.Messenger", "/org/tavrinel/Messenger",
                                               "org.tavrinel.Messenger1", "Stats")
        call.append(dbus.UInt32(366))
        call.set_no_reply(True)
        bus.send_message(call)
        sent += 1
    bus.flush()
print("sent", sent)
PY
flood=$!
TEST_PIDS+=($flood)
flashes=$(grep -c '^on ' "$work/screen.log")
sleep 1
# Answered during it, in the time the command line allows.
"$program" --status >"$work/status" 2>&1 || fail "--status failed during the flood: $(cat "$work/status")"
wait $flood || fail "the flood did not run: $(cat "$work/flood.log")"
main_ms=$((($(main_ticks) - ticks_before) * 1000 / $(getconf CLK_TCK)))
during=$(($(grep -c '^on ' "$work/screen.log") - flashes))
# 10 s at "3 sec" (a flash each 3.64 s): two at least, seen on the screen.
[ "$during" -ge 2 ] || fail "$during flashes seen during the flood ($(cat "$work/flood.log"))"
# Drawing a few flashes and answering --status take a few milliseconds; the calls none.
[ "$main_ms" -le 1000 ] || fail "the main thread worked $main_ms ms during the 10 s flood"
# The memory comes back once what was sent is dealt with.
settled() { [ "$(rss)" -le $((before + 16384)) ]; }
if sanitized "$program"; then
    echo "SKIPPED under the sanitizers: the memory after the flood (their allocator keeps what was freed)"
else
    wait_for 20 settled || fail "memory $before KiB before the flood, $(rss) KiB after it"
fi
after=$(rss)
"$program" --status >/dev/null || fail "--status failed after the flood"
start=$(date +%s%N)
kill -TERM "$pid"
gone() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 10 gone || fail "the program did not end after the flood"
took=$((($(date +%s%N) - start) / 1000000))
[ "$took" -le 1500 ] || fail "the end took $took ms after the flood"
echo "flood test passed: $(cat "$work/flood.log"), $during flashes seen during it, $main_ms ms in the main thread, memory $before KiB before and $after after, ended in $took ms"
