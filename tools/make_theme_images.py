#!/usr/bin/env python3
"""Draws the pictures of the template GUI's built-in theme and writes them as
24-bit PNG files into src/resources/images/theme/, named by bitmap id.

Every bitmap id of the theme is drawn here, at the size the template binds:

    backgrounds        371 (512 x 512) and the 44 alternatives, tileable
    knob backs         355 (58), 223, 224, 244 (97), 358 (46), 360 (34): square
                       plates; the 97-pixel ones carry the knob's scale
    knob faces         58, 46 and 34 pixels, magenta outside; each face is
                       drawn for the radius at which the knob puts its dot
                       (the theme's dot radius table, repeated below), so the
                       dot always runs on the face's cap
    knob dots          12, 9 and 8 pixels, magenta outside
    radio buttons      58 x 17 (58 x 16 for some ids): each unlit picture and
                       its lit partner share one colour, dark and lit
    assignable buttons 75 x 23 (76 x 24 for some ids): OUT raised, IN pressed
    arrow buttons      28 x 24, a white arrow (light) or a black one (dark)

Five ids the theme shares with the prototype panel (faces 221 and 279, dots
368 and 277) are drawn by make_control_images.py and not repeated here.

Standard library only; the drawing helpers are make_control_images.py's.

Run from any folder:  python3 tools/make_theme_images.py [backs|arrows|radio|assign|backgrounds|bw]...
(naming parts draws only those).
"""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
import make_control_images as mci  # noqa: E402
from make_control_images import clamp, keyed, lit, mix, opaque, render, rounded_box_sd, smooth  # noqa: E402

OUT = os.path.join(HERE, "..", "src", "resources", "images", "theme")
MAGENTA = mci.MAGENTA
mci.SS = 3  # anti-aliasing samples per axis; plenty at these sizes


def write(ident, width, height, rows):
    mci.write_png(str(ident), width, height, rows, OUT)


def to_bytes(rows):
    return [[tuple(int(round(clamp(v, 0, 255))) for v in px) for px in row] for row in rows]


# ---------------------------------------------------------------------------
# The theme's ids (in the theme's own order)

BACKGROUNDS = [371, 343, 341, 393, 389, 394, 390, 392, 391, 473, 475, 471, 476, 477, 478, 470, 479, 436, 437,
               439, 438, 440, 372, 396, 397, 398, 399, 395, 362, 356, 364, 363, 375, 376, 377, 378, 379, 380,
               381, 382, 383, 384, 385, 386, 387]
LARGE_FACES = [489, 486, 492, 534, 535, 496, 542, 541, 543, 221, 220, 226, 296, 295, 197, 228, 408, 409, 410,
               411, 412, 413, 4003, 499]
MEDIUM_FACES = [490, 487, 494, 536, 537, 497, 545, 544, 546, 279, 280, 276, 298, 297, 288, 416, 417, 418, 419,
                420, 421, 4004, 500]
SMALL_FACES = [491, 488, 495, 538, 539, 498, 548, 547, 552, 274, 273, 275, 299, 300, 285, 424, 425, 426, 427,
               428, 429, 4002, 501]
LARGE_DOTS = [368, 198, 222, 4007, 225, 406, 502]
MEDIUM_DOTS = [277, 290, 4008, 4005, 414, 503]
SMALL_DOTS = [291, 287, 4009, 4006, 422, 504]
RADIO_LIT = [517, 347, 350, 349, 348, 432, 431, 430, 232, 218, 231, 233, 402, 507, 529, 530, 531, 532, 533, 555,
             559, 564, 566, 557, 561, 521, 519, 523]
RADIO_UNLIT = [522, 403, 346, 506, 524, 525, 526, 527, 528, 554, 558, 563, 565, 556, 560, 520, 516, 518]
ASSIGN_IN = [4010, 435, 434, 433, 405, 400, 338, 229, 205, 230, 513, 4013, 511, 4012, 509, 4011, 515]
ASSIGN_OUT = [508, 203, 401, 336, 512, 510, 514]

