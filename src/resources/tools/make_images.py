#!/usr/bin/env python3
"""Draws the program's pictures and writes them as PNG files.

Everything here is drawn from scratch with plain arithmetic; the files are
written with the standard library only (zlib and struct). Run it from any
folder; the images land in ../images/ next to this script:

    bitmap/599.png  the splash picture, 508 x 620, 24-bit
    bitmap/505.png  the TrueType mark of the font list, 15 x 13, 24-bit on white
    icon/128.png    the program icon, 32 x 32 with transparency
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "images")


def write_png(path, width, height, rows, alpha):
    """rows: list of bytearrays, RGB or RGBA per pixel."""
    raw = b"".join(b"\x00" + bytes(r) for r in rows)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6 if alpha else 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


class Canvas:
    def __init__(self, w, h, colour=(0.0, 0.0, 0.0)):
        self.w, self.h = w, h
        self.px = [[list(colour) for _ in range(w)] for _ in range(h)]

    def blend(self, x, y, colour, a):
        if 0 <= x < self.w and 0 <= y < self.h and a > 0:
            a = min(1.0, a)
            p = self.px[y][x]
            for i in range(3):
                p[i] = p[i] * (1 - a) + colour[i] * a

    def rows(self):
        out = []
        for line in self.px:
            r = bytearray()
            for p in line:
                r.extend(max(0, min(255, int(round(c)))) for c in p)
            out.append(r)
        return out


def lerp(a, b, t):
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def rounded_box_coverage(x, y, left, top, right, bottom, radius):
    """Coverage (0..1) of the pixel centred at (x+.5, y+.5) by a rounded box."""
    cx, cy = x + 0.5, y + 0.5
    qx = max(left + radius - cx, 0, cx - (right - radius))
    qy = max(top + radius - cy, 0, cy - (bottom - radius))
    d = math.hypot(qx, qy) - radius
    return max(0.0, min(1.0, 0.5 - d))


def splash():
    w, h = 508, 620
    c = Canvas(w, h)
    navy, graphite = (10, 20, 46), (38, 42, 50)
    glow_centre = (254, 250)
    for y in range(h):
        base = lerp(navy, graphite, (y / (h - 1)) ** 1.3)
        for x in range(w):
            d = math.hypot(x - glow_centre[0], (y - glow_centre[1]) * 1.25)
            g = math.exp(-(d / 210.0) ** 2) * 0.55
            c.px[y][x] = list(lerp(base, (36, 84, 150), g))

    # A faint measuring grid.
    for y in range(0, h, 24):
        for x in range(w):
            c.blend(x, y, (120, 150, 200), 0.06)
    for x in range(10, w, 24):
        for y in range(h):
            c.blend(x, y, (120, 150, 200), 0.06)

    # Three overlaid waveforms with a soft glow.
    waves = [
        (255, 46.0, 0.031, 0.0, (90, 200, 255), 1.0),
        (255, 30.0, 0.047, 1.3, (120, 150, 255), 0.7),
        (255, 18.0, 0.083, 2.1, (170, 230, 255), 0.55),
    ]
    for centre, amp, freq, phase, colour, strength in waves:
        for x in range(w):
            env = math.sin(math.pi * x / (w - 1)) ** 1.5
            yv = centre + amp * env * math.sin(freq * x + phase) * (0.8 + 0.2 * math.cos(0.011 * x))
            for y in range(int(yv) - 9, int(yv) + 10):
                dist = abs(y + 0.5 - yv)
                core = max(0.0, 1.0 - dist / 1.2)
                halo = math.exp(-(dist / 4.0) ** 2) * 0.35
                c.blend(x, y, colour, strength * (core + halo) * (0.35 + 0.65 * env))

    # A row of spectrum bars fading out towards the edges.
    bar_w, gap, base_y = 10, 4, 420
    n = (w - 40) // (bar_w + gap)
    x0 = (w - n * (bar_w + gap) + gap) // 2
    for i in range(n):
        t = i / (n - 1)
        level = 0.25 + 0.75 * abs(math.sin(3.1 * t + 0.4) * math.cos(1.7 * t)) * math.sin(math.pi * t) ** 0.5
        height = int(12 + 70 * level)
        for y in range(base_y - height, base_y):
            k = (base_y - y) / 82.0
            colour = lerp((40, 150, 200), (110, 120, 240), k)
            for x in range(x0 + i * (bar_w + gap), x0 + i * (bar_w + gap) + bar_w):
                c.blend(x, y, colour, 0.55 * (0.4 + 0.6 * math.sin(math.pi * t)))
        # Reflection
        for y in range(base_y + 2, base_y + 2 + height // 3):
            fade = 1.0 - (y - base_y - 2) / max(1, height // 3)
            for x in range(x0 + i * (bar_w + gap), x0 + i * (bar_w + gap) + bar_w):
                c.blend(x, y, (60, 130, 200), 0.15 * fade)

    # Accent line above the text area.
    for x in range(20, w - 20):
        t = (x - 20) / (w - 41)
        a = math.sin(math.pi * t) ** 0.6
        c.blend(x, 468, (150, 190, 230), 0.8 * a)
        c.blend(x, 469, (150, 190, 230), 0.25 * a)

    # The light panel the four text lines are written on (dark text, from
    # x 25 to 257, starting at y 500, 16 pixels a line).
    left, top, right, bottom = 15, 489, 267, 575
    for y in range(top - 6, bottom + 6):
        for x in range(left - 6, right + 6):
            shadow = rounded_box_coverage(x - 2, y - 3, left, top, right, bottom, 8)
            c.blend(x, y, (0, 0, 0), 0.35 * shadow)
    for y in range(top - 1, bottom + 1):
        for x in range(left - 1, right + 1):
            edge = rounded_box_coverage(x, y, left - 1, top - 1, right + 1, bottom + 1, 9)
            c.blend(x, y, (120, 140, 168), edge)
            inner = rounded_box_coverage(x, y, left, top, right, bottom, 8)
            shade = lerp((236, 241, 247), (206, 215, 228), (y - top) / (bottom - top))
            c.blend(x, y, shade, inner)

    # An emblem at the lower right: two strokes meeting in a V, with a dot.
    def stroke(xa, ya, xb, yb, width, colour):
        minx, maxx = int(min(xa, xb) - width - 2), int(max(xa, xb) + width + 2)
        miny, maxy = int(min(ya, yb) - width - 2), int(max(ya, yb) + width + 2)
        dx, dy = xb - xa, yb - ya
        length2 = dx * dx + dy * dy
        for y in range(miny, maxy):
            for x in range(minx, maxx):
                px, py = x + 0.5, y + 0.5
                t = max(0.0, min(1.0, ((px - xa) * dx + (py - ya) * dy) / length2))
                d = math.hypot(px - (xa + t * dx), py - (ya + t * dy))
                c.blend(x, y, colour, max(0.0, min(1.0, width / 2 - d + 0.5)))

    stroke(372, 496, 408, 566, 9, (110, 170, 230))
    stroke(444, 496, 408, 566, 9, (70, 120, 200))
    for y in range(480, 500):
        for x in range(448, 468):
            d = math.hypot(x + 0.5 - 458, y + 0.5 - 490)
            c.blend(x, y, (150, 220, 255), max(0.0, min(1.0, 6.5 - d)))

    write_png(os.path.join(OUT, "bitmap", "599.png"), w, h, c.rows(), False)


def truetype_mark():
    w, h = 15, 13
    c = Canvas(w, h, (255, 255, 255))

    def tee(x, y, colour):
        for yy in range(y, y + 2):
            for xx in range(x, x + 9):
                c.blend(xx, yy, colour, 1.0)
        for yy in range(y + 2, y + 10):
            for xx in range(x + 3, x + 6):
                c.blend(xx, yy, colour, 1.0)

    tee(0, 0, (128, 128, 128))
    tee(6, 3, (0, 56, 150))
    write_png(os.path.join(OUT, "bitmap", "505.png"), w, h, c.rows(), False)


def icon():
    s = 32
    rows = []
    for y in range(s):
        r = bytearray()
        for x in range(s):
            cover = rounded_box_coverage(x, y, 1, 1, 31, 31, 6)
            base = lerp((18, 34, 72), (40, 46, 58), y / (s - 1))
            # waveform across the middle
            yv = 16 + 7 * math.sin(0.45 * x) * math.sin(math.pi * x / 31)
            dist = abs(y + 0.5 - yv)
            wave = max(0.0, min(1.0, 1.6 - dist))
            colour = lerp(base, (100, 210, 255), wave)
            # thin frame
            rim = cover - rounded_box_coverage(x, y, 2, 2, 30, 30, 5)
            colour = lerp(colour, (120, 150, 190), max(0.0, rim))
            r.extend(int(round(v)) for v in colour)
            r.append(int(round(255 * cover)))
        rows.append(r)
    write_png(os.path.join(OUT, "icon", "128.png"), s, s, rows, True)


if __name__ == "__main__":
    splash()
    truetype_mark()
    icon()
