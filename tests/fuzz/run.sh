#!/usr/bin/env bash
# Builds the settings-reader fuzz target with clang and libFuzzer and runs it.
# Usage: tests/fuzz/run.sh [SECONDS]   (default 60)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINEL_FUZZ=ON \
    -DTAVRINEL_BUILD_TESTS=OFF -DTAVRINEL_BUILD_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzz_settings_reader
corpus=$(mktemp -d)
cp tests/fuzz/seeds/* "$corpus/"
# New inputs go to a scratch corpus; the committed seeds stay as they are.
build-fuzz/tests/fuzz/fuzz_settings_reader -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -max_len=70000 -print_final_stats=1 "$corpus" 2>&1 | tail -n 25
