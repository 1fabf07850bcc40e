// The music procedures against a recording player, and the real player on SDL's dummy driver
// with the shipped tunes.
#include "media/audio.h"
#include "media/muziek.h"
#include "media/muziekspeler.h"
#include "opnemer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

using Log = std::vector<std::string>;

// Plays twice and gives what came on stderr: a tune that cannot play is reported once.
std::string TweeKeerGespeeld(MuziekSpeler& speler) {
    ::testing::internal::CaptureStderr();
    speler.Speel();
    speler.Speel();
    return ::testing::internal::GetCapturedStderr();
}

TEST(WisselMuziek, StoptSpeeltOfDoetNietsTussenToestanden) {
    struct Geval {
        const char* naam;
        int toestand;
        Log verwacht;
    };
    const std::vector<Geval> gevallen = {
        {"speelt: stoppen", Speelt, {"toestand", "stop"}},
        {"gestopt: spelen", Gestopt, {"toestand", "toestand", "speel"}},
        {"tussen twee toestanden: niets", 1, {"toestand", "toestand"}},
        {"een onbekende toestand: niets", 6, {"toestand", "toestand"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opnemer speler;
        speler.toestand = g.toestand;
        speler.vast = true;
        WisselMuziek(speler);
        EXPECT_EQ(speler.log, g.verwacht);
    }
}

TEST(Muziek, PadenVolgenDeHuidigeMapOpHetMomentVanDeAanroep) {
    const fs::path vorige = fs::current_path();
    const fs::path map = fs::temp_directory_path();
    Opnemer speler;
    StartMuziek(speler);
    fs::current_path(map);
    KiesMuziek(speler, "4");
    fs::current_path(vorige);
    EXPECT_EQ(speler.log, (Log{"kies " + vorige.string() + "/Geluid/cooleys.mid", "speel", "stop",
                               "kies " + fs::canonical(map).string() + "/Geluid/furelise2.mid",
                               "keer 20", "speel"}));
}

TEST(KiesMuziek, StoptKiestHetNummerEnSpeeltTwintigKeer) {
    struct Geval {
        const char* keuze;
        const char* bestand; // nullptr: the file selected before stays
    };
    const std::vector<Geval> gevallen = {
        {"1", "wilucome.mid"},  {"2", "ballet.mid"},  {"3", "highreel.mid"},
        {"4", "furelise2.mid"}, {"5", "duits.mid"},   {"6", "singingrain.mid"},
        {"7", "pipeswed.mid"},  {"8", "cooleys.mid"}, {"9", nullptr},
        {"", nullptr},
    };
    const std::string geluid = fs::current_path().string() + "/Geluid/";
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.keuze);
        Opnemer speler;
        speler.toestand = Speelt;
        KiesMuziek(speler, g.keuze);
        Log verwacht{"stop"};
        if (g.bestand) verwacht.push_back("kies " + geluid + g.bestand);
        verwacht.insert(verwacht.end(), {"keer 20", "speel"});
        EXPECT_EQ(speler.log, verwacht);
        EXPECT_EQ(speler.toestand, Speelt);
    }
}

// A folder of the test's own with a few tune files, removed afterwards.
class Muziekmap {
  public:
    Muziekmap() {
        pad_ = fs::temp_directory_path() /
               ("prijslab_muziek_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(pad_);
    }
    ~Muziekmap() {
        std::error_code fout;
        fs::remove_all(pad_, fout);
    }
    std::string Schrijf(const std::string& naam, const std::string& inhoud) const {
        std::ofstream(pad_ / naam, std::ios::binary) << inhoud;
        return (pad_ / naam).string();
    }
    std::string Pad(const std::string& naam) const { return (pad_ / naam).string(); }

  private:
    fs::path pad_;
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

// A teacher's set may hold some tunes of its own; the others come from the program's folder.
TEST(DeuntjePad, UitDeSetOfUitDeMapVanHetProgramma) {
    const fs::path set =
        fs::temp_directory_path() / ("prijslab-deuntjes-" + std::to_string(::getpid()));
    fs::create_directories(set / "Geluid");
    std::ofstream(set / "Geluid" / "ballet.mid") << "x";
    const fs::path was = fs::current_path();
    fs::current_path(set);
    const std::string programma = fs::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(DeuntjePad(2), set.string() + "/Geluid/ballet.mid");
    const std::string elders = DeuntjePad(8);
    fs::current_path(was);
    fs::remove_all(set);
    // Not in the set: the shipped tune beside the program (the test's own folder).
    EXPECT_EQ(elders, programma + "/Geluid/cooleys.mid");
    EXPECT_EQ(DeuntjePad(99), "");
}

} // namespace
