/*
 * Reads a MIDI file held in memory, without playing it, to find whether it exceeds the size
 * limits, whether it sends to the chorus and which presets its notes need. The limit check walks
 * the chunks by itself and tolerates damage by estimating. The other two questions go through one
 * strict reader, which gathers the events that matter from each track, merges them by tick and
 * gives up on the whole file at the first fault. The public functions keep no state between calls,
 * so they can be called in any order.
 */
#include "midiklanken.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace prijslab {

namespace {

constexpr int DrumKanaal = 9;
constexpr std::uint8_t KoorRegelaar = 93; // the chorus send

// The track number is kept beside the tick because a note and a program change at the same tick
// are treated differently when they come from different tracks.
struct Gebeurtenis {
    std::uint64_t tick;
    std::size_t spoor;
    std::uint8_t status;
    std::uint8_t data1;
    std::uint8_t data2;
};

class Lezer {
  public:
    explicit Lezer(std::string_view bytes) : bytes_(bytes) {}
    // The position never passes the end, so the subtraction cannot wrap, as adding a huge length
    // to the position could. Byte and Groot do not check for themselves: call this first.
    bool Over(std::size_t n) const { return bytes_.size() - plek_ >= n; }
    std::uint8_t Byte() { return std::uint8_t(bytes_[plek_++]); }
    std::uint32_t Groot(int n) { // big-endian
        std::uint32_t w = 0;
        for (int i = 0; i < n; ++i)
            w = (w << 8) | Byte();
        return w;
    }
    // Seven bits a byte, high bit set on all but the last: 81 48 gives 1 * 128 + 72 = 200. False
    // when the data ends or a fourth byte still announces another; the bytes read by then stay
    // consumed.
    bool Varlen(std::uint32_t& w) {
        w = 0;
        for (int i = 0; i < 4 && Over(1); ++i) {
            const std::uint8_t b = Byte();
            w = (w << 7) | (b & 0x7Fu);
            if (!(b & 0x80u)) return true;
        }
        return false;
    }
    // Moves all of n or nothing, so after a failure Rest still begins at the same place.
    bool Sla(std::size_t n) {
        if (!Over(n)) return false;
        plek_ += n;
        return true;
    }
    std::string_view Rest() const { return bytes_.substr(plek_); }

