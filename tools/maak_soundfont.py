#!/usr/bin/env python3
"""Writes a small soundfont with only the presets that the tunes use.

    tools/maak_soundfont.py GROOT.sf2 UIT.sf2 TUNE.mid...

The presets are found in the MIDI files the way FluidSynth selects them with its default bank
select (GS): a program change takes the bank of the last CC0 on that channel (CC32 is ignored),
channel 10 always plays the drum bank 128, and a channel that plays notes before its first
program change plays the preset of a reset (program 0, on channel 10 the drum kit). A preset
the soundfont lacks is replaced the way FluidSynth replaces it (bank 0, then program 0).

The new soundfont holds those presets, their instruments and the samples these use (with their
stereo partners). Generators, modulators, sample headers and sample data are copied unchanged;
only the indexes between the lists and the sample offsets are rewritten, and each sample is
followed by the 46 zero points that the format asks for. The INFO chunk is kept, with a comment
that this is a subset.
"""

import os
import struct
import sys

DRUMBANK = 128
DRUMKANAAL = 9
GEN_INSTRUMENT = 41
GEN_SAMPLEID = 53
NULPUNTEN = 46


class Fout(Exception):
    pass


# --- MIDI -----------------------------------------------------------------------------------


def lees_varlen(data, i, eind):
    waarde = 0
    for _ in range(4):
        if i >= eind:
            raise Fout("a variable-length number runs past its track")
        b = data[i]
        i += 1
        waarde = (waarde << 7) | (b & 0x7F)
        if not b & 0x80:
            return waarde, i
    raise Fout("a variable-length number longer than four bytes")


def midi_gebeurtenissen(data):
    """(tick, track, index, status, data bytes) of every channel message, in the file's order:
    by tick, then by track."""
    if data[:4] != b"MThd" or len(data) < 14:
        raise Fout("no MIDI header")
    kop_lengte = struct.unpack(">I", data[4:8])[0]
    if kop_lengte < 6:
        raise Fout("a MIDI header shorter than 6 bytes")
    _, sporen, _ = struct.unpack(">HHH", data[8:14])
    i = 8 + kop_lengte
    alles = []
    for spoor in range(sporen):
        if data[i : i + 4] != b"MTrk" or i + 8 > len(data):
            raise Fout("track %d is missing" % spoor)
        lengte = struct.unpack(">I", data[i + 4 : i + 8])[0]
        begin, eind = i + 8, i + 8 + lengte
        if eind > len(data):
            raise Fout("track %d is cut short" % spoor)
        i, tick, lopend, n = begin, 0, None, 0
        while i < eind:
            delta, i = lees_varlen(data, i, eind)
            tick += delta
            if i >= eind:
                raise Fout("track %d ends inside an event" % spoor)
            status = data[i]
            if status == 0xFF:  # meta event: type, length, data
                if i + 2 > eind:
                    raise Fout("a meta event is cut short")
                lengte, i = lees_varlen(data, i + 2, eind)
                i += lengte
                continue
            if status in (0xF0, 0xF7):
                # It may change how channels play: the program then takes the full soundfont.
                raise Fout("a system-exclusive message; the program would not use the small soundfont")
            if status & 0x80:
                lopend = status
                i += 1
            elif lopend is None:
                raise Fout("running status without an earlier status")
            soort = lopend & 0xF0
            aantal = 1 if soort in (0xC0, 0xD0) else 2
            if lopend >= 0xF0 or i + aantal > eind or any(b & 0x80 for b in data[i : i + aantal]):
                raise Fout("an event is cut short or unknown")
            alles.append((tick, spoor, n, lopend, data[i : i + aantal]))
            n += 1
            i += aantal
        i = eind
    alles.sort(key=lambda g: g[:3])
    return alles


