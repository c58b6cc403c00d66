#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Schedule fidelity: gaps between flashes on the real tick, seen from a separate X client, against
# (interval + 1) x 910 ms; and the drift over the whole run. Each interval runs on its own X server,
# all at once. Usage: schedule.sh BUILD-DIR
set -euo pipefail
build=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

run_one() { # LABEL DELAY-SECONDS FLASHES
    cat >"$work/$1.sh" <<EOS
"$build/tests/window/mapwatch" "Tavrinel Message" >"$work/$1.log" &
until grep -q '^ready' "$work/$1.log" 2>/dev/null; do sleep 0.05; done
"$build/tests/window/barprobe" 0 50 $3 "Tavrinel Message" 0 $2
sleep 0.2
EOS
    "$here/../tests/window/with-x.sh" bash "$work/$1.sh" >/dev/null 2>&1
}
run_one 3sec 3 "${FLASHES_3:-101}" &
run_one 5sec 5 "${FLASHES_5:-21}" &
run_one 1min 60 "${FLASHES_60:-6}" &
wait

echo "| interval | expected gap (ms) | gaps | median gap | worst gap error | drift over the run |"
echo "|---|---|---|---|---|---|"
for spec in "3sec 3" "5sec 5" "1min 60"; do
    set -- $spec
    awk -v label="$1" -v want="$((($2 + 1) * 910))" '
        function abs(x) { return x < 0 ? -x : x }
        /^map / { n++; t[n] = $3 }
        END {
            for (i = 2; i <= n; i++) { g[i - 1] = t[i] - t[i - 1]; e = g[i - 1] - want; if (abs(e) > abs(worst)) worst = e }
            k = n - 1
            for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (g[j] < g[i]) { x = g[i]; g[i] = g[j]; g[j] = x }
            drift = (t[n] - t[1]) - k * want
            printf "| %s | %d | %d | %.2f | %+.2f | %+.2f ms (%+.4f %%) |\n", label, want, k, g[int((k + 1) / 2)], worst,
                   drift, 100 * drift / (k * want)
        }' "$work/$1.log"
done
