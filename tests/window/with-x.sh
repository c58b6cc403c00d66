#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a private X server (Xvfb, 1024x768 unless XVFB_SCREEN says otherwise) with a
# window manager: openbox, unless TAVRINEL_WM names another of picom (openbox under the picom
# compositor), xfwm4 (its compositor on), kwin (kwin_x11, compositing on), mutter (mutter --x11),
# i3, awesome, fluxbox, icewm, marco (MATE's, its compositor on) or muffin (Cinnamon's). The window
# manager runs on a session bus of its own, as it would in its desktop; the command does not see
# that bus.
# Usage: with-x.sh COMMAND [ARGS...]; DISPLAY and TAVRINEL_WM are set for the command.
set -euo pipefail

wm=${TAVRINEL_WM:-openbox}
case $wm in
openbox | picom) wm_command=(openbox --sm-disable) ;;
xfwm4) wm_command=(xfwm4 --compositor=on --sm-client-disable) ;;
kwin) wm_command=(kwin_x11) ;;
mutter) wm_command=(mutter --x11 --sm-disable) ;;
i3) wm_command=(i3 -c "$(dirname "$0")/i3.conf") ;;
awesome) wm_command=(awesome) ;;
fluxbox) wm_command=(fluxbox) ;;
icewm) wm_command=(icewm) ;;
marco) wm_command=(marco --composite --sm-disable) ;;
muffin) wm_command=(muffin --x11 --sm-disable) ;;
*) echo "with-x.sh: unknown window manager $wm" >&2; exit 2 ;;
esac
compositor=()
[ "$wm" = picom ] && compositor=(picom)
for tool in Xvfb "${wm_command[0]}" "${compositor[@]}" xdotool xwininfo xprop dbus-daemon; do
    command -v "$tool" >/dev/null || { echo "with-x.sh: $tool is missing" >&2; exit 1; }
done

workdir=$(mktemp -d)
cleanup() {
    [ -n "${compositor_pid:-}" ] && kill "$compositor_pid" 2>/dev/null || true
    # The window manager goes while its display is still there: fluxbox, its display gone first,
    # never ends.
    if [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null; then
        for _ in $(seq 1 100); do
            kill -0 "$wm_pid" 2>/dev/null || break
            sleep 0.05
        done
        kill -9 "$wm_pid" 2>/dev/null || true
    fi
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null || true
    [ -n "${x_pid:-}" ] && kill "$x_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the given descriptor once it is ready.
exec {displayfd}>"$workdir/display"
# XVFB_FPS: the rate of the server's refresh clock (Present), 60 unless it says otherwise.
Xvfb -displayfd "$displayfd" -screen 0 "${XVFB_SCREEN:-1024x768x24}" ${XVFB_FPS:+-fakescreenfps "$XVFB_FPS"} \
    -nolisten tcp -noreset >"$workdir/xvfb.log" 2>&1 &
x_pid=$!
for _ in $(seq 1 200); do
    [ -s "$workdir/display" ] && break
    kill -0 "$x_pid" 2>/dev/null || { cat "$workdir/xvfb.log" >&2; exit 1; }
    sleep 0.05
done
exec {displayfd}>&-
export DISPLAY=":$(head -n1 "$workdir/display")"

unset WAYLAND_DISPLAY
# A runtime folder of its own, so that programs of tests running side by side never meet.
export XDG_RUNTIME_DIR="$workdir/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# The count of the flashes seen, too, stays with the run.
export XDG_STATE_HOME="$workdir/state"

# fluxbox asks about its wallpaper in a window of its own at its first start, unless it has none.
mkdir -p "$workdir/.fluxbox"
printf 'background: none\n' >"$workdir/.fluxbox/overlay"
printf 'session.styleOverlay: %s\n' "$workdir/.fluxbox/overlay" >"$workdir/.fluxbox/init"
# KWin composites with OpenGL (Mesa's software renderer here), not leaving it to its own checks.
# The bus ends with the test (dbus-run-session, ended from outside, would leave its bus behind).
{ read -r bus_address; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
HOME="$workdir" XDG_CONFIG_HOME="$workdir/wm-config" KWIN_COMPOSE=O2 QT_QPA_PLATFORM=xcb \
    DBUS_SESSION_BUS_ADDRESS="$bus_address" "${wm_command[@]}" >"$workdir/wm.log" 2>&1 &
wm_pid=$!
# The window manager announces itself by taking the window-manager selection on the root window.
for _ in $(seq 1 400); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "$wm_pid" 2>/dev/null || break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "$wm did not start:" >&2; cat "$workdir/wm.log" >&2; exit 1; }
if [ ${#compositor[@]} -gt 0 ]; then
    HOME="$workdir" XDG_CONFIG_HOME="$workdir/wm-config" "${compositor[@]}" --backend xrender >"$workdir/compositor.log" 2>&1 &
    compositor_pid=$!
    # picom's window holds the compositing selection once it has taken over the screen.
    for _ in $(seq 1 200); do
        xwininfo -root -tree | grep -q '"picom": ("picom"' && break
        kill -0 "$compositor_pid" 2>/dev/null || break
        sleep 0.05
    done
    xwininfo -root -tree | grep -q '"picom": ("picom"' || { echo "picom did not start:" >&2; cat "$workdir/compositor.log" >&2; exit 1; }
fi
export TAVRINEL_WM="$wm"
export QT_QPA_PLATFORM=xcb
"$@"
