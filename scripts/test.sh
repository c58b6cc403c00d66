#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite: logic, widgets offscreen, and real windows under
# Xvfb with openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRINEL_WERROR="$werror"
cmake --build build-test

# The tree follows .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

ctest --test-dir build-test --output-on-failure -j "$(nproc)"
