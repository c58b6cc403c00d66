#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs on the X server that bench/run.sh starts. Usage: measure.sh BUILD-DIR
set -euo pipefail
build=$1
SETTINGS_TITLE="Tavrinel Messenger v$("$build/tavrinel-messenger" --version | cut -d' ' -f2)"
barprobe=$build/tests/window/barprobe
mapwatch=$build/tests/window/mapwatch
flashes=${FLASHES:-30}
durations=${DURATIONS:-"10 50 100 150 200 250 300 350 400 450 500 550 600 650 700 750"}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

tick_pid=
if [ -z "${FRAMES_ONLY:-}" ] && [ -z "${STARTUP_ONLY:-}" ]; then
    "$build/bench/bench_tick" "${TICKS:-100}" >"$work/tick.txt" &
    tick_pid=$!
fi

# flash_table TITLE: 20-30 flashes of each display time through the real bar and scheduler,
# counted in the X server's refreshes by the separate client; extra columns for the times.
flash_table() {
    echo "## $1 ($flashes flashes each, ${period} ms apart; times: ms on screen minus the display time)"
    echo "| display time | refreshes | refreshes seen: count x refreshes | exact | never seen | mapped: median | painted to hidden: median | painted to hidden: worst |"
    echo "|---|---|---|---|---|---|---|---|"
    for d in $durations; do
        "$mapwatch" --frames "Tavrinel Message" >"$work/map.log" &
        watch_pid=$!
        until grep -q '^ready' "$work/map.log" 2>/dev/null; do sleep 0.05; done
        "$barprobe" 0 "$d" "$flashes" "Tavrinel Message" "$period" 3 >/dev/null
        sleep 0.2
        kill "$watch_pid"
        wait "$watch_pid" 2>/dev/null || true
        awk -v d="$d" -v rate="$rate" '
            function abs(x) { return x < 0 ? -x : x }
            function median(a, n,   i, j, t) {
                for (i = 1; i <= n; i++) for (j = i + 1; j <= n; j++) if (a[j] < a[i]) { t = a[i]; a[i] = a[j]; a[j] = t }
                return n % 2 ? a[(n + 1) / 2] : (a[n / 2] + a[n / 2 + 1]) / 2
            }
            BEGIN { want = int(d * rate / 1000 + 0.501); if (want < 1) want = 1 }
            /^map /   { m = $3; drawn = 0 }
            /^drawn / { drawn = $3 }   # the last paint before the unmap: the text as the user sees it
            /^unmap / {
                n++; mapped[n] = $3 - m - d
                if (drawn) { k++; seen[k] = $3 - drawn - d; if (abs(seen[k]) > abs(ws)) ws = seen[k] }
            }
            /^frames / { f[$3]++; if ($3 == want) exact++; if ($3 == 0) never++; frames++ }
            END {
                dist = ""; for (x = 0; x <= 100; x++) if (x in f) dist = dist (dist == "" ? "" : ", ") f[x] " x " x
                printf "| %d ms | %d | %s | %d of %d | %d | %+.2f | %+.2f | %+.2f |\n", d, want, dist, exact, frames,
                       never, median(mapped, n), k ? median(seen, k) : 0, ws
            }' "$work/map.log"
    done
}

period=${PERIOD:-500}
# XVFB_FPS: the X server's refresh clock at another rate; FRAMES_ONLY: the flash tables alone;
# STARTUP_ONLY: the start-up table alone.
rate=${XVFB_FPS:-60}
[ -n "${STARTUP_ONLY:-}" ] || flash_table "Flashes in refreshes at $rate Hz"
if [ -z "${STARTUP_ONLY:-}" ] && command -v stress-ng >/dev/null; then
    echo
    stress-ng --cpu "$(nproc)" --timeout 600s >/dev/null 2>&1 &
    stress_pid=$!
    durations="10 50" flashes=${LOADED_FLASHES:-40} flash_table "The same with every core busy (stress-ng --cpu $(nproc))"
    kill "$stress_pid"
    wait "$stress_pid" 2>/dev/null || true
fi

if [ -n "${FRAMES_ONLY:-}" ]; then
    kill "$tick_pid" 2>/dev/null || true
    exit 0
fi
if [ -n "$tick_pid" ]; then
    wait "$tick_pid"
    echo
    echo "## Due ticks at \"3 sec\" over ${TICKS:-100} of them"
    cat "$work/tick.txt"
fi

echo
echo "## Start-up to the first mapped window, and resident memory 2 s later (${RUNS:-10} runs each, median)"
export XDG_CONFIG_HOME="$work/config"
measure_start() { # NAME COMMAND...
    local name=$1
    shift
    "$mapwatch" "$name" -- "$@" >"$work/start.log" &
    local watch_pid=$!
    # A window never seen to map (rarely, the watcher misses it) is a run to do again, not a wait
    # for ever.
    local deadline=$((SECONDS + 20))
    until grep -q '^map ' "$work/start.log" 2>/dev/null; do
        if [ "$SECONDS" -ge "$deadline" ]; then
            kill "$(awk '/^exec /{print $3}' "$work/start.log")" "$watch_pid" 2>/dev/null || true
            wait "$watch_pid" 2>/dev/null || true
            return 1
        fi
        sleep 0.01
    done
    sleep 2
    local pid
    pid=$(awk '/^exec /{print $3}' "$work/start.log")
    local rss
    rss=$(awk '/^VmRSS/{print $2}' "/proc/$pid/status")
    awk -v rss="$rss" '/^exec /{e = $2} /^map /{printf "%.1f %d\n", $3 - e, rss; exit}' "$work/start.log"
    kill "$pid" "$watch_pid" 2>/dev/null || true
    wait "$watch_pid" 2>/dev/null || true
}
# measure_again FILE NAME COMMAND...: one run into FILE, tried again when the map was missed.
measure_again() {
    local file=$1
    shift
    for _ in 1 2 3; do measure_start "$@" >>"$file" && return 0; done
    echo "no map seen for $1 in three tries" >&2
    return 1
}
for _ in $(seq 1 "${RUNS:-10}"); do
    measure_again "$work/program.txt" "$SETTINGS_TITLE" "$build/tavrinel-messenger"
    measure_again "$work/minimal.txt" "Minimal Qt Window" "$build/bench/bench_minimal"
    measure_again "$work/label.txt" "Minimal Qt Window" "$build/bench/bench_minimal" --label
done
summary() {
    sort -n "$1" | awk '{t[NR] = $1; r[NR] = $2} END {m = int((NR + 1) / 2); printf "%.1f %d\n", t[m], r[m]}'
}
read -r pt pr < <(summary "$work/program.txt")
read -r mt mr < <(summary "$work/minimal.txt")
read -r lt lr < <(summary "$work/label.txt")
echo "| program | start-up (ms) | resident memory (KiB) |"
echo "|---|---|---|"
echo "| tavrinel-messenger | $pt | $pr |"
echo "| minimal Qt window | $mt | $mr |"
echo "| minimal Qt window with one label | $lt | $lr |"
awk -v pt="$pt" -v mt="$mt" -v pr="$pr" -v mr="$mr" 'BEGIN{printf "| ratio to the empty window | %.2f | %.2f |\n", pt / mt, pr / mr}'
awk -v pt="$pt" -v lt="$lt" -v pr="$pr" -v lr="$lr" 'BEGIN{printf "| ratio to the window with a label | %.2f | %.2f |\n", pt / lt, pr / lr}'
