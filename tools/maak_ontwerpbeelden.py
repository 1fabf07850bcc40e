#!/usr/bin/python3
"""Draws Prijslab's design pictures into data/Beeld.

Run with Debian's /usr/bin/python3 (python3-pil). Every run gives the same
files, byte for byte: nothing random is left unseeded and no time is stored.

    /usr/bin/python3 tools/maak_ontwerpbeelden.py [--mockup /tmp/mockup.png]

The pictures are stretched into controls of the program's windows, which the
program scales up on large screens, so most are drawn at three times their
design size (the logo at six, the end window's korting11.jpg at two). Shapes
are drawn four times larger still and reduced with a box filter, which gives
clean anti-aliased edges without ringing.
"""

import argparse
import math
import random
import struct
import zlib
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

ROOT = Path(__file__).resolve().parent.parent
BEELD = ROOT / "data" / "Beeld"

FONT_DIR = Path("/usr/share/fonts/truetype/liberation2")
FONT_BOLD = str(FONT_DIR / "LiberationSans-Bold.ttf")
FONT_REGULAR = str(FONT_DIR / "LiberationSans-Regular.ttf")

SS = 4  # supersampling factor of the drawing canvases

# One palette for all pictures: bright flat fills, each with a darker shade of
# itself as its soft outline.
WHITE = (255, 255, 255)
INK = (34, 38, 66)
BLUE = (38, 132, 235)
BLUE_D = (20, 66, 148)
PURPLE = (150, 92, 222)
PURPLE_D = (78, 40, 128)
TEAL = (0, 176, 180)
TEAL_D = (0, 96, 104)
ORANGE = (255, 146, 28)
ORANGE_D = (158, 74, 0)
GREEN = (62, 186, 74)
GREEN_D = (26, 104, 38)
PINK = (236, 66, 142)
PINK_D = (136, 20, 72)
RED = (232, 56, 50)
RED_D = (128, 22, 18)
YELLOW = (255, 214, 30)
YELLOW_D = (170, 118, 0)


def rgba(colour, alpha=255):
    return tuple(colour[:3]) + (alpha,)


def darker(colour, factor):
    return tuple(int(round(c * factor)) for c in colour[:3])


class Canvas:
    """An RGBA drawing surface addressed in layout units, drawn SS times larger.

    The result has scale output pixels to a layout unit, so one layout can be
    written out at a larger size."""

    def __init__(self, width, height, background=(0, 0, 0, 0), scale=1):
        self.width = width * scale
        self.height = height * scale
        self.k = SS * scale
        self.image = Image.new("RGBA", (self.width * SS, self.height * SS), background)
        self.draw = ImageDraw.Draw(self.image)

    def _p(self, v):
        return int(round(v * self.k))

    def _box(self, box):
        return [self._p(v) for v in box]

    def rrect(self, box, radius, fill=None, outline=None, width=0):
        self.draw.rounded_rectangle(self._box(box), self._p(radius),
                                    fill=rgba(fill) if fill else None,
                                    outline=rgba(outline) if outline else None,
                                    width=self._p(width))

    def ellipse(self, box, fill=None, outline=None, width=0):
        self.draw.ellipse(self._box(box), fill=rgba(fill) if fill else None,
                          outline=rgba(outline) if outline else None,
                          width=self._p(width))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def polygon(self, points, fill=None, outline=None, width=0):
        pts = [(self._p(x), self._p(y)) for x, y in points]
        if fill:
            self.draw.polygon(pts, fill=rgba(fill))
        if outline and width:
            self.stroke(points + [points[0]], outline, width)

    def stroke(self, points, colour, width):
        """A polyline with round joins and caps."""
        pts = [(self._p(x), self._p(y)) for x, y in points]
        self.draw.line(pts, fill=rgba(colour), width=self._p(width), joint="curve")
        for x, y in points:
            self.circle(x, y, width / 2, fill=colour)

    def arc(self, box, start, end, colour, width):
        """An arc with round caps; angles in degrees, clockwise from 3 o'clock."""
        self.draw.arc(self._box(box), start, end, fill=rgba(colour), width=self._p(width))
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        rx, ry = (box[2] - box[0]) / 2 - width / 2, (box[3] - box[1]) / 2 - width / 2
        for a in (start, end):
            t = math.radians(a)
            self.circle(cx + rx * math.cos(t), cy + ry * math.sin(t), width / 2, fill=colour)

    def text(self, xy, text, size, fill, font=FONT_BOLD, anchor="mm", outline=None,
             outline_width=0):
        f = ImageFont.truetype(font, self._p(size))
        self.draw.text((self._p(xy[0]), self._p(xy[1])), text, font=f, anchor=anchor,
                       fill=rgba(fill), stroke_width=self._p(outline_width),
                       stroke_fill=rgba(outline) if outline else None)

    def text_size(self, text, size, font=FONT_BOLD):
        f = ImageFont.truetype(font, self._p(size))
        l, t, r, b = f.getbbox(text)
        return (r - l) / self.k, (b - t) / self.k

    def result(self):
        return self.image.resize((self.width, self.height), Image.Resampling.BOX)


def gear_points(cx, cy, r_out, r_in, teeth, phase=0.0):
    """Outline of a gear with trapezoid teeth."""
    pts = []
    step = 2 * math.pi / teeth
    for i in range(teeth):
        a = phase + i * step
        for frac, r in ((-0.30, r_in), (-0.17, r_out), (0.17, r_out), (0.30, r_in)):
            t = a + frac * step
            pts.append((cx + r * math.cos(t), cy + r * math.sin(t)))
    return pts


# --- icons -----------------------------------------------------------------

ICON = 126  # 630 twips = 42 design pixels, drawn three times


