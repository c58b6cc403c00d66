#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Flashes on the native Wayland path on KWin run virtual, in KWin's own presentation times
# (nothing outside can watch its screen frame by frame there): the bar alone through the real
# scheduler and pacer on the layer shell, 10, 50, 150 and 750 ms; for each flash the time from the
# presented show to the presented hide, in the output's refreshes. Prints a table for
# bench/README.md.
# Usage: bench/kwin.sh BUILD-DIR [FLASHES]
set -euo pipefail
build=$(cd "$1" && pwd)
flashes=${2:-6}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/window/lib.sh"
. "$here/../tests/window/kwin-session.sh" "$build/tests/window/barprobe"

echo "| display time | refresh (ms) | rule gives | refreshes between the presented show and hide |"
echo "|---|---|---|---|"
for ms in 10 50 150 750; do
    run env QT_LOGGING_RULES="tavrinel.flash.debug=true" "$work/bin/barprobe" 0 "$ms" "$flashes" \
        "Tavrinel Message" 1000 3 layer >"$work/probe.log" 2>&1 || fail "barprobe: $(tail -3 "$work/probe.log")"
    python3 - "$ms" "$work/probe.log" <<'PY' || fail "$ms ms: $(grep -c presented "$work/probe.log") presentations"
import re, sys
ms = float(sys.argv[1])
shown, counts, period = None, [], None
for line in open(sys.argv[2]):
    m = re.search(r"presented (shown|hidden) at (\d+) us, refresh (\d+) ns", line)
    if not m:
        continue
    at, refresh = int(m.group(2)), int(m.group(3)) / 1e6
    if m.group(1) == "shown":
        shown = at
    elif shown is not None:
        period = refresh or period
        counts.append(round((at - shown) / 1000 / period))
        shown = None
if not counts or period is None:
    sys.exit(1)
rule = max(1, round(ms / period))
print(f"| {ms:.0f} ms | {period:.3f} | {rule} | {' '.join(map(str, counts))} |")
PY
done
