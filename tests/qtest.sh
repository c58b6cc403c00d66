#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a QtTest program; where it passed with cases skipped, it says which and exits 77, which
# ctest reports as "Skipped", never as passed.
# Usage: qtest.sh PROGRAM [ARGS...]
set -uo pipefail
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$@" 2>&1 | tee "$out"
status=${PIPESTATUS[0]}
[ "$status" = 0 ] || exit "$status"
if grep -q '^SKIP   :' "$out"; then
    echo "SKIPPED:" >&2
    grep '^SKIP   :' "$out" >&2
    exit 77
fi
