#!/usr/bin/env python3
"""Draws the pictures of the system's own window controls and writes them as
24-bit PNG files into src/resources/images/controls/, named by bitmap id.

Everything is drawn here from plain arithmetic, four by four samples a pixel
(anti-aliased), and written with the standard library only (zlib, struct).
Pictures that controls draw with a key colour keep magenta (255, 0, 255)
outside their shape; their rim pixels are blended with the colour the picture
will usually sit on, so that no magenta fringe is left.

    3101  knob face        48 x 48   sets the knob's size and centre
    3102  knob ring        44 x 44   the turning body (magenta outside)
    3103  knob marker      8 x 8     the dot on the body (magenta outside)
    3110  slider groove    35 x 150  slot and ticks (magenta outside)
    3111  slider thumb     31 x 20   fader cap (magenta outside), drawn 1:1 on
                                     a 35 x 150 slider
    3120..3124  push button faces 72 x 26: normal, down, over, disabled, focus
    3125  push button mask 72 x 26   white: transparent
    3130, 3131  toggle switch off, on  28 x 44
    3132  toggle switch mask
    3133, 3134  LED radio button off, on  22 x 22
    3135  LED radio button mask
    334   trackbar thumb   12 x 22 (magenta outside)
    335   trackbar channel 160 x 22 (magenta outside)

The prototype panel's own pictures (a light grey panel):

    361   LCD knob body    64 x 64   sets both LCD knobs' size and centre
    221   alpha wheel face 58 x 58   the endless wheel (magenta outside)
    368   alpha wheel dot  12 x 12   (magenta outside)
    279   value knob face  46 x 46   (magenta outside)
    277   value knob dot   9 x 9     (magenta outside)
    3140, 3141  radio-style button out, in   48 x 16, stretched to the button
    3142, 3143  push button out, in          48 x 16, stretched to the button

Run from any folder:  python3 tools/make_control_images.py
"""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "src", "resources", "images", "controls")

MAGENTA = (255, 0, 255)
PANEL = (46, 50, 56)          # the graphite of the skinned panels
ALU = (176, 181, 188)         # brushed aluminium, mid tone
AMBER = (255, 160, 40)        # the accent of every control
LIGHT = (240, 240, 240)       # the prototype panel's face
SS = 4                        # samples per pixel along each axis


# ---------------------------------------------------------------------------
# PNG output

