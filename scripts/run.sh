#!/usr/bin/env bash
# Sets up, builds and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINEL_BUILD_TESTS=OFF
cmake --build build --target tavrinel-messenger
exec build/tavrinel-messenger