def icon_tile(colour, shade):
    """A rounded push-button tile: a face over a darker lip, with a soft outline."""
    c = Canvas(ICON, ICON)
    c.rrect((3, 3, 123, 123), 26, fill=shade)
    c.rrect((3, 3, 123, 116), 26, fill=colour)
    # a light sheen on the upper half keeps the flat face from looking dull
    c.rrect((12, 9, 114, 40), 16, fill=tuple(min(255, v + 26) for v in colour))
    c.rrect((3, 3, 123, 123), 26, outline=shade, width=4)
    return c


def note(c, x, y, scale, colour, flag=True):
    """An eighth note whose head centre is at x, y."""
    rx, ry = 13 * scale, 10 * scale
    head = []
    tilt = math.radians(-22)
    for i in range(48):
        t = 2 * math.pi * i / 48
        px, py = rx * math.cos(t), ry * math.sin(t)
        head.append((x + px * math.cos(tilt) - py * math.sin(tilt),
                     y + px * math.sin(tilt) + py * math.cos(tilt)))
    c.polygon(head, fill=colour)
    sx = x + 10.5 * scale
    top = y - 56 * scale
    c.rrect((sx - 3.5 * scale, top, sx + 3.5 * scale, y - 2 * scale), 3 * scale, fill=colour)
    if flag:
        c.polygon([(sx - 3 * scale, top), (sx + 3 * scale, top),
                   (sx + 20 * scale, top + 16 * scale), (sx + 22 * scale, top + 30 * scale),
                   (sx + 15 * scale, top + 40 * scale), (sx + 14 * scale, top + 28 * scale),
                   (sx + 3 * scale, top + 20 * scale)], fill=colour)


def icoon_info():
    c = icon_tile(BLUE, BLUE_D)
    c.circle(63, 60, 40, fill=BLUE_D)
    c.circle(63, 58, 40, fill=WHITE)
    c.circle(63, 36, 8.5, fill=BLUE)
    c.rrect((55.5, 50, 70.5, 84), 5, fill=BLUE)
    c.rrect((50, 78, 76, 86), 4, fill=BLUE)
    c.rrect((50, 50, 66, 57), 3.5, fill=BLUE)
    return c.result()


def speaker(c, x, y, s, colour):
    """A small loudspeaker with two sound waves; x, y is the centre of its box."""
    c.rrect((x - 18 * s, y - 8 * s, x - 6 * s, y + 8 * s), 2 * s, fill=colour)
    c.polygon([(x - 8 * s, y - 8 * s), (x + 4 * s, y - 18 * s), (x + 4 * s, y + 18 * s),
               (x - 8 * s, y + 8 * s)], fill=colour)
    c.arc((x - 4 * s, y - 12 * s, x + 20 * s, y + 12 * s), -50, 50, colour, 4.5 * s)
    c.arc((x - 10 * s, y - 22 * s, x + 34 * s, y + 22 * s), -50, 50, colour, 4.5 * s)


def icoon_muziek():
    c = icon_tile(PURPLE, PURPLE_D)
    note(c, 42, 84, 1.05, PURPLE_D)
    note(c, 40, 81, 1.05, WHITE)
    c.circle(87, 87, 25, fill=PURPLE_D)
    c.circle(87, 85, 25, fill=YELLOW)
    speaker(c, 83, 85, 0.7, INK)
    return c.result()


def icoon_muziekkeuze():
    c = icon_tile(TEAL, TEAL_D)
    c.rrect((18, 20, 108, 106), 12, fill=TEAL_D)
    c.rrect((18, 17, 108, 102), 12, fill=WHITE)
    for i, y in enumerate((36, 59, 82)):
        if i == 1:
            c.rrect((23, y - 11, 103, y + 11), 8, fill=YELLOW)
        c.circle(37, y + 4, 6, fill=TEAL_D)
        c.rrect((39.5, y - 9, 43, y + 4), 1.75, fill=TEAL_D)
        c.rrect((52, y - 3.5, 94, y + 3.5), 3.5, fill=TEAL if i != 1 else TEAL_D)
    return c.result()


def icoon_help():
    c = icon_tile(ORANGE, ORANGE_D)
    c.text((63, 63), "?", 92, ORANGE_D)
    c.text((63, 59), "?", 92, WHITE)
    return c.result()


def icoon_instellen():
    c = icon_tile(GREEN, GREEN_D)
    c.polygon(gear_points(63, 63, 42, 31, 8, math.pi / 8), fill=GREEN_D)
    c.polygon(gear_points(63, 59, 42, 31, 8, math.pi / 8), fill=WHITE)
    c.circle(63, 59, 13, fill=GREEN)
    c.circle(63, 59, 13, outline=GREEN_D, width=3)
    return c.result()


def icoon_procent():
    c = icon_tile(PINK, PINK_D)
    c.text((63, 64), "%", 84, PINK_D)
    c.text((63, 60), "%", 84, WHITE)
    return c.result()


def icoon_sluiten():
    c = icon_tile(RED, RED_D)
    # a door in its frame, standing open, with an arrow going out through it
    c.rrect((22, 24, 68, 108), 5, fill=RED_D)
    c.rrect((22, 20, 68, 104), 5, fill=WHITE)
    c.rrect((29, 27, 61, 104), 2, fill=darker(RED, 0.55))
    c.polygon([(29, 27), (50, 35), (50, 112), (29, 104)], fill=YELLOW)
    c.polygon([(29, 27), (50, 35), (50, 112), (29, 104)], outline=YELLOW_D, width=2.5)
    c.circle(45, 70, 3.5, fill=YELLOW_D)
    arrow = [(60, 56), (84, 56), (84, 42), (110, 64), (84, 86), (84, 72), (60, 72)]
    c.polygon([(x, y + 4) for x, y in arrow], fill=RED_D)
    c.polygon(arrow, fill=WHITE)
    return c.result()


