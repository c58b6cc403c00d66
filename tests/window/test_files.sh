#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Nothing lost, nobody let in, from outside the process: a full disk, a FIFO where a file should
# be, what a killed write left, no runtime folder with another user in the way, another user's
# listener, and a thousand requests at once. The cases that need root say so and are left out
# without it.
# Usage: test_files.sh PROGRAM
set -euo pipefail
. "$(dirname "$0")/lib.sh"
program=$1
work=$(mktemp -d)
chmod 0755 "$work"
export XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" HOME="$work/home"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
mkdir -p "$XDG_CONFIG_HOME" "$HOME"
settings='"Mine, all mine"\r\n0\r\n1\r\n#TRUE#\r\n#FALSE#\r\n8\r\n18\r\n0\r\n#TRUE#\r\n#FALSE#\r\n'
root=false
[ "$(id -u)" = 0 ] && root=true

status_of() { local s=0; "$program" "$@" >"$work/out" 2>"$work/err" || s=$?; echo "$s"; }
other=tavrinel-other
cleanup() {
    end_messenger || true
    if $root; then
        mountpoint -q "$XDG_CONFIG_HOME" && umount "$XDG_CONFIG_HOME" || true
        pkill -u "$other" -f "$work/listener.py" 2>/dev/null || true
    fi
    end_processes
}
trap cleanup EXIT

# What a killed write left beside the files is removed at the next start, beside the autostart
# entry too; the file stays, and so do the user's own backups, whatever they are called.
printf "$settings" >"$XDG_CONFIG_HOME/tavrinel.txt"
mkdir -p "$XDG_CONFIG_HOME/autostart"
partial=(.tavrinel-partial-tavrinel.txt-Xy12Ab .tavrinel-partial-tavrinel-messenger.conf-Qw34Er
    autostart/.tavrinel-partial-tavrinel-messenger.desktop-Zx56Cv)
kept=(tavrinel.txt.backup tavrinel.txt.Xy12Ab tavrinel-messenger.conf.backup autostart/tavrinel-messenger.desktop.orig12)
for name in "${partial[@]}" "${kept[@]}"; do printf 'half a write' >"$XDG_CONFIG_HOME/$name"; done
[ "$(status_of --start)" = 0 ] || fail "--start: $(cat "$work/err")"
for name in "${partial[@]}"; do
    [ ! -e "$XDG_CONFIG_HOME/$name" ] || fail "what a killed write left is still there: $name"
done
for name in "${kept[@]}"; do
    [ -e "$XDG_CONFIG_HOME/$name" ] || fail "the user's own file was removed: $name"
done
cmp -s "$XDG_CONFIG_HOME/tavrinel.txt" <(printf "$settings") || fail "the settings file changed"

# A thousand requests at once: every one is answered (none told "did not answer").
pids=()
for i in $(seq 1000); do
    "$program" --status >"$work/many.$i" 2>&1 &
    pids+=($!)
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=$((failed + 1)); done
[ "$failed" = 0 ] || fail "$failed of 1000 requests at once failed: $(cat "$work"/many.* | grep -v '^running' | sort | uniq -c | head -3)"
rm -f "$work"/many.*

# A client that holds three thousand idle connections, more than the usual limit of 1,024 open
# files: the program holds only a few of them, answers all through, goes on flashing, and is back
# to its usual files once they are gone.
messenger_pid=$(head -n1 "$XDG_RUNTIME_DIR/tavrinel-messenger.lock")
open_files() { ls "/proc/$messenger_pid/fd" | wc -l; }
before=$(open_files)
python3 - "$XDG_RUNTIME_DIR/tavrinel-messenger.socket" >"$work/flood.log" 2>&1 <<'PY' &
import resource, socket, sys, time
soft, hard = resource.getrlimit(resource.RLIMIT_NOFILE)
resource.setrlimit(resource.RLIMIT_NOFILE, (min(hard, 8192), hard))
held = []
for _ in range(3000):
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.connect(sys.argv[1])
    held.append(s)
