#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Wake-ups between flashes: the real program started with --start at "3 sec", "1 min" and
# "10 min" (50 ms) and paused for an hour at "3 sec", each on an X server of its own with openbox,
# all at once; sleeps (voluntary context switches) and all context switches of all its threads,
# CPU time, and flashes seen by a separate X client, over SECONDS. Where a flash comes within two
# minutes of the start, the window opens after it: the first flash of a launch also shows the
# bar through Qt once (a dozen round trips to the X server), which is counted on a line of its own.
# With a second build (the code before a change) the same beside it, in the same run.
# Usage: asleep.sh BUILD-DIR [OLD-BUILD-DIR]   (SECONDS=180 by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
seconds=${SECONDS_EACH:-180}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

run_one() { # NAME BUILD INTERVAL-INDEX PAUSE(yes|no) AFTER-THE-FIRST-FLASH(yes|no)
    local name=$1 build=$2 interval=$3 pause=$4 first=$5
    cat >"$work/$name.sh" <<EOS
set -euo pipefail
export XDG_CONFIG_HOME="$work/$name/config" XDG_RUNTIME_DIR="$work/$name/runtime" XDG_STATE_HOME="$work/$name/state"
mkdir -p "\$XDG_CONFIG_HOME" && mkdir -m 0700 "\$XDG_RUNTIME_DIR"
printf '"Asleep between flashes"\r\n$interval\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"\$XDG_CONFIG_HOME/tavrinel.txt"
"$build/tests/window/mapwatch" "Tavrinel Message" >"$work/$name.bar" &
until grep -q '^ready' "$work/$name.bar" 2>/dev/null; do sleep 0.05; done
"$build/tavrinel-messenger" --start >/dev/null
[ "$pause" = yes ] && "$build/tavrinel-messenger" --pause 1h >/dev/null
pid=\$(head -n1 "\$XDG_RUNTIME_DIR/tavrinel-messenger.lock")
counters() {
    for t in /proc/\$pid/task/*; do
        echo "\${t##*/} \$(cut -d' ' -f1 "\$t/schedstat") \$(awk '/ctxt_switches/{s += \$2} /^voluntary_ctxt_switches/{v += \$2} END {print s, v}' "\$t/status")"
    done 2>/dev/null
}
if [ "$first" = yes ]; then
    counters >"$work/$name-first.before"
    until grep -q '^unmap ' "$work/$name.bar" 2>/dev/null; do sleep 0.2; done
    sleep 1
    counters >"$work/$name-first.after"
else
    sleep 5
fi
before=\$(grep -c '^map ' "$work/$name.bar" || true)
counters >"$work/$name.before"
sleep $seconds
counters >"$work/$name.after"
after=\$(grep -c '^map ' "$work/$name.bar" || true)
echo \$((after - before)) >"$work/$name.flashes"
kill "\$pid"
EOS
    "$here/../tests/window/with-x.sh" bash "$work/$name.sh" >"$work/$name.log" 2>&1
}

builds=("now:$1")
[ -n "${2:-}" ] && builds+=("before:$2")
for entry in "${builds[@]}"; do
    label=${entry%%:*} build=${entry#*:}
    run_one "$label-3sec" "$build" 0 no yes &
    run_one "$label-1min" "$build" 7 no yes &
    run_one "$label-10min" "$build" 25 no no &
    run_one "$label-paused" "$build" 0 yes no &
done
wait

echo "| code | state | sleeps / min | all switches / min | CPU ms / min | share of a core | flashes | sleeps a flash |"
echo "|---|---|---|---|---|---|---|---|"
for entry in "${builds[@]}"; do
    label=${entry%%:*}
    for state in 3sec 1min 10min paused; do
        name=$label-$state
        flashes=$(cat "$work/$name.flashes" 2>/dev/null || echo 0)
        awk -v s="$seconds" -v code="$label" -v state="$state" -v flashes="$flashes" '
            NR == FNR { ns[$1] = $2; sw[$1] = $3; vo[$1] = $4; next }
            { dn += $2 - ns[$1]; ds += $3 - sw[$1]; dv += $4 - vo[$1] }
            END {
                per = flashes > 0 ? sprintf("%.1f", dv / flashes) : "-"
                printf "| %s | %s | %.1f | %.1f | %.2f | %.4f %% | %d | %s |\n", code, state, dv * 60 / s, ds * 60 / s,
                       dn / 1e6 * 60 / s, dn / 1e6 / s / 10, flashes, per
            }' "$work/$name.before" "$work/$name.after"
    done
    if [ -f "$work/$label-1min-first.after" ]; then
        awk -v code="$label" '
            NR == FNR { sw[$1] = $3; vo[$1] = $4; next }
            { ds += $3 - sw[$1]; dv += $4 - vo[$1] }
            END { printf "| %s | first flash of a launch, start to 1 s after it | %d sleeps | %d switches | | | 1 | %d |\n", code, dv, ds, dv }' \
            "$work/$label-1min-first.before" "$work/$label-1min-first.after"
    fi
done
