#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a screen reader says: Orca, speaking through speech-dispatcher and espeak-ng to a sound
# device that plays nothing. The sentence box is spoken whole when the settings window opens, and
# the "Show on:" list with its choice when it takes the focus, and with the new choice after an
# arrow key changed it.
# Usage: test_orca.sh PROGRAM   (under dbus-run-session)
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
here=$(cd "$(dirname "$0")" && pwd)
for tool in orca speech-dispatcher espeak-ng; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
export HOME="$work" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 LANG=C.UTF-8 LANGUAGE=
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
# Speech that goes nowhere, at once: no sound card here, and a waiting one holds Orca up.
printf 'pcm.!default { type null }\n' >"$HOME/.asoundrc"
printf '%s\n' 'AudioOutputMethod "alsa"' 'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"' \
    'DefaultModule espeak-ng' >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf"
said=$work/orca.log
# Orca runs once per user (it refuses to start beside another of the user's, whatever the session):
# another run's screen reader test on the machine is waited for.
lock="${TMPDIR:-/tmp}/tavrinel-orca.lock"
[ -e "$lock" ] || (umask 0 && : >>"$lock")
exec {orca_turn}<"$lock"
flock -w 120 "$orca_turn" || fail "another screen reader test held the machine's Orca for two minutes"
# Never --replace: it ends every Orca of the user, another run's on the same machine too.
/usr/bin/python3 "$here/orca-lines.py" "$said" >"$work/orca.out" 2>&1 & TEST_PIDS+=($!)
# Asked to end, Orca shuts its speech down first, which on a busy machine took past the test's
# time; it keeps nothing worth the wait.
orca_pid=$!
trap 'kill -KILL "$orca_pid" 2>/dev/null || true; end_processes' EXIT
# says PATTERN: Orca has said it (a line it spoke, from its start).
says() { wait_line 30 "$said" "SPEECH OUTPUT: '$1" || fail "Orca did not say ${1//\\/}; it said:$(sed -n "s/.*SPEECH OUTPUT: \('[^']*'\).*/ \1/p" "$said" | tr '\n' ' ') (Orca's own words: $(tail -n 5 "$work/orca.out" | tr '\n' ' '))"; }
says "Screen reader on"

"$program" & TEST_PIDS+=($!)
says "Tavrinel Messages Are Helpful\.'"
form=$(viewable_named "$SETTINGS_TITLE")
xdotool windowactivate --sync "$form" key alt+o
says "Tavrinel Messenger Options frame"
says "selected radio button"
xdotool key alt+o
says "Show on: combo box"
says "the primary screen\.'"
xdotool key Down
wait_line 30 "$said" "combo box \| the screen under the mouse pointer\]" || fail "the choice did not change"
xdotool key Tab
says "Pause over full-screen windows"
xdotool key shift+Tab
says "the screen under the mouse pointer\.'"
echo "screen reader test passed"