print("holding", len(held), flush=True)
time.sleep(12)
PY
flood=$!
wait_line 30 "$work/flood.log" '^holding 3000$' || fail "the flood did not connect: $(cat "$work/flood.log")"
# Over two intervals of 3 s: a flash that wedged the program would leave the next unanswered.
for _ in 1 2 3 4 5 6; do
    [ "$(status_of --status)" = 0 ] || fail "no answer during the flood: $(cat "$work/err")"
    [ "$(open_files)" -lt $((before + 100)) ] || fail "the flood holds $(open_files) files of the program ($before before)"
    sleep 1
done
wait "$flood"
wait_for 10 bash -c "[ \$(ls /proc/$messenger_pid/fd | wc -l) -le $((before + 2)) ]" || fail "$(open_files) files open after the flood ($before before)"
[ "$(status_of --status)" = 0 ] || fail "no answer after the flood"
end_messenger

# A FIFO as the settings file: nothing waits on it, the start says the file cannot be saved, and
# the FIFO is still a FIFO.
rm "$XDG_CONFIG_HOME/tavrinel.txt"
mkfifo "$XDG_CONFIG_HOME/tavrinel.txt"
s=$(status_of --start)
[ "$s" = 1 ] && grep -q 'not a regular file' "$work/err" || fail "--start on a FIFO: $s, $(cat "$work/err")"
[ "$(status_of --status)" = 0 ] && grep -q '^running' "$work/out" || fail "--status on a FIFO: $(cat "$work/out" "$work/err")"
[ -p "$XDG_CONFIG_HOME/tavrinel.txt" ] || fail "the FIFO was replaced"
end_messenger
rm "$XDG_CONFIG_HOME/tavrinel.txt"

# A FIFO as the sentences file, with sentences from a list: the options window opens (it reads
# the list into its editor) and the program still answers.
printf "$settings" >"$XDG_CONFIG_HOME/tavrinel.txt"
printf '[sentences]\nsource=list\n' >"$XDG_CONFIG_HOME/tavrinel-messenger.conf"
mkfifo "$XDG_CONFIG_HOME/tavrinel-sentences.txt"
"$program" & TEST_PIDS+=($!)
wait_for 30 has_viewable_named "$SETTINGS_TITLE" || fail "the settings window never showed"
# The list cannot be used: said once in a box.
wait_for 20 has_viewable_named "Tavrinel Messenger" || fail "no word of the sentences file"
dismiss_box
form=$(viewable_named "$SETTINGS_TITLE")
xdotool windowactivate --sync "$form" key alt+o
wait_for 20 has_viewable_named "Tavrinel Messenger Options" || fail "the options window did not open"
[ "$(status_of --status)" = 0 ] && grep -q '^stopped$' "$work/out" \
    || fail "--status with the options window open: $(cat "$work/out" "$work/err")"
[ -p "$XDG_CONFIG_HOME/tavrinel-sentences.txt" ] || fail "the sentences FIFO was replaced"
end_messenger
rm "$XDG_CONFIG_HOME/tavrinel-sentences.txt" "$XDG_CONFIG_HOME/tavrinel-messenger.conf"

if ! $root; then
    echo "SKIPPED: the full disk and the other user need root (the rest passed)"
    exit 77
fi

# A full disk: Start still starts and says so (exit status 1, the reason), and the settings file
# is the same, byte for byte, with nothing beside it.
mount -t tmpfs -o size=64k tmpfs "$XDG_CONFIG_HOME"
printf "$settings" >"$XDG_CONFIG_HOME/tavrinel.txt"
dd if=/dev/zero of="$XDG_CONFIG_HOME/filler" bs=1k 2>/dev/null || true
s=$(status_of --start)
[ "$s" = 1 ] && grep -q 'could not be saved' "$work/err" && grep -qi 'space' "$work/err" \
    || fail "--start on a full disk: $s, $(cat "$work/out" "$work/err")"