  private:
    std::string_view bytes_;
    std::size_t plek_ = 0;
};

// The channel messages of one track that choose or use a preset; false when the track is
// damaged or holds a system-exclusive message.
bool LeesSpoor(std::string_view spoor, std::size_t nummer, std::vector<Gebeurtenis>& uit) {
    Lezer l(spoor);
    std::uint64_t tick = 0;
    std::uint8_t lopend = 0; // running status; 0: none yet
    while (l.Over(1)) {
        std::uint32_t delta = 0;
        if (!l.Varlen(delta) || !l.Over(1)) return false;
        tick += delta;
        std::uint8_t status = l.Byte();
        if (status == 0xFF) { // meta event: type, length, data
            std::uint32_t lengte = 0;
            // The comma reads the type byte and drops it, so that Varlen starts at the length.
            if (!l.Over(1) || (l.Byte(), !l.Varlen(lengte)) || !l.Sla(lengte)) return false;
            continue;
        }
        if (status >= 0xF0) return false; // system exclusive or not allowed in a file
        std::uint8_t eerste;
        if (status & 0x80u) {
            lopend = status;
            if (!l.Over(1)) return false;
            eerste = l.Byte();
        } else if (lopend == 0) {
            return false;
        } else {
            // Under running status the byte just read is already the first data byte: after 90 3C
            // 40, the bytes 00 3E 40 are a delta time and another note on.
            eerste = status;
            status = lopend;
        }
        const int soort = status & 0xF0;
        std::uint8_t tweede = 0;
        if (soort != 0xC0 && soort != 0xD0) {
            if (!l.Over(1)) return false;
            tweede = l.Byte();
        }
        if ((eerste | tweede) & 0x80u) return false; // a status where data belongs
        // Controller 0 selects the bank. A note on with velocity 0 is a note off, so it needs no
        // preset.
        const bool telt = (soort == 0xB0 && (eerste == 0 || eerste == KoorRegelaar)) ||
                          soort == 0xC0 || (soort == 0x90 && tweede > 0);
        if (telt) uit.push_back({tick, nummer, status, eerste, tweede});
    }
    return true;
}

// The events of one track and the most notes it strikes at one moment; a damaged part counts
// as half its bytes, as an event takes at least two (delta time and one byte under running
// status).
struct Telling {
    std::size_t gebeurtenissen = 0;
    std::size_t tegelijk = 0;
};

Telling TelSpoor(std::string_view spoor) {
    Lezer l(spoor);
    Telling t;
    std::size_t nuTegelijk = 0;
    std::uint8_t lopend = 0;
    const auto beschadigd = [&] {
        // Rounded up: 7 bytes left count as 4 events.
        t.gebeurtenissen += (l.Rest().size() + 1) / 2;
        return t;
    };
    while (l.Over(1)) {
        std::uint32_t delta = 0;
        if (!l.Varlen(delta) || !l.Over(1)) return beschadigd();
        // Only a delta time above zero starts a new moment; events with delta 0 belong to the one
        // before.
        if (delta > 0) nuTegelijk = 0;
        ++t.gebeurtenissen;
        std::uint8_t status = l.Byte();
        // System-exclusive data is skipped by its length here, whereas LeesSpoor rejects the track
        // for it.
        if (status == 0xFF || status == 0xF0 || status == 0xF7) {
            std::uint32_t lengte = 0;
            if (status == 0xFF && !l.Sla(1)) return beschadigd();
            if (!l.Varlen(lengte) || !l.Sla(lengte)) return beschadigd();
            continue;
        }
        if (status > 0xF0) return beschadigd();
        if (status & 0x80u) {
            lopend = status;
            // Passes the first data byte, so that in both branches the next byte read is the
            // second one.
            if (!l.Sla(1)) return beschadigd();
        } else if (lopend == 0) {
            return beschadigd();
        } else {
            status = lopend; // the byte read was the first data byte
        }
        std::uint8_t tweede = 0;
        if ((status & 0xF0) != 0xC0 && (status & 0xF0) != 0xD0) {
            if (!l.Over(1)) return beschadigd();
            tweede = l.Byte();
        }
        // Note offs do not lower the count: it is notes struck, not notes sounding. Three note ons
        // with delta times 10, 0 and 0 give 3.
        if ((status & 0xF0) == 0x90 && tweede > 0) t.tegelijk = std::max(t.tegelijk, ++nuTegelijk);
    }
    return t;
}

} // namespace

// Empty means that no limit is exceeded, or that the header cannot be read; it does not say that
// the file is valid.
std::string DeuntjeTeGroot(std::string_view midi) {
    if (midi.size() > MaxDeuntjeBytes) return "het bestand is groter dan 1 MB";
    Lezer l(midi);
    // 14 bytes are the tag, the length field and the smallest header of 6 bytes.
    if (!l.Over(14) || l.Rest().substr(0, 4) != "MThd") return {};
    l.Sla(4);
    const std::uint32_t koplengte = l.Groot(4);
    if (koplengte < 6 || !l.Over(koplengte)) return {};
    l.Groot(2);
    if (l.Groot(2) > MaxSporen)
        return "het heeft meer dan " + std::to_string(MaxSporen) + " sporen";
    // Format and track count took 4 bytes of the header; a header of 6 leaves 2 to skip, a longer
    // one is passed whole.
    l.Sla(koplengte - 4);
    // Every track chunk counts, also beyond the number the header gives.
    std::size_t sporen = 0, gebeurtenissen = 0, tegelijk = 0;
    while (l.Over(8)) {
        const bool spoor = l.Rest().substr(0, 4) == "MTrk";
        l.Sla(4);
        const std::uint32_t lengte = l.Groot(4);
        // substr stops at the end of the file, so a chunk that claims more than there is gets
        // counted for what is left. Skipping inhoud.size() below instead of lengte then reaches
        // the end and stops the loop.
        const std::string_view inhoud = l.Rest().substr(0, lengte);
        if (spoor) {
            ++sporen;
            const Telling t = TelSpoor(inhoud);
            gebeurtenissen += t.gebeurtenissen;
            // Events add up over the tracks, but this is the highest count within a single track.
            tegelijk = std::max(tegelijk, t.tegelijk);
        }
        l.Sla(inhoud.size());
    }
    if (sporen > MaxSporen) return "het heeft meer dan " + std::to_string(MaxSporen) + " sporen";
    if (gebeurtenissen > MaxGebeurtenissen)
        return "het heeft meer dan " + std::to_string(MaxGebeurtenissen) + " gebeurtenissen";
    if (tegelijk > MaxNotenTegelijk)
        return "het slaat meer dan " + std::to_string(MaxNotenTegelijk) + " noten tegelijk aan";
    return {};
}