def write_png(name, width, height, pixels):
    """pixels: list of rows of (r, g, b) tuples."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b in row:
            raw += bytes((r, g, b))

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    data = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + \
        chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b"")
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name + ".png"), "wb") as f:
        f.write(data)


# ---------------------------------------------------------------------------
# Drawing helpers

def clamp(v, lo=0.0, hi=1.0):
    return lo if v < lo else hi if v > hi else v


def mix(a, b, t):
    t = clamp(t)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def smooth(e0, e1, x):
    t = clamp((x - e0) / (e1 - e0)) if e1 != e0 else (1.0 if x >= e1 else 0.0)
    return t * t * (3 - 2 * t)


def rounded_box_sd(x, y, x0, y0, x1, y1, r):
    """Signed distance to a rounded rectangle (negative inside)."""
    cx, cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
    hx, hy = (x1 - x0) / 2.0 - r, (y1 - y0) / 2.0 - r
    qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
    outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
    return outside + min(max(qx, qy), 0.0) - r


def render(width, height, shade):
    """shade(x, y) -> (r, g, b, a) at a point; returns rows of (r, g, b, coverage)."""
    rows = []
    n = SS * SS
    for py in range(height):
        row = []
        for px in range(width):
            sr = sg = sb = sa = 0.0
            for j in range(SS):
                for i in range(SS):
                    r, g, b, a = shade(px + (i + 0.5) / SS, py + (j + 0.5) / SS)
                    sr += r * a
                    sg += g * a
                    sb += b * a
                    sa += a
            if sa > 0:
                row.append((sr / sa, sg / sa, sb / sa, sa / n))
            else:
                row.append((0.0, 0.0, 0.0, 0.0))
        rows.append(row)
    return rows


def keyed(rows, rim, key=MAGENTA, threshold=0.35):
    """Pixels under the threshold become the key colour; rim pixels are
    blended with the colour the picture sits on."""
    out = []
    for row in rows:
        line = []
        for r, g, b, a in row:
            if a < threshold:
                line.append(key)
            else:
                c = mix(rim, (r, g, b), a)
                line.append(tuple(int(round(clamp(v, 0, 255))) for v in c))
        out.append(line)
    return out


def opaque(rows, under):
    """Pixels laid over a solid colour."""
    out = []
    for row in rows:
        line = []
        for r, g, b, a in row:
            c = mix(under, (r, g, b), a)
            line.append(tuple(int(round(clamp(v, 0, 255))) for v in c))
        out.append(line)
    return out


def mask_of(rows, threshold=0.5):
    """Black where the shape is, white where the window is transparent."""
    return [[(0, 0, 0) if a >= threshold else (255, 255, 255) for (_, _, _, a) in row] for row in rows]


def lit(base, amount):
    """Lighter (amount > 0) or darker (< 0)."""
    if amount >= 0:
        return mix(base, (255, 255, 255), amount)
    return mix(base, (0, 0, 0), -amount)


# ---------------------------------------------------------------------------
# Knob

def knob_face():
    c = 24.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > 23.5:
            return (0, 0, 0, 0)
        # a soft, dark socket the knob sits in
        t = d / 23.5
        col = lit(PANEL, -0.45 + 0.25 * t)
        rim = smooth(22.5, 23.5, d)
        return col + (1.0 - rim,)

    write_png("3101", 48, 48, keyed(render(48, 48, shade), PANEL))


def knob_ring():
    c = 22.0
    light = (-0.6, -0.8)  # from the top left

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > 21.8:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(21.0, 21.8, d)
        ang = math.atan2(dy, dx)
        if d > 20.0:                      # dark outer rim
            col = (24, 26, 30)
        elif d > 17.6:                    # knurled skirt
            facing = (dx * light[0] + dy * light[1]) / max(d, 1e-6)
            ridge = math.cos(ang * 40.0)
            col = lit((110, 115, 123), 0.25 * facing + 0.10 * ridge)
            # bevel towards the cap
            col = lit(col, -0.35 * smooth(18.6, 17.6, d))
        else:                             # brushed aluminium cap
            vert = (y - (c - 17.6)) / 35.2
            col = mix((226, 230, 236), (128, 134, 143), vert)
            col = lit(col, 0.035 * math.sin(d * 5.5))
            # sheen across the top left
            sheen = math.exp(-((dx + 6) ** 2 + (dy + 7) ** 2) / 90.0)
            col = lit(col, 0.25 * sheen)
            # thin highlight ring at the cap's edge
            col = lit(col, 0.30 * smooth(16.4, 17.4, d) * max(0.0, -math.sin(ang + 0.6)))
            col = lit(col, -0.30 * smooth(16.4, 17.4, d) * max(0.0, math.sin(ang + 0.6)))
        return col + (a,)

    write_png("3102", 44, 44, keyed(render(44, 44, shade), PANEL))


def knob_marker():
    c = 4.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > 3.9:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(3.2, 3.9, d)
        col = mix((255, 220, 150), AMBER, d / 2.4)
        if d > 2.6:
            col = lit(AMBER, -0.45)      # a darker lip round the lens
        hl = math.exp(-((x - 3.0) ** 2 + (y - 2.8) ** 2) / 1.2)
        col = lit(col, 0.5 * hl)
        return col + (a,)

    write_png("3103", 8, 8, keyed(render(8, 8, shade), ALU))


# ---------------------------------------------------------------------------
# Slider

def slider_groove():
    w, h = 35, 150

    def shade(x, y):
        # the slot
        sd = rounded_box_sd(x, y, 14.5, 6.0, 20.5, 144.0, 3.0)
        if sd < 0.6:
            a = 1.0 - smooth(-0.2, 0.6, sd)
            depth = clamp((x - 14.5) / 6.0)
            col = mix((8, 9, 11), (44, 47, 52), depth)   # lit from the left, shadowed
            col = lit(col, -0.4 * smooth(3.0, 0.0, y - 6.0))
            return col + (a,)
        # ticks: eleven on each side, longer at the ends and the middle
        for k in range(11):
            ty = 13.0 + k * 12.4
            long_tick = k in (0, 5, 10)
            x0 = 3.0 if long_tick else 6.0
            for (lo, hi) in ((x0, 11.0), (24.0, 32.0 - (x0 - 3.0))):
                if lo <= x <= hi and abs(y - ty) <= 0.6:
                    return (150, 156, 165, 1.0 - smooth(0.35, 0.6, abs(y - ty)))
        return (0, 0, 0, 0)

    write_png("3110", w, h, keyed(render(w, h, shade), PANEL))


def slider_thumb():
    w, h = 31, 20

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, 30.5, 19.5, 3.5)
        if sd > 0.5:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(-0.3, 0.5, sd)
        t = y / h
        col = mix((232, 235, 240), (112, 118, 127), t)
        # grip grooves above and below the centre line
        for gy in (3.5, 6.0, 14.0, 16.5):
            if abs(y - gy) < 0.9:
                col = lit(col, -0.28 * (1.0 - abs(y - gy) / 0.9))
            elif 0.9 <= y - gy < 1.8:
                col = lit(col, 0.18)
        # the amber index line
        if abs(y - 10.0) < 1.2:
            col = mix(col, AMBER, 1.0 - smooth(0.6, 1.2, abs(y - 10.0)))
        # bevel
        if sd > -1.5:
            col = lit(col, 0.25 if y < h / 2 else -0.35)
        return col + (a,)

    write_png("3111", w, h, keyed(render(w, h, shade), PANEL))


# ---------------------------------------------------------------------------
# Push buttons

def button_face(kind):
    w, h = 72, 26

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, 71.5, 25.5, 6.0)
        if sd > 0.5:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(-0.3, 0.5, sd)
        t = y / h
        if kind == "down":
            col = mix((30, 33, 37), (62, 67, 75), t)
            col = lit(col, -0.35 * smooth(-4.0, 0.0, sd) * (1.0 if y < h / 2 else 0.3))
        elif kind == "disabled":
            col = mix((70, 72, 76), (58, 60, 64), t)
        else:
            col = mix((86, 92, 102), (40, 44, 50), t)
            if kind == "over":
                col = lit(col, 0.12)
            # glassy upper half
            if y < h * 0.48:
                col = lit(col, 0.07)
        # outline and top highlight
        if sd > -1.0:
            col = (14, 15, 18) if kind != "disabled" else (44, 46, 50)
        elif sd > -2.0 and y < h / 2 and kind in ("normal", "over", "focus"):
            col = lit(col, 0.22)
        if kind in ("focus", "over") and -2.6 < sd <= -1.6:
            col = mix(col, AMBER, 0.85 if kind == "focus" else 0.45)
        return col + (a,)

    return render(w, h, shade)


def push_buttons():
    for kind, ident in (("normal", "3120"), ("down", "3121"), ("over", "3122"),
                        ("disabled", "3123"), ("focus", "3124")):
        rows = button_face(kind)
        write_png(ident, 72, 26, opaque(rows, PANEL))
    write_png("3125", 72, 26, mask_of(button_face("normal")))


# ---------------------------------------------------------------------------
# Toggle switch

def toggle(on):
    w, h = 28, 44

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, 27.5, 43.5, 6.0)
        if sd > 0.5:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix((58, 62, 70), (32, 35, 40), y / h)
        if sd > -1.0:
            col = (14, 15, 18)
        # the LED at the top
        ld = math.hypot(x - 14.0, y - 7.0)
        if ld < 3.6:
            lens = mix((255, 236, 190), AMBER, ld / 2.4) if on else mix((96, 60, 30), (60, 38, 22), ld / 3.0)
            if ld > 2.8:
                lens = (20, 20, 22)
            col = mix(col, lens, 1.0 - smooth(3.0, 3.6, ld))
        elif on and ld < 7.0:
            col = mix(col, AMBER, 0.25 * (1.0 - (ld - 3.6) / 3.4))
        # the slot and the lever
        slot = rounded_box_sd(x, y, 9.0, 14.0, 19.0, 40.0, 4.0)
        if slot < 0.0:
            col = mix(col, (10, 11, 13), 1.0 - smooth(-0.8, 0.0, slot))
        cap_y0 = 15.0 if on else 25.5
        cap = rounded_box_sd(x, y, 10.0, cap_y0, 18.0, cap_y0 + 13.5, 3.0)
        if cap < 0.5:
            capcol = mix((236, 239, 244), (120, 126, 135), (y - cap_y0) / 13.5)
            for gy in (cap_y0 + 4.5, cap_y0 + 6.75, cap_y0 + 9.0):
                if abs(y - gy) < 0.6:
                    capcol = lit(capcol, -0.3)
            col = mix(col, capcol, 1.0 - smooth(-0.3, 0.5, cap))
        return col + (a,)

    return render(w, h, shade)


def toggles():
    write_png("3130", 28, 44, opaque(toggle(False), PANEL))
    write_png("3131", 28, 44, opaque(toggle(True), PANEL))
    write_png("3132", 28, 44, mask_of(toggle(False)))


# ---------------------------------------------------------------------------
# LED radio button

def led_button(on):
    w = h = 22
    c = 11.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > 10.8:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(10.1, 10.8, d)
        if d > 8.0:      # bezel
            ang = math.atan2(y - c, x - c)
            col = lit((92, 97, 106), -0.35 * math.sin(ang + 0.8))
            if d > 9.9:
                col = (16, 17, 20)
        elif d > 6.8:    # dark ring round the lens
            col = (18, 19, 22)
        else:
            if on:
                col = mix((255, 240, 200), AMBER, d / 5.0)
            else:
                col = mix((92, 64, 38), (48, 34, 24), d / 6.8)
            hl = math.exp(-((x - 9.0) ** 2 + (y - 8.5) ** 2) / 4.0)
            col = lit(col, (0.55 if on else 0.3) * hl)
        return col + (a,)

    return render(w, h, shade)


def led_buttons():
    write_png("3133", 22, 22, opaque(led_button(False), PANEL))
    write_png("3134", 22, 22, opaque(led_button(True), PANEL))
    write_png("3135", 22, 22, mask_of(led_button(False)))


# ---------------------------------------------------------------------------
# Trackbar pieces of the transparent slider

def trackbar_pieces():
    def channel(x, y):
        sd = rounded_box_sd(x, y, 2.0, 8.5, 158.0, 13.5, 2.5)
        if sd > 0.5:
            return (0, 0, 0, 0)
        col = mix((8, 9, 11), (50, 54, 60), (y - 8.5) / 5.0)
        return col + (1.0 - smooth(-0.3, 0.5, sd),)

    write_png("335", 160, 22, keyed(render(160, 22, channel), PANEL))

    def thumb(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, 11.5, 21.5, 3.0)
        if sd > 0.5:
            return (0, 0, 0, 0)
        col = mix((232, 235, 240), (112, 118, 127), x / 12.0)
        if abs(x - 6.0) < 0.9:
            col = mix(col, AMBER, 0.9)
        if sd > -1.2:
            col = lit(col, -0.4)
        return col + (1.0 - smooth(-0.3, 0.5, sd),)

    write_png("334", 12, 22, keyed(render(12, 22, thumb), PANEL))


# ---------------------------------------------------------------------------
# The prototype panel's LCD knobs and button faces

def lcd_knob_body():
    """The well both LCD knobs sit in; its size is the knobs' window size."""
    c = 32.0

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > 31.6:
            return (0, 0, 0, 0)
        col = lit(LIGHT, -0.18 - 0.12 * smooth(20.0, 31.0, d))
        return col + (1.0 - smooth(30.8, 31.6, d),)

    write_png("361", 64, 64, keyed(render(64, 64, shade), LIGHT))


