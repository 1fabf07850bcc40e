#!/usr/bin/python3
"""Draws Prijslab's program icon for the desktop menu into packaging/icons.

    /usr/bin/python3 tools/maak_icoon.py

The icon is the owl of the program's logo (owl() of maak_ontwerpbeelden.py, drawn
here on an SVG canvas) on a card like the logo's, with a
price tag that carries the percent sign of the icon bar. It is written once as
a scalable SVG, and rsvg-convert (Debian package librsvg2-bin) renders the
PNGs of the hicolor theme from that SVG, so every size shows the same picture.
The percent sign is drawn with shapes, so no font is needed. Every run gives
the same files.
"""

import math
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from maak_ontwerpbeelden import owl  # noqa: E402  the logo's owl, drawn on this SVG canvas

ROOT = Path(__file__).resolve().parent.parent
UIT = ROOT / "packaging" / "icons"
MATEN = (48, 64, 128, 256)

# The logo's palette.
WHITE = (255, 255, 255)
PINK = (236, 66, 142)
PINK_D = (136, 20, 72)
SUN = (255, 244, 196)
CARD_EDGE = (150, 172, 220)
CARD_SHADE = (190, 204, 232)


def kleur(c):
    return "#%02x%02x%02x" % c


def getal(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Svg:
    """SVG elements with the drawing calls of the logo's canvas. As there, an outline
    of a box shape lies inside the box; a line's width is centred on it."""

    def __init__(self):
        self.delen = []

    def _stroke(self, outline, width):
        return ('fill="none" stroke="%s" stroke-width="%s" stroke-linejoin="round" '
                'stroke-linecap="round"' % (kleur(outline), getal(width)))

    def rrect(self, box, radius, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        if fill:
            self.delen.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"/>' % (
                getal(x0), getal(y0), getal(x1 - x0), getal(y1 - y0), getal(radius), kleur(fill)))
        if outline:
            h = width / 2
            self.delen.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
                getal(x0 + h), getal(y0 + h), getal(x1 - x0 - width), getal(y1 - y0 - width),
                getal(max(0, radius - h)), self._stroke(outline, width)))

    def ellipse(self, box, fill=None, outline=None, width=0):
        x0, y0, x1, y1 = box
        cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
        if fill:
            self.delen.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % (
                getal(cx), getal(cy), getal(rx), getal(ry), kleur(fill)))
        if outline:
            h = width / 2
            self.delen.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
                getal(cx), getal(cy), getal(rx - h), getal(ry - h), self._stroke(outline, width)))

    def circle(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ellipse((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    @staticmethod
    def _punten(points):
        return " ".join("%s,%s" % (getal(x), getal(y)) for x, y in points)

    def polygon(self, points, fill=None, outline=None, width=0):
        if fill:
            self.delen.append('<polygon points="%s" fill="%s"/>' % (
                self._punten(points), kleur(fill)))
        if outline and width:
            self.delen.append('<polygon points="%s" %s/>' % (
                self._punten(points), self._stroke(outline, width)))

    def stroke(self, points, colour, width):
        self.delen.append('<polyline points="%s" %s/>' % (
            self._punten(points), self._stroke(colour, width)))

    def arc(self, box, start, end, colour, width):
        """An arc with round caps; angles in degrees, clockwise from 3 o'clock."""
        cx, cy = (box[0] + box[2]) / 2, (box[1] + box[3]) / 2
        rx, ry = (box[2] - box[0]) / 2 - width / 2, (box[3] - box[1]) / 2 - width / 2
        p = [(cx + rx * math.cos(math.radians(a)), cy + ry * math.sin(math.radians(a)))
             for a in (start, end)]
        groot = 1 if (end - start) % 360 > 180 else 0
        self.delen.append('<path d="M%s,%s A%s,%s 0 %d 1 %s,%s" %s/>' % (
            getal(p[0][0]), getal(p[0][1]), getal(rx), getal(ry), groot, getal(p[1][0]),
            getal(p[1][1]), self._stroke(colour, width)))

    def groep(self, transform, teken):
        self.delen.append('<g transform="%s">' % transform)
        teken()
        self.delen.append("</g>")

    def tekst(self, grootte):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" '
                'viewBox="0 0 %d %d">\n  <title>Prijslab</title>\n  %s\n</svg>\n' % (
                    grootte, grootte, grootte, grootte, "\n  ".join(self.delen)))


def prijskaartje(c):
    """A price tag with a percent sign, drawn around (0, 0) before it is turned."""
    body = [(-46, -30), (26, -30), (50, 0), (26, 30), (-46, 30)]
    c.polygon([(x, y + 5) for x, y in body], fill=PINK_D)
    c.polygon([(x, y + 5) for x, y in body], outline=PINK_D, width=10)
    c.polygon(body, fill=PINK)
    c.polygon(body, outline=PINK_D, width=5)
    c.circle(30, 0, 7, fill=WHITE)
    c.circle(30, 0, 7, outline=PINK_D, width=3)
    # the percent sign: two rings and a slash
    c.stroke([(-6, -20), (-30, 20)], WHITE, 8)
    c.circle(-29, -11, 9.5, outline=WHITE, width=6)
    c.circle(-7, 11, 9.5, outline=WHITE, width=6)


def icoon():
    c = Svg()
    # the logo's card, with its shadow and edge
    c.rrect((8, 12, 248, 248), 44, fill=CARD_SHADE)
    c.rrect((8, 8, 248, 244), 44, fill=WHITE)
    c.rrect((8, 8, 248, 244), 44, outline=CARD_EDGE, width=7)
    c.circle(120, 126, 96, fill=SUN)
    c.groep("translate(120 226) scale(0.74)", lambda: owl(c, 0, 0))
    c.groep("translate(184 182) rotate(-28) scale(0.92)", lambda: prijskaartje(c))
    return c.tekst(256)


def main():
    svg = UIT / "scalable" / "prijslab.svg"
    svg.parent.mkdir(parents=True, exist_ok=True)
    svg.write_text(icoon(), encoding="utf-8")
    for maat in MATEN:
        png = UIT / ("%dx%d" % (maat, maat)) / "prijslab.png"
        png.parent.mkdir(parents=True, exist_ok=True)
        subprocess.run(["rsvg-convert", "-w", str(maat), "-h", str(maat), "-o", str(png),
                        str(svg)], check=True)


if __name__ == "__main__":
    main()