cmp -s "$XDG_CONFIG_HOME/tavrinel.txt" <(printf "$settings") || fail "the full disk changed the settings file"
[ "$(ls "$XDG_CONFIG_HOME" | sort | paste -sd' ')" = "filler tavrinel.txt" ] \
    || fail "left on the full disk: $(ls "$XDG_CONFIG_HOME")"
[ "$(status_of --status)" = 0 ] && grep -q '^running' "$work/out" || fail "not running after a full-disk start"
end_messenger
umount "$XDG_CONFIG_HOME"

# Another user.
id "$other" >/dev/null 2>&1 || useradd --system --no-create-home "$other"
# A listener of that user's that answers every request with a made-up reply.
cat >"$work/listener.py" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX)
s.bind(sys.argv[1])
s.listen(16)
print("ready", flush=True)
while True:
    c, _ = s.accept()
    c.recv(512)
    c.sendall(b'{"result":"done","message":"","status":{"running":true,"lastSentence":"not yours"}}\n')
    c.close()
PY
chmod 0644 "$work/listener.py"

# Without XDG_RUNTIME_DIR, the other user made the place in the temporary folder first, with
# a lock and a listener in it: the user is neither locked out nor lied to.
export TMPDIR="$work/tmp"
mkdir -m 1777 "$TMPDIR"
taken="$TMPDIR/tavrinel-messenger-$(id -u)"
runuser -u "$other" -- mkdir -m 0777 "$taken"
runuser -u "$other" -- /usr/bin/python3 "$work/listener.py" "$taken/tavrinel-messenger.socket" >"$work/listener.log" 2>&1 &
listener=$!
wait_line 10 "$work/listener.log" '^ready$' || fail "the listener did not start: $(cat "$work/listener.log")"
saved_runtime=$XDG_RUNTIME_DIR
unset XDG_RUNTIME_DIR
s=$(status_of --status)
[ "$s" = 3 ] && grep -q '^not running$' "$work/out" || fail "another user's listener was believed: $s, $(cat "$work/out")"
[ "$(status_of --start)" = 0 ] || fail "--start with another user's folder in the way: $(cat "$work/err")"
[ "$(status_of --status --json)" = 0 ] && grep -q '"lastSentence":null\|"lastSentence":"Mine' "$work/out" \
    && ! grep -q 'not yours' "$work/out" || fail "--status: $(cat "$work/out")"
[ -S "$XDG_CACHE_HOME/tavrinel-messenger/tavrinel-messenger.socket" ] || fail "the messenger is not in the cache folder"
[ "$(stat -c %a "$XDG_CACHE_HOME/tavrinel-messenger")" = 700 ] || fail "the cache folder is open to others"
XDG_RUNTIME_DIR=$XDG_CACHE_HOME/tavrinel-messenger end_messenger
pkill -u "$other" -f "$work/listener.py" || true
wait "$listener" 2>/dev/null || true

# A listener of another user's in the user's own runtime folder (made while the folder was open,
# then closed): the client asks who listens, and does not believe it.
export XDG_RUNTIME_DIR=$saved_runtime
rm -f "$XDG_RUNTIME_DIR/tavrinel-messenger.socket"
chmod 0777 "$XDG_RUNTIME_DIR"
# A log of its own: the first listener's "ready" must not be read for this one's.
runuser -u "$other" -- /usr/bin/python3 "$work/listener.py" "$XDG_RUNTIME_DIR/tavrinel-messenger.socket" >"$work/listener2.log" 2>&1 &
listener=$!
wait_line 10 "$work/listener2.log" '^ready$' || fail "the listener did not start: $(cat "$work/listener2.log")"
chmod 0700 "$XDG_RUNTIME_DIR"
s=$(status_of --status)
[ "$s" = 1 ] && grep -q 'belongs to another user' "$work/err" || fail "another user's socket was believed: $s, $(cat "$work/out" "$work/err")"
echo "files test passed"