ICONS = {
    "icoon_info.png": icoon_info,
    "icoon_muziek.png": icoon_muziek,
    "icoon_muziekkeuze.png": icoon_muziekkeuze,
    "icoon_help.png": icoon_help,
    "icoon_instellen.png": icoon_instellen,
    "icoon_procent.png": icoon_procent,
    "icoon_sluiten.png": icoon_sluiten,
}


# --- faces -------------------------------------------------------------------

FACE_BLUE = (17, 129, 255)
FACE_YELLOW = (255, 222, 20)
FACE_INK = (20, 20, 20)


def face(happy):
    c = Canvas(96, 96, rgba(FACE_BLUE))
    c.circle(48, 49, 41, fill=darker(FACE_BLUE, 0.72))
    c.circle(48, 48, 41, fill=FACE_YELLOW)
    c.circle(48, 48, 41, outline=FACE_INK, width=3)
    if happy:
        for x in (34, 62):
            c.ellipse((x - 5, 29, x + 5, 45), fill=FACE_INK)
            c.circle(x + 1.5, 33.5, 2, fill=WHITE)
        c.ellipse((17, 52, 29, 60), fill=(255, 150, 120))
        c.ellipse((67, 52, 79, 60), fill=(255, 150, 120))
        c.arc((26, 30, 70, 74), 25, 155, FACE_INK, 5)
    else:
        for x in (34, 62):
            c.ellipse((x - 4.5, 33, x + 4.5, 46), fill=FACE_INK)
            c.circle(x + 1.5, 37, 1.8, fill=WHITE)
        c.stroke([(26, 28), (39, 23)], FACE_INK, 4)
        c.stroke([(57, 23), (70, 28)], FACE_INK, 4)
        c.arc((30, 60, 66, 88), 205, 335, FACE_INK, 5)
        c.polygon([(69, 48), (73, 57), (65, 57)], fill=(120, 200, 255))
        c.circle(69, 59, 4.5, fill=(120, 200, 255))
    return c.result()


# --- hand cursor ---------------------------------------------------------------

# 32 x 32, X black outline, o white, . transparent; the fingertip (hot spot) is
# the top row's middle pixel, x 10, y 0.
HAND = [
    ".........XXX....................",
    "........XoooX...................",
    ".......XoooooX..................",
    ".......XoooooX..................",
    ".......XoooooX..................",
    ".......XoooooX..................",
    ".......XoooooX..................",
    ".......XoooooX..................",
    ".......XoooooXXXX...............",
    ".......XoooooXooooXXXX..........",
    ".......XoooooXooooXooooXXXX.....",
    ".......XoooooXooooXooooXoooX....",
    ".......XoooooXooooXooooXoooX....",
    "...XXX.XoooooXooooXooooXoooX....",
    "..XoooXXoooooXooooXooooXoooX....",
    "..XooooXoooooXooooXooooXoooX....",
    "..XooooooooooooooooooooooooX....",
    "...XoooooooooooooooooooooooX....",
    "....XooooooooooooooooooooooX....",
    ".....XoooooooooooooooooooooX....",
    ".....XoooooooooooooooooooooX....",
    ".....XoooooooooooooooooooooX....",
    ".....XooooooooooooooooooooX.....",
    "......XooooooooooooooooooX......",
    "......XoooooooooooooooooX.......",
    ".......XooooooooooooooooX.......",
    ".......XooooooooooooooooX.......",
    ".......XooooooooooooooooX.......",
    ".......XXXXXXXXXXXXXXXXXX.......",
    ".......XooooooooooooooooX.......",
    ".......XooooooooooooooooX.......",
    ".......XXXXXXXXXXXXXXXXXX.......",
]
HAND_HOTSPOT = (10, 0)


def hand():
    assert len(HAND) == 32 and all(len(row) == 32 for row in HAND)
    img = Image.new("RGBA", (32, 32), (0, 0, 0, 0))
    colours = {"X": (0, 0, 0, 255), "o": (255, 255, 255, 255)}
    for y, row in enumerate(HAND):
        for x, ch in enumerate(row):
            if ch in colours:
                img.putpixel((x, y), colours[ch])
    return img


# --- logo ------------------------------------------------------------------------