def knurled_knob(size, ridges, cap_share):
    """A black knurled skirt round a brushed aluminium cap."""
    c = size / 2.0
    outer = c - 0.2
    cap = outer * cap_share

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > outer:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(outer - 0.8, outer, d)
        ang = math.atan2(dy, dx)
        facing = (dx * -0.6 + dy * -0.8) / max(d, 1e-6)
        if d > outer - 1.4:
            col = (20, 22, 26)
        elif d > cap:
            ridge = math.cos(ang * ridges)
            col = lit((70, 74, 82), 0.30 * facing + 0.16 * ridge)
            col = lit(col, -0.35 * smooth(cap + 1.0, cap, d))
        else:
            col = mix((232, 235, 240), (140, 146, 155), (y - (c - cap)) / (2 * cap))
            col = lit(col, 0.03 * math.sin(d * 5.0))
            sheen = math.exp(-((dx + cap * 0.3) ** 2 + (dy + cap * 0.35) ** 2) / (cap * cap * 0.3))
            col = lit(col, 0.22 * sheen)
            col = lit(col, 0.28 * smooth(cap - 1.2, cap, d) * max(0.0, -math.sin(ang + 0.6)))
            col = lit(col, -0.28 * smooth(cap - 1.2, cap, d) * max(0.0, math.sin(ang + 0.6)))
        return col + (a,)

    return render(size, size, shade)


