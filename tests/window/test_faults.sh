#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Bad places and bad files, end to end: every case ends in a clear message or a clean load, the
# program keeps running, and nothing on disk is lost.
# Usage: test_faults.sh PROGRAM MAPWATCH
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 mapwatch=$2
work=$(mktemp -d)
start_x=$((217 + 214 + 40)) start_y=$((150 + 472 + 16))

# launch CONFIG-DIR: starts the program on CONFIG-DIR and waits for its window.
launch() {
    XDG_CONFIG_HOME=$1 "$program" & TEST_PIDS+=($!)
    APP=$!
    wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "$2: the settings window never showed"
}
quit_app() {
    kill "$APP"
    wait "$APP" 2>/dev/null || true
}
# expect_box CASE: a message box shows; it is closed.
expect_box() {
    wait_for 20 has_viewable_named "Tavrinel Messenger" || fail "$1: no message box"
    dismiss_box
    wait_for 20 no_box || fail "$1: the message box did not close"
}
no_box() {
    ! has_viewable_named "Tavrinel Messenger"
}
watch_flashes() {
    "$mapwatch" "Tavrinel Message" >"$1" & TEST_PIDS+=($!)
    wait_line 10 "$1" '^ready$' || fail "mapwatch did not start"
}

# A configuration folder that cannot be made or written: Start still starts, and says the
# settings could not be saved.
launch /proc/1/no-such-folder "unwritable folder"
watch_flashes "$work/unwritable.log"
xdotool mousemove "$start_x" "$start_y" click 1
expect_box "unwritable folder"
wait_for 20 lines_at_least "$work/unwritable.log" '^map ' 1 || fail "unwritable folder: no flash after the start"
quit_app

# A folder where the settings file should be: the load stops, Start explains what to choose.
mkdir -p "$work/dir/tavrinel.txt"
launch "$work/dir" "folder as file"
watch_flashes "$work/dir.log"
xdotool mousemove "$start_x" "$start_y" click 1
expect_box "folder as file"
[ -d "$work/dir/tavrinel.txt" ] || fail "folder as file: the folder was replaced"
quit_app

# Ten megabytes of random bytes: start-up reads a bounded part and goes on.
mkdir -p "$work/random"
head -c 10485760 /dev/urandom >"$work/random/tavrinel.txt"
cp "$work/random/tavrinel.txt" "$work/random.orig"
launch "$work/random" "random file"
quit_app
cmp -s "$work/random/tavrinel.txt" "$work/random.orig" || fail "random file: start-up changed the file"

# A NUL inside the text: loaded, shown and saved back unchanged by a start.
mkdir -p "$work/nul"
printf '"ab\0cd"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$work/nul/tavrinel.txt"
cp "$work/nul/tavrinel.txt" "$work/nul.orig"
launch "$work/nul" "NUL in the text"
watch_flashes "$work/nul.log"
touch -d '2000-01-01' "$work/nul/tavrinel.txt"
# Start pressed twice quickly: the second press comes during the launch and is dropped.
xdotool mousemove "$start_x" "$start_y" click --repeat 2 --delay 150 1
wait_for 20 test "$work/nul/tavrinel.txt" -nt "$work/nul.orig" || fail "NUL in the text: the start did not save"
cmp "$work/nul/tavrinel.txt" "$work/nul.orig" || fail "NUL in the text: saved differently: $(od -c "$work/nul/tavrinel.txt" | head -3)"
wait_for 30 lines_at_least "$work/nul.log" '^map ' 2 || fail "Start pressed twice left the messenger stopped"
quit_app
echo "faults test passed"
