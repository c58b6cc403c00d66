#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The messenger on a session bus of its own: its interface as the installed introspection file
# says, each method, and the property changes as a separate client sees them.
# Usage: test_bus.sh PROGRAM MAPWATCH (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
mapwatch=$2
interface_file="$(dirname "$0")/../../packaging/org.tavrinel.Messenger1.xml"
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '"Said over the bus"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
[ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no session bus"

object=(--session --dest org.tavrinel.Messenger --object-path /org/tavrinel/Messenger)
call() { gdbus call "${object[@]}" --method "org.tavrinel.Messenger1.$1" "${@:2}"; }
property() { gdbus call "${object[@]}" --method org.freedesktop.DBus.Properties.Get org.tavrinel.Messenger1 "$1"; }
property_is() { [ "$(property "$1")" = "$2" ]; }
on_bus() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.tavrinel.Messenger | grep -q true
}
# fails_with ERROR METHOD ARGS...: the call fails with that D-Bus error.
fails_with() {
    local error=$1
    shift
    if call "$@" >"$work/call" 2>&1; then fail "$* did not fail"; fi
    grep -q "$error" "$work/call" || fail "$* failed otherwise: $(cat "$work/call")"
}
# changed N PATTERN: the N-th or a later PropertiesChanged the monitor saw matches PATTERN.
changed() {
    grep 'PropertiesChanged' "$work/monitor" | tail -n +"$1" | grep -q "$2"
}
changes() { grep -c 'PropertiesChanged' "$work/monitor" || true; }

"$mapwatch" "Tavrinel Message" >"$work/bar.log" & TEST_PIDS+=($!)
wait_line 10 "$work/bar.log" '^ready$' || fail "mapwatch did not start"
"$program" & TEST_PIDS+=($!)
wait_for 30 on_bus || fail "the messenger never took its name on the bus"
gdbus monitor --session --dest org.tavrinel.Messenger >"$work/monitor" & TEST_PIDS+=($!)
wait_line 10 "$work/monitor" 'owned by' || fail "gdbus monitor did not start"

# The interface as introspected matches the installed file.
shape() {
    grep -oE '<(method|property|arg) [^>]*' | sed -E 's/ direction="in"//; s/[[:space:]]+/ /g; s#/$##' | sort
}
gdbus introspect "${object[@]}" --xml \
    | sed -n '/<interface name="org.tavrinel.Messenger1">/,/<\/interface>/p' | shape >"$work/live"
sed -n '/<interface name="org.tavrinel.Messenger1">/,/<\/interface>/p' "$interface_file" | shape >"$work/file"
[ -s "$work/file" ] || fail "no interface in $interface_file"
diff "$work/file" "$work/live" || fail "the interface on the bus differs from $interface_file"

property_is Running '(<false>,)' || fail "running before Start: $(property Running)"
n=$(($(changes) + 1))
call Start >/dev/null
property_is Running '(<true>,)' || fail "not running after Start"
wait_for 10 changed "$n" "'Running': <true>" || fail "no PropertiesChanged for Start: $(cat "$work/monitor")"
wait_line 20 "$work/bar.log" '^map ' || fail "no flash after Start"

n=$(($(changes) + 1))
call Pause 90 >/dev/null
property_is Paused '(<true>,)' || fail "not paused after Pause"
property_is PauseReason "(<'request'>,)" || fail "pause reason $(property PauseReason)"
property PausedUntil | grep -qE "^\(<'[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9:]{8}[+-Z]" || fail "paused until $(property PausedUntil)"
wait_for 10 changed "$n" "'Paused': <true>" || fail "no PropertiesChanged for Pause: $(cat "$work/monitor")"
changed "$n" "'PauseReason': <'request'>" || fail "the change of PauseReason was not announced"
fails_with InvalidArgs Pause 0

n=$(($(changes) + 1))
call Resume >/dev/null
property_is Paused '(<false>,)' || fail "still paused after Resume"
wait_for 10 changed "$n" "'Paused': <false>" || fail "no PropertiesChanged for Resume"
fails_with org.tavrinel.Messenger1.Error.NothingToDo Resume

