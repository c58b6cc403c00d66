# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Shared helpers of the real-window tests. Waits poll a condition until it holds or a deadline
# passes; nothing waits a fixed time.

# The settings window's title, with the version that project() in CMakeLists.txt gives.
SETTINGS_TITLE="Tavrinel Messenger v$(sed -n 's/^project(TavrinelMessenger VERSION \([0-9.]*\).*/\1/p' \
    "$(dirname "${BASH_SOURCE[0]}")/../../CMakeLists.txt")"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
# A command that ends a test through `set -e` says which it was.
trap 'echo "FAIL: line $LINENO of $(basename "$0"): $BASH_COMMAND" >&2' ERR

# dismiss_box: closes the program's message box as its close button does, through the window
# manager; a key sent instead goes to whichever window has the focus at that moment, which under
# load was now and then the settings window (where Return starts the flashes).
dismiss_box() {
    local box
    box=$(viewable_named "Tavrinel Messenger") || fail "no message box to close"
    wmctrl -i -c "$box"
}

# wait_for SECONDS COMMAND...: until COMMAND succeeds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ "$SECONDS" -ge "$deadline" ] && return 1
        sleep 0.02
    done
}

# wait_line SECONDS FILE PATTERN: until a line of FILE matches PATTERN (extended regex).
wait_line() {
    wait_for "$1" grep -sqE "$3" "$2"
}

# lines_at_least FILE PATTERN N: FILE has N lines matching PATTERN (for wait_for).
lines_at_least() {
    [ "$(grep -sEc "$2" "$1")" -ge "$3" ]
}

# The top-level window (child of the root) that holds a window: its frame under a window manager.
toplevel_of() {
    local w=$1 parent
    while :; do
        parent=$(xwininfo -id "$w" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        if [ "$parent" = "$(root_id)" ] || [ -z "$parent" ]; then
            echo "$w"
            return
        fi
        w=$parent
    done
}

root_id() {
    xwininfo -root | sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\).*/\1/p'
}

# Position of a window among the root's children as xwininfo lists them: from the top down.
stack_index() {
    local target
    target=$(printf '0x%x' "$(($1))")
    xwininfo -root -children | grep -E '^ +0x[0-9a-f]+ ' | awk '{print $1}' | grep -n -x "$target" | cut -d: -f1
}

geometry_of() {
    local info
    info=$(xwininfo -id "$1")
    echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info"),$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info") $(sed -n 's/.*Width: *//p' <<<"$info")x$(sed -n 's/.*Height: *//p' <<<"$info")"
}

# Viewable, and not put away under an empty shape (as the bar is readied unseen, and kept between
# flashes under KWin and picom).
is_viewable() {
    local info
    info=$(xwininfo -shape -id "$1" 2>/dev/null) || return 1
    grep -q 'Map State: IsViewable' <<<"$info" && ! grep -qE 'Window shape extents: +(0x|[0-9]+x0[^0-9])' <<<"$info"
}

is_viewable_named() {
    local w
    w=$(window_named "$1")
    [ -n "$w" ] && is_viewable "$w"
}

is_unmapped() {
    ! is_viewable "$1"
}

focus_is() {
    [ "$(focus_id)" = "$(printf '0x%x' "$(($1))")" ]
}

focus_id() {
    printf '0x%x' "$(xdotool getwindowfocus)"
}

# The first window whose name is exactly NAME.
window_named() {
    # A search fails outright when a window it reads goes meanwhile (marco makes and ends windows
    # of its own as others come and go): asked again then; none found is a failure.
    local found try
    for try in 1 2 3 4 5; do
        found=$(xdotool search --name "^$1\$" 2>/dev/null) && break
        sleep 0.05
    done
    [ -n "$found" ] && head -n1 <<<"$found"
}

# Whether PID is still a process of this test: a child of this script, or one started with the
# runtime folder of the test's own. A pid that ended may since have been given to another run's
# process (pids wrap at 32768 on a busy machine), which must not be ended.
# A test may give its later processes a runtime folder of their own: either counts.
TEST_RUNTIME_DIR=${XDG_RUNTIME_DIR:-}
ours() {
    [ -n "$1" ] && [ -e "/proc/$1" ] || return 1
    [ "$(ps -o ppid= -p "$1" 2>/dev/null | tr -d ' ')" = "$$" ] && return 0
    [ -n "${XDG_RUNTIME_DIR:-}" ] || return 0
    tr '\0' '\n' 2>/dev/null <"/proc/$1/environ" |
        grep -qxF -e "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" -e "XDG_RUNTIME_DIR=${TEST_RUNTIME_DIR:-$XDG_RUNTIME_DIR}"
}
# end PID: ends it if it is still ours.
end_pid() {
    if ours "$1"; then kill "$1" 2>/dev/null || true; fi
}

# Runs on exit: ends the background processes of the test.
TEST_PIDS=()
end_processes() {
    for pid in "${TEST_PIDS[@]}"; do end_pid "$pid"; done
    wait 2>/dev/null || true
}
trap end_processes EXIT

# The messenger started by a command is not a child of this script: end it by the pid in its lock.
end_messenger() {
    local pid
    pid=$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock" 2>/dev/null) || return 0
    ours "$pid" || return 0
    kill "$pid" 2>/dev/null || true
    wait_for 20 bash -c "! kill -0 $pid 2>/dev/null" || fail "the messenger did not end"
}

