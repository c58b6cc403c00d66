# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# KWin run virtual (kwin_wayland --virtual, with XWayland, on a session bus of its own) as a user
# of its own, for the tests and benchmarks of the native Wayland path there. Sourced after lib.sh:
# . kwin-session.sh PROGRAM [MORE PROGRAMS...]; the programs are copied where that user can run
# them ($work/bin); kwin_outputs, where set, is the number of outputs of 1280 x 800 side by side.
# Gives run (a command as that user in the session), owner, program, and shot (KWin's ScreenShot2
# through kwinshot.py).
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
command -v kwin_wayland >/dev/null || fail "kwin_wayland is missing"
/usr/bin/python3 -c 'import dbus' 2>/dev/null || fail "python3-dbus is missing"

work=$(mktemp -d)
chmod 0755 "$work"
mkdir "$work/bin"
cp "$@" "$here/kwinshot.py" "$work/bin/"
program="$work/bin/$(basename "$1")"
# A copy without the file capability that Debian gives kwin_wayland, which a process that may
# not gain capabilities (a container) cannot execute.
cp "$(command -v kwin_wayland)" "$work/bin/kwin_wayland"
own_user "$work"
as_user mkdir -m 0700 "$work/runtime"
as_user mkdir -p "$work/home/.config"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
run() {
    as_user env HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" \
        ${DBUS_SESSION_BUS_ADDRESS:+DBUS_SESSION_BUS_ADDRESS="$DBUS_SESSION_BUS_ADDRESS"} \
        ${WAYLAND_DISPLAY:+WAYLAND_DISPLAY="$WAYLAND_DISPLAY"} ${DISPLAY:+DISPLAY="$DISPLAY"} \
        PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"
}
owner=$(stat -c %U "$work/runtime")
cleanup() {
    pkill -u "$owner" -f "$work/bin/" 2>/dev/null || true
    for pid in "$work/holder.pid" "$work/bus.pid"; do
        [ -s "$pid" ] && end_pid "$(cat "$pid")" || true
    done
    end_processes
}
trap cleanup EXIT

# XWayland makes its socket there and fails where the folder is missing, as on a machine that has
# run no X server since it booted; the folder is the system's, shared by every user.
if [ ! -d /tmp/.X11-unix ]; then
    mkdir -p /tmp/.X11-unix 2>/dev/null && chmod 1777 /tmp/.X11-unix ||
        fail "/tmp/.X11-unix is missing and cannot be made, so XWayland cannot start"
fi
# KWin starts this once XWayland is up, with its DISPLAY: another run's KWin of the same user has
# an X socket too. It sleeps until the test ends.
cat >"$work/bin/holder.sh" <<HOLDER
#!/bin/sh
echo "\$DISPLAY" >"$work/display"
echo \$\$ >"$work/holder.pid"
exec sleep infinity
HOLDER
chmod 0755 "$work/bin/holder.sh"
# Screenshots for any client, as the tests need. The session bus's daemon is ended at the end too,
# which dbus-run-session leaves behind when it is ended itself.
run env KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 dbus-run-session -- \
    bash -c "echo \$DBUS_SESSION_BUS_ADDRESS >'$work/bus'
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetConnectionUnixProcessID string:org.freedesktop.DBus |
        awk '/uint32/ { print \$2 }' >'$work/bus.pid'
    exec '$work/bin/kwin_wayland' --virtual --xwayland --socket tavrinel-kwin --width 1280 --height 800 \
        --output-count ${kwin_outputs:-1} '$work/bin/holder.sh'" >"$work/kwin.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 30 test -S "$XDG_RUNTIME_DIR/tavrinel-kwin" || fail "KWin did not start: $(tail -5 "$work/kwin.log")"
export WAYLAND_DISPLAY=tavrinel-kwin DBUS_SESSION_BUS_ADDRESS
DBUS_SESSION_BUS_ADDRESS=$(cat "$work/bus")
wait_for 30 test -s "$work/display" || fail "KWin has no XWayland: $(tail -5 "$work/kwin.log")"
DISPLAY=$(cat "$work/display")
export DISPLAY
shot() { run /usr/bin/python3 "$work/bin/kwinshot.py" "$@"; }
