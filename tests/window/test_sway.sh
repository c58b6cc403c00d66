#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The native Wayland path on sway, run headless as a user of its own (sway refuses to run as root,
# and its XWayland admits only that user): a --start leaves the keyboard with a native window; the
# bar, a layer surface, shows above it and lets its clicks and keys through; the badge sits at its
# place with its shape, takes clicks only inside its outline, toggles, opens its menu and brings
# back the settings window; and the flashes, counted from outside frame by frame, last a whole
# number of the output's refreshes at two rates; a bar that fits its sentence grows on the layer
# shell too; a connection that the compositor closes is opened again, and the bar goes on through
# X11 where it cannot be; at an output scale of 2 the bar is drawn at the output's pixels; a
# screen locker in the layer shell covers the bar; a native full-screen window pauses the flashes
# when that is asked; "the screen under the mouse pointer" on two outputs; no flash while the
# user is away, on the compositor's word.
# Usage: test_sway.sh PROGRAM FRAMEWATCH FAKEPOINTER CLICKTARGET
set -euo pipefail
. "$(dirname "$0")/lib.sh"
. "$(dirname "$0")/sway-session.sh" "$@"
command -v swaylock >/dev/null || fail "swaylock is missing"
fakepointer="$work/bin/$(basename "$3")"
clicktarget="$work/bin/$(basename "$4")"

# A native window that holds the keyboard and covers the output.
run env QT_QPA_PLATFORM=wayland "$clicktarget" "$work/target.log" >/dev/null 2>&1 &
TEST_PIDS+=($!)
wait_line 20 "$work/target.log" '^focus edit$' || fail "the native window did not take the keyboard"
run wtype -s 300 "one" && run wtype -s 300 " two"
wait_line 10 "$work/target.log" '^text one two$' || fail "typing: $(grep '^text' "$work/target.log" | tail -1)"

# The pointer, a virtual one (the headless output has no device).
start_pointer "$work" "$fakepointer"

# 1. A --start keeps the keyboard with the native window, and shows no window of its own.
settings 15 # 750 ms
watch_bar 2
run "$program" --start >"$work/start.log" 2>&1 || fail "--start failed: $(cat "$work/start.log")"
status | grep -q '"backend":"wayland"' || fail "not on the layer shell: $(status)"
[ "$(focused)" = "Click Target" ] || fail "the start took the keyboard from the native window: $(focused)"
run swaymsg -t get_tree | grep -q '"name": "Tavrinel' && fail "a window of the program was mapped: $(run swaymsg -t get_tree | grep '"name"')"

# 2. During a flash: the bar's face and text above the native window; a click in the bar's middle
# and keys typed reach the window below.
wait_line 20 "$work/watch.log" '^on ' || fail "no flash seen"
reds=$(sed -n 's/^on //p' "$work/watch.log" | head -n1)
[ "$reds" -gt 50 ] || fail "the bar showed no red text ($reds pixels)"
pointer_do move $((bar_x + 230)) $((bar_y + 23))
pointer_do click left
run wtype -s 300 -d 5 "typed across flashes" &
typing=$!
wait_line 20 "$work/watch.log" '^flash ' || fail "the first flash never ended"
clicks=$(grep -c '^press ' "$work/target.log" || true)
[ "$clicks" -ge 1 ] || fail "the click during a flash did not reach the window below"
wait_line 20 "$work/watch.log" '^on ' || fail "no second flash"
wait $typing || fail "wtype failed"
wait_for 20 lines_at_least "$work/watch.log" '^flash ' 2 || fail "the second flash never ended"
wait_line 10 "$work/target.log" '^text one twotyped across flashes$' || fail "keys typed were lost: $(grep '^text' "$work/target.log" | tail -1)"
[ "$(focused)" = "Click Target" ] || fail "a flash took the keyboard: $(focused)"

