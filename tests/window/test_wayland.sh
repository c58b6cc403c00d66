#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland session without XWayland (weston, headless): the program says on standard error that
# it needs X11, and shows the same in a Wayland message box, whose window is seen in the
# client's protocol log.
# Usage: test_wayland.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM

weston --backend=headless-backend.so --socket=tavrinel-test --idle-time=0 >"$work/weston.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 20 test -S "$XDG_RUNTIME_DIR/tavrinel-test" || fail "weston did not start: $(cat "$work/weston.log")"

WAYLAND_DISPLAY=tavrinel-test WAYLAND_DEBUG=client "$program" >"$work/out.log" 2>"$work/err.log" &
TEST_PIDS+=($!)
wait_line 30 "$work/err.log" 'xdg_toplevel@[0-9]+\.set_title\("Tavrinel Messenger"\)' ||
    fail "no Wayland message box: $(grep -v '^\[' "$work/err.log" | head -5)"
grep -q '^Tavrinel Messenger needs X11' "$work/err.log" || fail "nothing said on standard error"
echo "wayland test passed: the box showed under weston without XWayland"