def owl(c, cx, base):
    """The TALVEN owl in a mortarboard, sitting on a book; base is the book's bottom."""
    # book
    c.rrect((cx - 92, base - 40, cx + 92, base), 10, fill=RED_D)
    c.rrect((cx - 92, base - 44, cx + 92, base - 6), 10, fill=RED)
    c.rrect((cx - 80, base - 36, cx + 86, base - 16), 5, fill=WHITE)
    c.rrect((cx - 80, base - 26, cx + 86, base - 23), 1.5, fill=(220, 220, 230))
    c.rrect((cx - 92, base - 44, cx + 92, base), 10, outline=RED_D, width=4)
    # body, belly and wings
    top = base - 250
    c.ellipse((cx - 78, top + 40, cx + 78, base - 26), fill=BLUE)
    c.ellipse((cx - 50, top + 110, cx + 50, base - 34), fill=(170, 214, 255))
    for side in (-1, 1):
        wx = cx + side * 72
        c.ellipse((wx - 22, top + 108, wx + 22, base - 60), fill=BLUE_D)
    c.ellipse((cx - 78, top + 40, cx + 78, base - 26), outline=BLUE_D, width=4)
    # belly feathers
    for dx, dy in ((-22, 150), (0, 150), (22, 150), (-11, 172), (11, 172)):
        c.arc((cx + dx - 9, top + dy - 6, cx + dx + 9, top + dy + 8), 20, 160,
              (110, 170, 235), 3)
    # eyes
    for side in (-1, 1):
        ex = cx + side * 34
        c.circle(ex, top + 96, 33, fill=WHITE)
        c.circle(ex, top + 96, 33, outline=BLUE_D, width=4)
        c.circle(ex + side * 4, top + 100, 15, fill=INK)
        c.circle(ex + side * 4 + 5, top + 94, 5, fill=WHITE)
    # beak and feet
    c.polygon([(cx - 12, top + 120), (cx + 12, top + 120), (cx, top + 142)], fill=ORANGE)
    c.polygon([(cx - 12, top + 120), (cx + 12, top + 120), (cx, top + 142)],
              outline=ORANGE_D, width=3)
    for side in (-1, 1):
        fx = cx + side * 26
        for toe in (-9, 0, 9):
            c.circle(fx + toe, base - 42, 7, fill=ORANGE)
    # mortarboard with tassel
    c.polygon([(cx - 52, top + 52), (cx - 50, top + 34), (cx + 50, top + 34),
               (cx + 52, top + 52), (cx, top + 66)], fill=INK)
    c.polygon([(cx - 96, top + 24), (cx, top - 8), (cx + 96, top + 24), (cx, top + 48)],
              fill=(52, 58, 96))
    c.polygon([(cx - 96, top + 24), (cx, top - 8), (cx + 96, top + 24), (cx, top + 48)],
              outline=INK, width=4)
    c.circle(cx, top + 20, 7, fill=YELLOW)
    c.stroke([(cx, top + 20), (cx + 64, top + 34), (cx + 70, top + 70)], YELLOW, 5)
    c.ellipse((cx + 62, top + 66, cx + 78, top + 92), fill=YELLOW)
    c.ellipse((cx + 62, top + 66, cx + 78, top + 92), outline=YELLOW_D, width=2.5)


def logo():
    # Laid out at three times the design size and written at twice that: the windows show
    # the logo about twice its design size on a large screen, and it stays sharp there.
    w, h = 651, 435
    c = Canvas(w, h, scale=2)
    c.rrect((6, 10, w - 6, h - 4), 44, fill=(190, 204, 232))
    c.rrect((6, 6, w - 6, h - 10), 44, fill=WHITE)
    c.rrect((6, 6, w - 6, h - 10), 44, outline=(150, 172, 220), width=5)
    # a soft sunny disc behind the owl
    c.circle(162, 212, 140, fill=(255, 244, 196))
    owl(c, 162, 376)
    # the name, each letter its own bright colour
    letters = "TALVEN"
    colours = [RED, ORANGE, GREEN, BLUE, PURPLE, PINK]
    size = 66
    widths = [c.text_size(ch, size)[0] for ch in letters]
    gap = 5
    total = sum(widths) + gap * (len(letters) - 1)
    x = 472 - total / 2
    for ch, cw, col in zip(letters, widths, colours):
        shade = darker(col, 0.55)
        c.text((x + cw / 2, 186 + 4), ch, size, shade, outline=shade, outline_width=3.5)
        c.text((x + cw / 2, 186), ch, size, col, outline=shade, outline_width=3.5)
        x += cw + gap
    c.rrect((346, 244, 598, 250), 3, fill=(200, 212, 238))
    c.text((472, 286), "educatieve", 40, BLUE_D)
    c.text((472, 330), "software", 40, BLUE_D)
    return c.result()


# --- end window picture ------------------------------------------------------------

EINDE_W, EINDE_H = 305, 361  # imgEinde: 4575 x 5415 twips


def star_points(cx, cy, r_out, r_in, points, phase=-math.pi / 2):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = phase + math.pi * i / points
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def price_label(text):
    """A yellow price tag with its hole on the left and the text on it, not rotated."""
    c = Canvas(140, 72, scale=2)
    body = [(26, 5), (136, 5), (136, 67), (26, 67), (4, 36)]
    c.polygon([(x, y + 3) for x, y in body], fill=YELLOW_D)
    c.polygon(body, fill=YELLOW, outline=YELLOW_D, width=3.5)
    c.circle(20, 36, 6, fill=(255, 236, 200))
    c.circle(20, 36, 6, outline=YELLOW_D, width=2.5)
    c.text((84, 37), text, 32, RED, outline=RED_D, outline_width=1.5)
    return c.result()