# 3. The badge: at its place with its shape; a click outside its outline passes through, one on its
# face toggles.
run grim -t ppm -g "133,385 57x73" "$work/badge.ppm"
pixel() { ppm_pixel "$work/badge.ppm" "$1" "$2"; } # X Y of the badge's picture
corner=$(pixel 1 1)
tab=$(pixel 32 47)
[ "$corner" != "$tab" ] || fail "no badge at its place: corner and face both $corner"
[ "$(pixel 55 70)" = "$corner" ] || fail "the badge is not shaped: $(pixel 55 70) beside $corner"
before=$(grep -c '^press ' "$work/target.log" || true)
pointer_do move 135 387
pointer_do click left
wait_for 10 lines_at_least "$work/target.log" '^press ' $((before + 1)) || fail "a click outside the badge's outline did not pass through"
# The right button opens the badge's menu (Qt's, on XWayland) at the pointer; its first entry
# pauses, and the menu goes.
pointer_do move $((133 + 32)) $((385 + 47))
pointer_do click right
cat >"$work/bin/menu-shown" <<'EOF'
#!/bin/sh
# A viewable window of the program named as the program: its menu (not the bar, not the settings
# window, whose names are longer).
for w in $(xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) "Tavrinel Messenger": ("tavrinel-messenger".*/\1/p'); do
    xwininfo -id "$w" | grep -q IsViewable && exit 0
done
exit 1
EOF
chmod a+rx "$work/bin/menu-shown"
menu_shown() { run "$work/bin/menu-shown"; }
wait_for 10 menu_shown || fail "the right button opened no menu on the badge"
pointer_do move $((133 + 32 + 90)) $((385 + 47 + 10))
pointer_do click left
is_paused() { run "$program" --status | grep -q 'paused until'; }
wait_for 10 is_paused || fail "the menu's first entry did not pause: $(status)"
wait_for 10 eval '! menu_shown' || fail "the badge's menu stayed open"
# A left drag in 4 px steps moves the badge by the pointer's travel exactly, and back again (sway
# counts a held button's motion from where the badge was at the press).
badge_at() { # Y: the badge's face and shape seen with its corner there
    run grim -t ppm -g "133,$1 57x73" "$work/badge.ppm" && [ "$(pixel 32 47)" = "$tab" ] && [ "$(pixel 55 70)" = "$corner" ]
}
drag_badge 385 48
wait_for 10 badge_at 433 || fail "a drag of 48 px down did not put the badge 48 px lower: face $(pixel 32 47) (was $tab), corner $(pixel 55 70) (was $corner)"
drag_badge 433 -48
wait_for 10 badge_at 385 || fail "a drag back did not bring the badge back to its place"
# A click on the face toggles.
pointer_do move $((133 + 32)) $((385 + 47))
pointer_do click left
is_stopped() { run "$program" --status | grep -q '^stopped'; }
wait_for 10 is_stopped || fail "a click on the badge did not stop: $(status)"
# Nothing left on screen once stopped.
run grim -t ppm -g "$bar_x,$bar_y 463x47" "$work/after.ppm"
python3 - "$work/after.ppm" <<'PY' || fail "the bar was left on screen"
import sys
data = open(sys.argv[1], 'rb').read()
pixels = data[data.index(b'255\n') + 4:]
whites = sum(1 for i in range(0, len(pixels) - 2, 3) if pixels[i:i + 3] == b'\xff\xff\xff')
sys.exit(whites * 2 > len(pixels) // 3)
PY
# A double-click on the face brings back the settings window, with the keyboard; further than a
# double-click's distance from the click before, so that the two are not taken as a pair.
pointer_do move $((133 + 32 + 8)) $((385 + 47 + 4))
pointer_do click left
pointer_do click left
settings_shown() { [ "$(focused)" = "Tavrinel Messenger v1.0.0" ]; }
wait_for 10 settings_shown || fail "a double-click on the badge did not bring the settings window: $(focused)"
stop_program
kill "$watch_pid" 2>/dev/null || true

# 3. With bar/fit, a sentence longer than the usual bar holds is drawn whole: text is seen to the
# left of the usual bar's place, where the centred, wider bar now reaches.
printf '[bar]\nfit=true\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
settings 15 "Every day, in every way, I am getting better and better at what matters to me..."
watch_bar 1 $((bar_x - 100)) "$bar_y" 90 47
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
wait_line 20 "$work/watch.log" '^on ' || fail "the fitted bar showed nothing left of the usual bar"
reds=$(sed -n 's/^on //p' "$work/watch.log" | head -n1)
[ "$reds" -gt 20 ] || fail "the fitted bar showed no text left of the usual bar ($reds pixels)"
stop_program
kill "$watch_pid" 2>/dev/null || true
run rm "$XDG_CONFIG_HOME/tavrinel-messenger.conf"

# 4. Frames, counted from outside, the first flash after a start included, at two output rates
# (the headless output's timer runs to the whole millisecond: "120" is about 8.05 ms).
for rate in 60 120; do
    run swaymsg -- output HEADLESS-1 mode --custom "1280x800@${rate}Hz" >/dev/null
    for index in 0 3; do # 10 and 150 ms
        ms=$([ "$index" = 0 ] && echo 10 || echo 150)
        settings "$index"
        watch_bar 3
        period=$(sed -n 's/^period //p' "$work/watch.log")
        run "$program" --start >/dev/null 2>&1 || fail "--start failed"
        wait "$watch_pid" || fail "framewatch ended badly: $(cat "$work/watch.log")"
        echo "$rate Hz, $ms ms:"
        grep -q 'missed' "$work/watch.log" && fail "the watcher missed frames: $(cat "$work/watch.log")"
        # The headless output's timer starts again after each drawing, so its period changes with
        # what is drawn and with the load (at "120" from about 7.9 to 8.15 ms), and sway gives
        # frame callbacks only, whose times the program reads as they arrive: a flash counts in
        # the period the program measured, which lies within a hundredth of those seen before the
        # start and during the flash. Any count outside what those give is a fault.
        python3 - "$ms" "$period" "$work/watch.log" <<'PY' || fail "$ms ms at $rate Hz: $(grep '^flash' "$work/watch.log" | tr '\n' ' ')"
import re, sys
ms, before = float(sys.argv[1]), float(sys.argv[2]) / 1000
bad = 0
for line in open(sys.argv[3]):
    m = re.match(r"flash (\d+) at \d+ period ([\d.]+)", line)
    if not m:
        continue
    frames, during = int(m.group(1)), float(m.group(2)) / 1000
    counts = {max(1, round(ms / p)) for p in (min(before, during) * 0.99, max(before, during) * 1.01)}
    allowed = range(min(counts), max(counts) + 1)
    print(f"{ms:.0f} ms: {frames} refreshes (period {before:.3f} ms before, {during:.3f} during: {list(allowed)})")
    bad += frames not in allowed
sys.exit(bad)
PY
        stop_program
    done
done
# 5. The compositor closes the program's connection (a socket in front of sway's, that passes
# everything through, is closed): the program opens it again and goes on on the layer shell, its
# badge back; closed for good (nothing to connect to any more), the flashes go on through X11.
cp "$(dirname "$0")/wayproxy.py" "$work/bin/"
mkfifo "$work/proxy.in"
chmod a+rw "$work/proxy.in"
run python3 "$work/bin/wayproxy.py" "$XDG_RUNTIME_DIR/wayland-proxy" "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" \
    <"$work/proxy.in" >"$work/proxy.log" 2>&1 &
TEST_PIDS+=($!)
exec {proxy_fd}>"$work/proxy.in"
wait_line 10 "$work/proxy.log" '^ready$' || fail "the proxy did not start: $(cat "$work/proxy.log")"
run swaymsg -- output HEADLESS-1 mode --custom "1280x800@60Hz" >/dev/null
settings 1 # 50 ms
watch_bar 1000
# The program in the foreground of the test, so that its end can be seen: a SIGTERM ends it as its
# menu does, every object of both connections freed (the sanitizers' leak check, where built
# with them, finds nothing).
WAYLAND_DISPLAY=wayland-proxy run "$program" --minimized >"$work/proxied.log" 2>&1 &
proxied=$!
answers() { run "$program" --status >/dev/null 2>&1; }
wait_for 20 answers || fail "the program did not start: $(cat "$work/proxied.log")"
WAYLAND_DISPLAY=wayland-proxy run "$program" --start >/dev/null 2>&1 || fail "--start failed"
flashes() { grep -c '^flash ' "$work/watch.log" || true; }
wait_for 20 lines_at_least "$work/watch.log" '^flash ' 1 || fail "no flash through the proxy"
status | grep -q '"backend":"wayland"' || fail "not on the layer shell: $(status)"
echo drop >&"$proxy_fd"
wait_line 10 "$work/proxy.log" '^accepted 2$' || fail "the connection was not opened again: $(cat "$work/proxy.log")"
seen=$(flashes)
wait_for 20 lines_at_least "$work/watch.log" '^flash ' $((seen + 1)) || fail "no flash after the connection was opened again"
status | grep -q '"backend":"wayland",.*"lastSentence":"Said over Wayland".*"running":true' || fail "after the connection was opened again: $(status)"
run grim -t ppm -g "133,385 57x73" "$work/badge.ppm"
[ "$(pixel 32 47)" = "$tab" ] || fail "the badge did not come back: its face is $(pixel 32 47), was $tab"
echo close >&"$proxy_fd"
wait_line 10 "$work/proxy.log" '^closed$' || fail "the proxy did not close"
on_x11() { status | grep -q '"backend":"x11"'; }
wait_for 20 on_x11 || fail "not on X11 once the compositor could not be reached: $(status)"
seen=$(flashes)
wait_for 20 lines_at_least "$work/watch.log" '^flash ' $((seen + 2)) || fail "no flashes through X11"
status | grep -q '"running":true' || fail "stopped: $(status)"
run pkill -TERM -u "$owner" -f "$program"
ended=0
wait "$proxied" || ended=$?
! grep -q 'LeakSanitizer' "$work/proxied.log" || fail "objects left at the end: $(grep -A12 'LeakSanitizer' "$work/proxied.log")"
[ "$ended" = 0 ] || fail "SIGTERM did not end the program cleanly (status $ended): $(tail -5 "$work/proxied.log")"
kill "$watch_pid" 2>/dev/null || true

# 6. At an output scale of 2 the bar is drawn at the output's pixels: in its place by logical
# pixels, and its text's anti-aliased edge takes a smaller share of the text than at scale 1 (a
# bar drawn at 1 and enlarged by the compositor keeps the share of scale 1).
settings 15 # 750 ms
edge_share() { # SCALE: the share of the text's pixels that are its anti-aliased edge
    local x=$(((1280 / $1 - 463) / 2)) y=$(((800 / $1 - 47) / 2))
    run swaymsg -- output HEADLESS-1 scale "$1" >/dev/null
    run "$program" --start >/dev/null 2>&1 || fail "--start failed"
    bar_captured() {
        run grim -t ppm -g "$x,$y 463x47" "$work/scaled.ppm" &&
            python3 - "$work/scaled.ppm" "$1" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
parts = data.split(b'\n', 3)
width, height = map(int, parts[1].split())
scale = int(sys.argv[2])
pixels = parts[3]
white = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b'\xff\xff\xff')
sys.exit(0 if (width, height) == (463 * scale, 47 * scale) and white > width * height // 3 else 1)
PY
    }
    wait_for 20 bar_captured "$1" || fail "no bar seen at its place at scale $1"
    # The badge whole on the smaller output: moved in by the least distance, to 133,327.
    if [ "$1" = 2 ]; then
        run grim -t ppm -g "133,327 57x73" "$work/badge2.ppm"
        [ "$(ppm_pixel "$work/badge2.ppm" 32 47)" != "$(ppm_pixel "$work/badge2.ppm" 55 70)" ] ||
            fail "no badge whole on the output at scale 2: $(ppm_pixel "$work/badge2.ppm" 32 47)"
    fi
    stop_program
    python3 - "$work/scaled.ppm" <<'PY'
import sys
data = open(sys.argv[1], 'rb').read()
pixels = data.split(b'\n', 3)[3]
solid = edge = 0
for i in range(0, len(pixels), 3):
    r, g, b = pixels[i], pixels[i + 1], pixels[i + 2]
    if r < 240 or abs(g - b) > 12:
        continue  # not the red text on white
    if g <= 24:
        solid += 1
    elif g < 232:
        edge += 1
print(f"{edge / max(1, solid + edge):.3f}")
PY
}
share_1=$(edge_share 1)
share_2=$(edge_share 2)
echo "text edge at scale 1: $share_1, at scale 2: $share_2"
python3 -c "import sys; sys.exit(not $share_2 < 0.8 * $share_1)" || fail "the bar is not drawn at scale 2's pixels: $share_2 of the text is edge, $share_1 at scale 1"
run swaymsg -- output HEADLESS-1 scale 1 >/dev/null

# 7. A screen locker that is a layer surface of its own (swaylock: sway 1.7 has no session lock)
# covers the bar: while it is up the program goes on flashing and nothing of them is seen; once it
# is gone they are seen again.
settings 1 # 50 ms
run env QT_LOGGING_RULES="tavrinel.flash.debug=true" "$program" --minimized >"$work/flash.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 20 answers || fail "the program did not start"
watch_bar 1000
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
wait_for 20 lines_at_least "$work/watch.log" '^flash ' 1 || fail "no flash before the lock"
: >"$work/swaylock.config" # named so that only this run's locker is ended
run swaylock --config "$work/swaylock.config" -c 0000ff >"$work/lock.log" 2>&1 &
TEST_PIDS+=($!)
locked() { # the locker's colour in a corner of the output
    run grim -t ppm -g "10,10 1x1" "$work/corner.ppm" && [ "$(tail -c 3 "$work/corner.ppm" | od -An -tu1 | tr -s ' ')" = " 0 0 255" ]
}
wait_for 20 locked || fail "swaylock did not lock: $(cat "$work/lock.log")"
# A flash under way as the lock came may have been seen: counted from the end of the next.
hides() { grep -c 'hidden "tavrinel-message"' "$work/flash.log" || true; }
hidden=$(hides)
wait_for 20 lines_at_least "$work/flash.log" 'hidden "tavrinel-message"' $((hidden + 1)) || fail "no flash: $(tail -3 "$work/flash.log")"
seen=$(flashes)
hidden=$(hides)
wait_for 30 lines_at_least "$work/flash.log" 'hidden "tavrinel-message"' $((hidden + 3)) || fail "the flashes stopped under the lock"
[ "$(flashes)" = "$seen" ] || fail "$(($(flashes) - seen)) flashes were seen over the lock"
run pkill -f "swaylock --config $work/swaylock.config"
wait_for 20 lines_at_least "$work/watch.log" '^flash ' $((seen + 1)) || fail "no flash seen once unlocked"
stop_program
kill "$watch_pid" 2>/dev/null || true

# 8. "Pause over full-screen windows" chosen, the native window made full-screen and in front:
# the compositor's list of windows says so, the flashes pause from the first and none is seen;
# once the window is not full-screen they are seen again.
printf '[pause]\nfullscreen=true\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
settings 1 # 50 ms
run swaymsg '[title="Click Target"] focus' >/dev/null
run swaymsg '[title="Click Target"] fullscreen enable' >/dev/null
watch_bar 1000
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
paused_over() { status | grep -q '"pauseReason":"fullscreen"'; }
wait_for 20 paused_over || fail "no pause over the full-screen native window: $(status)"
[ "$(flashes)" = 0 ] || fail "$(flashes) flashes were seen over the full-screen window"
run swaymsg '[title="Click Target"] fullscreen disable' >/dev/null
wait_for 20 lines_at_least "$work/watch.log" '^flash ' 1 || fail "no flash once the window was not full-screen: $(status)"
stop_program
kill "$watch_pid" 2>/dev/null || true
run rm "$XDG_CONFIG_HOME/tavrinel-messenger.conf"


# 9. Two outputs, "the screen under the mouse pointer": Wayland tells a client where the pointer is
# only over its own surfaces, so the pointer's screen is where it was last seen over one of them,
# or the active window's output once another window is made active. The native window made active
# on the second output: every flash goes there (the program's log), the watcher on the first
# output sees none of them, and a screenshot of the second holds the bar.
run swaymsg create_output >/dev/null
run swaymsg -- output HEADLESS-2 mode 1280x800@60Hz pos 1280 0 >/dev/null
run swaymsg -- output HEADLESS-1 pos 0 0 >/dev/null
printf '[screens]\nshow-on=pointer\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
settings 15 # 750 ms
run swaymsg '[title="Click Target"] move container to output HEADLESS-2' >/dev/null
run swaymsg '[title="Click Target"] focus' >/dev/null
run env QT_LOGGING_RULES="tavrinel.flash.debug=true" "$program" --minimized >"$work/pointer.log" 2>&1 &
TEST_PIDS+=($!)
wait_for 20 answers || fail "the program did not start"
watch_bar 1000
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
on_second() {
    run grim -t ppm -g "$((1280 + bar_x)),$bar_y 463x47" "$work/second.ppm" && python3 - "$work/second.ppm" <<'PY'
import sys
pixels = open(sys.argv[1], 'rb').read().split(b'\n', 3)[3]
white = sum(1 for i in range(0, len(pixels), 3) if pixels[i:i + 3] == b'\xff\xff\xff')
sys.exit(0 if white > len(pixels) // 9 else 1)
PY
}
wait_for 20 on_second || fail "no bar seen on the second output: $(grep 'shown "tavrinel-message"' "$work/pointer.log" | tail -2)"
shown_bars() { grep -c 'shown "tavrinel-message"' "$work/pointer.log" || true; }
wait_for 30 lines_at_least "$work/pointer.log" 'hidden "tavrinel-message"' 3 ||
    fail "fewer than three flashes: $(status); $(grep -v '^tavrinel.flash: refresh' "$work/pointer.log" | tail -12)"
first_output=$(grep 'shown "tavrinel-message"' "$work/pointer.log" | grep -cv 'QPoint(1[2-9][0-9][0-9],' || true)
[ "$first_output" = 0 ] || fail "$first_output of $(shown_bars) flashes went to the first output"
[ "$(flashes)" = 0 ] || fail "$(flashes) flashes were seen on the first output"
stop_program
kill "$watch_pid" 2>/dev/null || true
run rm "$XDG_CONFIG_HOME/tavrinel-messenger.conf"

# 10. "Pause when I am away" at a minute, on the compositor's word (sway 1.7 offers KDE's idle
# protocol): a minute after the first due tick with no input, no flash and the reason "idle"; the
# pointer moved, the next due tick flashes again. Counted from outside on the first output.
run swaymsg -- output HEADLESS-2 unplug >/dev/null 2>&1 || true
printf '[pause]\nidle-minutes=1\n' | run tee "$XDG_CONFIG_HOME/tavrinel-messenger.conf" >/dev/null
settings 1 # 50 ms
watch_bar 1000
run "$program" --start >/dev/null 2>&1 || fail "--start failed"
wait_for 20 lines_at_least "$work/watch.log" '^flash ' 1 || fail "no flash before the minute away"
away() { status | grep -q '"pauseReason":"idle"'; }
wait_for 80 away || fail "no pause a minute without input: $(status)"
seen=$(flashes)
sleep 7.6 # two due ticks: absence has no event to wait for
[ "$(flashes)" = "$seen" ] || fail "$(($(flashes) - seen)) flashes while the user was away"
pointer_do move 640 100
wait_for 10 lines_at_least "$work/watch.log" '^flash ' $((seen + 1)) || fail "no flash after the pointer moved: $(status)"
stop_program
kill "$watch_pid" 2>/dev/null || true
run rm "$XDG_CONFIG_HOME/tavrinel-messenger.conf"

echo "sway test passed"
