// The presets a MIDI file's notes need, from small hand-made files.
#include "geluidsmodule/midiklanken.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace prijslab;

namespace {

// Takes ints so that values from 0x80 up can stand in a braced list without a narrowing error;
// only the low eight bits of each are kept. The bytes are pushed one by one, so a 0 is data like
// any other and does not end the string.
std::string Bytes(std::initializer_list<int> b) {
    std::string s;
    for (int x : b)
        s.push_back(char(x));
    return s;
}

// Four bytes, highest first, as MIDI chunk lengths are stored: 300 becomes 0, 0, 1, 44.
std::string Lengte(std::size_t n) {
    return Bytes({int(n >> 24) & 0xFF, int(n >> 16) & 0xFF, int(n >> 8) & 0xFF, int(n) & 0xFF});
}

// A header chunk with its usual six data bytes and a division of 96 ticks per quarter note. The
// track count fills only the low byte, so it must stay below 256; a case that promises more writes
// its header out. Nothing ties the count to the tracks that follow, which lets a case make them
// disagree.
std::string Kop(int sporen, int format = 1) {
    return "MThd" + Lengte(6) + Bytes({0, format, 0, sporen, 0, 96});
}

// The length is taken from the events given, so it is right even where the events themselves are
// not. The end event is not added here: cases that need a track to stop halfway leave it out.
std::string Spoor(const std::string& gebeurtenissen) {
    return "MTrk" + Lengte(gebeurtenissen.size()) + gebeurtenissen;
}

// Delta time 0 before each event unless written otherwise; the track ends with its meta event.
const std::string Einde = Bytes({0, 0xFF, 0x2F, 0});

// Format 0 with the end event added. An event cut short cannot be made this way, as the reader
// would take the first bytes of the end event for the missing data.
std::string EenSpoor(std::initializer_list<int> b) {
    return Kop(1, 0) + Spoor(Bytes(b) + Einde);
}

using Klanken = std::set<Klank>;

// Each expected pair is a bank and a program. An empty set means a readable file that needs no
// presets, which is something else than no value.
TEST(GebruikteKlanken, VolgtProgrammaBankEnDrumkanaal) {
    struct Geval {
        const char* naam;
        std::string midi;
        Klanken verwacht;
    };
    // In the case with long delta times each byte gives seven bits: 0x81 0x80 0 is 16384 ticks,
    // and 0x83 0xFF 0x7F is 3 * 16384 + 127 * 128 + 127 = 65535.
    const std::vector<Geval> gevallen = {
        {"program change, then a note", EenSpoor({0, 0xC0, 40, 0, 0x90, 60, 100}), {{0, 40}}},
        {"a note without a program change plays program 0", EenSpoor({0, 0x93, 60, 100}), {{0, 0}}},
        {"channel 10 plays the drum kit", EenSpoor({0, 0x99, 36, 100}), {{DrumBank, 0}}},
        {"a program change on channel 10 chooses another kit",
         EenSpoor({0, 0xC9, 25, 0, 0x99, 36, 100}),
         {{DrumBank, 25}}},
        {"CC0 chooses the bank of the next program change",
         EenSpoor({0, 0xB0, 0, 1, 0, 0xC0, 5, 0, 0x90, 60, 100}),
         {{1, 5}}},
        {"CC32 is ignored", EenSpoor({0, 0xB0, 32, 3, 0, 0xC0, 5, 0, 0x90, 60, 100}), {{0, 5}}},
        {"CC0 on channel 10 is ignored",
         EenSpoor({0, 0xB9, 0, 1, 0, 0xC9, 5, 0, 0x99, 36, 100}),
         {{DrumBank, 5}}},
        {"CC0 alone changes nothing until a program change",
         EenSpoor({0, 0xC0, 7, 0, 0xB0, 0, 2, 0, 0x90, 60, 100}),
         {{0, 7}}},
        {"each program that has notes counts",
         EenSpoor({0, 0x90, 60, 100, 0x60, 0xC0, 40, 0, 0x90, 62, 100}),
         {{0, 0}, {0, 40}}},
        {"a program without notes, and note-on 0 (a note-off), need nothing",
         EenSpoor({0, 0xC0, 40, 0, 0x91, 60, 0, 0, 0x80, 60, 0}),
         {}},
        {"running status, across a meta event",
         EenSpoor({0, 0xC2, 73, 0, 0x92, 60, 100, 0, 0xFF, 0x51, 3, 7, 0xA1, 0x20, 0x10, 62, 90}),
         {{0, 73}}},
        {"delta times of several bytes",
         EenSpoor({0x81, 0x80, 0, 0xC0, 12, 0x83, 0xFF, 0x7F, 0x90, 60, 100}),
         {{0, 12}}},
        {"program in one track, notes later in another",
         Kop(2) + Spoor(Bytes({0, 0xC0, 40}) + Einde) + Spoor(Bytes({1, 0x90, 60, 100}) + Einde),
         {{0, 40}}},
        {"a note at the tick of the program change in another track may come first",
         Kop(2) + Spoor(Bytes({0, 0xC0, 40}) + Einde) + Spoor(Bytes({0, 0x90, 60, 100}) + Einde),
         {{0, 0}, {0, 40}}},
        {"a track that comes earlier goes first within a tick",
         Kop(2) + Spoor(Bytes({5, 0x90, 60, 100}) + Einde) + Spoor(Bytes({5, 0xC0, 40}) + Einde),
         {{0, 0}}},
        {"a longer header, format 2",
         "MThd" + Lengte(8) + Bytes({0, 2, 0, 1, 0, 96, 9, 9}) +
             Spoor(Bytes({0, 0xC5, 21, 0, 0x95, 60, 1}) + Einde),
         {{0, 21}}},
        {"no tracks", Kop(0), {}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto klanken = GebruikteKlanken(g.midi);
        // Must stop the test, since the next line reads the value.
        ASSERT_TRUE(klanken.has_value());
        EXPECT_EQ(*klanken, g.verwacht);
    }
}

TEST(GebruikteKlanken, OnleesbaarOfSysteemExclusiefGeeftNiets) {
    // 33 bytes: 14 of header, 8 of track head and 11 of events. Cutting at 12 therefore ends
    // inside the header, and dropping the last 3 leaves a track that promises 11 bytes and has 8.
    const std::string goed = EenSpoor({0, 0xC0, 40, 0, 0x90, 60, 100});
    struct Geval {
        const char* naam;
        std::string midi;
    };
    // The system exclusive cases are well formed, with lengths that fit, so they are turned down
    // for their kind and not for damage. Four bytes is the most a delta time may take.
    const std::vector<Geval> gevallen = {
        {"empty", ""},
        {"text", "dit is geen muziek"},
        {"header too short", "MThd" + Lengte(4) + Bytes({0, 1, 0, 1})},
        {"header cut short", goed.substr(0, 12)},
        {"a promised track is missing", Kop(2) + Spoor(Einde)},
        {"a track cut short", goed.substr(0, goed.size() - 3)},
        {"a track that is not MTrk", Kop(1) + "MTrx" + Lengte(4) + Einde},
        {"running status without a status", EenSpoor({0, 60, 100})},
        {"an event cut short", Kop(1) + Spoor(Bytes({0, 0x90, 60}))},
        {"a status where data belongs", EenSpoor({0, 0x90, 60, 0x90})},
        {"a delta time of five bytes", EenSpoor({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 1})},
        {"a meta event longer than its track", Kop(1) + Spoor(Bytes({0, 0xFF, 0x01, 9, 'a'}))},
        {"system exclusive", EenSpoor({0, 0xF0, 5, 0x7E, 0x7F, 9, 1, 0xF7, 0, 0x90, 60, 1})},
        {"system exclusive escape", EenSpoor({0, 0xF7, 1, 0xF8})},
        {"a system message", EenSpoor({0, 0xF2, 0, 0})},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_FALSE(GebruikteKlanken(g.midi).has_value());
    }
}

// An unreadable file counts as sending to the chorus, so false is given only for a file that could
// be followed.
TEST(StuurtNaarKoor, AlleenEenKoorzendingBovenNulOfEenOnleesbaarBestand) {
    struct Geval {
        const char* naam;
        std::string midi;
        bool verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"notes only", EenSpoor({0, 0xC0, 40, 0, 0x90, 60, 100}), false},
        {"a chorus send of 0", EenSpoor({0, 0xB0, 93, 0, 0, 0x90, 60, 100}), false},
        {"another controller", EenSpoor({0, 0xB0, 91, 64, 0, 0x90, 60, 100}), false},
        {"a chorus send", EenSpoor({0, 0xB3, 93, 40, 0, 0x93, 60, 100}), true},
        {"under running status", EenSpoor({0, 0xB0, 7, 100, 0, 93, 1}), true},
        {"unreadable", "dit is geen muziek", true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EXPECT_EQ(StuurtNaarKoor(g.midi), g.verwacht);
    }
    // CC93 is no bank select.
    EXPECT_EQ(*GebruikteKlanken(EenSpoor({0, 0xB0, 93, 5, 0, 0xC0, 3, 0, 0x90, 60, 9})),
              Klanken({{0, 3}}));
}

// A track of n events of delta time `delta`: a note-on, then its data bytes under running status.
std::string Noten(std::size_t n, int delta = 0) {
    // Only the first event carries the status byte, so n events take 3n + 1 bytes before the end
    // event. The delta must stay below 128 to fit its single byte.
    std::string b = Bytes({delta, 0x90, 60, 100});
    for (std::size_t i = 1; i < n; ++i)
        b += Bytes({delta, 60, 100});
    return Spoor(b + Einde);
}

// The bounds as the manual gives them: 1 MB, 256 tracks, 100,000 events, and 2,048 notes (every
// key of the 16 channels) struck at one moment in a track.
TEST(DeuntjeTeGroot, BegrenstBytesSporenGebeurtenissenEnNotenTegelijk) {
    // The header says one track and 257 follow, so this is caught only by counting the chunks
    // themselves.
    std::string veelSporen = Kop(1);
    for (int i = 0; i < 257; ++i)
        veelSporen += Spoor(Einde);
    struct Geval {
        const char* naam;
        std::string midi;
        const char* verwacht; // a part of the reason; "" within the bounds
    };
    // The end event counts too: 99999 notes make 100000 events, which is allowed, and 100000 notes
    // make one too many. Their delta of 1 keeps them clear of the limit on notes at one moment.
    // The last case has 1048576 track bytes, and its two chunk heads take it 22 over the megabyte.
    const std::vector<Geval> gevallen = {
        {"a tune", EenSpoor({0, 0xC0, 40, 0, 0x90, 60, 100}), ""},
        {"text is not for this check", "dit is geen muziek", ""},
        {"as many notes at one moment as keys on all channels", Kop(1) + Noten(2048), ""},
        {"one note more at that moment", Kop(1) + Noten(2049), "noten tegelijk"},
        {"the same notes one tick apart", Kop(1) + Noten(2049, 1), ""},
        {"a header that promises too many tracks", "MThd" + Lengte(6) + Bytes({0, 1, 1, 1, 0, 96}),
         "256 sporen"},
        {"more track chunks than the header says", veelSporen, "256 sporen"},
        {"as many events as may be", Kop(1) + Noten(99999, 1), ""},
        {"one event more", Kop(1) + Noten(100000, 1), "gebeurtenissen"},
        {"a damaged track counts its bytes",
         Kop(1) + Spoor(Bytes({0, 0xF5}) + std::string(200000, '\x01')), "gebeurtenissen"},
        {"more than a megabyte", Kop(1) + Spoor(std::string(1024 * 1024, '\0')), "1 MB"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string reden = DeuntjeTeGroot(g.midi);
        // An empty text is found in every string, so a search would pass whatever the reason;
        // within the bounds the reason itself must be empty.
        if (*g.verwacht == '\0')
            EXPECT_EQ(reden, "");
        else
            EXPECT_NE(reden.find(g.verwacht), std::string::npos) << reden;
    }
    // The shipped tunes must stay within the bounds.
    for (const char* deuntje : {"ballet", "cooleys", "duits", "furelise2", "highreel", "pipeswed",
                                "singingrain", "wilucome"}) {
        SCOPED_TRACE(deuntje);
        std::ifstream in(std::string(PRIJSLAB_DATA_DIR) + "/Geluid/" + deuntje + ".mid",
                         std::ios::binary);
        const std::string midi{std::istreambuf_iterator<char>(in), {}};
        // A file that does not open reads as an empty string, and what is not MIDI gets no reason
        // either, so without this a missing tune could pass.
        ASSERT_GT(midi.size(), 1000u);
        EXPECT_EQ(DeuntjeTeGroot(midi), "");
    }
}

} // namespace
