#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the fuzz targets with clang and libFuzzer and runs each for its share of the time: the
# settings, options and sentences files, the control channel's lines and durations, and the count of
# the flashes seen.
# Usage: tests/fuzz/run.sh [SECONDS]   (default 60, shared among the targets)
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
targets=(settings_reader:settings options_reader:options sentences_reader:sentences control_lines:control seen_reader:seen)
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVRINEL_FUZZ=ON -DTAVRINEL_WERROR=ON \
    -DTAVRINEL_BUILD_TESTS=OFF -DTAVRINEL_BUILD_BENCH=OFF >/dev/null
for entry in "${targets[@]}"; do
    target=fuzz_${entry%%:*}
    cmake --build build-fuzz --target "$target"
done
for entry in "${targets[@]}"; do
    target=fuzz_${entry%%:*}
    corpus=$(mktemp -d)
    trap 'rm -rf "$corpus"' EXIT
    cp "tests/fuzz/seeds/${entry#*:}"/* "$corpus/"
    echo "== $target, $each s"
    # New inputs go to a scratch corpus; the committed seeds stay as they are.
    "build-fuzz/tests/fuzz/$target" -max_total_time="$each" -timeout=5 -rss_limit_mb=2048 -max_len=70000 \
        -artifact_prefix=build-fuzz/ -print_final_stats=1 "$corpus" 2>&1 | tail -n 12
    # A crash ends libFuzzer with a status of its own; pipefail passes it on.
    rm -rf "$corpus"
done
