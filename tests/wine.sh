#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2027 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the cross-built test programs for Windows under Wine, on a private X server, with Qt's
# Windows platform plugin, and prints one closing line of their counts.
# Usage: wine.sh BUILD-DIR QT-FOR-WINDOWS
set -euo pipefail
build=$1 qt=$2
here=$(cd "$(dirname "$0")" && pwd)
# The windows platform plugin draws through Wine's X11 driver.
[ -n "${DISPLAY:-}" ] || exec "$here/window/with-x.sh" bash "$0" "$@"
work=$(mktemp -d)
trap 'WINEPREFIX="$work/prefix" /usr/lib/wine/wineserver -k 2>/dev/null || true; rm -rf "$work"' EXIT
export WINEPREFIX="$work/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
gcc_dlls=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
export WINEPATH="Z:$qt/bin;Z:$gcc_dlls;Z:/usr/x86_64-w64-mingw32/lib"
# Wine hands a Windows program none of the environment's QT_ variables; WINEQT_ ones arrive as them.
export WINEQT_FORCE_STDERR_LOGGING=1

# The fonts a Windows machine has, as Debian's metric-compatible ones: the badge's caption and the
# windows' labels are measured against fixed places.
for pair in "Times New Roman=Liberation Serif" "Arial=Liberation Sans" "Courier New=Liberation Mono" \
    "MS Sans Serif=Liberation Sans"; do
    /usr/lib/wine/wine64 reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' /v "${pair%%=*}" \
        /d "${pair#*=}" /f >/dev/null 2>&1
done

passed=0 failed=0 skipped=0 broken=()
run_all() {
    for exe in "$build"/${TESTS:-test_*}.exe; do
        name=$(basename "$exe" .exe)
        log="$work/$name.txt"
        status=0
        (cd "$build" && timeout 300 /usr/lib/wine/wine64 "./$name.exe" -o "Z:${log//\//\\},txt" >"$work/$name.out" 2>&1) ||
            status=$?
        totals=$(grep -a '^Totals:' "$log" 2>/dev/null | tail -n 1 || true)
        read -r p f s <<<"$(sed -E 's/^Totals: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped.*/\1 \2 \3/' <<<"${totals:-Totals: 0 passed, 1 failed, 0 skipped}")"
        passed=$((passed + p)) failed=$((failed + f)) skipped=$((skipped + s))
        if [ "$status" -ne 0 ] || [ -z "$totals" ] || [ "$f" -ne 0 ]; then
            broken+=("$name")
            echo "--- $name (status $status): ${totals:-no result}" >&2
            grep -a -A3 -E '^FAIL!' "$log" 2>/dev/null | head -n 30 >&2 || tail -n 20 "$work/$name.out" >&2
        else
            echo "$name: $totals"
        fi
    done
}
run_all
echo "Wine: ${passed} passed, ${failed} failed, ${skipped} skipped"
[ ${#broken[@]} -eq 0 ] || { echo "under Wine: ${broken[*]}" >&2; exit 1; }