def korting11():
    """Shopping with a discount: a bag with a price tag, a percent star and coins."""
    k = 2  # written at twice the design size: the end window scales it up
    w, h = EINDE_W * k, EINDE_H * k
    ground = Image.new("RGB", (w, h))
    top, bottom = (255, 247, 214), (255, 214, 170)
    ground.frombytes(b"".join(bytes(mix(top, bottom, y / (h - 1))) * w for y in range(h)))

    c = Canvas(EINDE_W, EINDE_H, scale=k)
    rng = random.Random(11)
    confetti = [RED, ORANGE, GREEN, BLUE, PURPLE, PINK, TEAL]
    for _ in range(46):
        x, y = rng.uniform(6, EINDE_W - 6), rng.uniform(6, EINDE_H - 6)
        col = rng.choice(confetti)
        if rng.random() < 0.5:
            c.circle(x, y, rng.uniform(2.5, 4.5), fill=col)
        else:
            a = rng.uniform(0, math.pi)
            dx, dy = 6 * math.cos(a), 6 * math.sin(a)
            c.stroke([(x - dx, y - dy), (x + dx, y + dy)], col, 3.5)

    # the shopping bag with its handles
    for hx in (0, 12):
        c.arc((70 + hx, 96, 146 + hx, 176), 180, 360, PINK_D, 9)
    c.rrect((30, 152, 198, 338), 16, fill=PINK_D)
    c.rrect((30, 146, 198, 330), 16, fill=PINK)
    c.rrect((30, 146, 198, 170), 12, fill=(246, 108, 170))
    c.rrect((30, 146, 198, 330), 16, outline=PINK_D, width=4)
    c.text((110, 232), "KORTING", 25, WHITE, outline=PINK_D, outline_width=2)
    c.rrect((60, 256, 168, 262), 3, fill=(250, 170, 205))
    c.text((114, 290), "PRIJSLAB", 19, YELLOW, outline=PINK_D, outline_width=1.5)

    # the percent star at the top left
    star = star_points(60, 60, 52, 40, 14)
    c.polygon([(x, y + 4) for x, y in star], fill=RED_D)
    c.polygon(star, fill=RED, outline=RED_D, width=3)
    c.circle(60, 60, 33, fill=(255, 92, 80))
    c.text((60, 62), "%", 46, WHITE, outline=RED_D, outline_width=2)

    # coins at the bottom right
    for cx, cy in ((262, 314), (240, 334), (280, 338)):
        c.circle(cx, cy + 3, 19, fill=YELLOW_D)
        c.circle(cx, cy, 19, fill=YELLOW)
        c.circle(cx, cy, 19, outline=YELLOW_D, width=3)
        c.text((cx, cy + 1), "\u20ac", 23, YELLOW_D)

    # the price tag hangs by a string from the right handle, tilted
    angle = 24
    tag = price_label("-25%").rotate(-angle, resample=Image.Resampling.BICUBIC, expand=True)
    tx, ty = 146, 156
    t = math.radians(angle)
    cx, cy = tx + tag.width / (2 * k), ty + tag.height / (2 * k)
    hole = (cx - 50 * math.cos(t), cy - 50 * math.sin(t))
    c.stroke([(154, 138), hole], INK, 2.5)
    picture = c.result()
    picture.alpha_composite(tag, (int(tx * k), int(ty * k)))
    ground.paste(picture, (0, 0), picture)
    return ground


# --- main window background -----------------------------------------------------

BG_W, BG_H = 850, 580  # the window's own part: the design area (800 x 560) and a little more
# The picture goes on past it on every side, so that it fills screens from 5:4 to beyond 21:9
# (2560 x 1040) with its pattern whole; the window puts pixel (MARGE_X, MARGE_Y) at the design
# area's top left.
MARGE_X, MARGE_Y = 300, 48
ACHTERGROND_W, ACHTERGROND_H = MARGE_X + 800 + MARGE_X, MARGE_Y + 560 + MARGE_Y
DARK_A = (12, 26, 82)     # top left of the question band
DARK_B = (4, 84, 108)     # its far end: teal
LIGHT_A = (214, 232, 252)  # just below the band
LIGHT_B = (244, 249, 255)  # bottom
ACCENT = (255, 176, 40)


def band_edge():
    """Bottom edge of the dark question band, left to right, in window pixels.

    The question sentence (yellow and cyan, down to y 200) needs the dark band;
    the heading "Je oplossing :" (dark, x 256..398, y 216) needs light below it,
    while the cyan comma hint right of it (from x 408, y 216..242) needs dark
    again. So the band steps down, with rounded corners, between the two.
    """
    hi, lo, step = 208.0, 252.0, 403.0
    r_in, r_out = 10.0, 14.0
    pts = [(0.0, hi)]
    for i in range(17):  # concave corner into the step
        a = math.radians(-90 + 90 * i / 16)
        pts.append((step - r_in + r_in * math.cos(a), hi + r_in + r_in * math.sin(a)))
    for i in range(17):  # convex corner out of it
        a = math.radians(180 - 90 * i / 16)
        pts.append((step + r_out + r_out * math.cos(a), lo - r_out + r_out * math.sin(a)))
    pts.append((float(BG_W), lo))
    return pts


def price_tag(draw, cx, cy, size, angle, fill):
    """Outline of a price tag (body with a pointed end and a hole), rotated."""
    w, h = size, size * 0.55
    shape = [(-w / 2, -h / 2), (w / 4, -h / 2), (w / 2, 0), (w / 4, h / 2), (-w / 2, h / 2)]
    a = math.radians(angle)
    ca, sa = math.cos(a), math.sin(a)

    def rot(px, py):
        return (cx + px * ca - py * sa, cy + px * sa + py * ca)

    pts = [rot(px, py) for px, py in shape]
    lw = max(2, int(size * 0.07))
    draw.line(pts + [pts[0]], fill=fill, width=lw, joint="curve")
    hx, hy = rot(w * 0.22, 0)
    r = size * 0.08
    draw.ellipse((hx - r, hy - r, hx + r, hy + r), outline=fill, width=lw)
    # two price lines on the body
    for off in (-0.12, 0.1):
        p, q = rot(-w * 0.36, h * off * 2), rot(w * 0.02, h * off * 2)
        draw.line([p, q], fill=fill, width=lw)


def percent_sign(layer, cx, cy, size, angle, fill, origin=(0, 0)):
    f = ImageFont.truetype(FONT_BOLD, int(size))
    glyph = Image.new("L", (int(size * 1.6), int(size * 1.6)), 0)
    ImageDraw.Draw(glyph).text((glyph.width / 2, glyph.height / 2), "%", font=f,
                               anchor="mm", fill=fill)
    glyph = glyph.rotate(angle, resample=Image.Resampling.BICUBIC)
    layer.paste(glyph, (origin[0] + int(cx - glyph.width / 2),
                        origin[1] + int(cy - glyph.height / 2)), glyph)


def mix(a, b, t):
    return tuple(int(round(a[i] + (b[i] - a[i]) * t)) for i in range(3))