DRAWN_BY_CONTROL_IMAGES = {221, 279, 368, 277}

# Dot radius by face id, as the theme places the dot; 20 for any other face.
DOT_RADIUS = {}
for radius, faces in ((21, [486, 489]), (17, [487, 492, 496, 534, 535, 541, 542, 543]),
                      (16, [220, 221, 226, 288, 295, 296, 416, 417, 418, 419, 420, 421, 490, 4004]),
                      (14, [500]), (12, [276, 279, 280, 297, 298, 488, 494, 497, 536, 537, 544, 545, 546]),
                      (11, [285, 424, 425, 426, 427, 428, 429, 491, 501, 4002]),
                      (9, [273, 274, 275, 299, 300, 495, 538, 539]), (8, [498, 547, 548, 552])):
    for f in faces:
        DOT_RADIUS[f] = radius

# Dot sizes per face size.
DOT_SIZE = {58: 12, 46: 9, 34: 8}

# ---------------------------------------------------------------------------
# Palettes

CAPS = [  # (cap light, cap dark) of the knob caps
    ((236, 238, 242), (150, 156, 165)),   # aluminium
    ((70, 74, 82), (24, 26, 30)),         # black
    ((222, 70, 60), (120, 24, 20)),       # red
    ((90, 150, 230), (28, 60, 130)),      # blue
    ((246, 214, 120), (160, 118, 40)),    # gold
    ((140, 200, 120), (44, 100, 44)),     # green
    ((250, 250, 246), (196, 196, 188)),   # ivory
    ((186, 120, 70), (96, 54, 28)),       # walnut
]
FAMILIES = [  # radio and assignable button colours
    (255, 170, 40),    # amber
    (80, 200, 90),     # green
    (230, 60, 50),     # red
    (70, 150, 245),    # blue
    (250, 230, 80),    # yellow
    (60, 210, 210),    # cyan
    (210, 90, 220),    # violet
    (240, 240, 240),   # white
]
DOT_COLOURS = [(255, 160, 40), (255, 255, 255), (230, 40, 40), (60, 200, 255), (120, 230, 80), (20, 20, 20),
               (255, 220, 60)]


# ---------------------------------------------------------------------------
# Knob faces

def knob_face(size, radius, dot, style, palette):
    """A round knob of `size` pixels whose cap holds the dot's path: the cap
    reaches just past radius + dot / 2. Styles: 0 knurled skirt and cap,
    1 smooth skirt and cap with a bright rim, 2 flat cap with a chrome ring,
    3 domed cap with a shadow ring."""
    c = size / 2.0
    outer = c - 0.3
    cap = min(outer - 1.6, radius + dot / 2.0 + 2.0)
    hi, lo = CAPS[palette]
    skirt_base = (60, 63, 70) if palette != 1 else (110, 114, 122)

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        if d > outer:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(outer - 0.8, outer, d)
        ang = math.atan2(dy, dx)
        facing = (dx * -0.6 + dy * -0.8) / max(d, 1e-6)
        if d > outer - 1.1:
            col = (18, 19, 22)
        elif d > cap:
            if style == 0:
                col = lit(skirt_base, 0.28 * facing + 0.14 * math.cos(ang * (size * 0.8)))
            elif style == 2:
                col = lit((200, 204, 212), 0.35 * facing)
            else:
                col = lit(skirt_base, 0.32 * facing)
            col = lit(col, -0.3 * smooth(cap + 1.0, cap, d))
        else:
            t = (y - (c - cap)) / (2 * cap)
            if style == 3:
                col = mix(lit(hi, 0.15), lo, clamp(t * 1.1))
                col = lit(col, 0.35 * math.exp(-((dx + cap * 0.35) ** 2 + (dy + cap * 0.4) ** 2) / (cap * cap * 0.2)))
            elif style == 2:
                col = mix(hi, lo, 0.35 + 0.3 * t)
            else:
                col = mix(hi, lo, t)
                col = lit(col, 0.025 * math.sin(d * 5.0))
                col = lit(col, 0.2 * math.exp(-((dx + cap * 0.3) ** 2 + (dy + cap * 0.35) ** 2) / (cap * cap * 0.3)))
            rim = smooth(cap - 1.3, cap, d)
            col = lit(col, 0.3 * rim * max(0.0, -math.sin(ang + 0.6)))
            col = lit(col, -0.3 * rim * max(0.0, math.sin(ang + 0.6)))
        return col + (a,)

    return render(size, size, shade)


