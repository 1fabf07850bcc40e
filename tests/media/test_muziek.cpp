// The music procedures against a recording player.
#include "media/muziek.h"
#include "opnemer.h"
#include "tijdelijk.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

using Log = std::vector<std::string>;

TEST(WisselMuziek, StoptSpeeltOfDoetNietsTussenToestanden) {
    struct Geval {
        const char* naam;
        int toestand;
        Log verwacht;
        int daarna; // what the toggle says it left
    };
    // The log also fixes the number of queries: one when playing, two otherwise, as the state is
    // compared with Speelt first and asked again for Gestopt.
    const std::vector<Geval> gevallen = {
        {"speelt: stoppen", Speelt, {"toestand", "stop"}, Gestopt},
        {"gestopt: spelen", Gestopt, {"toestand", "toestand", "speel"}, Speelt},
        {"tussen twee toestanden: niets", 1, {"toestand", "toestand"}, 1},
        {"een onbekende toestand: niets", 6, {"toestand", "toestand"}, 6},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Opnemer speler;
        speler.toestand = g.toestand;
        // The recorder keeps its state, so the value in daarna must come from the toggle itself.
        // In the first row it returns Gestopt while the player still says Speelt.
        speler.vast = true;
        EXPECT_EQ(WisselMuziek(speler), g.daarna);
        EXPECT_EQ(speler.log, g.verwacht);
    }
}

TEST(Muziek, PadenVolgenDeHuidigeMapOpHetMomentVanDeAanroep) {
    const fs::path vorige = fs::current_path();
    const TijdelijkeMap setA("set-a"), setB("set-b");
    const fs::path a = setA.Pad(), b = setB.Pad();
    // Each set holds just the tune asked for in it, as a tune missing from the set would be sought
    // in the program's folder.
    setA.Schrijf("Geluid/cooleys.mid", "x");
    setB.Schrijf("Geluid/furelise2.mid", "x");
    Opnemer speler;
    fs::current_path(a);
    StartMuziek(speler);
    fs::current_path(b);
    KiesMuziek(speler, "4");
    // The current folder belongs to the whole process. It is put back before the temporary folders
    // are removed, so later tests don't start in a deleted one.
    fs::current_path(vorige);
    EXPECT_EQ(speler.log,
              (Log{"kies " + a.string() + "/Geluid/cooleys.mid", "speel", "stop",
                   "kies " + b.string() + "/Geluid/furelise2.mid", "keer 20", "speel"}));
}

TEST(KiesMuziek, StoptKiestHetNummerEnSpeeltTwintigKeer) {
    struct Geval {
        const char* keuze;
        const char* bestand; // nullptr: the file selected before stays
    };
    // An unknown choice still stops, sets the count and plays, only without a "kies" in between.
    // For "4" the log reads stop, kies with furelise2.mid, keer 20, speel.
    const std::vector<Geval> gevallen = {
        {"1", "wilucome.mid"},  {"2", "ballet.mid"},  {"3", "highreel.mid"},
        {"4", "furelise2.mid"}, {"5", "duits.mid"},   {"6", "singingrain.mid"},
        {"7", "pipeswed.mid"},  {"8", "cooleys.mid"}, {"9", nullptr},
        {"", nullptr},
    };
    // In a set that holds every tune.
    const TijdelijkeMap map("kies");
    const fs::path set = map.Pad();
    for (const Geval& g : gevallen)
        if (g.bestand) map.Schrijf(std::string("Geluid/") + g.bestand, "x");
    const fs::path was = fs::current_path();
    fs::current_path(set);
    const std::string geluid = set.string() + "/Geluid/";
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.keuze);
        Opnemer speler;
        // Starts from a playing tune. The expected log has no "toestand", so the stop must come
        // without asking for the state first.
        speler.toestand = Speelt;
        KiesMuziek(speler, g.keuze);
        Log verwacht{"stop"};
        if (g.bestand) verwacht.push_back("kies " + geluid + g.bestand);
        verwacht.insert(verwacht.end(), {"keer 20", "speel"});
        EXPECT_EQ(speler.log, verwacht);
        EXPECT_EQ(speler.toestand, Speelt);
    }
    fs::current_path(was);
}

} // namespace

namespace {

// A teacher's set may hold some tunes of its own; the others come from the program's folder.
TEST(DeuntjePad, UitDeSetOfUitDeMapVanHetProgramma) {
    const TijdelijkeMap map("deuntjes");
    const fs::path set = map.Pad();
    map.Schrijf("Geluid/ballet.mid", "x");
    const fs::path was = fs::current_path();
    fs::current_path(set);
    // On Linux this link leads to the running test binary, so the expected folder doesn't depend
    // on where the test was started.
    const std::string programma = fs::read_symlink("/proc/self/exe").parent_path().string();
    EXPECT_EQ(DeuntjePad(2), set.string() + "/Geluid/ballet.mid");
    // Asked while the set is still the current folder, which holds ballet.mid but not cooleys.mid;
    // the result is kept and checked after the way back.
    const std::string elders = DeuntjePad(8);
    fs::current_path(was);
    // Not in the set: the shipped tune beside the program (the test's own folder).
    EXPECT_EQ(elders, programma + "/Geluid/cooleys.mid");
    // A number without a tune gives an empty path, not a path to a missing file.
    EXPECT_EQ(DeuntjePad(99), "");
}

} // namespace