def gebruikte_presets(data):
    """The (bank, program) pairs that a MIDI file's notes sound with."""
    bank = [0] * 16
    preset = [(DRUMBANK if k == DRUMKANAAL else 0, 0) for k in range(16)]
    eerste_programma = [None] * 16  # (tick, track) of a channel's first program change
    nodig = set()
    gebeurtenissen = midi_gebeurtenissen(data)
    for tick, spoor, _, status, d in gebeurtenissen:
        kanaal, soort = status & 0x0F, status & 0xF0
        if soort == 0xB0 and d[0] == 0 and kanaal != DRUMKANAAL:
            bank[kanaal] = d[1]
        elif soort == 0xC0:
            preset[kanaal] = (DRUMBANK if kanaal == DRUMKANAAL else bank[kanaal], d[0])
            if eerste_programma[kanaal] is None:
                eerste_programma[kanaal] = (tick, spoor)
        elif soort == 0x90 and d[1] > 0:
            nodig.add(preset[kanaal])
            # Events of one tick in different tracks may reach the synthesizer in either
            # order: a note at the tick of the first program change may still sound with the
            # preset of the reset.
            eerste = eerste_programma[kanaal]
            if eerste is not None and eerste[0] == tick and eerste[1] != spoor:
                nodig.add((DRUMBANK if kanaal == DRUMKANAAL else 0, 0))
    return nodig


# --- SF2 ------------------------------------------------------------------------------------


def chunks(data, begin, eind):
    """(id, start of data, end of data) of the chunks between begin and eind."""
    i = begin
    while i + 8 <= eind:
        cid = data[i : i + 4]
        lengte = struct.unpack("<I", data[i + 4 : i + 8])[0]
        if i + 8 + lengte > eind:
            raise Fout("chunk %r is cut short" % cid)
        yield cid, i + 8, i + 8 + lengte
        i += 8 + lengte + (lengte & 1)


def chunk(cid, inhoud):
    return cid + struct.pack("<I", len(inhoud)) + inhoud + (b"\0" if len(inhoud) & 1 else b"")


def lijst(soort, inhoud):
    return chunk(b"LIST", soort + inhoud)


def records(data, grootte):
    if len(data) % grootte:
        raise Fout("a list of records of %d bytes has %d bytes" % (grootte, len(data)))
    return [data[i : i + grootte] for i in range(0, len(data), grootte)]


class Soundfont:
    def __init__(self, data):
        if data[:4] != b"RIFF" or data[8:12] != b"sfbk":
            raise Fout("not a SoundFont 2 file")
        self.lijsten = {}
        for cid, b, e in chunks(data, 12, min(len(data), 8 + struct.unpack("<I", data[4:8])[0])):
            if cid == b"LIST":
                self.lijsten[data[b : b + 4]] = {c: data[cb:ce] for c, cb, ce in chunks(data, b + 4, e)}
                self.lijsten[data[b : b + 4]]["_volgorde"] = [c for c, _, _ in chunks(data, b + 4, e)]
        for nodig in (b"INFO", b"sdta", b"pdta"):
            if nodig not in self.lijsten:
                raise Fout("the %s list is missing" % nodig.decode())
        p = self.lijsten[b"pdta"]
        self.phdr = records(p[b"phdr"], 38)
        self.pbag = records(p[b"pbag"], 4)
        self.pmod = records(p[b"pmod"], 10)
        self.pgen = records(p[b"pgen"], 4)
        self.inst = records(p[b"inst"], 22)
        self.ibag = records(p[b"ibag"], 4)
        self.imod = records(p[b"imod"], 10)
        self.igen = records(p[b"igen"], 4)
        self.shdr = records(p[b"shdr"], 46)
        self.smpl = self.lijsten[b"sdta"].get(b"smpl", b"")
        self.sm24 = self.lijsten[b"sdta"].get(b"sm24")

    def presets(self):
        """{(bank, program): index} without the terminal record."""
        uit = {}
        for i, r in enumerate(self.phdr[:-1]):
            programma, bank = struct.unpack("<HH", r[20:24])
            uit.setdefault((bank, programma), i)
        return uit

    @staticmethod
    def bag_index(record, plek):
        return struct.unpack("<H", record[plek : plek + 2])[0]

    def zones(self, koppen, bags, plek, i):
        """Bag indexes of record i of phdr or inst."""
        return range(self.bag_index(koppen[i], plek), self.bag_index(koppen[i + 1], plek))

    def generatoren(self, bags, gens, bag):
        begin = struct.unpack("<H", bags[bag][0:2])[0]
        eind = struct.unpack("<H", bags[bag + 1][0:2])[0]
        return gens[begin:eind]

    def modulatoren(self, bags, mods, bag):
        begin = struct.unpack("<H", bags[bag][2:4])[0]
        eind = struct.unpack("<H", bags[bag + 1][2:4])[0]
        return mods[begin:eind]


