#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds and runs the whole test suite: logic, widgets offscreen, and real windows under
# Xvfb with openbox.
set -euo pipefail
cd "$(dirname "$0")/.."
# The tests that count refreshes need the machine to themselves, against another run of this script
# too (a second clone, another user's CI job): they hold the machine's lock alone, everything else
# holds it shared. Each run lets go of its share before it asks to be alone, so two runs take turns.
lock="${TMPDIR:-/tmp}/tavrinel-tests.lock"
[ -e "$lock" ] || (umask 0 && : >>"$lock")
exec {machine}<"$lock"
shared() { flock -u "$machine"; flock -s "$machine"; }
alone() { flock -u "$machine"; flock -x "$machine"; }
# The lock is this script's alone: a daemon a test leaves behind (a run stopped half-way) would
# otherwise hold it for ever, and every other run would wait for it.
unlocked() { "$@" {machine}<&-; }
shared
scripts/setup.sh --tests

werror=OFF
[ -n "${CI:-}" ] && werror=ON
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRINEL_WERROR="$werror" -DTAVRINEL_BUILD_TESTS=ON \
    -DTAVRINEL_BUILD_BENCH=ON -DTAVRINEL_REQUIRE_WINDOW_TESTS=ON -DTAVRINEL_REQUIRE_WAYLAND=ON
cmake --build build-test

# The tree follows .clang-format.
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror

# No text of the windows is left out of the shipped translations (English holds only the plurals).
ts=$(mktemp -d)
for file in translations/tavrinel_*.ts; do
    [ "$file" = translations/tavrinel_en.ts ] && continue
    cp "$file" "$ts/"
    /usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none windows rules -ts "$ts/${file##*/}"
    ! grep -q 'type="unfinished"' "$ts/${file##*/}" || { echo "texts left out of $file:" >&2;
        grep -B2 'type="unfinished"' "$ts/${file##*/}" >&2; exit 1; }
done
rm -rf "$ts"
python3 tools/check-translations.py

# ctest with every test named: none found is an error (a renamed test would quietly lose its run),
# and every test that skipped is listed at the end with the reason it gave. Under CI a skip fails
# the run, unless the README lists the test among those that may be skipped.
skipped=$(mktemp)
trap 'rm -f "$skipped"' EXIT
run_ctest() {
    local dir=$2 log status=0
    log=$(mktemp)
    ctest --no-tests=error "$@" {machine}<&- 2>&1 | tee "$log" || status=$?
    local name
    for name in $(sed -n 's/^ *[0-9]*\/[0-9]* Test *#[0-9]*: \([^ ]*\) .*\*\*\*Skipped.*/\1/p' "$log"); do
        echo "$name ($dir): $(awk -v t="$name" '$0 ~ "^[0-9]+/[0-9]+ Test: " t "$" { on = 1 } on && /^Output:/ { out = 1 }
            out && /SKIP/ { print } out && /^<end of output>/ { exit }' "$dir/Testing/Temporary/LastTest.log" | tr '\n' ' ')" >>"$skipped"
    done
    rm -f "$log"
    return "$status"
}
report_skips() {
    [ -s "$skipped" ] || return 0
    echo "SKIPPED (did not run):" >&2
    cat "$skipped" >&2
    [ -n "${CI:-}" ] || return 0
    local allowed name bad=0
    allowed=$(sed -n '/^### Tests that may be skipped/,/^#/p' README.md | sed -n '/^- /p' | grep -o '`[a-z0-9_]*`' | tr -d '`')
    for name in $(cut -d' ' -f1 "$skipped"); do
        grep -qx "$name" <<<"$allowed" || { echo "$name skipped, and the README does not say it may be" >&2; bad=1; }
    done
    return "$bad"
}

# The tests that count refreshes first, each alone on a machine that runs nothing else of ours; then
# the rest side by side (the frame tests among them are skipped, having run).
# What the build wrote goes to the disk first: the kernel's writeback would otherwise compete with
# them for the cores in their first half minute.
sync
alone
run_ctest --test-dir build-test --output-on-failure -R '^window_frames'
shared
run_ctest --test-dir build-test --output-on-failure -j "$(nproc)" -E '^window_frames'

# The same suite under AddressSanitizer and UndefinedBehaviorSanitizer.
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTAVRINEL_SANITIZE=ON -DTAVRINEL_BUILD_TESTS=ON \
    -DTAVRINEL_REQUIRE_WINDOW_TESTS=ON -DTAVRINEL_REQUIRE_WAYLAND=ON \
    -DTAVRINEL_WERROR="$werror"
cmake --build build-asan
sync
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp"
alone
run_ctest --test-dir build-asan --output-on-failure -R '^window_frames'
shared
run_ctest --test-dir build-asan --output-on-failure -j "$(nproc)" -E '^window_frames'
unset LSAN_OPTIONS

# The Windows program: cross-built against Qt for Windows (built once, from Debian's own source,
# into the user's cache folder), its tests under Wine, its packages, and the packed program under
# Wine, watched from outside.
TAVRINEL_BUILD_TESTS=ON scripts/windows-build.sh build-windows
qt_windows=$(unlocked scripts/windows-setup.sh)
unlocked tests/wine.sh build-windows "$qt_windows"
unlocked tests/window/with-x.sh bash tests/window/test_wine.sh "$PWD/build-windows/dist/Tavrinel Messenger" \
    build-test/tests/window/clicktarget build-test/tests/window/screenwatch
unlocked tests/window/with-x.sh bash tests/window/test_installer.sh "$PWD"/build-windows/dist/tavrinel-messenger-*-setup.exe

# A shortened long run of the real program (the hour-long one: bench/soak.sh BUILD-DIR 60).
unlocked bench/soak.sh build-test "${SOAK_MINUTES:-2}"

# The .deb: built, validated, installed, started and removed again.
unlocked scripts/package-test.sh

# A short fuzzing run of every reader (longer ones: tests/fuzz/run.sh SECONDS).
unlocked tests/fuzz/run.sh "${FUZZ_SECONDS:-120}"

report_skips
