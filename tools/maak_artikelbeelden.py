#!/usr/bin/python3
"""Draws the article pictures data/Beeld/art_*.png of the exercise table.

Each picture is 434 x 434 pixels (twice the size the main window shows, so it
stays sharp when the window scales up): a pale rounded tile with the article on
it. The articles come from the colour glyphs of Noto Color Emoji (Debian package
fonts-noto-color-emoji, SIL Open Font License 1.1); articles without a fitting
glyph (towels, a box of crayons, skis) are composed here from
simple shapes and glyphs. Running the script again writes the same files.

Usage: tools/maak_artikelbeelden.py [output folder]   (default data/Beeld)
"""

import colorsys
import os
import random
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
UIT = os.path.join(REPO, 'data', 'Beeld')
LETTERTYPE = '/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf'

MAAT = 434
# Everything is drawn at three times the final size and scaled down once,
# which smooths the edges of the drawn shapes.
SS = 3
GROOT = MAAT * SS
# Room the article may take on the tile, in final pixels.
VAK = 300

_font = None


def glyph(teken):
    """The colour glyph as a tight RGBA image (the font only has its 109 px
    bitmap strike, about 136 x 128 pixels)."""
    global _font
    if _font is None:
        _font = ImageFont.truetype(LETTERTYPE, 109)
    im = Image.new('RGBA', (180, 180), (0, 0, 0, 0))
    ImageDraw.Draw(im).text((20, 20), teken, font=_font, embedded_color=True)
    return im.crop(im.getbbox())


def schaal(im, factor):
    b = max(1, round(im.width * factor))
    h = max(1, round(im.height * factor))
    return im.resize((b, h), Image.LANCZOS)


def passend(im, breed, hoog):
    return schaal(im, min(breed / im.width, hoog / im.height))


def kleur_draaien(im, tint):
    """Shifts the hue of an RGBA image by tint (0..1), keeping alpha."""
    a = im.getchannel('A')
    h, s, v = im.convert('RGB').convert('HSV').split()
    h = h.point(lambda x: (x + round(tint * 255)) % 256)
    uit = Image.merge('HSV', (h, s, v)).convert('RGB')
    uit.putalpha(a)
    return uit


def tegel():
    """The pale rounded tile with a subtle border, at SS scale."""
    im = Image.new('RGBA', (GROOT, GROOT), (255, 255, 255, 255))
    boven, onder = (252, 253, 255), (232, 239, 247)
    verloop = Image.new('RGBA', (1, GROOT))
    for y in range(GROOT):
        t = y / (GROOT - 1)
        verloop.putpixel((0, y), tuple(round(boven[i] + (onder[i] - boven[i]) * t)
                                       for i in range(3)) + (255,))
    verloop = verloop.resize((GROOT, GROOT))
    masker = Image.new('L', (GROOT, GROOT), 0)
    r = 6 * SS
    ImageDraw.Draw(masker).rounded_rectangle(
        (r, r, GROOT - 1 - r, GROOT - 1 - r), radius=46 * SS, fill=255)
    im.paste(verloop, (0, 0), masker)
    ImageDraw.Draw(im).rounded_rectangle(
        (r, r, GROOT - 1 - r, GROOT - 1 - r), radius=46 * SS,
        outline=(196, 210, 226), width=3 * SS)
    return im