def draw_faces(ids, size):
    for i, ident in enumerate(ids):
        if ident in DRAWN_BY_CONTROL_IMAGES:
            continue
        radius = DOT_RADIUS.get(ident, 20)
        style = (i // len(CAPS)) % 4 if i else 1
        palette = i % len(CAPS) if i else 0
        write(ident, size, size, keyed(knob_face(size, radius, DOT_SIZE[size], style, palette), (150, 150, 150)))


# ---------------------------------------------------------------------------
# Knob dots

def knob_dot(size, colour, ring):
    c = size / 2.0
    r = c - 0.2

    def shade(x, y):
        d = math.hypot(x - c, y - c)
        if d > r:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(r - 0.7, r, d)
        if ring and d < r * 0.45:
            col = lit(colour, -0.55)
        else:
            col = mix(lit(colour, 0.45), colour, d / (r * 0.8))
        if d > r * 0.78:
            col = lit(colour, -0.5)
        hl = math.exp(-((x - c * 0.8) ** 2 + (y - c * 0.75) ** 2) / (r * 0.4))
        return lit(col, 0.4 * hl) + (a,)

    return render(size, size, shade)


def draw_dots(ids, size):
    for i, ident in enumerate(ids):
        if ident in DRAWN_BY_CONTROL_IMAGES:
            continue
        colour = DOT_COLOURS[i % len(DOT_COLOURS)]
        write(ident, size, size, keyed(knob_dot(size, colour, ring=(i % 3 == 2)), (128, 128, 128)))


# ---------------------------------------------------------------------------
# Knob backs: square plates; the big ones carry the scale of the 300-degree
# sweep (the knob's angle p puts its dot at 360 - p degrees from straight
# down, p running from 30 to 329).

def knob_back(size, plate, scale):
    c = size / 2.0

    def shade(x, y):
        dx, dy = x - c, y - c
        d = math.hypot(dx, dy)
        edge = min(x, y, size - x, size - y)
        col = mix(lit(plate, 0.12), lit(plate, -0.12), y / size)
        if edge < 1.0:
            col = lit(plate, -0.45)
        elif edge < 2.0:
            col = lit(plate, 0.25 if (x < y) == (x < size - y) else -0.25)
        if scale:
            inner, outer_r = 31.0, 38.5
            if inner <= d <= outer_r + 3:
                # angle of this point in the knob's own terms
                p = (360.0 - math.degrees(math.atan2(dx, dy))) % 360.0
                for k in range(11):
                    tick = 30.0 + k * 30.0
                    diff = abs(((p - tick) + 180.0) % 360.0 - 180.0)
                    width = math.degrees(0.9 / max(d, 1.0))
                    long_tick = k in (0, 5, 10)
                    reach = outer_r + (3 if long_tick else 0)
                    if diff < width and d <= reach:
                        col = mix(col, (235, 235, 235) if sum(plate) < 384 else (30, 30, 30),
                                  1.0 - smooth(width * 0.5, width, diff))
                if 30.0 <= p <= 330.0 and abs(d - (inner - 1.5)) < 0.6:
                    col = mix(col, (235, 235, 235) if sum(plate) < 384 else (30, 30, 30), 0.6)
        # a soft well where the knob sits
        col = lit(col, -0.18 * (1.0 - smooth(min(c, 29.0) - 3.0, min(c, 29.0) + 1.0, d)))
        return col + (1.0,)

    return render(size, size, shade)


def draw_backs():
    for ident, size, plate, scale in ((355, 58, (120, 124, 130), False), (223, 97, (46, 50, 56), True),
                                      (224, 97, (182, 186, 192), True), (244, 97, (30, 30, 32), True),
                                      (358, 46, (120, 124, 130), False), (360, 34, (120, 124, 130), False)):
        write(ident, size, size, opaque(knob_back(size, plate, scale), plate))


# ---------------------------------------------------------------------------
# Buttons

def button_face(w, h, base, pressed, glow, radius=4.0):
    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, radius)
        if sd > 0.5:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(-0.3, 0.5, sd)
        t = y / h
        if pressed:
            col = mix(lit(base, -0.25), lit(base, 0.1), t)
            col = lit(col, -0.3 * smooth(-3.0, 0.0, sd) * (1.0 if y < h / 2 else 0.2))
        else:
            col = mix(lit(base, 0.3), lit(base, -0.15), t)
            if y < h * 0.45:
                col = lit(col, 0.08)
        if glow:
            gx = abs(x - w / 2.0) / (w / 2.0)
            gy = abs(y - h / 2.0) / (h / 2.0)
            col = mix(col, lit(base, 0.6), 0.5 * (1.0 - smooth(0.1, 1.0, max(gx * 0.7, gy))))
        if sd > -1.0:
            col = lit(base, -0.6)
        elif sd > -2.0 and not pressed and y < h / 2:
            col = lit(col, 0.3)
        return col + (a,)

    return render(w, h, shade)


