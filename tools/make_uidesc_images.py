#!/usr/bin/env python3
"""Draws the images of the description GUI (backgrounds, knobs, sliders,
buttons, switches and meters) and writes them as 32-bit PNG files with alpha
into src/resources/images/png/, named as the description's "bitmap" elements
name their paths. The program carries them as resources of type "PNG".

Everything is drawn here from plain arithmetic, several samples a pixel
(anti-aliased), and written with the standard library only (zlib, struct).
Film strips stack their frames from the top; the sizes and frame counts are
those the description's default records expect:

    knobs (80 square frames)       sslblue, knob, blackgearknob 42 x 42;
                                   alphablackgearknob1 (270 degrees) and
                                   alphablackgearknob2 (a full turn) 52 x 52
    two-state buttons (2 frames)   medprophetbutton 25 x 35, medtoggleswitch
                                   52 x 36, amberonoff 60 x 20, twossamber
                                   60 x 20, assignbamber 75 x 23
    radio button strips            rbstripamber2 .. rbstripamber8: n frames of
                                   58 x 18n, frame k lights button k
    switches                       vertswitchfilters 4 frames of 58 x 72,
                                   horizswitchsynth 6 frames of 576 x 24
    sliders                        vsbackground 32 x 96 with vshandle 34 x 16,
                                   hsbackground 96 x 32 with hshandle 16 x 30,
                                   vsbackshort56 12 x 50 with vshandsmall56 14 x 8
    LED meters                     vuledon, vuledoff, vuledoninv, vuledoffinv
                                   17 x 86, 20 LEDs
    analog meter                   medanalogvumeter 80 frames of 122 x 65
    nine-part backgrounds          background 400 x 420 (edges 150, 160,
                                   150, 160), groupframe 100 x 100 (edges 25)

Run from any folder:  python3 tools/make_uidesc_images.py
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from make_control_images import AMBER, PANEL, clamp, lit, mix, rounded_box_sd, save_png, smooth  # noqa: E402

OUT = os.path.join(HERE, "..", "src", "resources", "images", "png")

BLUE = (52, 104, 196)
GREEN = (70, 220, 90)
YELLOW = (240, 210, 60)
RED = (235, 60, 45)
CLEAR = (0.0, 0.0, 0.0, 0.0)


# ---------------------------------------------------------------------------
# Pixels: rows of (r, g, b, a), colour 0..255 and alpha 0..1

def write_png(name, rows):
    height = len(rows)
    width = len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((int(round(clamp(r, 0, 255))), int(round(clamp(g, 0, 255))),
                          int(round(clamp(b, 0, 255))), int(round(clamp(a) * 255))))
    save_png(OUT, name, width, height, raw, 6)


def sample(shade, px, py, ss):
    sr = sg = sb = sa = 0.0
    for j in range(ss):
        for i in range(ss):
            r, g, b, a = shade(px + (i + 0.5) / ss, py + (j + 0.5) / ss)
            sr += r * a
            sg += g * a
            sb += b * a
            sa += a
    if sa <= 0:
        return CLEAR
    return (sr / sa, sg / sa, sb / sa, sa / (ss * ss))


def render(width, height, shade, ss=4):
    return [[sample(shade, px, py, ss) for px in range(width)] for py in range(height)]


def over(top, below):
    """top drawn over below (both (r, g, b, a))."""
    ta, ba = top[3], below[3]
    a = ta + ba * (1.0 - ta)
    if a <= 0:
        return CLEAR
    return tuple((top[i] * ta + below[i] * ba * (1.0 - ta)) / a for i in range(3)) + (a,)


def stack(frames):
    rows = []
    for f in frames:
        rows.extend(f)
    return rows


def segment_distance(x, y, x0, y0, x1, y1):
    dx, dy = x1 - x0, y1 - y0
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else clamp(((x - x0) * dx + (y - y0) * dy) / length2)
    return math.hypot(x - (x0 + t * dx), y - (y0 + t * dy))


def with_overlay(base, shade, x0, y0, x1, y1, ss=4):
    """A copy of base with shade drawn over the pixels of the box."""
    rows = [list(r) for r in base]
    h, w = len(rows), len(rows[0])
    for py in range(max(0, int(y0)), min(h, int(math.ceil(y1)))):
        for px in range(max(0, int(x0)), min(w, int(math.ceil(x1)))):
            top = sample(shade, px, py, ss)
            if top[3] > 0:
                rows[py][px] = over(top, rows[py][px])
    return rows


# ---------------------------------------------------------------------------
# Knobs: a body drawn once, a pointer drawn per frame

def knob_strip(name, size, body, pointer, frames=80, start=135.0, sweep=270.0):
    base = render(size, size, body)
    out = []
    for k in range(frames):
        v = k / (frames - 1)
        ang = math.radians(start + v * sweep)
        shade, box = pointer(ang)
        out.append(with_overlay(base, shade, *box))
    write_png(name, stack(out))


def line_pointer(c, r0, r1, width, colour, ang):
    x0, y0 = c + r0 * math.cos(ang), c + r0 * math.sin(ang)
    x1, y1 = c + r1 * math.cos(ang), c + r1 * math.sin(ang)

    def shade(x, y):
        d = segment_distance(x, y, x0, y0, x1, y1)
        if d > width / 2 + 0.6:
            return CLEAR
        return colour + (1.0 - smooth(width / 2 - 0.4, width / 2 + 0.6, d),)

    pad = width + 2
    return shade, (min(x0, x1) - pad, min(y0, y1) - pad, max(x0, x1) + pad, max(y0, y1) + pad)


def dot_pointer(c, r, radius, colour, ang, glow=False):
    cx, cy = c + r * math.cos(ang), c + r * math.sin(ang)

    def shade(x, y):
        d = math.hypot(x - cx, y - cy)
        if glow and d < radius + 3.0:
            halo = 0.35 * (1.0 - smooth(radius, radius + 3.0, d))
            if d > radius:
                return colour + (halo,)
        if d > radius + 0.6:
            return CLEAR
        col = mix((255, 250, 235), colour, d / max(radius, 0.1))
        return col + (1.0 - smooth(radius - 0.4, radius + 0.6, d),)

    pad = radius + 4
    return shade, (cx - pad, cy - pad, cx + pad, cy + pad)


def ssl_knob_body(size):
    c = size / 2.0
    R = c - 0.6

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > R:
            return CLEAR
        a = 1.0 - smooth(R - 0.8, R, d)
        if d > R * 0.78:                     # black ribbed skirt
            ang = math.atan2(dy, dx)
            col = lit((40, 42, 46), 0.10 * math.cos(ang * 24.0) - 0.25 * (dy / R))
        else:                                # blue cap, lit from the top left
            t = (dy + dx * 0.4) / (R * 0.78)
            col = lit(BLUE, -0.35 * t)
            col = lit(col, 0.35 * math.exp(-((dx + 5) ** 2 + (dy + 6) ** 2) / 40.0))
            if d > R * 0.72:
                col = lit(col, -0.4)
        return col + (a,)

    return shade


def grey_knob_body(size):
    c = size / 2.0
    R = c - 0.6

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > R:
            return CLEAR
        a = 1.0 - smooth(R - 0.8, R, d)
        if d > R * 0.86:
            col = (26, 28, 32)
        else:
            col = mix((222, 226, 232), (118, 124, 133), (y - (c - R)) / (2 * R))
            col = lit(col, 0.04 * math.sin(d * 4.0))
            col = lit(col, 0.25 * math.exp(-((dx + 6) ** 2 + (dy + 7) ** 2) / 70.0))
        return col + (a,)

    return shade


def gear_knob_body(size, teeth):
    c = size / 2.0
    R = c - 0.6

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        ang = math.atan2(dy, dx)
        edge = R - 1.6 * (0.5 + 0.5 * math.copysign(1.0, math.cos(ang * teeth)))
        if d > edge + 0.6:
            return CLEAR
        a = 1.0 - smooth(edge - 0.6, edge + 0.6, d)
        if d > R * 0.80:
            col = lit((46, 48, 54), -0.30 * (dy / R) + 0.10 * math.cos(ang * teeth))
        else:
            col = mix((64, 67, 74), (18, 19, 22), (dy / R + 1.0) / 2.0)
            col = lit(col, 0.30 * math.exp(-((dx + 0.3 * R) ** 2 + (dy + 0.35 * R) ** 2) / (0.2 * R * R)))
            if d > R * 0.74:
                col = lit(col, -0.5)
        return col + (a,)

    return shade


def knobs():
    knob_strip("sslblue", 42, ssl_knob_body(42),
               lambda ang: line_pointer(21.0, 4.0, 15.5, 2.2, (250, 250, 250), ang))
    knob_strip("knob", 42, grey_knob_body(42),
               lambda ang: line_pointer(21.0, 6.0, 16.5, 2.4, (20, 22, 26), ang))
    knob_strip("blackgearknob", 42, gear_knob_body(42, 18),
               lambda ang: dot_pointer(21.0, 12.0, 2.4, AMBER, ang, glow=True))
    knob_strip("alphablackgearknob1", 52, gear_knob_body(52, 22),
               lambda ang: dot_pointer(26.0, 15.5, 2.8, AMBER, ang, glow=True))
    knob_strip("alphablackgearknob2", 52, gear_knob_body(52, 22),
               lambda ang: dot_pointer(26.0, 15.5, 2.8, (120, 220, 255), ang, glow=True),
               start=-90.0, sweep=360.0 * 79.0 / 80.0)


# ---------------------------------------------------------------------------
# Two-state buttons (released frame on top, pressed or on frame below)

def rounded_button(w, h, radius, on, lit_colour, dark_colour, led=None):
    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, radius)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        t = y / h
        if on:
            col = mix(lit(lit_colour, 0.35), lit(lit_colour, -0.25), t)
        else:
            col = mix(lit(dark_colour, 0.20), lit(dark_colour, -0.35), t)
        if sd > -1.0:
            col = (14, 15, 18)
        elif sd > -2.0 and y < h / 2:
            col = lit(col, 0.20)
        if led:
            lx, ly, lr = led
            d = math.hypot(x - lx, y - ly)
            if d < lr + 0.6:
                lens = mix((255, 245, 220), AMBER, d / lr) if on else mix((90, 58, 30), (50, 34, 22), d / lr)
                col = mix(col, lens, 1.0 - smooth(lr - 0.4, lr + 0.6, d))
            elif on and d < lr + 4:
                col = mix(col, AMBER, 0.3 * (1.0 - (d - lr) / 4.0))
        return col + (a,)

    return render(w, h, shade)


def prophet_button(on):
    w, h = 25, 35

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 3.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix((238, 232, 214), (176, 168, 148), y / h)     # cream cap
        if on:
            col = lit(col, -0.12)                                # pressed in
        if sd > -1.0:
            col = (30, 30, 32)
        d = math.hypot(x - 12.5, y - 8.0)                        # red LED
        if d < 3.6:
            lens = mix((255, 200, 190), RED, d / 2.6) if on else mix((110, 40, 36), (70, 26, 24), d / 3.0)
            col = mix(col, lens, 1.0 - smooth(3.0, 3.6, d))
        return col + (a,)

    return render(w, h, shade)


def toggle_switch(on):
    w, h = 52, 36

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 5.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix((70, 74, 82), (34, 36, 42), y / h)
        if sd > -1.0:
            col = (14, 15, 18)
        # the round nut and the lever, up when on
        nut = math.hypot(x - 26.0, y - 18.0)
        if nut < 9.0:
            col = mix(col, lit((150, 156, 166), -0.3 * (y - 18.0) / 9.0), 1.0 - smooth(8.2, 9.0, nut))
        tip_y = 4.0 if on else 32.0
        d = segment_distance(x, y, 26.0, 18.0, 26.0, tip_y)
        if d < 3.6:
            lever = mix((245, 247, 250), (130, 136, 146), (x - 22.4) / 7.2)
            col = mix(col, lever, 1.0 - smooth(2.8, 3.6, d))
        if on and math.hypot(x - 44.0, y - 8.0) < 3.0:
            col = mix(col, AMBER, 1.0 - smooth(2.2, 3.0, math.hypot(x - 44.0, y - 8.0)))
        return col + (a,)

    return render(w, h, shade)


def buttons():
    write_png("medprophetbutton", stack([prophet_button(False), prophet_button(True)]))
    write_png("medtoggleswitch", stack([toggle_switch(False), toggle_switch(True)]))
    write_png("amberonoff", stack([rounded_button(60, 20, 9.5, on, AMBER, (88, 60, 30)) for on in (False, True)]))
    write_png("twossamber", stack([rounded_button(60, 20, 4.0, on, (120, 84, 40), (46, 48, 54),
                                                  led=(9.0, 10.0, 3.4)) for on in (False, True)]))
    write_png("assignbamber", stack([rounded_button(75, 23, 5.0, on, AMBER, (50, 53, 60)) for on in (False, True)]))


# ---------------------------------------------------------------------------
# Radio button strips: n buttons of 58 x 18 in a column; frame k lights button k

def radio_strip(n):
    row = 18

    def frame(k):
        def shade(x, y):
            i = min(int(y // row), n - 1)
            y0 = i * row
            sd = rounded_box_sd(x, y, 0.5, y0 + 1.0, 57.5, y0 + row - 1.0, 3.0)
            if sd > 0.5:
                return CLEAR
            a = 1.0 - smooth(-0.3, 0.5, sd)
            col = mix((54, 57, 64), (30, 32, 37), (y - y0) / row)
            if sd > -1.0:
                col = (12, 13, 16)
            d = math.hypot(x - 7.0, y - (y0 + row / 2.0))
            if d < 3.2:
                lens = mix((255, 244, 214), AMBER, d / 2.4) if i == k else mix((84, 56, 30), (46, 32, 22), d / 3.0)
                col = mix(col, lens, 1.0 - smooth(2.6, 3.2, d))
            elif i == k and d < 7.5:
                col = mix(col, AMBER, 0.28 * (1.0 - (d - 3.2) / 4.3))
            return col + (a,)

        return render(58, row * n, shade, ss=3)

    write_png("rbstripamber%d" % n, stack([frame(k) for k in range(n)]))


def radio_strips():
    for n in range(2, 9):
        radio_strip(n)


# ---------------------------------------------------------------------------
# Switches

def filter_curve(kind, t):
    """A filter's response drawn over t in 0..1: the height 0..1."""
    if kind == 0:                                     # low pass
        return 1.0 if t < 0.55 else max(0.0, 1.0 - (t - 0.55) * 3.0)
    if kind == 1:                                     # high pass
        return 1.0 if t > 0.45 else max(0.0, 1.0 - (0.45 - t) * 3.0)
    if kind == 2:                                     # band pass
        return math.exp(-((t - 0.5) ** 2) / 0.02)
    return 1.0 - 0.95 * math.exp(-((t - 0.5) ** 2) / 0.01)   # band reject


