// The help window's scrolling rules and its text file, without a window.
#include "bestand/tekstbestand.h"
#include "help/helptekst.h"
#include "help/helpveld.h"
#include "tijdelijk.h"

#include <set>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace prijslab;
using forms::Colour;

namespace {

// Drives the scrolling of Helpveld step by step: Laad puts the lines at a starting shift, each
// Schuif moves them up one pixel, and Bovenkant, ZichtbareRegels and GangVoorbij tell where they
// stand. Line i, counted from 1, has its top at 18 * i plus the shift, and the expected numbers
// rest on that sum. Tekstkleur is checked on its own, as a function of height alone. The
// LeesHelptekst tests write a file into a temporary folder and compare the lines that come back,
// or the file, line number and message in the thrown Fout.
std::vector<std::string> Regels(int n) {
    std::vector<std::string> r;
    for (int i = 1; i <= n; ++i)
        r.push_back("regel " + std::to_string(i));
    return r;
}

// Every line, the last included, ends in CR LF; that closing break adds no empty line, so n lines
// written count as n lines read.
std::string Bestand(int n) {
    std::string b;
    for (int i = 1; i <= n; ++i)
        b += "regel " + std::to_string(i) + "\r\n";
    return b;
}

} // namespace

// From 235 up the text is white and from 30 down black. In between, the expected red and green fit
// y * 255 / 235, rounded: 100 gives 108.5, so 109. The pairs 235/234 and 31/30 pin both edges.
TEST(Tekstkleur, WitLaagBlauwerHogerZwartBovenaan) {
    const struct {
        int y;
        Colour kleur;
    } gevallen[] = {
        {1000, {255, 255, 255}}, {245, {255, 255, 255}}, {244, {255, 255, 255}},
        {235, {255, 255, 255}},  {234, {254, 254, 255}}, {200, {217, 217, 255}},
        {100, {109, 109, 255}},  {31, {34, 34, 255}},    {30, {0, 0, 0}},
        {-26, {0, 0, 0}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.y);
        const Colour k = Tekstkleur(g.y);
        // Compared as int vectors, so the check needs no comparison operator on Colour.
        EXPECT_EQ((std::vector<int>{k.r, k.g, k.b}),
                  (std::vector<int>{g.kleur.r, g.kleur.g, g.kleur.b}));
    }
}

TEST(Helpveld, TijdlijnMetVeertigRegels) {
    const int n = 40, hoogte = 277;
    Helpveld veld;
    veld.Laad(Regels(n), hoogte);
    int eersteZichtbaar = -1, einde = -1;
    // The bound of 5000 ends the loop even if the pass never does; einde then stays -1 and the
    // check below fails.
    for (int tik = 0; tik < 5000 && einde < 0; ++tik) {
        EXPECT_EQ(veld.Bovenkant(1), 18 + 277 - tik);
        const auto [eerste, laatste] = veld.ZichtbareRegels(hoogte, 19);
        if (eersteZichtbaar < 0 && eerste <= 1 && 1 <= laatste) eersteZichtbaar = tik;
        if (veld.GangVoorbij()) einde = tik;
        veld.Schuif();
    }
    EXPECT_EQ(eersteZichtbaar, 19); // line 1 touches the bottom row, 2.0 s after opening
    // The last top starts at 18 * 40 + 277 = 997 and must reach -26, which takes 1023 steps.
    EXPECT_EQ(einde, 18 * n + 303); // "Sluiten" shows 102.4 s after opening

    // The restart loads again before the tick's own step up: later passes are a tick shorter.
    veld.Laad(Regels(n), hoogte);
    veld.Schuif();
    // Starts at 1 to count the Schuif just done, so tikken equals the number of steps since Laad.
    int tikken = 1;
    for (; !veld.GangVoorbij(); ++tikken)
        veld.Schuif();
    EXPECT_EQ(tikken, 18 * n + 303);
}

TEST(Helpveld, GangEindigtAlleenAlsDeLaatsteRegelVoorbijMin25Is) {
    const struct {
        int regels, bovenkantLaatste;
        bool voorbij;
    } gevallen[] = {
        {40, -25, false}, {40, -26, true}, {1, -25, false}, {1, -26, true}, {3000, -26, true},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(std::to_string(g.regels) + " / " + std::to_string(g.bovenkantLaatste));
        Helpveld veld;
        // Picks the shift that puts the last line straight at the wanted top, without scrolling:
        // for 40 lines and -25 it is -745, and -745 + 720 = -25.
        veld.Laad(Regels(g.regels), g.bovenkantLaatste - 18 * g.regels);
        EXPECT_EQ(veld.Bovenkant(g.regels), g.bovenkantLaatste);
        EXPECT_EQ(veld.GangVoorbij(), g.voorbij);
    }
}

TEST(Helpveld, LegeTekstIsMeteenVoorbijEnTekentNiets) {
    Helpveld veld;
    veld.Laad({}, 277);
    EXPECT_TRUE(veld.GangVoorbij());
    const auto [eerste, laatste] = veld.ZichtbareRegels(277, 19);
    // First greater than last is the empty range: a loop from eerste to laatste then runs zero
    // times.
    EXPECT_GT(eerste, laatste);
}

