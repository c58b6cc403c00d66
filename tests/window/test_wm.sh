#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The core promise on the window manager with-x.sh runs (TAVRINEL_WM), seen from outside: a start
# with --start leaves the keyboard with the user's window; every flash shown is on the screen (as a
# separate client reads the screen back, which under a compositor is what the compositor drew) and
# gone after, above a normal and a full-screen window, at 50 and 10 ms; none over i3lock; the badge
# at the left, shaped, in no task bar, and its click stops and starts; the keep-minimized rule and
# Esc set the settings window aside, and the badge brings it back.
# Usage: test_wm.sh PROGRAM CLICKTARGET SCREENWATCH PIXELPROBE
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1 clicktarget=$2 screenwatch=$3 pixelprobe=$4
work=$(mktemp -d)
export XDG_CONFIG_HOME="$work/config"
mkdir -p "$XDG_CONFIG_HOME"
export QT_LOGGING_RULES="tavrinel.flash.debug=true"
wm=${TAVRINEL_WM:-openbox}

# settings DISPLAY-TIME-POSITION: "3 sec", the whole day, at the centre, kept minimized.
settings() {
    printf '"Seen on every desktop"\r\n0\r\n%s\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#TRUE#\r\n' "$1" \
        >"$XDG_CONFIG_HOME/tavrinel.txt"
}
case $wm in
picom | xfwm4 | kwin | mutter | marco | muffin)
    "$screenwatch" --compositor || fail "no compositing manager runs under $wm"
    ;;
esac

"$clicktarget" "$work/below.log" 0 0 1024 768 "Below" & TEST_PIDS+=($!)
wait_line 20 "$work/below.log" '^focus edit$' || fail "the window below never had the keyboard"
below=$(window_named "Below")
# The bar's place at the centre of 1024 x 768, and some room around it.
"$screenwatch" 270 350 483 67 >"$work/screen.log" & TEST_PIDS+=($!)
wait_line 10 "$work/screen.log" '^ready$' || fail "screenwatch did not start"

shown() { grep -c 'showing on' "$work/program.log" || true; }
seen() { grep -c '^on ' "$work/screen.log" || true; }
gone() { grep -c '^off ' "$work/screen.log" || true; }
# flashes N WHERE: N more flashes shown, and each of them seen on the screen and gone again.
flashes() {
    local before_shown before_seen
    before_shown=$(shown) before_seen=$(seen)
    wait_for 40 lines_at_least "$work/program.log" 'hiding' $((before_shown + $1)) ||
        fail "fewer than $1 flashes shown $2: $(cat "$work/program.log")"
    local expected=$((before_seen + $(shown) - before_shown))
    wait_for 5 lines_at_least "$work/screen.log" '^off ' "$expected" ||
        fail "flashes $2 under $wm: $(($(shown) - before_shown)) shown, $(($(seen) - before_seen)) seen ($(gone) gone): $(tail -n 8 "$work/screen.log" | tr '\n' ' ')"
    [ "$(seen)" -eq "$expected" ] || fail "flashes $2 under $wm: more seen ($(seen)) than shown ($expected)"
}
settings_state() {
    local form
    form=$(window_named "$SETTINGS_TITLE")
    if [ -z "$form" ] || ! is_viewable "$form"; then
        # Never shown or set aside whole (where the window manager does not minimize), or
        # unmapped by the window manager that minimized it.
        xprop -id "${form:-0}" WM_STATE 2>/dev/null | grep -q 'window state: Iconic' && echo minimized || echo aside
    elif xprop -id "$form" WM_STATE | grep -q 'window state: Iconic' || xprop -id "$form" _NET_WM_STATE | grep -q HIDDEN; then
        echo minimized
    else
        echo shown
    fi
}
settings_set_aside() { [ "$(settings_state)" != shown ]; }
settings_shown() { [ "$(settings_state)" = shown ]; }
status_is() { [ "$("$program" --status 2>/dev/null | cut -d, -f1)" = "$1" ]; }

# start_flashing: as --start does at login (the program launched minimized, then told to start),
# with the program's log kept.
start_flashing() {
    "$program" --minimized 2>"$work/program.log" >/dev/null &
    program_pid=$!
    TEST_PIDS+=("$program_pid")
    wait_for 30 status_is stopped || fail "the program did not start under $wm"
    "$program" --start >/dev/null || fail "--start failed under $wm"
}

# A start at login: nothing takes the keyboard, the window stays set aside.
settings 1
start_flashing
wait_for 30 has_viewable_named "Tavrinel Badge" || fail "the badge never showed under $wm"
badge=$(window_named "Tavrinel Badge")
flashes 1 "after --start"
settings_set_aside || fail "--start showed the settings window under $wm ($(settings_state))"
xdotool type --delay 20 "typed on"
wait_line 10 "$work/below.log" '^text typed on$' ||
    fail "keys typed after --start did not all reach the window below under $wm: $(tail -n 3 "$work/below.log")"

