#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds an optimised tree and runs every benchmark on a private X server with openbox.
# Figures go to standard output as Markdown tables (copy them into bench/README.md).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DTAVRINEL_BUILD_TESTS=ON -DTAVRINEL_BUILD_BENCH=ON >/dev/null
cmake --build build-bench
quiet() { grep -v -E 'XDG_RUNTIME_DIR|XIO|after [0-9]+ requests|X connection|X11 connection' || true; }
tests/window/with-x.sh bash bench/measure.sh "$PWD/build-bench" 2>&1 | quiet
echo
XVFB_FPS=144 FRAMES_ONLY=1 tests/window/with-x.sh bash bench/measure.sh "$PWD/build-bench" 2>&1 | quiet
echo
echo "## Schedule fidelity"
bench/schedule.sh "$PWD/build-bench" 2>&1 | quiet
echo
echo "## Cost"
tests/window/with-x.sh bash bench/cost.sh "$PWD/build-bench" 2>&1 | quiet
echo
echo "## Wake-ups between flashes (bench/asleep.sh; OLD_BUILD=DIR adds the code before, built alike)"
bench/asleep.sh "$PWD/build-bench" ${OLD_BUILD:+"$OLD_BUILD"} 2>&1 | quiet
echo
echo "## On Wayland (bench/wayland.sh: sway headless, counted from outside with screencopy)"
bench/wayland.sh "$PWD/build-bench" 2>&1 | quiet