n=$(($(changes) + 1))
call Toggle >/dev/null
property_is Running '(<false>,)' || fail "running after Toggle"
wait_for 10 changed "$n" "'Running': <false>" || fail "no PropertiesChanged for Toggle"
fails_with org.tavrinel.Messenger1.Error.NothingToDo Stop
fails_with org.tavrinel.Messenger1.Error.NothingToDo Pause 60
call Toggle >/dev/null
property_is Running '(<true>,)' || fail "not running after the second Toggle"
call Stop >/dev/null
property_is Running '(<false>,)' || fail "running after Stop"
# The count of the flashes seen, as --stats --json gives it; days outside 1 to 366 refused.
call Stats 7 | grep -q '"today":' || fail "Stats: $(call Stats 7)"
[ "$(call Stats 7 | grep -o '"date"' | wc -l)" = 7 ] || fail "Stats 7 gave other days: $(call Stats 7)"
fails_with org.freedesktop.DBus.Error.InvalidArgs Stats 0
# The command line says the same.
[ "$("$program" --status)" = stopped ] || fail "the command line disagrees with the bus"
pid=$(head -n1 "${XDG_RUNTIME_DIR:-/tmp}/tavrinel-messenger.lock" 2>/dev/null || pgrep -n -f "$program")
kill "$pid" 2>/dev/null || true
wait_for 20 eval '! on_bus' || fail "the messenger did not leave the bus"

# A bus where a desktop's screen saver could be started (GNOME Shell's files installed, say): the
# program asks it whether the screen is locked without starting it.
mkdir -p "$work/services"
cat >"$work/services/org.gnome.ScreenSaver.service" <<SERVICE
[D-BUS Service]
Name=org.gnome.ScreenSaver
Exec=/usr/bin/touch $work/started
SERVICE
cat >"$work/bus.conf" <<CONF
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=$work</listen>
  <servicedir>$work/services</servicedir>
  <policy context="default"><allow send_destination="*" eavesdrop="true"/><allow eavesdrop="true"/><allow own="*"/></policy>
</busconfig>
CONF
{ read -r address; read -r bus_pid; } < <(dbus-daemon --config-file="$work/bus.conf" --fork --print-address=1 --print-pid=1)
TEST_PIDS+=("$bus_pid")
DBUS_SESSION_BUS_ADDRESS=$address "$program" --minimized >/dev/null 2>&1 & TEST_PIDS+=($!)
DBUS_SESSION_BUS_ADDRESS=$address wait_for 20 on_bus || fail "the messenger did not come on the second bus"
# Its question went out before it took its name; the bus would have started the service by now.
[ ! -e "$work/started" ] || fail "asking for the screen lock started the screen saver"
# Asked as any client asks, the bus does start it: the file above is one it would start.
DBUS_SESSION_BUS_ADDRESS=$address gdbus call --session --dest org.gnome.ScreenSaver --object-path /org/gnome/ScreenSaver \
    --method org.gnome.ScreenSaver.GetActive --timeout 1 >/dev/null 2>&1 || true
wait_for 10 test -e "$work/started" || fail "the bus cannot start the service: the check above proves nothing"

# The name held by another program at the start: asked for in turn, said in the status, and taken
# when that one lets it go; the bus's calls then reach the messenger.
{ read -r address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
TEST_PIDS+=("$bus_pid")
export DBUS_SESSION_BUS_ADDRESS=$address
/usr/bin/python3 -c '
import dbus, sys
bus = dbus.SessionBus()
bus.request_name("org.tavrinel.Messenger")
print("held", flush=True)
sys.stdin.read()' >"$work/holder.log" 2>&1 < <(sleep 30) & holder=$!
TEST_PIDS+=($holder)
wait_line 10 "$work/holder.log" '^held$' || fail "the other program did not take the name: $(cat "$work/holder.log")"
XDG_RUNTIME_DIR=$(mktemp -d) && chmod 0700 "$XDG_RUNTIME_DIR" && export XDG_RUNTIME_DIR
"$program" --minimized >/dev/null 2>"$work/queued.log" & TEST_PIDS+=($!)
name_is() { "$program" --status --json 2>/dev/null | grep -q "\"busName\":\"$1\""; }
wait_for 20 name_is queued || fail "the status does not say the name is queued: $("$program" --status --json 2>&1)"
grep -q 'another program holds the name' "$work/queued.log" || fail "no word of the name being held: $(cat "$work/queued.log")"
kill "$holder"
wait_for 10 name_is owned || fail "the name was not taken when its holder let it go: $("$program" --status --json 2>&1)"
call Start >/dev/null || fail "a call did not reach the messenger once it had the name"
property_is Running '(<true>,)' || fail "not running after Start once it had the name"
echo "bus test passed"
