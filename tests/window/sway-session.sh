# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A sway session run headless as a user of its own (sway refuses to run as root, and its XWayland
# admits only that user), with XWayland, for the tests and benchmarks of the native Wayland path.
# Sourced after lib.sh: . sway-session.sh PROGRAM FRAMEWATCH [MORE PROGRAMS...]; the programs are
# copied where that user can run them ($work/bin). Gives run (a command as that user in the
# session), settings INDEX (the settings file with that display time), status, stop_program,
# focused (the window sway gives the keyboard), watch_bar FLASHES (framewatch on the bar's place
# in the background, its lines in $work/watch.log), bar_x and bar_y.
for tool in sway swaymsg grim wtype; do
    command -v "$tool" >/dev/null || fail "$tool is missing"
done


work=$(mktemp -d)
chmod 0755 "$work"
mkdir "$work/bin"
# Copied where that user can run them.
cp "$@" "$work/bin/"
program="$work/bin/$(basename "$1")"
framewatch="$work/bin/$(basename "$2")"

own_user "$work"
as_user mkdir -m 0700 "$work/runtime"
as_user mkdir -p "$work/home/.config"
export HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/home/.config"
export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
# Runs as that user with the session's environment.
run() {
    local session=()
    for name in WAYLAND_DISPLAY DISPLAY SWAYSOCK; do
        [ -n "${!name:-}" ] && session+=("$name=${!name}")
    done
    as_user env HOME="$HOME" XDG_RUNTIME_DIR="$XDG_RUNTIME_DIR" XDG_CONFIG_HOME="$XDG_CONFIG_HOME" "${session[@]}" \
        WLR_BACKENDS="$WLR_BACKENDS" WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        "$@"
}
cleanup() {
    # Everything of this run started as that user names its work folder (the programs copied
    # there, sway's configuration, a test's own bus or notifications server); another run's may
    # share the user.
    pkill -u "$(stat -c %U "$work/runtime")" -f "$work/" 2>/dev/null || true
    end_processes
}
trap cleanup EXIT

cat >"$work/sway.config" <<'EOF'
output HEADLESS-1 mode 1280x800@60Hz
xwayland enable
default_border none
focus_follows_mouse no
EOF
run sway -c "$work/sway.config" >"$work/sway.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 20 bash -c "ls '$XDG_RUNTIME_DIR' | grep -q '^sway-ipc'" || fail "sway did not start: $(tail -5 "$work/sway.log")"
export SWAYSOCK
SWAYSOCK=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock)
WAYLAND_DISPLAY=$(cd "$XDG_RUNTIME_DIR" && ls wayland-* | grep -v lock | head -n1)
export WAYLAND_DISPLAY
run swaymsg "exec echo \$DISPLAY >$work/display" >/dev/null
wait_for 10 test -s "$work/display" || fail "sway has no XWayland display"
DISPLAY=$(cat "$work/display")
export DISPLAY

# The window sway gives the keyboard (the virtual keyboards that come and go make the window's
# own focus events come and go with them).
focused() {
    run swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    if node.get("focused"):
        print(node.get("name"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
# settings DISPLAY-TIME-INDEX [SENTENCE]
settings() {
    printf '"%s"\r\n0\r\n%s\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n' \
        "${2:-Said over Wayland}" "$1" |
        run tee "$XDG_CONFIG_HOME/tavrinel.txt" >/dev/null
}
status() { run "$program" --status --json; }
owner=$(stat -c %U "$work/runtime")
program_gone() { ! pgrep -u "$owner" -f "$program" >/dev/null; }
stop_program() {
    pkill -u "$owner" -f "$program" 2>/dev/null || true
    wait_for 10 program_gone || fail "the program did not end"
}

# The bar's place in the centre of the output.
bar_x=$(((1280 - 463) / 2)) bar_y=$(((800 - 47) / 2))
# watch_bar FLASHES [X Y W H]: the usual bar's place unless told.
watch_bar() {
    : >"$work/watch.log"
    run "$framewatch" "${2:-$bar_x}" "${3:-$bar_y}" "${4:-463}" "${5:-47}" "$1" >"$work/watch.log" 2>&1 &
    watch_pid=$!
    TEST_PIDS+=($watch_pid)
    wait_line 20 "$work/watch.log" '^ready$' || fail "framewatch: $(cat "$work/watch.log")"
}

