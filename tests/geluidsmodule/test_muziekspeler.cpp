// The music player on SDL's dummy driver with the shipped tunes, damaged files and missing
// soundfonts.
#include "geluidsmodule/audio.h"
#include "geluidsmodule/midiklanken.h"
#include "geluidsmodule/muziekspeler.h"
#include "media/muziek.h"
#include "tijdelijk.h"

#include <gtest/gtest.h>

#include <fluidsynth.h>
#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

// Plays twice and gives what came on stderr: a tune that cannot play is reported once.
std::string TweeKeerGespeeld(MuziekSpeler& speler) {
    ::testing::internal::CaptureStderr();
    speler.Speel();
    speler.Speel();
    return ::testing::internal::GetCapturedStderr();
}

// A folder of the test's own with a few tune files, removed afterwards.
class Muziekmap : public TijdelijkeMap {
  public:
    std::string Pad(const std::string& naam) const { return TijdelijkeMap::Pad() + "/" + naam; }
};

const std::string Gedeeld = std::string(PRIJSLAB_DATA_DIR) + "/Geluid/";

class MuziekSpelerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(OpenAudio()) << "the dummy audio driver should always open";
    }
    static void TearDownTestSuite() { CloseAudio(); }

    // Waits for a tune that ends by itself; a hang guard, not a measure of speed.
    static int ToestandNaEinde(Speler& speler) {
        const Uint64 uiterlijk = SDL_GetTicks64() + 10000;
        while (speler.Toestand() == Speelt && SDL_GetTicks64() < uiterlijk)
            SDL_Delay(20);
        return speler.Toestand();
    }
};

TEST_F(MuziekSpelerTest, SpeelEnStopGevenTweeEnNul) {
    MuziekSpeler speler;
    EXPECT_EQ(speler.Toestand(), Gestopt);
    for (const Deuntje& d : Deuntjes) {
        SCOPED_TRACE(std::string(d.bestand));
        speler.KiesBestand(Gedeeld + std::string(d.bestand));
        speler.Speel();
        EXPECT_EQ(speler.Toestand(), Speelt);
        speler.Stop();
        EXPECT_EQ(speler.Toestand(), Gestopt);
    }
    // A play after a stop, and a play over a playing tune, play again.
    speler.Speel();
    speler.Speel();
    EXPECT_EQ(speler.Toestand(), Speelt);
}

TEST_F(MuziekSpelerTest, OnspeelbareBestandenMeldenZichEenKeerEnSpelenNiet) {
    Muziekmap map;
    struct Geval {
        const char* naam;
        std::string pad;
    };
    const std::vector<Geval> gevallen = {
        {"ontbreekt", map.Pad("ontbreekt.mid")},
        {"tekst", map.Schrijf("tekst.mid", "dit is geen muziek")},
        {"leeg", map.Schrijf("leeg.mid", "")},
        {"een map", Gedeeld.substr(0, Gedeeld.size() - 1)},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        MuziekSpeler speler;
        speler.KiesBestand(g.pad);
        const std::string fout = TweeKeerGespeeld(speler);
        EXPECT_EQ(speler.Toestand(), Gestopt);
        EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
        EXPECT_NE(fout.find(g.pad), std::string::npos) << fout;
    }
}

TEST_F(MuziekSpelerTest, AfgebrokenMidiEindigtZonderTeHangen) {
    Muziekmap map;
    // A header that promises a track which is not there, and a track cut short.
    const std::string kop("MThd\0\0\0\6\0\1\0\1\0\x60", 14);
    for (const std::string& inhoud : {kop, kop + std::string("MTrk\0\0\1\0\0\x90\x3c", 11)}) {
        MuziekSpeler speler;
        speler.KiesBestand(map.Schrijf("kapot.mid", inhoud));
        ::testing::internal::CaptureStderr();
        speler.Speel();
        EXPECT_EQ(ToestandNaEinde(speler), Gestopt);
        speler.Stop();
        ::testing::internal::GetCapturedStderr();
    }
}

