#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the README's pictures from the real program on a private X server: the settings window,
# and a flash above another window. Usage: scripts/screenshots.sh [BUILD-DIR]   (default build-test)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-test}")
command -v import >/dev/null || { echo "screenshots.sh needs ImageMagick's import (imagemagick)" >&2; exit 1; }
mkdir -p docs
cat >"$build/screenshots-run.sh" <<'EOS'
set -euo pipefail
. tests/window/lib.sh
build=$1
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_CONFIG_HOME" && mkdir -m 0700 "$XDG_RUNTIME_DIR"
# Every 3 s for 750 ms, in the screen's centre.
printf '"Small steps add up."\r\n0\r\n15\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"
"$build/tavrinel-messenger" & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "no settings window"
form=$(viewable_named "$SETTINGS_TITLE")
xdotool windowactivate --sync "$form"
import -window "$(toplevel_of "$form")" docs/settings-window.png
# A flash above a window of another program.
"$build/tests/window/clicktarget" "$work/target.log" 100 150 824 470 & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "Click Target" || fail "no window to flash above"
"$build/tests/window/mapwatch" "Tavrinel Message" >"$work/bar.log" & TEST_PIDS+=($!)
wait_line 10 "$work/bar.log" '^ready$' || fail "mapwatch did not start"
"$build/tavrinel-messenger" --start >/dev/null
wait_line 30 "$work/bar.log" '^drawn ' || fail "no flash"
import -window root -crop 640x200+192+284 +repage docs/flash.png
EOS
tests/window/with-x.sh bash "$build/screenshots-run.sh" "$build"
rm -f "$build/screenshots-run.sh"
echo "docs/settings-window.png docs/flash.png"