test_geometry() {
    [ "$(geometry_of "$1")" = "$2" ]
}

# Any viewable window whose name is exactly NAME (hidden helper windows may share the name).
viewable_named() {
    local w
    for w in $(xdotool search --name "^$1\$" 2>/dev/null); do
        is_viewable "$w" && { echo "$w"; return 0; }
    done
    return 1
}

has_viewable_named() {
    viewable_named "$1" >/dev/null
}

# popups_of PID: viewable unmanaged windows of that process other than the message bar (its open
# menus and lists).
popups_of() {
    local w
    for w in $(xwininfo -root -children | grep -oE '^ +0x[0-9a-f]+' | tr -d ' '); do
        xwininfo -id "$w" 2>/dev/null | grep -q 'Override Redirect State: yes' || continue
        is_viewable "$w" || continue
        xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -q "= $1\$" || continue
        [ "$(xprop -id "$w" WM_NAME 2>/dev/null)" = 'WM_NAME(STRING) = "Tavrinel Message"' ] && continue
        echo "$w"
    done
}

has_popup_of() { [ -n "$(popups_of "$1")" ]; }

# start_messenger PROGRAM MAPWATCH LOG: starts the program with the bar watched into LOG, presses
# Start and waits for the first flash; sets program_pid and form (the settings window).
start_messenger() {
    "$2" "Tavrinel Message" >"$3" & TEST_PIDS+=($!)
    wait_line 10 "$3" '^ready$' || fail "mapwatch did not start"
    "$1" & TEST_PIDS+=($!)
    program_pid=$!
    wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the program never showed its window"
    form=$(viewable_named "$SETTINGS_TITLE")
    xdotool windowactivate --sync "$form"
    # Start: the button lies at 214, 472, 81 x 33.
    xdotool mousemove --window "$form" 255 488 click 1
    wait_line 20 "$3" '^map ' || fail "no flash after Start"
}

# start_pointer WORK FAKEPOINTER: the tests' pointer (and keys) on a headless Wayland compositor
# of 1280 x 800, run through the caller's `run` and fed through a FIFO in WORK; pointer_do
# COMMAND... sends it one command and waits for its "ok".
start_pointer() {
    pointer_work=$1
    mkfifo "$1/pointer.in"
    chmod a+rw "$1/pointer.in"
    run "$2" 1280 800 <"$1/pointer.in" >"$1/pointer.out" 2>&1 &
    TEST_PIDS+=($!)
    exec {pointer_fd}>"$1/pointer.in"
    wait_line 10 "$1/pointer.out" '^ready$' || fail "no virtual pointer: $(cat "$1/pointer.out")"
}
pointer_do() {
    local before
    before=$(grep -c '^ok$' "$pointer_work/pointer.out" || true)
    echo "$*" >&"$pointer_fd"
    wait_for 10 lines_at_least "$pointer_work/pointer.out" '^ok$' $((before + 1)) || fail "the pointer did not $*"
}

# drag_badge FROM-Y BY-Y: the tests' pointer drags the badge (at x 133, its corner at row FROM-Y)
# by BY-Y pixels in 4 px steps, as a hand does, then goes out of the way of screenshots that draw
# the cursor.
drag_badge() {
    local step=$(($2 > 0 ? 4 : -4)) moved=0
    pointer_do move $((133 + 32)) $(($1 + 47))
    pointer_do press left
    while [ "$moved" -ne "$2" ]; do
        moved=$((moved + step))
        pointer_do move $((133 + 32)) $(($1 + 47 + moved))
    done
    pointer_do release left
    pointer_do move 600 600
}

# ppm_pixel FILE X Y: the pixel of a binary PPM (a screenshot), as "r g b".
ppm_pixel() {
    python3 - "$@" <<'PY'
import sys
parts = open(sys.argv[1], 'rb').read().split(b'\n', 3)
width = int(parts[1].split()[0])
i = (int(sys.argv[3]) * width + int(sys.argv[2])) * 3
print(*parts[3][i:i + 3])
PY
}

# own_user WORK: a user of its own for what may not run as root (sway, KWin and their XWayland),
# owning WORK; defines as_user COMMAND... (the command as that user, or as this one when not root).
own_user() {
    local user=tavrinel-wayland
    if [ "$(id -u)" = 0 ]; then
        id "$user" >/dev/null 2>&1 || useradd --system --no-create-home "$user"
        as_user() { runuser -u tavrinel-wayland -- "$@"; }
        chown "$user" "$1"
        # The sanitizers' suppressions, where that user can read them.
        if [[ "${LSAN_OPTIONS:-}" == *suppressions=* ]]; then
            local file=${LSAN_OPTIONS#*suppressions=}
            file=${file%%:*}
            cp "$file" "$1/lsan.supp" && chmod a+r "$1/lsan.supp"
            export LSAN_OPTIONS=${LSAN_OPTIONS/"$file"/"$1/lsan.supp"}
        fi
    else
        as_user() { "$@"; }
    fi
}

# sanitized PROGRAM: built with AddressSanitizer, whose allocator keeps freed memory aside and whose
# checks slow every step: figures of memory and of time measure the sanitizer there, not the program.
sanitized() { ldd "$1" 2>/dev/null | grep -q libasan; }