// A broken download or a hostile file in a set folder: millions of notes at one moment. The
// player refuses it with one line, never hands it to the synthesizer, and plays the next tune.
TEST_F(MuziekSpelerTest, TeVeelVoorEenDeuntjeWordtGeweigerdEnHetVolgendeSpeelt) {
    Muziekmap map;
    // One track of n note-ons at tick 0, running status: three bytes a note.
    const auto noten = [](std::size_t n) {
        std::string spoor("\0\x90\x3c\x64", 4);
        spoor.reserve(3 * n + 8);
        for (std::size_t i = 1; i < n; ++i)
            spoor.append("\0\x3c\x64", 3);
        spoor.append("\0\xff\x2f\0", 4);
        const auto l = spoor.size();
        return std::string("MThd\0\0\0\6\0\0\0\1\0\x60MTrk", 18) + char(l >> 24) +
               char(l >> 16 & 0xFF) + char(l >> 8 & 0xFF) + char(l & 0xFF) + spoor;
    };
    struct Geval {
        const char* naam;
        std::size_t noten;
        const char* reden;
    };
    for (const Geval& g : {Geval{"four megabytes", 1'400'000, "groter dan 1 MB"},
                           Geval{"under a megabyte", 300'000, "gebeurtenissen"},
                           Geval{"one moment", 3'000, "noten tegelijk"}}) {
        SCOPED_TRACE(g.naam);
        const std::string pad = map.Schrijf("vijandig.mid", noten(g.noten));
        MuziekSpeler speler;
        speler.KiesBestand(pad);
        const std::string fout = TweeKeerGespeeld(speler);
        EXPECT_EQ(speler.Toestand(), Gestopt);
        EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
        EXPECT_NE(fout.find(pad), std::string::npos) << fout;
        EXPECT_NE(fout.find(g.reden), std::string::npos) << fout;
        speler.KiesBestand(Gedeeld + "cooleys.mid");
        speler.Speel();
        EXPECT_EQ(speler.Toestand(), Speelt);
        speler.Stop();
    }
}

TEST_F(MuziekSpelerTest, ZonderSoundfontBlijftHetStil) {
    Muziekmap map;
    for (const std::string& soundfont :
         {map.Pad("bestaat_niet.sf2"), map.Schrijf("tekst.sf2", "RIFF geen soundfont"),
          map.Schrijf("kapot.sf2", std::string("RIFF\x40\0\0\0sfbkLIST\x10\0\0\0INFO", 24))}) {
        SCOPED_TRACE(soundfont);
        MuziekSpeler speler(soundfont, map.Pad("geen_kleine.sf2"));
        speler.KiesBestand(Gedeeld + "cooleys.mid");
        ::testing::internal::CaptureStderr();
        speler.Speel();
        speler.Speel();
        const std::string fout = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(speler.Toestand(), Gestopt);
        EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
    }
}

// The small soundfont that the build makes beside the program.
const std::string Klein = PRIJSLAB_KLEINE_SOUNDFONT;

// One note on channel 10: a drum kit, which the small soundfont does not hold.
const std::string DrumDeuntje("MThd\0\0\0\6\0\0\0\1\0\x60"
                              "MTrk\0\0\0\x0c\0\x99\x24\x64\x60\x89\x24\0\0\xff\x2f\0",
                              34);

TEST_F(MuziekSpelerTest, KleineSoundfontVoorDeDeuntjesDeVolleVoorAndereKlanken) {
    Muziekmap map;
    const std::string drums = map.Schrijf("drums.mid", DrumDeuntje);
    MuziekSpeler speler(Soundfont, Klein);
    speler.BereidVoor();
    EXPECT_EQ(speler.GeladenSoundfont(), Klein);
    for (const std::string& pad : {Gedeeld + "furelise2.mid", drums, Gedeeld + "cooleys.mid"}) {
        SCOPED_TRACE(pad);
        speler.KiesBestand(pad);
        speler.Speel();
        EXPECT_EQ(speler.Toestand(), Speelt);
        EXPECT_EQ(speler.GeladenSoundfont(), pad == drums ? Soundfont : Klein);
    }
}

TEST_F(MuziekSpelerTest, ZonderBruikbareKleineSoundfontSpeeltDeVolle) {
    Muziekmap map;
    std::string kapot;
    {
        std::ifstream in(Klein, std::ios::binary);
        kapot.assign(std::istreambuf_iterator<char>(in), {});
    }
    ASSERT_GT(kapot.size(), 1000u);
    kapot.resize(kapot.size() / 2);
    for (const std::string& klein :
         {map.Pad("ontbreekt.sf2"), map.Schrijf("tekst.sf2", "RIFF geen soundfont"),
          map.Schrijf("half.sf2", kapot)}) {
        SCOPED_TRACE(klein);
        MuziekSpeler speler(Soundfont, klein);
        speler.KiesBestand(Gedeeld + "cooleys.mid");
        ::testing::internal::CaptureStderr();
        speler.Speel();
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(speler.Toestand(), Speelt);
        EXPECT_EQ(speler.GeladenSoundfont(), Soundfont);
    }
}

TEST_F(MuziekSpelerTest, ZonderVolleSoundfontSpelenAlleenDeDeuntjesVanDeKleine) {
    Muziekmap map;
    MuziekSpeler speler(map.Pad("ontbreekt.sf2"), Klein);
    speler.KiesBestand(Gedeeld + "cooleys.mid");
    speler.Speel();
    EXPECT_EQ(speler.Toestand(), Speelt);
    speler.KiesBestand(map.Schrijf("drums.mid", DrumDeuntje));
    const std::string fout = TweeKeerGespeeld(speler);
    EXPECT_EQ(speler.Toestand(), Gestopt);
    EXPECT_EQ(std::count(fout.begin(), fout.end(), '\n'), 1) << fout;
    EXPECT_NE(fout.find("ontbreekt.sf2"), std::string::npos) << fout;
}

} // namespace

namespace {

// The first seconds of a tune as the player's synthesizer renders them, timed by the samples.
std::vector<float> Weergegeven(const std::string& midi, bool koor) {
    fluid_settings_t* instellingen = new_fluid_settings();
    fluid_settings_setnum(instellingen, "synth.sample-rate", 44100);
    fluid_settings_setint(instellingen, "synth.polyphony", 24);
    fluid_settings_setnum(instellingen, "synth.gain", 0.5);
    fluid_settings_setstr(instellingen, "player.timing-source", "sample");
    fluid_synth_t* synth = new_fluid_synth(instellingen);
    fluid_synth_sfload(synth, PRIJSLAB_KLEINE_SOUNDFONT, 1);
    fluid_synth_chorus_on(synth, -1, koor);
    fluid_player_t* speler = new_fluid_player(synth);
    fluid_player_add_mem(speler, midi.data(), midi.size());
    fluid_player_play(speler);
    constexpr int Blok = 1024;
    std::vector<float> uit(std::size_t(2 * Blok * 344)); // 8 s
    for (std::size_t i = 0; i < uit.size(); i += 2 * Blok)
        fluid_synth_write_float(synth, Blok, uit.data() + i, 0, 2, uit.data() + i, 1, 2);
    delete_fluid_player(speler);
    delete_fluid_synth(synth);
    delete_fluid_settings(instellingen);
    return uit;
}

} // namespace

// The player leaves the chorus off for a tune of the small soundfont that sends nothing to it:
// the presets of that font send nothing to it themselves, so each tune sounds the same.
TEST(KleineSoundfont, DeDeuntjesKlinkenZonderKoorHetzelfde) {
    int deuntjes = 0;
    for (const auto& e : fs::directory_iterator(Gedeeld)) {
        if (e.path().extension() != ".mid") continue;
        ++deuntjes;
        SCOPED_TRACE(e.path().filename().string());
        std::ifstream in(e.path(), std::ios::binary);
        const std::string midi{std::istreambuf_iterator<char>(in), {}};
        EXPECT_FALSE(StuurtNaarKoor(midi));
        const std::vector<float> met = Weergegeven(midi, true);
        EXPECT_TRUE(std::any_of(met.begin(), met.end(), [](float f) { return f != 0; }));
        EXPECT_EQ(met, Weergegeven(midi, false));
    }
    EXPECT_GT(deuntjes, 0);
}
