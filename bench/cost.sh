#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Cost at rest and while running: CPU time and wake-ups (context switches of all threads) per
# minute, and resident memory; beside a minimal Qt Widgets program. Runs on the X server that
# bench/run.sh starts. Usage: cost.sh BUILD-DIR
set -euo pipefail
build=$1
SETTINGS_TITLE="Tavrinel Messenger v$("$build/tavrinel-messenger" --version | cut -d' ' -f2)"
mapwatch=$build/tests/window/mapwatch
minute=${MINUTE:-60}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

# CPU nanoseconds and context switches of each thread of a process: "tid ns switches voluntary"
# lines. A voluntary switch is a sleep, so it ends in a wake-up; the others are preemptions.
counters() {
    local t
    for t in /proc/"$1"/task/*; do
        echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat") $(awk '/ctxt_switches/{s += $2} /^voluntary_ctxt_switches/{v += $2} END {print s, v}' "$t/status")"
    done 2>/dev/null
}
rss() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }
# sample PID: CPU ms and wake-ups over $minute seconds, scaled to one minute. Threads are matched
# by id, so one that ends meanwhile takes nothing away; one that starts counts from zero.
sample() {
    counters "$1" >"$work/before"
    sleep "$minute"
    counters "$1" >"$work/after"
    awk -v s="$minute" 'NR == FNR { ns[$1] = $2; sw[$1] = $3; vo[$1] = $4; next }
        { dn += $2 - ns[$1]; ds += $3 - sw[$1]; dv += $4 - vo[$1] }
        END { printf "%.2f %.0f/%.0f\n", dn / 1e6 * 60 / s, ds * 60 / s, dv * 60 / s }' "$work/before" "$work/after"
}
# The same, for a short while with the settings window in front and its text box blinking.
sample_focused() {
    xdotool search --name "^$SETTINGS_TITLE$" windowactivate --sync >/dev/null
    sleep 1
    sample "$1"
}
start() { # NAME LOG COMMAND...: starts COMMAND, waits for its window NAME; prints its pid
    local name=$1 log=$2
    shift 2
    "$mapwatch" "$name" -- "$@" >"$log" &
    until grep -q '^map ' "$log" 2>/dev/null; do sleep 0.05; done
    awk '/^exec /{print $3}' "$log"
}

export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
printf '"Tavrinel Messages Are Helpful"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
    >"$XDG_CONFIG_HOME/tavrinel.txt"

# The user works in another window meanwhile (the minimal one): a focused text box would blink its
# caret twice a second, which is the text box's cost, not the messenger's.
mpid=$(start "Minimal Qt Window" "$work/minimal.log" "$build/bench/bench_minimal")
minimal=$(xdotool search --name "^Minimal Qt Window$" | head -n1)
pid=$(start "$SETTINGS_TITLE" "$work/program.log" "$build/tavrinel-messenger")
sleep 3
rss_start=$(rss "$pid")
xdotool windowactivate --sync "$minimal"
sleep 1
read -r cpu_stopped wake_stopped < <(sample "$pid")
read -r cpu_focused wake_focused < <(MINUTE=10 sample_focused "$pid")
xdotool mousemove $((217 + 214 + 40)) $((150 + 472 + 16)) click 1
sleep 5
xdotool windowactivate --sync "$minimal"
sleep 1
read -r cpu_running wake_running < <(sample "$pid")
rss_running=$(rss "$pid")
kill "$pid"
rss_minimal=$(rss "$mpid")
read -r cpu_minimal wake_minimal < <(sample "$mpid")
kill "$mpid"

# Memory over 1,000 flashes of the same bar, 100 ms apart.
"$mapwatch" "Tavrinel Message" -- "$build/tests/window/barprobe" 0 50 1000 "Tavrinel Message" 100 >"$work/probe.log" &
until grep -q '^exec ' "$work/probe.log" 2>/dev/null; do sleep 0.05; done
ppid=$(awk '/^exec /{print $3}' "$work/probe.log")
until [ "$(grep -c '^unmap ' "$work/probe.log")" -ge 10 ]; do sleep 0.05; done
rss_10=$(rss "$ppid")
until [ "$(grep -c '^unmap ' "$work/probe.log")" -ge 995 ]; do sleep 0.05; done
rss_995=$(rss "$ppid")

echo "| process | CPU per minute | share of one core | context switches / of them sleeps, per minute | resident memory |"
echo "|---|---|---|---|---|"
share() { awk -v ms="$1" 'BEGIN{printf "%.4f %%", ms / 600}'; }
echo "| tavrinel-messenger, stopped | $cpu_stopped ms | $(share "$cpu_stopped") | $wake_stopped | $rss_start KiB after start-up |"
echo "| tavrinel-messenger, stopped, in front with the caret blinking | $cpu_focused ms | $(share "$cpu_focused") | $wake_focused | |"
echo "| tavrinel-messenger, running at 3 sec | $cpu_running ms | $(share "$cpu_running") | $wake_running | $rss_running KiB after a minute |"
echo "| minimal Qt window, idle | $cpu_minimal ms | $(share "$cpu_minimal") | $wake_minimal | $rss_minimal KiB |"
echo
echo "Bar alone over 1,000 flashes: $rss_10 KiB after 10, $rss_995 KiB after 995."
