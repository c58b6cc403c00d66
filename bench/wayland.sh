#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Flashes on the native Wayland path counted from outside, frame by frame (wlr-screencopy), on sway
# run headless: 10, 50, 150 and 750 ms at two output rates, the first flash after each start
# included. Prints a table for bench/README.md.
# Usage: bench/wayland.sh BUILD-DIR [FLASHES]
set -euo pipefail
build=$(cd "$1" && pwd)
flashes=${2:-6}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../tests/window/lib.sh"
. "$here/../tests/window/sway-session.sh" "$build/tavrinel-messenger" "$build/tests/window/framewatch" \
    "$build/tests/window/barprobe"

echo "| output | period before, during (ms) | display time | rule gives | refreshes seen |"
echo "|---|---|---|---|---|"
for rate in 60 120; do
    run swaymsg -- output HEADLESS-1 mode --custom "1280x800@${rate}Hz" >/dev/null
    for pair in 0:10 1:50 3:150 15:750; do
        settings "${pair%%:*}"
        watch_bar "$flashes"
        run "$program" --start >/dev/null 2>&1 || fail "--start failed"
        wait "$watch_pid" || fail "framewatch ended badly: $(cat "$work/watch.log")"
        stop_program
        python3 - "${pair#*:}" "$rate" "$work/watch.log" <<'PY'
import re, sys
ms, rate = float(sys.argv[1]), sys.argv[2]
lines = open(sys.argv[3]).read()
before = float(re.search(r"^period ([\d.]+)", lines, re.M).group(1)) / 1000
flashes = [(int(n), float(p) / 1000) for n, p in re.findall(r"^flash (\d+)(?: missed)? at \d+ period ([\d.]+)", lines, re.M)]
during = sum(p for _, p in flashes) / len(flashes)
rule = sorted({max(1, round(ms / p)) for p in (before, during)})
seen = " ".join(str(n) for n, _ in flashes) + (" (frames missed by the watcher)" if "missed" in lines else "")
print(f'| "{rate}" | {before:.3f}, {during:.3f} | {ms:.0f} ms | {" or ".join(map(str, rule))} | {seen} |')
PY
    done
done

# Memory over 1,000 flashes of the bar alone on the layer shell, 100 ms apart, paced by the
# compositor's clock.
: >"$work/probe.log"
run "$work/bin/barprobe" 0 50 1000 "Tavrinel Message" 100 3 layer >"$work/probe.log" 2>&1 &
probe=$!
TEST_PIDS+=($probe)
rss() { awk '/^VmRSS/{print $2}' "/proc/$1/status"; }
wait_for 60 bash -c "[ \$(grep -c '^flash ' '$work/probe.log') -ge 10 ]" || fail "barprobe: $(cat "$work/probe.log")"
ppid=$(pgrep -u "$owner" -f "$work/bin/barprobe" | head -n1)
rss_10=$(rss "$ppid")
wait_for 600 bash -c "[ \$(grep -c '^flash ' '$work/probe.log') -ge 995 ]" || fail "barprobe: $(tail -3 "$work/probe.log")"
rss_995=$(rss "$ppid")
wait "$probe" || fail "barprobe ended badly: $(tail -3 "$work/probe.log")"
echo "Bar alone on the layer shell over 1,000 flashes: $rss_10 KiB after 10, $rss_995 KiB after 995."

# CPU at "3 sec" with 50 ms flashes, all threads, over two minutes (no watcher: the compositor
# draws only what the program asks).
seconds=${CPU_SECONDS:-120}
settings 1
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
pid=$(pgrep -u "$owner" -f "$program" | head -n1)
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
switches() { cat /proc/"$pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
t0=$(ticks) s0=$(switches)
sleep "$seconds"
t1=$(ticks) s1=$(switches)
stop_program
hz=$(getconf CLK_TCK)
python3 -c "
ms = ($t1 - $t0) * 1000 / $hz
flashes = $seconds / 3.64
print(f'CPU at \"3 sec\", 50 ms: {ms / ($seconds / 60):.1f} ms a minute, {ms / ($seconds * 1000) * 100:.4f} % of a core; '
      f'{($s1 - $s0) / flashes:.1f} context switches a flash (all threads, {flashes:.0f} flashes)')"