def radio_button(ident, lit_state, family):
    w, h = 58, (16 if ident in (346, 347, 348, 349, 350, 402, 403, 430, 431, 432) else 17)
    colour = FAMILIES[family]
    if lit_state:
        base = colour
    else:
        base = tuple(v * 0.92 + 12 for v in mix(colour, (150, 150, 150), 0.75))
    rows = button_face(w, h, base, pressed=lit_state, glow=lit_state)
    write(ident, w, h, opaque(rows, (70, 70, 74)))


def draw_radio_buttons():
    # Partners share a colour: an unlit picture and the lit one beside it.
    unlit_family = {}
    for i, ident in enumerate(RADIO_UNLIT):
        unlit_family[ident] = i % len(FAMILIES)
    partners = {522: 517, 403: 402, 346: 347, 506: 507, 524: 529, 525: 530, 526: 531, 527: 532, 528: 533,
                554: 555, 558: 559, 563: 564, 565: 566, 556: 557, 560: 561, 520: 521, 516: 523, 518: 519}
    lit_family = {lit_id: unlit_family[unlit_id] for unlit_id, lit_id in partners.items()}
    for i, ident in enumerate(RADIO_LIT):
        radio_button(ident, True, lit_family.get(ident, (i * 3) % len(FAMILIES)))
    for ident in RADIO_UNLIT:
        radio_button(ident, False, unlit_family[ident])


def assign_button(ident, pressed, family):
    w, h = (76, 24) if ident in (229, 205, 230, 203) else (75, 23)
    colour = FAMILIES[family]
    if pressed:
        base = mix(colour, (230, 230, 230), 0.35)
    else:
        base = mix(colour, (205, 207, 212), 0.85)
    write(ident, w, h, opaque(button_face(w, h, base, pressed, glow=pressed, radius=5.0), (70, 70, 74)))


def draw_assign_buttons():
    partners = {508: 4010, 203: 229, 401: 400, 336: 338, 512: 511, 510: 509, 514: 513}
    out_family = {ident: i % len(FAMILIES) for i, ident in enumerate(ASSIGN_OUT)}
    in_family = {in_id: out_family[out_id] for out_id, in_id in partners.items()}
    for i, ident in enumerate(ASSIGN_IN):
        assign_button(ident, True, in_family.get(ident, (i * 5) % len(FAMILIES)))
    for ident in ASSIGN_OUT:
        assign_button(ident, False, out_family[ident])


