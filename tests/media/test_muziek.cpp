// The music procedures against a recording player.
#include "media/muziek.h"
#include "opnemer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

using Log = std::vector<std::string>;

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
    const fs::path a = fs::temp_directory_path() / ("prijslab-set-a-" + std::to_string(::getpid()));
    const fs::path b = fs::temp_directory_path() / ("prijslab-set-b-" + std::to_string(::getpid()));
    fs::create_directories(a / "Geluid");
    fs::create_directories(b / "Geluid");
    std::ofstream(a / "Geluid" / "cooleys.mid") << "x";
    std::ofstream(b / "Geluid" / "furelise2.mid") << "x";
    Opnemer speler;
    fs::current_path(a);
    StartMuziek(speler);
    fs::current_path(b);
    KiesMuziek(speler, "4");
    fs::current_path(vorige);
    fs::remove_all(a);
    fs::remove_all(b);
    EXPECT_EQ(speler.log,
              (Log{"kies " + a.string() + "/Geluid/cooleys.mid", "speel", "stop",
                   "kies " + b.string() + "/Geluid/furelise2.mid", "keer 20", "speel"}));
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
    // In a set that holds every tune.
    const fs::path set =
        fs::temp_directory_path() / ("prijslab-kies-" + std::to_string(::getpid()));
    fs::create_directories(set / "Geluid");
    for (const Geval& g : gevallen)
        if (g.bestand) std::ofstream(set / "Geluid" / g.bestand) << "x";
    const fs::path was = fs::current_path();
    fs::current_path(set);
    const std::string geluid = set.string() + "/Geluid/";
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
    fs::current_path(was);
    fs::remove_all(set);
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