// Leaving out the lines outside the drawing area must leave out no line that shows.
TEST(Helpveld, ZichtbareRegelsZijnPreciesDeRegelsDieEenSpoorLaten) {
    const int n = 120, hoogte = 277;
    // Lines are 18 apart whatever their height, so taller ones overlap the next. With 18.4 a line
    // whose top is at -18 still leaves a trace, which rounding the height down would miss.
    for (const double regelhoogte : {18.0, 18.4, 19.0, 37.5}) {
        // Runs from all lines below the area (first top 300) to all above it (last top -59), so
        // both empty ends are covered.
        for (int verschuiving = hoogte + 5; verschuiving > -18 * n - 60; --verschuiving) {
            Helpveld veld;
            veld.Laad(Regels(n), verschuiving);
            std::set<int> verwacht, gekregen;
            for (int i = 1; i <= n; ++i) {
                const int y = veld.Bovenkant(i);
                if (y + regelhoogte > 0 && y < hoogte) verwacht.insert(i);
            }
            const auto [eerste, laatste] = veld.ZichtbareRegels(hoogte, regelhoogte);
            for (int i = eerste; i <= laatste; ++i)
                gekregen.insert(i);
            ASSERT_EQ(gekregen, verwacht) << regelhoogte << " / " << verschuiving;
        }
    }
}

// A lone CR LF is one empty line, while an empty file has none. The euro sign must come out the
// same from its Windows-1252 byte and its UTF-8 bytes.
TEST(LeesHelptekst, RegelsZoalsDeOefentabel) {
    TijdelijkeMap map;
    const struct {
        std::string inhoud;
        std::vector<std::string> regels;
    } gevallen[] = {
        {"", {}},
        {"\r\n", {""}},
        {"een\r\ntwee\r\n", {"een", "twee"}},
        {"een\ntwee", {"een", "twee"}},
        {"een\r\n\r\ndrie\r\n", {"een", "", "drie"}},
        {"prijs in \x80\r\n", {"prijs in €"}},
        {"prijs in \xE2\x82\xAC\n", {"prijs in €"}},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.inhoud);
        EXPECT_EQ(LeesHelptekst(map.Schrijf("Data/Help.txt", g.inhoud)), g.regels);
    }
}

TEST(LeesHelptekst, HoogstensDrieduizendRegels) {
    TijdelijkeMap map;
    EXPECT_EQ(LeesHelptekst(map.Schrijf("drieduizend.txt", Bestand(3000))).size(), 3000u);
    try {
        LeesHelptekst(map.Schrijf("te.txt", Bestand(3001)));
        FAIL() << "3001 lines loaded";
    } catch (const Fout& fout) {
        // The fault names the first line over the limit.
        EXPECT_EQ(fout.regel(), 3001);
        EXPECT_EQ(fout.bestand(), map.Pad() + "/te.txt");
        EXPECT_EQ(fout.wat(), "De helptekst mag hoogstens 3000 regels hebben.");
    }
}

// A file can be as big as the reader allows, yet each tick draws the lines in sight in full.
TEST(LeesHelptekst, HoogstensEenMegabyteEnTienduizendTekensEenRegel) {
    TijdelijkeMap map;
    const auto keer = [](const std::string& s, std::size_t n) {
        std::string uit;
        for (std::size_t i = 0; i < n; ++i)
            uit += s;
        return uit;
    };
    // Lines of 999 characters and CR LF, cut off at the given size.
    const auto vol = [&](std::size_t bytes) {
        // Repeats one line more than fits, then cuts. For 1048576 bytes that leaves 1047 whole
        // lines and a last one of 529 characters, hence 1048 lines.
        return keer(std::string(999, 'x') + "\r\n", bytes / 1001 + 1).substr(0, bytes);
    };
    const std::string teGroot = "De helptekst mag hoogstens 1 MB (1048576 bytes) groot zijn.";
    const std::string teLang = "Een regel van de helptekst mag hoogstens 10000 tekens hebben.";
    const struct {
        std::string naam, inhoud;
        std::size_t regels; // when read
        std::string wat;    // else the fault
        // 0 where the fault concerns the whole file, or where none is expected.
        long regel;
    } gevallen[] = {
        {"precies 1 MB", vol(MaxHelptekstBytes), 1048, "", 0},
        {"1 MB en 1 byte", vol(MaxHelptekstBytes + 1), 0, teGroot, 0},
        {"10000 tekens", "een\r\n" + std::string(10000, 'x'), 2, "", 0},
        {"10001 tekens", "een\r\n" + std::string(10001, 'x') + "\r\ndrie\r\n", 0, teLang, 2},
        {"10000 tekens UTF-8", keer("\xE2\x82\xAC", 10000) + "\n", 1, "", 0},
        {"10001 tekens UTF-8", keer("\xE2\x82\xAC", 10001) + "\n", 0, teLang, 1},
        {"10000 tekens Windows-1252", std::string(10000, '\x80') + "\r", 1, "", 0},
        {"10001 tekens Windows-1252", "\r" + std::string(10001, '\x80'), 0, teLang, 2},
        {"voorbij de grens van de lezer", "een\n" + std::string(kMaxRegelLengte + 1, 'x'), 0,
         teLang, 2},
    };
    for (const auto& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const std::string pad = map.Schrijf("Help.txt", g.inhoud);
        try {
            const std::vector<std::string> regels = LeesHelptekst(pad);
            EXPECT_TRUE(g.wat.empty()) << "read";
            EXPECT_EQ(regels.size(), g.regels);
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), g.wat);
            EXPECT_EQ(fout.bestand(), pad);
            EXPECT_EQ(fout.regel(), g.regel);
        }
    }
}

// A pipe would block the reader until someone writes into it; it must fail at once instead.
TEST(LeesHelptekst, OntbrekendOfGeenGewoonBestand) {
    TijdelijkeMap map;
    const std::string pijp = map.Pad() + "/pijp.txt";
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    std::filesystem::create_directories(map.Pad() + "/map.txt");
    for (const std::string naam : {"ontbreekt.txt", "map.txt", "pijp.txt"}) {
        SCOPED_TRACE(naam);
        const std::string pad = map.Pad() + "/" + naam;
        try {
            LeesHelptekst(pad);
            // Does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "read";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.bestand(), pad);
        }
    }
}