def knob_dot(size):
    c = size / 2.0
    r = c - 0.2

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > r:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(r - 0.7, r, d)
        col = mix((255, 226, 160), AMBER, d / (r * 0.7))
        if d > r * 0.72:
            col = lit(AMBER, -0.5)
        hl = math.exp(-((x - c * 0.8) ** 2 + (y - c * 0.75) ** 2) / (r * 0.4))
        return lit(col, 0.5 * hl) + (a,)

    return render(size, size, shade)


def lcd_knobs():
    lcd_knob_body()
    write_png("221", 58, 58, keyed(knurled_knob(58, 48, 0.74), LIGHT))
    write_png("368", 12, 12, keyed(knob_dot(12), ALU))
    write_png("279", 46, 46, keyed(knurled_knob(46, 36, 0.78), LIGHT))
    write_png("277", 9, 9, keyed(knob_dot(9), ALU))


def panel_face(top, bottom, glow=None):
    """A face without an outline: the button draws its own edge round it."""
    w, h = 48, 16
    rows = []
    for py in range(h):
        row = []
        for px in range(w):
            col = mix(top, bottom, (py + 0.5) / h)
            if glow:
                gx = abs(px + 0.5 - w / 2.0) / (w / 2.0)
                gy = abs(py + 0.5 - h / 2.0) / (h / 2.0)
                col = mix(col, glow, 0.45 * (1.0 - smooth(0.2, 1.0, max(gx * 0.6, gy))))
            row.append(tuple(int(round(clamp(v, 0, 255))) for v in col))
        rows.append(row)
    return rows


def panel_buttons():
    write_png("3140", 48, 16, panel_face((250, 250, 250), (214, 216, 220)))
    write_png("3141", 48, 16, panel_face((236, 170, 72), (255, 206, 128), glow=(255, 236, 190)))
    write_png("3142", 48, 16, panel_face((252, 252, 252), (222, 224, 228)))
    write_png("3143", 48, 16, panel_face((188, 192, 198), (214, 217, 222)))


def main():
    knob_face()
    knob_ring()
    knob_marker()
    slider_groove()
    slider_thumb()
    push_buttons()
    toggles()
    led_buttons()
    trackbar_pieces()
    lcd_knobs()
    panel_buttons()


if __name__ == "__main__":
    main()
