#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The command line against no messenger and against a running one, checked by exit status,
# output and the flashes the bar shows; then the per-user channel given garbage and a request of
# 1 MiB, which must be refused without effect.
# Usage: test_control.sh PROGRAM MAPWATCH CHANNELPOKE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
mapwatch=$2
channelpoke=$3
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '"Said from outside"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
socket="$XDG_RUNTIME_DIR/tavrinel-messenger.socket"

# expect STATUS OUTPUT-PATTERN ARGS...: the exit status, and a line of standard output or error
# matching the extended regex.
expect() {
    local want=$1 pattern=$2 got=0
    shift 2
    "$program" "$@" >"$work/out" 2>"$work/err" || got=$?
    [ "$got" = "$want" ] || fail "$*: exit status $got, not $want (out: $(cat "$work/out"), err: $(cat "$work/err"))"
    cat "$work/out" "$work/err" | grep -qE "$pattern" \
        || fail "$*: '$(cat "$work/out" "$work/err")' does not match '$pattern'"
}

trap 'end_messenger; end_processes' EXIT

json_field() { sed -n "s/.*\"$1\":\\([^,}]*\\).*/\\1/p" "$work/out"; }

# No messenger runs.
expect 3 '^not running$' --status
expect 3 '"running":false' --status --json
expect 3 'no messenger runs' --stop
expect 3 'no messenger runs' --pause 15m
expect 3 'no messenger runs' --resume
# Bad usage, with the usage.
for args in "--pause" "--pause soon" "--pause 0" "--pause 8d" "--start --stop" "--json" "--toggle now" "--bogus"; do
    # shellcheck disable=SC2086
    expect 2 'Usage: tavrinel-messenger' $args
done
expect 0 '^Usage: tavrinel-messenger' --help
expect 0 "^tavrinel-messenger ${SETTINGS_TITLE#Tavrinel Messenger v}\$" --version

"$mapwatch" "Tavrinel Message" >"$work/bar.log" & TEST_PIDS+=($!)
wait_line 10 "$work/bar.log" '^ready$' || fail "mapwatch did not start"

# --start launches the messenger, its window minimized, and it flashes.
expect 0 '^running, next flash in [0-9]+ s$' --start
wait_line 20 "$work/bar.log" '^map ' || fail "no flash after --start"
form=$(window_named "$SETTINGS_TITLE")
[ -n "$form" ] && xprop -id "$form" WM_STATE | grep -q 'window state: Iconic' \
    || fail "the launched messenger's window is not minimized"
expect 0 '^running, next flash in [0-9]+ s$' --status
expect 0 '"lastSentence":"Said from outside"' --status --json
expect 0 '^running' --start

# Each form of a duration; pausedUntil is that far ahead.
for row in "90s 90" "15m 900" "1h 3600" "3d 259200" "5 300"; do
    set -- $row
    before=$(date +%s)
    expect 0 '^paused until ([0-9]{4}-[0-9]{2}-[0-9]{2} )?[0-9]{2}:[0-9]{2}' --pause "$1"
    expect 0 '"paused":true' --status --json
    grep -q '"pauseReason":"request"' "$work/out" || fail "--pause $1: $(cat "$work/out")"
    until=$(date -d "$(json_field pausedUntil | tr -d '"')" +%s)
    ahead=$((until - before))
    [ "$ahead" -ge "$2" ] && [ "$ahead" -le $(($2 + 5)) ] || fail "--pause $1 pauses for $ahead s"
done
expect 0 '^running, next flash in' --resume
expect 3 'not paused' --resume
# A flash after the resume.
flashes=$(grep -c '^map ' "$work/bar.log")
wait_for 20 lines_at_least "$work/bar.log" '^map ' $((flashes + 1)) || fail "no flash after --resume"

expect 0 '^stopped$' --stop
expect 3 'the messenger is stopped' --stop
expect 3 'the messenger is stopped' --pause 1m

expect 0 '^running' --toggle
expect 0 '^stopped$' --toggle


# The channel: garbage and an oversized request are refused, and change nothing.
printf 'start now please\n' | "$channelpoke" "$socket" >"$work/poke" || fail "channelpoke: garbage"
grep -q '"result":"refused"' "$work/poke" || fail "garbage was not refused: $(cat "$work/poke")"
head -c 1048576 /dev/zero | tr '\0' 'x' | "$channelpoke" "$socket" >"$work/poke" || fail "channelpoke: 1 MiB"
grep -q '"result":"refused"' "$work/poke" || fail "a 1 MiB request was not refused: $(cat "$work/poke")"
printf 'pause 99999999999\n' | "$channelpoke" "$socket" >"$work/poke"
grep -q '"result":"refused"' "$work/poke" || fail "an endless pause was not refused: $(cat "$work/poke")"
expect 0 '^stopped$' --status
expect 0 '^running' --start

# A messenger that does not answer (stopped by a signal): the request fails within its 2 s.
pid=$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")
kill -STOP "$pid"
began=$SECONDS
expect 1 'did not answer within 2 s' --status
kill -CONT "$pid"
[ $((SECONDS - began)) -le 4 ] || fail "an unanswered request took $((SECONDS - began)) s"
expect 0 '^running' --status

# Starting without a sentence fails with the reason.
end_messenger
printf '""\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$XDG_CONFIG_HOME/tavrinel.txt"
expect 1 'Please enter your autosuggestion' --toggle
expect 0 '^stopped$' --status
echo "control test passed"
