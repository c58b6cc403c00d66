# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads a rectangle of KWin's screen over D-Bus (ScreenShot2.CaptureArea, its raw image through
a pipe) and prints what the tests ask of it:
  white X Y W H          the share of pure white pixels, 0 to 1
  pixel X Y W H PX PY    the colour of one pixel of the rectangle, "r g b"
  wait-white X Y W H S   polls until more than half is white (exit 1 after S seconds)
  watch X Y W H LOG N S  from a moment between two flashes by the program's log LOG, polls
                         until N more flashes have been shown and hidden there (exit 1 after S
                         seconds), and prints how many times more than half of the rectangle
                         turned white (a flash seen), how many the log shows, and how many
                         samples were taken
"""
import os
import sys
import time

import dbus


def capture(x, y, w, h):
    shot = dbus.SessionBus().get_object('org.kde.KWin', '/org/kde/KWin/ScreenShot2')
    r, wfd = os.pipe()
    reply = shot.CaptureArea(x, y, w, h, {'native-resolution': True}, dbus.types.UnixFd(wfd),
                             dbus_interface='org.kde.KWin.ScreenShot2')
    os.close(wfd)
    data = bytearray()
    while True:
        chunk = os.read(r, 1 << 20)
        if not chunk:
            break
        data += chunk
    os.close(r)
    stride, width, height = int(reply['stride']), int(reply['width']), int(reply['height'])
    # QImage's 32-bit formats: B, G, R, A in memory on a little-endian machine.
    return [[tuple(data[row * stride + 4 * col + 2 - i] for i in range(3)) for col in range(width)]
            for row in range(height)]


def white_share(pixels):
    flat = [p for row in pixels for p in row]
    return sum(p == (255, 255, 255) for p in flat) / len(flat)


def main():
    verb = sys.argv[1]
    args = [int(a) for a in sys.argv[2:6 if verb == 'watch' else None]]
    if verb == 'white':
        print(f'{white_share(capture(*args[:4])):.2f}')
    elif verb == 'pixel':
        print(*capture(*args[:4])[args[5]][args[4]])
    elif verb == 'wait-white':
        deadline = time.monotonic() + args[4]
        while time.monotonic() < deadline:
            if white_share(capture(*args[:4])) > 0.5:
                return 0
        return 1
    elif verb == 'watch':
        # The log's lines count, not a span of time: a program or compositor slowed by a busy
        # machine moves the flashes, and each is still to be seen.
        log, wanted, seconds = sys.argv[6], int(sys.argv[7]), int(sys.argv[8])
        deadline = time.monotonic() + seconds

        def counts():
            with open(log, errors='replace') as f:
                text = f.read()
            return text.count('shown "tavrinel-message"'), text.count('hidden "tavrinel-message"')

        white_share(capture(*args[:4]))
        while True:
            shown, hidden = counts()
            if shown == hidden:
                break
            if time.monotonic() > deadline:
                return 1
            time.sleep(0.01)
        seen, samples, white = 0, 0, False
        while counts()[1] < hidden + wanted:
            if time.monotonic() > deadline:
                return 1
            now_white = white_share(capture(*args[:4])) > 0.5
            seen += now_white and not white
            white = now_white
            samples += 1
        print(seen, counts()[1] - hidden, samples)
    return 0


if __name__ == '__main__':
    sys.exit(main())
