# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Stops timed against the flashes a separate client sees on the screen: for each offset, a start,
# a flash seen, and a stop that many milliseconds before the next is due (4 ticks of 910 ms later),
# then 0.4 s for whatever comes after. Prints "OFFSET STOPPED UNTIL" (monotonic milliseconds) per
# stop. The screen's log is screenwatch's ("on MILLISECONDS" as a flash begins) or framewatch's
# ("flash FRAMES ... at MICROSECONDS" once it has ended), both on the monotonic clock.
# Usage: stops.py SOCKET SCREEN-LOG screenwatch|framewatch OFFSET...
import re
import socket
import sys
import time

path, screen, kind, offsets = sys.argv[1], sys.argv[2], sys.argv[3], [int(o) for o in sys.argv[4:]]
pattern, scale = {"screenwatch": (r"^on (\S+)", 1.0), "framewatch": (r"^flash \d+.* at (\d+)", 0.001)}[kind]


def ask(line):
    s = socket.socket(socket.AF_UNIX)
    s.connect(path)
    s.sendall(line.encode() + b"\n")
    while s.recv(4096):
        pass
    s.close()


def seen_after(t):
    with open(screen) as f:
        starts = [float(m.group(1)) * scale for m in map(re.compile(pattern).match, f) if m]
    return [s for s in starts if s > t]


for before in offsets:
    asked = time.monotonic() * 1000
    ask("start")
    deadline = time.monotonic() + 10
    while not seen_after(asked):
        if time.monotonic() > deadline:
            sys.exit("no flash came after a start")
        time.sleep(0.005)
    due = seen_after(asked)[0] + 4 * 910
    time.sleep(max(0, (due - before) / 1000 - time.monotonic()))
    ask("stop")
    stopped = time.monotonic() * 1000
    time.sleep(0.4)
    print(before, f"{stopped:.1f}", f"{time.monotonic() * 1000:.1f}", flush=True)
