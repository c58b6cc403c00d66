#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and starts the program, with the arguments given (scripts/run.sh --start).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINEL_BUILD_TESTS=OFF
cmake --build build --target tavrinel-messenger
exec build/tavrinel-messenger "$@"