def filter_switch(selected):
    w, row = 58, 18

    def shade(x, y):
        i = min(int(y // row), 3)
        y0 = i * row
        sd = rounded_box_sd(x, y, 0.5, y0 + 1.0, w - 0.5, y0 + row - 1.0, 3.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        on = i == selected
        col = mix((56, 59, 66), (30, 32, 38), (y - y0) / row) if not on else mix((92, 66, 34), (58, 42, 24), (y - y0) / row)
        if sd > -1.0:
            col = (12, 13, 16)
        # the response curve from x 6 to 42
        if 6.0 <= x <= 42.0:
            t = (x - 6.0) / 36.0
            cy = y0 + row - 4.0 - filter_curve(i, t) * (row - 8.0)
            d = abs(y - cy)
            if d < 1.4:
                stroke = (255, 226, 170) if on else (150, 156, 166)
                col = mix(col, stroke, 1.0 - smooth(0.6, 1.4, d))
        d = math.hypot(x - 50.0, y - (y0 + row / 2.0))
        if d < 3.0:
            lens = mix((255, 244, 214), AMBER, d / 2.2) if on else (44, 32, 22)
            col = mix(col, lens, 1.0 - smooth(2.4, 3.0, d))
        return col + (a,)

    return render(w, 4 * row, shade, ss=3)


def wave(kind, t):
    """One cycle of a waveform, -1..1, over t in 0..1."""
    if kind == 0:
        return math.sin(2 * math.pi * t)
    if kind == 1:
        return 1.0 - 2.0 * t
    if kind == 2:
        return 1.0 if t < 0.5 else -1.0
    if kind == 3:
        return 4.0 * t - 1.0 if t < 0.5 else 3.0 - 4.0 * t
    if kind == 4:
        return 1.0 if t < 0.2 else -1.0
    return math.sin(t * 61.0) * math.sin(t * 23.0 + 1.0)     # noise-like


def synth_switch(selected):
    w, h, cell = 576, 24, 96

    def shade(x, y):
        i = min(int(x // cell), 5)
        x0 = i * cell
        sd = rounded_box_sd(x, y, x0 + 1.0, 0.5, x0 + cell - 1.0, h - 0.5, 4.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        on = i == selected
        col = mix((92, 66, 34), (58, 42, 24), y / h) if on else mix((56, 59, 66), (30, 32, 38), y / h)
        if sd > -1.0:
            col = (12, 13, 16)
        if x0 + 22.0 <= x <= x0 + 74.0:
            t = (x - (x0 + 22.0)) / 52.0
            cy = h / 2.0 - wave(i, t) * 6.5
            # vertical edges of the square and pulse waves are drawn too
            d = abs(y - cy)
            if i in (2, 4):
                edge = 0.5 if i == 2 else 0.2
                if abs(t - edge) < 0.012 or t < 0.012 or t > 0.988:
                    d = 0.0 if abs(y - h / 2.0) <= 6.5 else d
            if d < 1.3:
                stroke = (255, 226, 170) if on else (150, 156, 166)
                col = mix(col, stroke, 1.0 - smooth(0.5, 1.3, d))
        d = math.hypot(x - (x0 + 10.0), y - h / 2.0)
        if d < 3.0:
            lens = mix((255, 244, 214), AMBER, d / 2.2) if on else (44, 32, 22)
            col = mix(col, lens, 1.0 - smooth(2.4, 3.0, d))
        return col + (a,)

    return render(w, h, shade, ss=3)


def switches():
    write_png("vertswitchfilters", stack([filter_switch(k) for k in range(4)]))
    write_png("horizswitchsynth", stack([synth_switch(k) for k in range(6)]))


# ---------------------------------------------------------------------------
# Sliders

def groove(w, h, vertical, slot):
    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 3.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix((50, 53, 60), (36, 38, 44), (y / h) if not vertical else (x / w))
        if sd > -1.0:
            col = (16, 17, 20)
        along, across, length, breadth = (y, x, h, w) if vertical else (x, y, w, h)
        mid = breadth / 2.0
        ssd = rounded_box_sd(across, along, mid - slot, 3.0, mid + slot, length - 3.0, slot)
        if ssd < 0.5:
            col = mix(col, mix((6, 7, 9), (30, 32, 36), (across - mid + slot) / (2 * slot)),
                      1.0 - smooth(-0.3, 0.5, ssd))
        elif breadth > 20:
            for k in range(11):
                tick = 5.0 + k * (length - 10.0) / 10.0
                if abs(along - tick) < 0.5 and (abs(across - mid) > slot + 3.0) and abs(across - mid) < breadth / 2 - 3:
                    col = mix(col, (140, 146, 156), 0.8)
        return col + (a,)

    return render(w, h, shade)


def fader_cap(w, h, vertical):
    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, min(3.0, min(w, h) / 3.0))
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        t = (y / h) if vertical else (x / w)
        col = mix((236, 239, 244), (110, 116, 126), t)
        along, length = (y, h) if vertical else (x, w)
        if abs(along - length / 2.0) < 1.1:
            col = mix(col, AMBER, 0.95)
        if sd > -1.0:
            col = lit(col, -0.45)
        return col + (a,)

    return render(w, h, shade)


def sliders():
    write_png("vsbackground", groove(32, 96, True, 2.5))
    write_png("vshandle", fader_cap(34, 16, True))
    write_png("hsbackground", groove(96, 32, False, 2.5))
    write_png("hshandle", fader_cap(16, 30, False))
    write_png("vsbackshort56", groove(12, 50, True, 1.5))
    write_png("vshandsmall56", fader_cap(14, 8, True))


# ---------------------------------------------------------------------------
# Meters

def led_colour(i, n):
    """LED i counted from the bottom of a column of n."""
    f = i / (n - 1)
    return GREEN if f < 0.6 else YELLOW if f < 0.85 else RED


def led_bar(on, inverted):
    w, h, n = 17, 86, 20
    pitch = h / n

    def shade(x, y):
        i = int(y // pitch)
        from_bottom = n - 1 - i
        colour = led_colour(i if inverted else from_bottom, n)
        sd = rounded_box_sd(x, y, 2.0, i * pitch + 0.8, w - 2.0, (i + 1) * pitch - 0.5, 1.0)
        base = (20, 21, 24)
        if sd > 0.3:
            return base + (1.0,)
        led = lit(colour, 0.15) if on else lit(colour, -0.78)
        return mix(base, led, 1.0 - smooth(-0.3, 0.3, sd)) + (1.0,)

    return render(w, h, shade, ss=3)


def analog_meter():
    w, h, frames = 122, 65, 80
    px, py = 61.0, 78.0                 # the needle's pivot, below the face
    radius = 66.0

    def face(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 4.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix((246, 232, 196), (222, 200, 150), y / h)        # warm lit face
        if sd > -2.0:
            col = (26, 24, 22)
        d = math.hypot(x - px, y - py)
        ang = math.degrees(math.atan2(x - px, py - y))            # 0 straight up
        if -45.0 <= ang <= 45.0 and abs(d - 52.0) < 0.8:
            col = mix(col, RED if ang > 22.0 else (40, 36, 30), 1.0 - smooth(0.3, 0.8, abs(d - 52.0)))
        for k in range(11):
            mark = -45.0 + k * 9.0
            if abs(ang - mark) < 0.9 and 52.0 <= d <= (59.0 if k % 5 == 0 else 56.0):
                col = (200, 40, 30) if mark > 22.0 else (40, 36, 30)
        if y > h - 10:                                             # the hood over the pivot
            col = mix(col, (44, 40, 36), smooth(h - 10, h - 8, y))
        return col + (a,)

    base = render(w, h, face, ss=3)
    out = []
    for k in range(frames):
        ang = math.radians(-48.0 + 96.0 * k / (frames - 1))
        tx, ty = px + radius * math.sin(ang), py - radius * math.cos(ang)

        def needle(x, y, tx=tx, ty=ty):
            if y > h - 8:
                return CLEAR
            d = segment_distance(x, y, px, py, tx, ty)
            if d > 1.2:
                return CLEAR
            return (28, 26, 24, 1.0 - smooth(0.5, 1.2, d))

        out.append(with_overlay(base, needle, min(px, tx) - 3, min(py, ty) - 3, max(px, tx) + 3, h, ss=3))
    write_png("medanalogvumeter", stack(out))


def meters():
    write_png("vuledon", led_bar(True, False))
    write_png("vuledoff", led_bar(False, False))
    write_png("vuledoninv", led_bar(True, True))
    write_png("vuledoffinv", led_bar(False, True))
    analog_meter()


# ---------------------------------------------------------------------------
# Nine-part backgrounds: corners kept, edges and middle repeated, so the
# edges vary only across their length and the middle is one colour.

def background():
    w, h = 400, 420
    l, t, r, b = 150, 160, 150, 160

    def shade(x, y):
        # Distance to the outer edge, measured in the corner parts only, so
        # that the repeated parts stay uniform along their length.
        cx = min(x, l) if x < l else (max(x, w - r) - (w - r - l) if x > w - r else l)
        cy = min(y, t) if y < t else (max(y, h - b) - (h - b - t) if y > h - b else t)
        ww, hh = l + r, t + b
        sd = rounded_box_sd(cx, cy, 0.5, 0.5, ww - 0.5, hh - 0.5, 12.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = (58, 62, 70)
        inner = -sd
        if inner < 2.0:
            col = (16, 17, 20)
        elif inner < 6.0:
            col = lit((96, 102, 112), -0.35 * (cy - hh / 2) / (hh / 2))
        elif inner < 8.0:
            col = (28, 30, 34)
        elif inner < 40.0:
            col = lit(col, 0.10 * (1.0 - (inner - 8.0) / 32.0))
        # screws in the four corners
        for sx, sy in ((18.0, 18.0), (ww - 18.0, 18.0), (18.0, hh - 18.0), (ww - 18.0, hh - 18.0)):
            d = math.hypot(cx - sx, cy - sy)
            if d < 5.0:
                screw = lit((150, 156, 166), -0.35 * ((cy - sy) / 5.0))
                if abs((cx - sx) - (cy - sy)) < 1.0:
                    screw = (40, 42, 46)
                col = mix(col, screw, 1.0 - smooth(4.2, 5.0, d))
        return col + (a,)

    write_png("background", render(w, h, shade, ss=2))


def groupframe():
    w = h = 100
    e = 25

    def shade(x, y):
        cx = x if x < e else (x - (w - 2 * e) if x > w - e else e)
        cy = y if y < e else (y - (h - 2 * e) if y > h - e else e)
        sd = rounded_box_sd(cx, cy, 0.5, 0.5, 2 * e - 0.5, 2 * e - 0.5, 7.0)
        if sd > 0.5:
            return CLEAR
        a = 1.0 - smooth(-0.3, 0.5, sd)
        inner = -sd
        if inner < 1.2:
            return (18, 19, 22, a)
        if inner < 2.4:
            return AMBER + (0.9 * a,)
        return (24, 26, 30, 0.55)

    write_png("groupframe", render(w, h, shade))


def main():
    knobs()
    buttons()
    radio_strips()
    switches()
    sliders()
    meters()
    background()
    groupframe()


if __name__ == "__main__":
    main()