def arrow(ident, direction, light):
    w, h = 28, 24
    plate = (52, 56, 62) if light else (214, 216, 220)
    ink = (250, 250, 250) if light else (10, 10, 10)
    # triangle pointing right, turned for the direction
    turn = {"right": 0, "down": 90, "left": 180, "up": 270}[direction]
    ca, sa = math.cos(math.radians(turn)), math.sin(math.radians(turn))

    def shade(x, y):
        sd = rounded_box_sd(x, y, 0.5, 0.5, w - 0.5, h - 0.5, 4.0)
        if sd > 0.5:
            return (0, 0, 0, 0)
        a = 1.0 - smooth(-0.3, 0.5, sd)
        col = mix(lit(plate, 0.18), lit(plate, -0.15), y / h)
        if sd > -1.0:
            col = lit(plate, -0.5)
        # into the arrow's own frame: a triangle pointing along +u
        u = (x - w / 2.0) * ca + (y - h / 2.0) * sa
        v = -(x - w / 2.0) * sa + (y - h / 2.0) * ca
        inner = min(u + 4.5, (5.5 - u) - abs(v) * 1.1)  # positive inside
        col = mix(col, ink, smooth(-0.4, 0.4, inner))
        return col + (a,)

    write(ident, w, h, opaque(render(w, h, shade), (70, 70, 74)))


def draw_arrows():
    for ident, direction, light in ((248, "left", True), (236, "left", False), (249, "right", True),
                                    (239, "right", False), (250, "up", True), (234, "up", False),
                                    (247, "down", True), (241, "down", False)):
        arrow(ident, direction, light)


# ---------------------------------------------------------------------------
# Backgrounds: tileable textures (every pattern repeats with the picture's
# own width and height, so tiling shows no seams).

def hash2(ix, iy, seed):
    n = (ix * 374761393 + iy * 668265263 + seed * 982451653) & 0xFFFFFFFF
    n = ((n ^ (n >> 13)) * 1274126177) & 0xFFFFFFFF
    return ((n ^ (n >> 16)) & 0xFFFF) / 65535.0


def value_noise(x, y, period_x, period_y, seed):
    """Smooth noise on a lattice that repeats every period cells."""
    ix, iy = int(math.floor(x)), int(math.floor(y))
    fx, fy = x - ix, y - iy
    sx, sy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
    x0, x1 = ix % period_x, (ix + 1) % period_x
    y0, y1 = iy % period_y, (iy + 1) % period_y
    a = hash2(x0, y0, seed)
    b = hash2(x1, y0, seed)
    c = hash2(x0, y1, seed)
    d = hash2(x1, y1, seed)
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy


BG_PALETTES = [
    (196, 200, 206),   # light aluminium
    (58, 62, 70),      # graphite
    (64, 86, 120),     # steel blue
    (96, 104, 70),     # olive
    (110, 44, 48),     # burgundy
    (200, 184, 150),   # sand
    (40, 44, 48),      # charcoal
    (44, 80, 64),      # forest
    (232, 226, 210),   # cream
    (130, 96, 60),     # bronze
]