namespace {

// The events of all tracks that choose or use a preset or send to the chorus, by tick.
std::optional<std::vector<Gebeurtenis>> LeesGebeurtenissen(std::string_view midi) {
    Lezer l(midi);
    if (!l.Over(14) || l.Rest().substr(0, 4) != "MThd") return std::nullopt;
    l.Sla(4);
    const std::uint32_t koplengte = l.Groot(4);
    if (koplengte < 6 || !l.Over(koplengte)) return std::nullopt;
    l.Groot(2); // format: 0, 1 and 2 all play every track from the start
    const std::uint32_t sporen = l.Groot(2);
    l.Sla(koplengte - 4);

    std::vector<Gebeurtenis> gebeurtenissen;
    for (std::size_t s = 0; s < sporen; ++s) {
        // Exactly as many track chunks as the header gives must follow each other; a chunk of
        // another kind among them makes the file unreadable, and what comes after them is ignored.
        if (!l.Over(8) || l.Rest().substr(0, 4) != "MTrk") return std::nullopt;
        l.Sla(4);
        const std::uint32_t lengte = l.Groot(4);
        if (!l.Over(lengte)) return std::nullopt;
        if (!LeesSpoor(l.Rest().substr(0, lengte), s, gebeurtenissen)) return std::nullopt;
        l.Sla(lengte);
    }
    // The tracks were read one after the other: within a tick the earlier track stays first.
    std::stable_sort(gebeurtenissen.begin(), gebeurtenissen.end(),
                     [](const Gebeurtenis& a, const Gebeurtenis& b) { return a.tick < b.tick; });
    return gebeurtenissen;
}

} // namespace

bool StuurtNaarKoor(std::string_view midi) {
    const auto gebeurtenissen = LeesGebeurtenissen(midi);
    // An unreadable file counts as one that uses the chorus; a send of 0 does not.
    return !gebeurtenissen ||
           std::any_of(gebeurtenissen->begin(), gebeurtenissen->end(), [](const Gebeurtenis& g) {
               return (g.status & 0xF0) == 0xB0 && g.data1 == KoorRegelaar && g.data2 > 0;
           });
}

// No value means the file could not be read; an empty set means it was read and strikes no notes.
std::optional<std::set<Klank>> GebruikteKlanken(std::string_view midi) {
    const auto gelezen = LeesGebeurtenissen(midi);
    if (!gelezen) return std::nullopt;
    const std::vector<Gebeurtenis>& gebeurtenissen = *gelezen;

    struct Kanaal {
        int bank = 0;
        Klank klank{0, 0};
        bool gekozen = false; // a program change came
        std::uint64_t eersteTick = 0;
        std::size_t eersteSpoor = 0;
    };
    std::array<Kanaal, 16> kanalen;
    // The drum channel has its preset in DrumBank even before any program change.
    kanalen[DrumKanaal].klank = {DrumBank, 0};
    std::set<Klank> nodig;
    for (const Gebeurtenis& g : gebeurtenissen) {
        const int nummer = g.status & 0x0F;
        Kanaal& k = kanalen[std::size_t(nummer)];
        const Klank reset{nummer == DrumKanaal ? DrumBank : 0, 0};
        switch (g.status & 0xF0) {
        case 0xB0:
            // A bank waits for the next program change: bank 8 and then program 5 gives {8, 5},
            // but a note between the two still uses the old preset. The drum channel keeps its own
            // bank.
            if (g.data1 == 0 && nummer != DrumKanaal) k.bank = g.data2;
            break;
        case 0xC0:
            k.klank = {nummer == DrumKanaal ? DrumBank : k.bank, g.data1};
            if (!k.gekozen) {
                k.gekozen = true;
                k.eersteTick = g.tick;
                k.eersteSpoor = g.spoor;
            }
            break;
        default: // a note
            nodig.insert(k.klank);
            // When another track strikes a note at the tick of the channel's first program change,
            // the order of the tracks decides which preset sounds, so both are kept. With program
            // 5 from track 0 and a note from track 1, both at tick 0 on channel 0, the set gets
            // {0, 5} and {0, 0}.
            if (k.gekozen && k.eersteTick == g.tick && k.eersteSpoor != g.spoor)
                nodig.insert(reset);
            break;
        }
    }
    return nodig;
}

} // namespace prijslab