def schaduw(im, onderkant, breedte):
    """A soft shadow on the tile under the article."""
    laag = Image.new('RGBA', im.size, (0, 0, 0, 0))
    h = max(10 * SS, breedte // 9)
    ImageDraw.Draw(laag).ellipse(
        (GROOT // 2 - breedte // 2, onderkant - h // 2,
         GROOT // 2 + breedte // 2, onderkant + h // 2), fill=(60, 80, 110, 70))
    laag = laag.filter(ImageFilter.GaussianBlur(7 * SS))
    return Image.alpha_composite(im, laag)


def plaats(voorwerp):
    """Puts an RGBA article picture (any size) centred on a tile and returns
    the final RGB picture."""
    voorwerp = voorwerp.crop(voorwerp.getbbox())
    voorwerp = passend(voorwerp, VAK * SS, VAK * SS)
    im = tegel()
    x = (GROOT - voorwerp.width) // 2
    # A little above the middle, leaving room for the shadow.
    y = (GROOT - voorwerp.height) // 2 - 8 * SS
    im = schaduw(im, y + voorwerp.height, int(voorwerp.width * 0.8))
    im.alpha_composite(voorwerp, (x, y))
    return im.resize((MAAT, MAAT), Image.LANCZOS).convert('RGB')


def enkel(teken):
    return glyph(teken)


def paar(teken):
    """Two of a kind, the second one behind and a little higher."""
    g = glyph(teken)
    achter = kleur_schaduw(g, 0.82)
    b, h = g.width, g.height
    dx, dy = int(b * 0.30), int(h * 0.22)
    im = Image.new('RGBA', (b + dx, h + dy), (0, 0, 0, 0))
    im.alpha_composite(achter, (dx, 0))
    im.alpha_composite(g, (0, dy))
    return im


def overhemden():
    """Two shirts, the second in another colour behind the first."""
    g = glyph('\U0001F454')
    achter = kleur_schaduw(kleur_draaien(g, 0.42), 0.95)
    dx, dy = int(g.width * 0.42), int(g.height * 0.30)
    im = Image.new('RGBA', (g.width + dx, g.height + dy), (0, 0, 0, 0))
    im.alpha_composite(achter, (dx, 0))
    im.alpha_composite(g, (0, dy))
    return im


def kleur_schaduw(im, factor):
    """The same picture a bit darker, for a copy that stands behind."""
    a = im.getchannel('A')
    rgb = im.convert('RGB').point(lambda x: int(x * factor))
    rgb.putalpha(a)
    return rgb


def afgerond(draw, box, straal, vul, rand=None, breedte=0):
    draw.rounded_rectangle(box, radius=straal, fill=vul, outline=rand, width=breedte)


def mix(k1, k2, t):
    return tuple(round(k1[i] + (k2[i] - k1[i]) * t) for i in range(3))


def pluizig(masker, rng, straal):
    """Roughens the edge of a shape mask so that it looks like terry cloth."""
    ruis = Image.frombytes('L', masker.size, rng.randbytes(masker.width * masker.height))
    ruis = ruis.filter(ImageFilter.GaussianBlur(straal / 2))
    ruis = ruis.point(lambda x: max(0, min(255, (x - 128) * 6 + 128)))
    zacht = masker.filter(ImageFilter.GaussianBlur(straal))
    # Near the edge the noise decides; inside and outside stay as they were.
    gemengd = Image.blend(zacht, ruis, 0.35)
    return gemengd.point(lambda x: 255 if x > 118 else 0).filter(
        ImageFilter.GaussianBlur(SS * 0.6))


def handdoek(b, h, kleur, rng, bovenkant):
    """One folded towel seen from the front, optionally with its top side."""
    diep = 26 * SS if bovenkant else 0
    laag = Image.new('RGBA', (b + diep + 8 * SS, h + diep + 8 * SS), (0, 0, 0, 0))
    d = ImageDraw.Draw(laag)
    donker = mix(kleur, (0, 0, 0), 0.30)
    licht = mix(kleur, (255, 255, 255), 0.30)
    band = mix(kleur, (255, 255, 255), 0.75)
    x0, y0 = 4 * SS, 4 * SS + diep
    bands = (x0 + 40 * SS, x0 + b - 66 * SS)
    if bovenkant:
        # The flat top, seen from a little above.
        afgerond(d, (x0 + 10 * SS, y0 - diep, x0 + b - 10 * SS, y0 + h // 2),
                 18 * SS, licht)
        for bx in bands:
            d.rectangle((bx + 2 * SS, y0 - diep + 1 * SS, bx + 20 * SS, y0 + h // 2),
                        fill=band)
    # The front with the rounded fold at both ends.
    afgerond(d, (x0, y0, x0 + b, y0 + h), int(h * 0.4), donker)
    afgerond(d, (x0 + 2 * SS, y0 + 2 * SS, x0 + b - 2 * SS, y0 + h - 7 * SS),
             int(h * 0.4) - 2 * SS, kleur)
    afgerond(d, (x0 + 16 * SS, y0 + 6 * SS, x0 + b - 16 * SS, y0 + 14 * SS),
             4 * SS, licht)
    for bx in bands:
        d.rectangle((bx, y0 + 3 * SS, bx + 22 * SS, y0 + h - 8 * SS), fill=band)
        d.rectangle((bx + 8 * SS, y0 + 3 * SS, bx + 14 * SS, y0 + h - 8 * SS),
                    fill=mix(kleur, (255, 255, 255), 0.25))
    # Terry cloth: a fuzzy edge and a faint grain.
    alfa = pluizig(laag.getchannel('A'), rng, 1.6 * SS)
    korrel = Image.frombytes('L', laag.size, rng.randbytes(laag.width * laag.height))
    korrel = korrel.filter(ImageFilter.GaussianBlur(SS * 0.8))
    korrel = korrel.point(lambda x: max(228, min(255, (x - 128) * 3 + 244)))
    rgb = ImageChops.multiply(laag.convert('RGB'), Image.merge('RGB', (korrel,) * 3))
    rgb.putalpha(ImageChops.multiply(alfa, laag.getchannel('A')))
    return rgb


def handdoeken():
    """A stack of six folded towels in two colours."""
    rng = random.Random(6)
    kleuren = [(58, 150, 196), (244, 132, 104)]
    b, h = 290 * SS, 48 * SS
    im = Image.new('RGBA', (b + 90 * SS, 6 * h + 60 * SS), (0, 0, 0, 0))
    verschuiving = [0, 10, -4, 8, -7, 3]
    for i in range(6):
        stuk = handdoek(b, h, kleuren[i % 2], rng, i == 5)
        x = 20 * SS + verschuiving[i] * SS
        y = im.height - stuk.height - i * (h - 3 * SS)
        im.alpha_composite(stuk, (x, y))
    return im


def kleurpotloden():
    """A box with crayons of several colours standing in it."""
    krijt = glyph('\U0001F58D').rotate(-135, resample=Image.BICUBIC, expand=True)
    krijt = krijt.crop(krijt.getbbox())
    krijt = passend(krijt, 1000, 230 * SS)
    tinten = [0.0, 0.08, 0.15, 0.33, 0.55, 0.75]
    n = len(tinten)
    stap = int(krijt.width * 0.95)
    doos_b = stap * n + 30 * SS
    doos_h = 120 * SS
    im = Image.new('RGBA', (doos_b, krijt.height + doos_h - 40 * SS), (0, 0, 0, 0))
    hoogtes = [26, 6, 18, 0, 14, 30]
    for i, t in enumerate(tinten):
        k = kleur_draaien(krijt, t)
        im.alpha_composite(k, (15 * SS + i * stap, hoogtes[i] * SS))
    d = ImageDraw.Draw(im)
    y0 = im.height - doos_h
    afgerond(d, (0, y0, doos_b - 1, im.height - 1), 10 * SS, (34, 110, 70))
    afgerond(d, (8 * SS, y0 + 10 * SS, doos_b - 1 - 8 * SS, im.height - 1 - 10 * SS),
             8 * SS, (250, 206, 60))
    # A rainbow stripe on the box label.
    for j, t in enumerate(tinten):
        r, g, b = colorsys.hsv_to_rgb((t + 0.0) % 1, 0.75, 0.9)
        bx = 30 * SS + j * ((doos_b - 60 * SS) // n)
        d.rounded_rectangle((bx, y0 + 44 * SS, bx + (doos_b - 60 * SS) // n - 6 * SS,
                             y0 + 76 * SS), radius=6 * SS,
                            fill=(int(r * 255), int(g * 255), int(b * 255)))
    return im


def ski_los(lengte):
    """One ski standing on its tail, tip bent up at the top."""
    b = lengte // 8
    im = Image.new('RGBA', (b, lengte), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    rood, wit, zwart = (214, 48, 49), (250, 250, 250), (40, 44, 52)
    afgerond(d, (0, 0, b - 1, lengte - 1), b // 2, (150, 30, 34))
    afgerond(d, (b // 10, b // 10, b - 1 - b // 10, lengte - 1 - b // 5), b // 2 - b // 10, rood)
    # The bent tip catches the light.
    d.ellipse((b // 5, b // 6, b - b // 5, b // 6 + b // 2), fill=(240, 120, 110))
    # Racing stripes and the binding.
    d.rectangle((b * 4 // 10, b, b * 6 // 10, lengte * 4 // 10), fill=wit)
    d.rectangle((b * 4 // 10, lengte * 66 // 100, b * 6 // 10, lengte - b), fill=wit)
    afgerond(d, (b // 12, lengte * 44 // 100, b - 1 - b // 12, lengte * 62 // 100),
             b // 6, zwart)
    afgerond(d, (b // 4, lengte * 46 // 100, b - 1 - b // 4, lengte * 50 // 100),
             b // 10, (170, 176, 186))
    afgerond(d, (b // 4, lengte * 56 // 100, b - 1 - b // 4, lengte * 60 // 100),
             b // 10, (170, 176, 186))
    return im


def stok(lengte):
    """A ski pole with its grip and basket."""
    b = lengte // 7
    im = Image.new('RGBA', (b, lengte), (0, 0, 0, 0))
    d = ImageDraw.Draw(im)
    m = b // 2
    d.rectangle((m - b // 14, b // 2, m + b // 14, lengte - 1), fill=(150, 158, 170))
    afgerond(d, (m - b // 6, 0, m + b // 6, lengte // 6), b // 8, (40, 44, 52))
    d.ellipse((m - b // 2 + 2, lengte * 86 // 100 - b // 6, m + b // 2 - 2,
               lengte * 86 // 100 + b // 6), outline=(40, 44, 52), width=max(2, b // 12))
    return im


def ski():
    """A pair of skis standing upright between two poles."""
    lang = 320 * SS
    s1 = ski_los(lang)
    p = stok(int(lang * 0.9))
    im = Image.new('RGBA', (lang, lang + 20 * SS), (0, 0, 0, 0))
    m = im.width // 2
    for hoek, dx in ((16, -62), (-16, 62)):
        q = p.rotate(hoek, resample=Image.BICUBIC, expand=True)
        im.alpha_composite(q, (m - q.width // 2 + dx * SS, im.height - q.height - 4 * SS))
    for hoek, dx in ((4, -26), (-4, 26)):
        q = s1.rotate(hoek, resample=Image.BICUBIC, expand=True)
        im.alpha_composite(q, (m - q.width // 2 + dx * SS, im.height - q.height))
    return im


# File name (without art_ and .png) and how to draw the article.
ARTIKELEN = {
    'sportschoenen': lambda: paar('\U0001F45F'),
    'fiets': lambda: enkel('\U0001F6B2'),
    'skateboard': lambda: enkel('\U0001F6F9'),
    'boeken': lambda: enkel('\U0001F4DA'),
    'overhemden': overhemden,
    'handdoeken': handdoeken,
    'spijkerbroek': lambda: enkel('\U0001F456'),
    'winterjas': lambda: enkel('\U0001F9E5'),
    'jurk': lambda: enkel('\U0001F457'),
    'pet': lambda: enkel('\U0001F9E2'),
    'zonnebril': lambda: enkel('\U0001F576'),
    'step': lambda: enkel('\U0001F6F4'),
    'rolschaatsen': lambda: paar('\U0001F6FC'),
    'schaatsen': lambda: paar('\u26F8'),
    'tent': lambda: enkel('\u26FA'),
    'voetbal': lambda: enkel('\u26BD'),
    'basketbal': lambda: enkel('\U0001F3C0'),
    'badmintonset': lambda: enkel('\U0001F3F8'),
    'ski': ski,
    'laptop': lambda: enkel('\U0001F4BB'),
    'smartphone': lambda: enkel('\U0001F4F1'),
    'televisie': lambda: enkel('\U0001F4FA'),
    'fototoestel': lambda: enkel('\U0001F4F7'),
    'spelcomputer': lambda: enkel('\U0001F3AE'),
    'koptelefoon': lambda: enkel('\U0001F3A7'),
    'horloge': lambda: enkel('\u231A'),
    'teddybeer': lambda: enkel('\U0001F9F8'),
    'puzzel': lambda: enkel('\U0001F9E9'),
    'vlieger': lambda: enkel('\U0001FA81'),
    'speelgoedauto': lambda: enkel('\U0001F3CE'),
    'gitaar': lambda: enkel('\U0001F3B8'),
    'viool': lambda: enkel('\U0001F3BB'),
    'bankstel': lambda: enkel('\U0001F6CB'),
    'bed': lambda: enkel('\U0001F6CF'),
    'wekker': lambda: enkel('\u23F0'),
    'taart': lambda: enkel('\U0001F382'),
    'kaas': lambda: enkel('\U0001F9C0'),
    'kleurpotloden': kleurpotloden,
    'rugzak': lambda: enkel('\U0001F392'),
    'koffer': lambda: enkel('\U0001F9F3'),
}


def main():
    uit = sys.argv[1] if len(sys.argv) > 1 else UIT
    os.makedirs(uit, exist_ok=True)
    for naam, teken in ARTIKELEN.items():
        pad = os.path.join(uit, 'art_%s.png' % naam)
        # No time stamp or other chunk that would change from run to run.
        plaats(teken()).save(pad, optimize=True)
        print(pad)
    return 0


if __name__ == '__main__':
    sys.exit(main())
