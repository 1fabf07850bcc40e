// The music procedures against a recording player.
#include "media/muziek.h"
#include "opnemer.h"

#include <gtest/gtest.h>

#include <filesystem>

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

} // namespace