def background(w, h, style, base, seed):
    rows = []
    cells_x = max(2, w // 32)
    cells_y = max(2, h // 32)
    for py in range(h):
        row = []
        for px in range(w):
            x, y = px + 0.5, py + 0.5
            if style == 0:     # brushed metal: long horizontal streaks
                n = value_noise(x / w * 64, y / 2.0, 64, max(1, h // 2), seed)
                col = lit(base, (n - 0.5) * 0.16)
            elif style == 1:   # fine grain
                n = value_noise(x / w * cells_x * 4, y / h * cells_y * 4, cells_x * 4, cells_y * 4, seed)
                col = lit(base, (n - 0.5) * 0.12 + (hash2(px, py, seed) - 0.5) * 0.04)
            elif style == 2:   # perforated plate
                gx, gy = (x % 8.0) - 4.0, (y % 8.0) - 4.0
                d = math.hypot(gx, gy)
                col = lit(base, -0.45 * (1.0 - smooth(1.4, 2.2, d)) + 0.1 * smooth(2.2, 3.0, d) * (gy < 0))
            elif style == 3:   # carbon weave
                cx, cy = int(x // 4), int(y // 4)
                t = ((x % 4.0) / 4.0) if (cx + cy) % 2 == 0 else ((y % 4.0) / 4.0)
                col = lit(base, -0.25 + 0.35 * math.sin(t * math.pi))
            elif style == 4:   # wood-like grain
                n = value_noise(x / w * 8, y / h * 2, 8, 2, seed)
                g = math.sin((y / h * 12.0 + n * 3.0) * 2 * math.pi)
                col = lit(base, 0.1 * g + (value_noise(x / w * 64, y / h * 8, 64, 8, seed + 1) - 0.5) * 0.1)
            elif style == 5:   # diamond tread
                u = (x + y) % 16.0 - 8.0
                v = (x - y) % 16.0 - 8.0
                bump = max(0.0, 1.0 - (abs(u) + abs(v) * 3.0) / 9.0)
                col = lit(base, 0.35 * bump - 0.05 + (0.12 if (u + v) < 0 and bump > 0 else 0.0))
            elif style == 6:   # pinstripes
                col = lit(base, 0.14 * (1.0 - smooth(0.4, 1.2, abs((x % 12.0) - 6.0))))
                col = lit(col, (value_noise(x / w * 16, y / h * 16, 16, 16, seed) - 0.5) * 0.06)
            else:              # soft clouds
                n = 0.6 * value_noise(x / w * 4, y / h * 4, 4, 4, seed) + \
                    0.4 * value_noise(x / w * 12, y / h * 12, 12, 12, seed + 7)
                col = lit(base, (n - 0.5) * 0.3)
            row.append(col)
        rows.append(row)
    return to_bytes(rows)


# The prototype panel's black-and-white background tile.
BLACK_AND_WHITE = 362

BG_SIZES = [(512, 512), (256, 256), (128, 128), (64, 64), (256, 128), (128, 256), (72, 94), (96, 96)]


def draw_backgrounds():
    for i, ident in enumerate(BACKGROUNDS):
        if i == 0:
            w, h, style, base = 512, 512, 0, BG_PALETTES[0]   # the default: light brushed aluminium
        elif ident == BLACK_AND_WHITE:
            w, h, style, base = 512, 512, 1, (238, 238, 236)   # the panel's black-and-white skin: fine white grain
        else:
            w, h = BG_SIZES[i % len(BG_SIZES)]
            if i % 11 == 0:
                w, h = 512, 512
            style = i % 8
            base = BG_PALETTES[(i * 3) % len(BG_PALETTES)]
        write(ident, w, h, background(w, h, style, base, seed=ident))


PARTS = {}


def main():
    only = sys.argv[1:]
    if only:  # e.g. "arrows": draw only those parts
        for name in only:
            PARTS[name]()
        return
    draw_backs()
    draw_faces(LARGE_FACES, 58)
    draw_faces(MEDIUM_FACES, 46)
    draw_faces(SMALL_FACES, 34)
    draw_dots(LARGE_DOTS, 12)
    draw_dots(MEDIUM_DOTS, 9)
    draw_dots(SMALL_DOTS, 8)
    draw_radio_buttons()
    draw_assign_buttons()
    draw_arrows()
    draw_backgrounds()


def draw_black_and_white():
    write(BLACK_AND_WHITE, 512, 512, background(512, 512, 1, (238, 238, 236), seed=BLACK_AND_WHITE))


PARTS.update(backs=draw_backs, arrows=draw_arrows, radio=draw_radio_buttons, assign=draw_assign_buttons,
             backgrounds=draw_backgrounds, bw=draw_black_and_white)

if __name__ == "__main__":
    main()
