#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A long run of the real program at "3 sec" for 50 ms: no flash missed or left on screen, no
# growth of memory, the settings file intact. Usage: soak.sh BUILD-DIR [MINUTES] (default 60).
# Exits non-zero when a check fails.
set -euo pipefail
build=$(cd "$1" && pwd)
minutes=${2:-60}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/soak.sh" <<EOS
set -euo pipefail
. "$here/../tests/window/lib.sh"
export XDG_CONFIG_HOME="$work/config"
mkdir -p "\$XDG_CONFIG_HOME"
printf '"Tavrinel Messages Are Helpful"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' >"$work/expected"
cp "$work/expected" "\$XDG_CONFIG_HOME/tavrinel.txt"
# Without input the X server blanks the screen after ten minutes, and the program rightly pauses
# over a blanked screen.
xset s off
"$build/tests/window/mapwatch" "Tavrinel Message" -- "$build/tavrinel-messenger" >"$work/map.log" & TEST_PIDS+=(\$!)
wait_for 30 has_viewable_named "\$SETTINGS_TITLE" || fail "the settings window never showed"
pid=\$(awk '/^exec /{print \$3}' "$work/map.log")
xdotool mousemove $((217 + 214 + 40)) $((150 + 472 + 16)) click 1
wait_for 30 lines_at_least "$work/map.log" '^map ' 1 || fail "no flash after the start"
end=\$((SECONDS + $minutes * 60))
# Alive: neither gone nor a zombie that its parent has not reaped (which a signal 0 still reaches).
alive() { state=\$(awk '{ print \$3 }' "/proc/\$pid/stat" 2>/dev/null) && [ -n "\$state" ] && [ "\$state" != Z ]; }
while [ \$SECONDS -lt \$end ]; do
    alive || fail "the program died after \$SECONDS s"
    echo "\$SECONDS \$(awk '/^VmRSS/{print \$2}' /proc/\$pid/status)" >>"$work/rss.log"
    sleep 10
done
alive || fail "the program died"
EOS
inner=0
"$here/../tests/window/with-x.sh" bash "$work/soak.sh" >"$work/inner.log" 2>&1 || inner=$?
grep -v -E 'XDG_RUNTIME_DIR|XIO|after [0-9]+ requests|X connection' "$work/inner.log" || true

status=0
[ "$inner" -eq 0 ] || { echo "the run itself failed (status $inner)"; status=1; }
report() { echo "$*"; }
flashes=$(grep -c '^map ' "$work/map.log" || true)
expected=$((minutes * 60000 / 3640))
report "minutes: $minutes, flashes: $flashes (expected about $expected)"
# Flashes that stop for good leave no gap to see.
[ "$flashes" -ge $((expected - 2 - expected / 100)) ] || { echo "too few flashes"; status=1; }
awk '
    /^map /   { if (open) { print "flash left on screen at " m; bad = 1 } m = $3; open = 1; n++; if (last) { g = $3 - last; if (g < 3540 || g > 3740) { print "gap " g " ms before flash " n; bad = 1 } } last = $3 }
    /^unmap / { if (open) { d = $3 - m; if (d > 300) { print "flash " n " on screen " d " ms"; bad = 1 } if (d > worst) worst = d } open = 0 }
    END { printf "longest flash on screen: %.1f ms\n", worst; exit bad }' "$work/map.log" || status=1
# The last flash may still be on screen when the run ends.
# Every sample a number: a program gone leaves none.
awk 'NR > 1 { if ($2 !~ /^[0-9]+$/) { print "no memory figure at " $1 " s"; bad = 1 } if (NR == 2) first = $2; last = $2 }
    END { if (NR < 2) { print "no memory figures"; exit 1 }
          printf "resident memory: %d KiB after 10 s, %d KiB at the end\n", first, last; if (bad || last > first * 1.02 + 256) exit 1 }' \
    "$work/rss.log" || { echo "memory grew or was not measured"; status=1; }
cmp -s "$work/config/tavrinel.txt" "$work/expected" && echo "settings file intact" || { echo "settings file changed"; status=1; }
[ "$status" -eq 0 ] && echo "soak passed" || echo "soak FAILED"
exit "$status"