def achtergrond():
    """The main window's background, with the margins around the window's own part.

    Coordinates are those of the window's part, the margins lying at negative ones and past
    BG_W and BG_H; inside the part the drawing is what it is without margins.
    """
    k = 2  # drawn at twice the size for smooth edges
    W, H = ACHTERGROND_W * k, ACHTERGROND_H * k
    ox, oy = MARGE_X * k, MARGE_Y * k  # canvas pixels of the part's top left

    # the two grounds: a diagonal navy-to-teal gradient and a light sky below
    dark = Image.new("RGB", (W, H))
    light = Image.new("RGB", (W, H))
    dark_rows, light_rows = [], []
    for py in range(H):
        y = (py - oy) / k
        tl = min(1.0, max(0.0, (y - 200) / (BG_H - 200)))
        light_rows.append(bytes(mix(LIGHT_A, LIGHT_B, tl)) * W)
        row = bytearray()
        for px in range(W):
            t = ((px - ox) / k * 0.8 + y * 1.2) / (BG_W * 0.8 + 260 * 1.2)
            row += bytes(mix(DARK_A, DARK_B, min(1.0, max(0.0, t))))
        dark_rows.append(bytes(row))
    dark.frombytes(b"".join(dark_rows))
    light.frombytes(b"".join(light_rows))

    def canvas(x, y):
        return (ox + x * k, oy + y * k)

    # the band and its edge run on level through the margins
    edge_pts = band_edge()
    edge_pts = [(-MARGE_X, edge_pts[0][1])] + edge_pts + [(BG_W + MARGE_X, edge_pts[-1][1])]
    edge = [canvas(x, y) for x, y in edge_pts]
    band = Image.new("L", (W, H), 0)
    ImageDraw.Draw(band).polygon([(0, 0), (W, 0)] + edge[::-1], fill=255)
    ground = Image.composite(dark, light, band)

    # a calm pattern of price tags and percent signs, a shade lighter on the
    # dark band and a shade darker on the light part
    pattern = Image.new("L", (W, H), 0)
    pd = ImageDraw.Draw(pattern)
    cell = 106

    def shape(rng, gx, gy):
        cx = (gx + 0.5 + (0.5 if gy % 2 else 0)) * cell + rng.uniform(-18, 18)
        cy = (gy + 0.5) * cell * 0.92 + rng.uniform(-14, 14)
        size = rng.uniform(42, 60)
        angle = rng.uniform(-35, 35)
        if (gx + 2 * gy) % 3 == 0:
            percent_sign(pattern, cx * k, cy * k, size * k, angle, 255, (ox, oy))
        else:
            price_tag(pd, *canvas(cx, cy), size * k, angle, 255)

    # the window's part first, with the draws of the picture without margins, then the margins
    rng = random.Random(2024)
    gys, gxs = range(-1, BG_H // cell + 2), range(-1, BG_W // cell + 2)
    for gy in gys:
        for gx in gxs:
            shape(rng, gx, gy)
    rng = random.Random(2026)
    for gy in range(-2, (BG_H + MARGE_Y) // cell + 2):
        for gx in range(-(MARGE_X // cell) - 2, (BG_W + MARGE_X) // cell + 2):
            if gy not in gys or gx not in gxs:
                shape(rng, gx, gy)
    on_dark = Image.new("RGB", (W, H), (150, 200, 255))
    on_light = Image.new("RGB", (W, H), (70, 120, 210))
    tint = Image.composite(on_dark, on_light, band)
    strength = Image.composite(Image.new("L", (W, H), 30), Image.new("L", (W, H), 24), band)
    pattern = Image.composite(strength, Image.new("L", (W, H), 0), pattern)
    ground = Image.composite(tint, ground, pattern)

    # a warm stripe along the edge of the band
    gd = ImageDraw.Draw(ground)
    gd.line(edge, fill=ACCENT, width=3 * k, joint="curve")
    gd.line([(x, y + 2.5 * k) for x, y in edge], fill=darker(ACCENT, 0.7), width=k)

    ground = ground.resize((ACHTERGROND_W, ACHTERGROND_H), Image.Resampling.BOX)
    return ground.quantize(colors=256, method=Image.Quantize.MEDIANCUT,
                           dither=Image.Dither.FLOYDSTEINBERG)


# --- calculator body -----------------------------------------------------------------

CALC_W, CALC_H = 454, 662  # 3405 x 4965 twips at twice the design size
CALC_LEFT, CALC_TOP = 8400, 3240


def calc_rect(left, top, width, height):
    """A control's twips rectangle on the window, in pixels of the calculator picture."""
    s = 2 / 15
    x = (left - CALC_LEFT) * s
    y = (top - CALC_TOP) * s
    return (x, y, x + width * s, y + height * s)


CALC_DISPLAY = calc_rect(8640, 3720, 2055, 615)
CALC_OPERATOR = calc_rect(10800, 3600, 495, 855)
CALC_KEYS = [calc_rect(left, top, 615, 660)
             for top in (4440, 5160, 5880, 6600) for left in (8640, 9360, 10080, 10920)]
CALC_WISSEN = calc_rect(9360, 7440, 1335, 600)

CASE = (44, 116, 214)
CASE_D = (18, 52, 120)
CASE_PANEL = (34, 96, 188)
SCREEN = (22, 34, 78)


def grow(box, d):
    return (box[0] - d, box[1] - d, box[2] + d, box[3] + d)


def rekenmachine():
    c = Canvas(CALC_W, CALC_H)
    # case: a lip at the bottom, the face, a sheen along the top
    c.rrect((2, 2, CALC_W - 2, CALC_H - 2), 40, fill=CASE_D)
    c.rrect((2, 2, CALC_W - 2, CALC_H - 12), 40, fill=CASE)
    c.rrect((16, 9, CALC_W - 16, 30), 10, fill=(84, 150, 232))
    # the key pad, slightly sunken
    pad = (20, CALC_KEYS[0][1] - 12, CALC_W - 20, CALC_KEYS[-1][3] + 14)
    c.rrect(pad, 22, fill=CASE_PANEL)
    c.rrect(pad, 22, outline=CASE_D, width=2)
    # recesses behind the display and the operator window (the "+" key covers
    # the operator window's lowest edge, as the two controls overlap)
    screen = grow(CALC_DISPLAY, 9)
    op = grow(CALC_OPERATOR, 3)
    c.rrect(screen, 12, fill=SCREEN)
    c.rrect(grow(op, 6), 14, fill=SCREEN)
    c.rrect((screen[2] - 20, screen[1], op[0], screen[3]), 0, fill=SCREEN)
    c.rrect(op, 10, fill=(255, 255, 214))
    # a shadowed seat for every key
    for box in CALC_KEYS + [CALC_WISSEN]:
        seat = grow(box, 2)
        c.rrect((seat[0] + 1, seat[1] + 4, seat[2] + 1, seat[3] + 5), 8, fill=CASE_D)
    # beside "Wissen": the solar cell and the brand
    w = CALC_WISSEN
    cy = (w[1] + w[3]) / 2
    sx0, sx1 = 34, w[0] - 16
    c.rrect((sx0, cy - 17, sx1, cy + 17), 6, fill=(70, 44, 58))
    for i in range(1, 3):
        x = sx0 + (sx1 - sx0) * i / 3
        c.rrect((x - 1, cy - 15, x + 1, cy + 15), 1, fill=(128, 92, 110))
    c.rrect((sx0, cy - 17, sx1, cy + 17), 6, outline=CASE_D, width=2.5)
    c.text(((w[2] + CALC_W - 14) / 2, cy - 1), "PRIJS", 22, WHITE, outline=CASE_D,
           outline_width=1)
    c.text(((w[2] + CALC_W - 14) / 2, cy + 20), "LAB", 22, YELLOW, outline=CASE_D,
           outline_width=1)
    c.rrect((2, 2, CALC_W - 2, CALC_H - 2), 40, outline=CASE_D, width=4)

    img = c.result()
    # GIF keeps one transparent colour: pixels outside the case become it
    alpha = img.getchannel("A").point(lambda a: 255 if a >= 128 else 0)
    rgb = Image.new("RGB", img.size, CASE_D)
    rgb.paste(img.convert("RGB"), (0, 0), alpha)
    pal = rgb.quantize(colors=255, method=Image.Quantize.MEDIANCUT,
                       dither=Image.Dither.NONE)
    # palette index 255 is free: use it for the transparent corners
    pal.paste(255, (0, 0, CALC_W, CALC_H), alpha.point(lambda a: 255 - a))
    palette = pal.getpalette()[:255 * 3] + [255, 0, 255]
    pal.putpalette(palette)
    pal.info["transparency"] = 255
    return pal


# --- mock-up ------------------------------------------------------------------------


def mockup(path, pictures):
    """The main window at design size with its controls, to judge the contrast."""
    win = pictures["achtergrond.gif"].convert("RGB").crop(
        (MARGE_X, MARGE_Y, MARGE_X + BG_W, MARGE_Y + BG_H))
    d = ImageDraw.Draw(win)
    f21 = ImageFont.truetype(FONT_BOLD, 21)
    f27 = ImageFont.truetype(FONT_BOLD, 27)
    f29r = ImageFont.truetype(FONT_REGULAR, 29)
    f24 = ImageFont.truetype(FONT_BOLD, 24)
    f37 = ImageFont.truetype(FONT_BOLD, 37)
    f32 = ImageFont.truetype(FONT_BOLD, 32)
    f48 = ImageFont.truetype(FONT_BOLD, 48)
    f21r = ImageFont.truetype(FONT_REGULAR, 21)
    yellow, cyan, navy = (255, 255, 0), (0, 255, 255), (64, 0, 64)

    def px(tw):
        return tw / 15

    # article picture, when the article pictures are there already
    d.rectangle((24, 16, 24 + 217, 16 + 217), fill=(250, 250, 250), outline=(0, 0, 0))
    article = BEELD / "art_sportschoenen.png"
    if article.exists():
        win.paste(Image.open(article).convert("RGB").resize((215, 215),
                                                            Image.Resampling.LANCZOS),
                  (25, 17))

    def sentence(y, parts):
        x = 256
        for text, colour in parts:
            d.text((x, y), text, font=f21, fill=colour)
            x += d.textlength(text, font=f21) + 8

    sentence(16, [("1 Paar sportschoenen", yellow), ("kost normaal", yellow),
                  ("1487,24", cyan), ("€.", yellow)])
    sentence(48, [("Je krijgt echter een kortingsbon van", yellow), ("25", cyan),
                  ("%.", yellow)])
    sentence(80, [("Welk is de nieuwe prijs ?", yellow)])
    sentence(112, [("Er is een speciale aanbieding !", yellow)])
    sentence(144, [("Als je", yellow), ("2", cyan), ("stuks koopt, krijg je nog eens", yellow),
                   ("20", cyan), ("% korting.", yellow)])
    sentence(176, [("Welk is dan de nieuwe prijs ?", yellow)])

    # answer area
    d.text((256, 216), "Je oplossing :", font=f21, fill=navy)
    d.line((256, 238, 256 + d.textlength("Je oplossing :", font=f21), 238), fill=navy,
           width=2)
    for x, y, text in ((96, 256, "De kostprijs is :"), (112, 296, "De korting is :"),
                       (64, 336, "De nieuwe prijs is :"), (104, 376, "stuks kosten :"),
                       (112, 416, "De korting is :"), (64, 456, "De nieuwe prijs is :")):
        d.text((x, y), text, font=f21, fill=navy)
    d.text((100, 376), "2", font=f21, anchor="ra", fill=navy)
    d.text((256 + 55, 248 + 18), "1284,75", font=f27, anchor="mm", fill=(0, 0, 128))
    for y in (288, 328, 368, 408, 448):
        d.rectangle((256, y, 256 + 113, y + 31), fill=(255, 255, 192), outline=(90, 90, 90))
    d.text((256 + 56, 288 + 16), "37,18", font=f27, anchor="mm", fill=(0, 0, 128))
    for y in (248, 288, 328, 368, 408, 448):
        d.text((376, y), "€", font=f29r, fill=(0, 0, 128))

    # buttons, face and score
    d.rectangle((424, 320, 424 + 113, 320 + 49), fill=(0, 255, 0), outline=(0, 0, 0))
    d.text((480, 344), "Starten", font=f24, anchor="mm", fill=(0, 0, 0))
    d.rectangle((424, 376, 424 + 113, 376 + 49), fill=(255, 255, 0), outline=(0, 0, 0))
    d.text((480, 400), "Juist ?", font=f24, anchor="mm", fill=(0, 0, 0))
    win.paste(pictures["goed.png"].resize((49, 49), Image.Resampling.LANCZOS), (456, 432))
    d.text((384 + 76, 488 + 12), "JE SCORE IS", font=f21, anchor="mm", fill=(0, 0, 255))
    d.text((433, 512), "12", font=f37, anchor="ra", fill=(0, 0, 255))
    d.text((440 + 20, 512 + 20), "op", font=f32, anchor="mm", fill=(255, 0, 0))
    d.text((488, 512), "15", font=f37, fill=(0, 0, 255))

    # icon bar
    d.rectangle((24, 496, 24 + 345, 496 + 57), fill=(255, 255, 192))
    for i, name in enumerate(ICONS):
        icon = pictures[name].resize((42, 42), Image.Resampling.LANCZOS)
        win.paste(icon, (32 + 48 * i, 504), icon)

    # calculator
    calc = pictures["rekenmachine.gif"].convert("RGBA").resize((227, 331),
                                                              Image.Resampling.LANCZOS)
    win.paste(calc, (560, 216), calc)
    x, y = px(8640), px(3720)
    d.rectangle((x, y, x + px(2055), y + px(615)), fill=(255, 255, 192), outline=(0, 0, 0))
    d.text((x + px(2055) - 6, y + px(615) / 2), "37.18", font=f32, anchor="rm",
           fill=(0, 0, 192))
    d.text((px(10800) + px(495) / 2, px(3600) + px(855) / 2), "x", font=f48, anchor="mm",
           fill=(0, 0, 255))
    labels = "789+456-123x0,=:"
    for i, (left, top) in enumerate((lx, ty) for ty in (4440, 5160, 5880, 6600)
                                    for lx in (8640, 9360, 10080, 10920)):
        x, y = px(left), px(top)
        d.rectangle((x, y, x + px(615), y + px(660)), fill=(224, 224, 224), outline=(0, 0, 0))
        d.text((x + px(615) / 2, y + px(660) / 2), labels[i], font=f37, anchor="mm",
               fill=(0, 0, 0))
    x, y = px(9360), px(7440)
    d.rectangle((x, y, x + px(1335), y + px(600)), fill=(255, 192, 128), outline=(0, 0, 0))
    d.text((x + px(1335) / 2, y + px(600) / 2), "Wissen", font=f21r, anchor="mm",
           fill=(0, 0, 0))

    # comma hint, drawn last as it may lie over the calculator's top
    d.text((408, 216), "gebruik de KOMMA indien nodig", font=f21, fill=cyan)
    # the edges of the design area
    d.line((0, 560, 800, 560), fill=(200, 200, 200), width=2)
    d.line((800, 0, 800, 560), fill=(200, 200, 200), width=2)
    win.save(path)


def png_ongefilterd(img, path):
    """Writes an RGBA picture as PNG with no row filter. The logo is read before the start-up
    window shows; flat colours pack as small without filters, and undoing the Paeth and Up
    filters that Pillow picks took about 40% of the decoding time."""
    rgba = img.convert("RGBA")
    w, h = rgba.size
    data = rgba.tobytes()
    rows = b"".join(b"\0" + data[y * 4 * w:(y + 1) * 4 * w] for y in range(h))

    def chunk(kind, body):
        crc = zlib.crc32(kind + body)
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", crc)

    kop = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)  # 8 bits, RGBA, no interlace
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", kop)
                     + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--mockup", help="also write a mock-up of the main window here")
    args = parser.parse_args()

    pictures = {"logo.png": logo()}
    for name, make in ICONS.items():
        pictures[name] = make()
    pictures["hand.png"] = hand()
    pictures["goed.png"] = face(True)
    pictures["fout.png"] = face(False)
    pictures["achtergrond.gif"] = achtergrond()
    pictures["rekenmachine.gif"] = rekenmachine()
    pictures["korting11.jpg"] = korting11()

    BEELD.mkdir(parents=True, exist_ok=True)
    for name, img in pictures.items():
        if name == "logo.png":
            png_ongefilterd(img, BEELD / name)
        elif name.endswith(".jpg"):
            img.save(BEELD / name, quality=92, optimize=True)
        else:
            img.save(BEELD / name)
        print(f"{name}: {img.width} x {img.height}")
    print(f"hand.png hot spot: {HAND_HOTSPOT}")
    if args.mockup:
        mockup(args.mockup, pictures)
        print(f"mock-up: {args.mockup}")


if __name__ == "__main__":
    main()
