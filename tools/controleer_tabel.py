#!/usr/bin/python3
"""Checks the exercise table data/Data/prijslab.txt.

Recomputes the five expected answers of every line at both levels the way the
program does (double arithmetic, 15 significant digits, decimal comma) and
prints them. Fails when a line is short, when an answer does not fit in its
answer box of 7 characters, when an answer has more decimals than a pupil can
be asked to work out (2 at level 1, 3 at level 2, the discount and new price at
most 2 at either level), when the file is not Windows-1252 text with CR LF line
ends, has fewer than 40 lines, names a picture that is missing, or lacks one
of the three plural articles.

Usage: tools/controleer_tabel.py [path/to/prijslab.txt]
"""

import os
import re
import sys
from decimal import Decimal

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TABEL = os.path.join(REPO, 'data', 'Data', 'prijslab.txt')

# The series reads lines 1 to 40 only.
GEBRUIKTE_REGELS = 40
MAX_LENGTE = 7
# Most decimals per level: (discount and new price, bonus amounts).
MAX_DECIMALEN = {1: (2, 2), 2: (2, 3)}
# The only article texts that take "kosten normaal"; the table should use them.
MEERVOUDEN = ('3 Flessen rode wijn', '2 Overhemden', 'Deze 6 handdoeken')

_GETAL = re.compile(r'[+-]?(\d*)(?:\.(\d*))?(?:[eE][+-]?\d+)?')


def lees_getal(tekst):
    """The number at the start of a text; blanks anywhere are skipped and a
    comma ends the number, as in the program's LeesGetal."""
    tekst = re.sub(r'[ \t\n]', '', tekst)
    m = _GETAL.match(tekst)
    heel, breuk = m.group(1), m.group(2) or ''
    if not heel and not breuk:
        return 0.0
    getal = m.group(0)
    if getal[-1] in '.+-':
        getal += '0'
    return float(getal)


def getal_tekst(waarde):
    """An amount with 15 significant digits, decimal comma and no trailing
    zeros, in plain notation."""
    t = format(Decimal('%.15g' % waarde), 'f')
    if '.' in t:
        t = t.rstrip('0').rstrip('.')
    if t == '-0':
        t = '0'
    return t.replace('.', ',')


def antwoorden(prijs, bon, aantal, extra):
    """The five expected answer texts for the field texts of one level."""
    coupon = lees_getal(bon)
    p = lees_getal(prijs)
    korting = (p * coupon) / 100
    netto = p - korting
    bonus = lees_getal(aantal) * netto
    t_bonus = getal_tekst(bonus)
    getoond = lees_getal(t_bonus.replace(',', '.'))
    korting2 = (getoond * lees_getal(extra)) / 100
    netto2 = getoond - korting2
    return [getal_tekst(korting), getal_tekst(netto), t_bonus,
            getal_tekst(korting2), getal_tekst(netto2)]


def decimalen(tekst):
    return len(tekst.split(',')[1]) if ',' in tekst else 0


def controleer(pad):
    fouten = []
    with open(pad, 'rb') as f:
        ruw = f.read()
    try:
        tekst = ruw.decode('cp1252')
    except UnicodeDecodeError as e:
        return ['not Windows-1252 text: %s' % e]
    if ruw.count(b'\n') != ruw.count(b'\r\n') or b'\r' in ruw.replace(b'\r\n', b''):
        fouten.append('line ends are not all CR LF')
    regels = tekst.split('\r\n')
    if regels and regels[-1] == '':
        regels.pop()
    if len(regels) < GEBRUIKTE_REGELS:
        fouten.append('only %d lines, need %d' % (len(regels), GEBRUIKTE_REGELS))
    basis = os.path.dirname(os.path.dirname(os.path.abspath(pad)))

    kop = '%3s %-24s %3s | %-8s %3s %3s %3s | %s' % (
        'nr', 'artikel', 'niv', 'prijs', 'bon', 'st', 'ex',
        'korting1 netto1 prijs2 korting2 netto2')
    print(kop)
    for nr, regel in enumerate(regels, 1):
        velden = regel.split('|')
        if len(velden) < 7:
            fouten.append('line %d: %d fields, need 7' % (nr, len(velden)))
            continue
        beeld, artikel, prijs1, prijs2, bon, aantal, extra = velden[:7]
        if beeld:
            beeldpad = os.path.join(basis, *beeld.split('\\'))
            if not os.path.isfile(beeldpad):
                fouten.append('line %d: picture %s missing' % (nr, beeld))
        for niveau, prijs in ((1, prijs1), (2, prijs2)):
            res = antwoorden(prijs, bon, aantal, extra)
            print('%3d %-24s %3d | %-8s %3s %3s %3s | %s' % (
                nr, artikel, niveau, prijs, bon, aantal, extra,
                '  '.join(res)))
            eerste, bonus = MAX_DECIMALEN[niveau]
            for i, t in enumerate(res):
                if len(t) > MAX_LENGTE:
                    fouten.append('line %d level %d: answer %d "%s" longer '
                                  'than %d' % (nr, niveau, i + 1, t, MAX_LENGTE))
                grens = eerste if i < 2 else bonus
                if decimalen(t) > grens:
                    fouten.append('line %d level %d: answer %d "%s" has more '
                                  'than %d decimals' % (nr, niveau, i + 1, t, grens))
                if t.startswith('-'):
                    fouten.append('line %d level %d: answer %d "%s" negative'
                                  % (nr, niveau, i + 1, t))
    artikelen = [r.split('|')[1] for r in regels[:GEBRUIKTE_REGELS] if '|' in r]
    for meervoud in MEERVOUDEN:
        if meervoud not in artikelen:
            fouten.append('article "%s" missing in lines 1 to %d'
                          % (meervoud, GEBRUIKTE_REGELS))
    return fouten


def zelftest():
    # The worked examples the program must reproduce.
    gevallen = [
        (('80', '25', '2', '10'), ['20', '60', '120', '12', '108']),
        (('120', '15', '4', '5'), ['18', '102', '408', '20,4', '387,6']),
        (('79', '30', '3', '10'), ['23,7', '55,3', '165,9', '16,59', '149,31']),
        (('65', '35', '3', '15'), ['22,75', '42,25', '126,75', '19,0125', '107,7375']),
    ]
    for invoer, verwacht in gevallen:
        assert antwoorden(*invoer) == verwacht, (invoer, antwoorden(*invoer))
    assert getal_tekst(2 / 3) == '0,666666666666667'
    assert getal_tekst(-3.25) == '-3,25'
    assert lees_getal('12,5') == 12 and lees_getal('1.2.3') == 1.2
    assert lees_getal('8 0') == 80 and lees_getal('abc') == 0


def main():
    zelftest()
    pad = sys.argv[1] if len(sys.argv) > 1 else TABEL
    fouten = controleer(pad)
    if fouten:
        print('\nFAILED:')
        for f in fouten:
            print('  ' + f)
        return 1
    print('\nOK: every answer at both levels fits in %d characters' % MAX_LENGTE)
    return 0


if __name__ == '__main__':
    sys.exit(main())