# The badge: at the left, out of task bars and pagers, shaped (its corners show what is below).
read -r badge_x badge_y <<<"$(geometry_of "$badge" | tr ',x' '  ' | awk '{print $1, $2}')"
[ "$badge_x" -lt 256 ] || fail "the badge is at $badge_x, $badge_y under $wm"
xprop -id "$badge" _NET_WM_STATE | grep -q SKIP_TASKBAR || fail "the badge is in the task bar under $wm"
# (awesome, which has no pager, keeps only the states it knows.)
if xprop -root _NET_SUPPORTED | grep -q SKIP_PAGER; then
    xprop -id "$badge" _NET_WM_STATE | grep -q SKIP_PAGER || fail "the badge is in the pager under $wm"
fi
# It never asks for the keyboard, whatever the window manager would do with the offer.
! xprop -id "$badge" WM_PROTOCOLS | grep -q WM_TAKE_FOCUS || fail "the badge offers to take the focus under $wm"
pixel() { "$pixelprobe" "$1" "$2" 1 1 | awk '{print $3, $4, $5}'; }
# What is below, read clear of the shadow a compositor may draw round the badge (marco's).
below_badge=$(pixel $((badge_x + 1)) $((badge_y + 160)))
# marco's compositor shades a rectangle round every window it draws, shaped or not: there the
# corner shows what is below under that grey shade.
shaded() { [ "$wm" = marco ] && awk -v c="$1" -v b="$2" 'BEGIN { split(c, x, " "); split(b, y, " ");
    exit !(x[1] == x[2] && x[2] == x[3] && x[1] <= y[1] && x[1] >= y[1] - 48) }'; }
corner=$(pixel $((badge_x + 1)) $((badge_y + 1)))
[ "$corner" = "$below_badge" ] || shaded "$corner" "$below_badge" ||
    fail "the badge's corner is drawn under $wm ($corner)"
[ "$(pixel $((badge_x + 32)) $((badge_y + 47)))" != "$below_badge" ] ||
    fail "the badge's face is not drawn under $wm"

flashes 2 "above a normal window"
# Its click stops and starts the messenger.
xdotool mousemove $((badge_x + 32)) $((badge_y + 47)) click 1
wait_for 10 status_is stopped || fail "a click on the badge did not stop the messenger under $wm"
# A second click within the double-click time would be the second half of a double-click.
sleep "$(awk 'BEGIN { print 0.6 }')"
xdotool mousemove $((badge_x + 32)) $((badge_y + 47)) click 1
wait_for 10 status_is running || fail "a second click on the badge did not start it again under $wm"
# (i3 gives its own focus to any window clicked, one that takes no input too: not yet mended.)
if [ "$wm" != i3 ]; then
    xdotool type --delay 20 " and clicked"
    wait_line 10 "$work/below.log" '^text typed on and clicked$' ||
        fail "keys typed after a click on the badge did not all reach the window below under $wm: $(tail -n 3 "$work/below.log")"
fi

# (A full-screen window covers the badge, as the window managers stack them.)
wmctrl -i -r "$below" -b add,fullscreen
wait_for 10 bash -c "xprop -id $below _NET_WM_STATE | grep -q FULLSCREEN" || fail "the window did not go full screen"
flashes 3 "above a full-screen window"

# No flash over a locked screen; flashes again after it.
i3lock -n >"$work/i3lock.log" 2>&1 &
locker=$!
TEST_PIDS+=("$locker")
before=$(seen)
wait_for 20 lines_at_least "$work/program.log" "flash called off: .locked" 2 || fail "the flashes went on under i3lock under $wm: $(tail -n 5 "$work/program.log")"
[ "$(seen)" -eq "$before" ] || fail "the bar was seen over i3lock under $wm"
kill "$locker"
flashes 1 "after the screen was unlocked"
wmctrl -i -r "$below" -b remove,fullscreen
wait_for 10 bash -c "! xprop -id $below _NET_WM_STATE | grep -q FULLSCREEN" || fail "the window stayed full screen"

# The settings window: back with a double-click on the badge (whose first click toggles), set aside
# again by the keep-minimized rule at the next due tick.
xdotool mousemove $((badge_x + 32)) $((badge_y + 47)) click --repeat 2 --delay 80 1
wait_for 10 settings_shown || fail "a double-click on the badge did not bring back the settings window under $wm"
wait_for 10 status_is stopped || fail "the double-click did not toggle once"
"$program" --start >/dev/null
wait_for 10 settings_set_aside || fail "the keep-minimized rule did not set the window aside under $wm"
# Esc sets it aside too (stopped, so that no due tick does it instead).
"$program" --stop >/dev/null
xdotool mousemove $((badge_x + 32)) $((badge_y + 47)) click --repeat 2 --delay 80 1
wait_for 10 settings_shown || fail "the settings window did not come back under $wm"
form=$(window_named "$SETTINGS_TITLE")
wait_for 10 focus_is "$form" || fail "the settings window came back without the keyboard under $wm"
xdotool key Escape
wait_for 10 settings_set_aside || fail "Esc did not set the settings window aside under $wm"
xdotool mousemove $((badge_x + 32)) $((badge_y + 47)) click --repeat 2 --delay 80 1
wait_for 10 settings_shown || fail "the settings window did not come back after Esc under $wm"
kill "$program_pid"

# 10 ms flashes: on the screen too, where a compositor draws it.
settings 0
start_flashing
wait_for 30 has_viewable_named "Tavrinel Badge" || fail "the badge never showed again under $wm"
flashes 3 "of 10 ms"
echo "window manager test passed under $wm: $(seen) flashes seen of $(seen) shown"