def vervang(presets, gevraagd):
    """The preset FluidSynth plays for a requested (bank, program), or None."""
    if gevraagd in presets:
        return gevraagd
    bank, programma = gevraagd
    for kandidaat in ((0, programma), (0, 0)) if bank != DRUMBANK else ((DRUMBANK, 0),):
        if kandidaat in presets:
            return kandidaat
    return None


def maak_deel(sf, houden):
    """The bytes of a soundfont with the presets `houden` ({(bank, program)}) of sf."""
    alle = sf.presets()
    preset_idx = sorted(alle[p] for p in houden)

    def gen(record):
        return struct.unpack("<HH", record)

    def verwezen(koppen, bags, grootte, gens, indices, generator):
        """What the zones of these headers point at with the generator (instrument or sample)."""
        gevonden = set()
        for i in indices:
            for bag in sf.zones(koppen, bags, grootte, i):
                for g in sf.generatoren(bags, gens, bag):
                    if gen(g)[0] == generator:
                        gevonden.add(gen(g)[1])
        return gevonden

    # Instruments and samples in the order of the original.
    instrumenten = sorted(verwezen(sf.phdr, sf.pbag, 24, sf.pgen, preset_idx, GEN_INSTRUMENT))
    samples = verwezen(sf.inst, sf.ibag, 20, sf.igen, instrumenten, GEN_SAMPLEID)
    # Stereo partners (and their partners) go along.
    rij = list(samples)
    while rij:
        s = rij.pop()
        link, soort = struct.unpack("<HH", sf.shdr[s][42:46])
        if soort & 0x0E:  # right, left or linked sample
            if link < len(sf.shdr) - 1 and link not in samples:
                samples.add(link)
                rij.append(link)
    samples = sorted(samples)
    nieuw_inst = {oud: nieuw for nieuw, oud in enumerate(instrumenten)}
    nieuw_sample = {oud: nieuw for nieuw, oud in enumerate(samples)}

    def zet_gen(record, soort, kaart):
        oper, waarde = gen(record)
        return struct.pack("<HH", oper, kaart[waarde]) if oper == soort else record

    def lijsten(koppen, bags, mods, gens, plek, indexen, soort, kaart):
        uit_koppen, uit_bags, uit_mods, uit_gens = [], [], [], []
        for i in indexen:
            kop = koppen[i]
            uit_koppen.append(kop[:plek] + struct.pack("<H", len(uit_bags)) + kop[plek + 2 :])
            for bag in sf.zones(koppen, bags, plek, i):
                uit_bags.append(struct.pack("<HH", len(uit_gens), len(uit_mods)))
                uit_mods += sf.modulatoren(bags, mods, bag)
                uit_gens += [zet_gen(g, soort, kaart) for g in sf.generatoren(bags, gens, bag)]
        slot = koppen[-1]
        uit_koppen.append(slot[:plek] + struct.pack("<H", len(uit_bags)) + slot[plek + 2 :])
        uit_bags.append(struct.pack("<HH", len(uit_gens), len(uit_mods)))
        uit_mods.append(mods[-1])
        uit_gens.append(gens[-1])
        return [b"".join(x) for x in (uit_koppen, uit_bags, uit_mods, uit_gens)]

    phdr, pbag, pmod, pgen = lijsten(
        sf.phdr, sf.pbag, sf.pmod, sf.pgen, 24, preset_idx, GEN_INSTRUMENT, nieuw_inst
    )
    inst, ibag, imod, igen = lijsten(
        sf.inst, sf.ibag, sf.imod, sf.igen, 20, instrumenten, GEN_SAMPLEID, nieuw_sample
    )

    smpl, sm24, shdr = bytearray(), bytearray(), []
    for s in samples:
        r = sf.shdr[s]
        begin, eind, lus_begin, lus_eind = struct.unpack("<IIII", r[20:36])
        link, soort = struct.unpack("<HH", r[42:46])
        if soort & 0x8000:
            raise Fout("sample %d lies in ROM" % s)
        if not begin <= eind <= len(sf.smpl) // 2:
            raise Fout("sample %d lies outside the sample data" % s)
        verschuiving = len(smpl) // 2 - begin
        smpl += sf.smpl[2 * begin : 2 * eind] + bytes(2 * NULPUNTEN)
        if sf.sm24 is not None:
            sm24 += sf.sm24[begin:eind] + bytes(NULPUNTEN)
        nieuwe_link = nieuw_sample.get(link, 0) if soort & 0x0E else link
        shdr.append(
            r[:20]
            + struct.pack(
                "<IIII",
                begin + verschuiving,
                eind + verschuiving,
                lus_begin + verschuiving,
                lus_eind + verschuiving,
            )
            + r[36:42]
            + struct.pack("<HH", nieuwe_link, soort)
        )
    shdr.append(sf.shdr[-1])

    info = sf.lijsten[b"INFO"]
    commentaar = info.get(b"ICMT", b"").rstrip(b"\0")
    if commentaar:
        commentaar += b"\n\n"
    commentaar += (
        b"A subset for Prijslab, made by tools/maak_soundfont.py: only the presets "
        + b", ".join(b"%d:%d" % p for p in sorted(houden))
        + b" (bank:program), their instruments and samples, unchanged."
    )
    info_delen = []
    for cid in info["_volgorde"]:
        if cid == b"ICMT":
            continue
        info_delen.append(chunk(cid, info[cid]))
    # A text of the INFO list ends with a zero and has an even length.
    commentaar += b"\0" if len(commentaar) % 2 else b"\0\0"
    info_delen.append(chunk(b"ICMT", commentaar))

    sdta = chunk(b"smpl", bytes(smpl))
    if sf.sm24 is not None:
        sdta += chunk(b"sm24", bytes(sm24))
    pdta = b"".join(
        chunk(cid, inhoud)
        for cid, inhoud in (
            (b"phdr", phdr),
            (b"pbag", pbag),
            (b"pmod", pmod),
            (b"pgen", pgen),
            (b"inst", inst),
            (b"ibag", ibag),
            (b"imod", imod),
            (b"igen", igen),
            (b"shdr", b"".join(shdr)),
        )
    )
    lichaam = b"sfbk" + lijst(b"INFO", b"".join(info_delen)) + lijst(b"sdta", sdta) + lijst(b"pdta", pdta)
    return chunk(b"RIFF", lichaam)


def main(argv):
    if len(argv) < 4:
        print(__doc__.strip().splitlines()[2].strip(), file=sys.stderr)
        return 2
    bron, uit, tunes = argv[1], argv[2], argv[3:]
    try:
        with open(bron, "rb") as f:
            sf = Soundfont(f.read())
        presets = sf.presets()
        houden = set()
        for tune in tunes:
            with open(tune, "rb") as f:
                try:
                    gevraagd = gebruikte_presets(f.read())
                except Fout as e:
                    raise Fout("%s: %s" % (tune, e)) from None
            for p in gevraagd:
                gekozen = vervang(presets, p)
                if gekozen is None:
                    raise Fout("%s: %s has no preset for bank %d program %d" % (tune, bron, *p))
                houden.add(gekozen)
        deel = maak_deel(sf, houden)
    except (OSError, Fout) as e:
        print("maak_soundfont: %s" % e, file=sys.stderr)
        return 1
    os.makedirs(os.path.dirname(os.path.abspath(uit)), exist_ok=True)
    tijdelijk = uit + ".tmp"
    with open(tijdelijk, "wb") as f:
        f.write(deel)
    os.replace(tijdelijk, uit)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
