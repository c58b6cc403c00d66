#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Tavrinel Messenger developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's raster icons (no image library needed): a deep-blue disc with a
golden four-pointed spark, the glimpse the messenger gives. Run from the project root."""
import math
import struct
import zlib


def spark(x, y, cx, cy, r):
    # Four-pointed star: |dx|^k + |dy|^k <= r^k with k < 1 gives concave points.
    dx, dy = abs(x - cx) / r, abs(y - cy) / r
    return dx ** 0.5 + dy ** 0.5 <= 1.0


GREY = False
PAUSED = False


def pause_bars(x, y, cx, cy, r):
    # Two upright bars, the sign for a pause: the paused picture differs in shape, not only colour.
    w, h, gap = r * 0.22, r * 0.62, r * 0.16
    return abs(y - cy) <= h and (gap <= abs(x - cx) <= gap + w)


def pixel(x, y, cx, cy, radius):
    d = math.hypot(x - cx, y - cy)
    if d > radius:
        return None
    if PAUSED and pause_bars(x, y, cx, cy, radius):
        return (255, 176, 0)
    if not PAUSED and spark(x, y, cx, cy, radius * 0.78):
        return (200, 200, 200) if GREY else (255, 214, 64)
    if d > radius - max(1.5, radius * 0.09):
        return (214, 214, 214) if GREY else (214, 226, 255)
    t = d / radius
    if GREY:
        return (int(70 + 30 * t),) * 3
    return (int(22 + 30 * t), int(40 + 40 * t), int(120 + 50 * t))


def render(size, cx, cy, radius, background):
    ss = 4
    rows = []
    for py in range(size):
        row = bytearray([0])
        for px in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(ss):
                for sx in range(ss):
                    c = pixel(px + (sx + 0.5) / ss, py + (sy + 0.5) / ss, cx, cy, radius)
                    if c is None:
                        c, a = background[:3], background[3]
                    else:
                        a = 255
                    acc[0] += c[0] * a
                    acc[1] += c[1] * a
                    acc[2] += c[2] * a
                    acc[3] += a
            n = ss * ss
            alpha = acc[3] / n
            if alpha:
                row += bytes([int(acc[0] / acc[3]), int(acc[1] / acc[3]), int(acc[2] / acc[3]), int(alpha)])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    return b"".join(rows)


def write_png(path, size, raw):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


# The badge picture sits so that the badge's round outline falls on the disc.
write_png("resources/badge.png", 40, render(40, 24.0, 23.0, 18.0, (0, 0, 0, 0)))
write_png("resources/badge@2x.png", 80, render(80, 48.0, 46.0, 36.0, (0, 0, 0, 0)))
# The tray mirrors the running state: the lit spark while running, a grey one while stopped.
write_png("resources/tray-running.png", 32, render(32, 16.0, 16.0, 15.0, (0, 0, 0, 0)))
GREY = True
write_png("resources/tray-stopped.png", 32, render(32, 16.0, 16.0, 15.0, (0, 0, 0, 0)))
# Paused: an amber pause sign on the disc instead of the spark.
GREY, PAUSED = False, True
write_png("resources/tray-paused.png", 32, render(32, 16.0, 16.0, 15.0, (0, 0, 0, 0)))
PAUSED = False
# The application icon at every size of the hicolor theme.
for size in (16, 22, 24, 32, 48, 64, 128, 256):
    half = size / 2
    write_png(f"resources/hicolor/{size}x{size}.png", size, render(size, half, half, half - max(1.0, size / 32), (0, 0, 0, 0)))
