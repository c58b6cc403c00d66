#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server (Xvfb, 1024x768 unless XVFB_SCREEN says otherwise) with the
# openbox window manager.
# Usage: with-x.sh COMMAND [ARGS...]; DISPLAY is set for the command.
set -euo pipefail

for tool in Xvfb openbox xdotool xwininfo xprop; do
    command -v "$tool" >/dev/null || { echo "with-x.sh: $tool is missing" >&2; exit 1; }
done

workdir=$(mktemp -d)
cleanup() {
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the given descriptor once it is ready.
exec {displayfd}>"$workdir/display"
# XVFB_FPS: the rate of the server's refresh clock (Present), 60 unless it says otherwise.
Xvfb -displayfd "$displayfd" -screen 0 "${XVFB_SCREEN:-1024x768x24}" ${XVFB_FPS:+-fakescreenfps "$XVFB_FPS"} \
    -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 1 200); do
    [ -s "$workdir/display" ] && break
    kill -0 "$x_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
exec {displayfd}>&-
export DISPLAY=":$(head -n1 "$workdir/display")"

openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm_pid=$!
# openbox announces itself by taking the window-manager selection on the root window.
for _ in $(seq 1 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "openbox did not start" >&2; exit 1; }

unset WAYLAND_DISPLAY
# A runtime folder of its own, so that programs of tests running side by side never meet.
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
export QT_QPA_PLATFORM=xcb
"$@"
