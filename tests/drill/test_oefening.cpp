/*
 * Follows an exercise from a line in the table to the five answers. SplitsRegel cuts a line at its
 * bars, LeesOefening turns one numbered line into an Oefening or throws a Fout, GetoondePrijs
 * picks the price for the level, and BerekenAntwoorden works on the field texts and returns texts.
 * The verb in the question, the draw of the starting line and the file paths are tested
 * separately. Broken tables are written to a temporary folder; the good one is a fixture.
 */
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bestand/tekstbestand.h"
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "tijdelijk.h"

using namespace prijslab;

namespace {
// 40 exercises in Windows-1252 with CR LF, the way a table comes from Windows.
const std::string kTabel = PRIJSLAB_FIXTURES "/goed/Data/prijslab.txt";
} // namespace

// Blanks and empty fields survive, so a field's position always tells which column it is. An empty
// line yields one empty field, not none.
TEST(SplitsRegel, BijElkeStreepZonderTrimmenTotHetAantalVelden) {
    EXPECT_EQ(SplitsRegel("a| b ||c", 7), (std::vector<std::string>{"a", " b ", "", "c"}));
    EXPECT_EQ(SplitsRegel("", 7), (std::vector<std::string>{""}));
    EXPECT_EQ(SplitsRegel("|", 7), (std::vector<std::string>{"", ""}));
    // What follows the fields asked for is not split: a line of bars costs seven fields.
    EXPECT_EQ(SplitsRegel("a|b|c|d", 2), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(SplitsRegel(std::string(kMaxRegelLengte, '|'), 7), std::vector<std::string>(7));
}

// Lines are numbered from 1, and 40 is the last one of the series.
TEST(LeesOefening, EersteEnLaatsteRegelVanDeReeks) {
    const Oefening eerste = LeesOefening(kTabel, 1);
    EXPECT_EQ(eerste.Afbeelding(), "Beeld\\klein.gif");
    EXPECT_EQ(eerste.Artikel(), "1 Paar sportschoenen");
    EXPECT_EQ(eerste.PrijsMakkelijk(), "80");
    EXPECT_EQ(eerste.PrijsMoeilijk(), "79");
    EXPECT_EQ(eerste.Kortingsbon(), "25");
    EXPECT_EQ(eerste.Aantal(), "2");
    // As the last field on a CR LF line, this would be "10" plus a CR if only the LF were removed.
    EXPECT_EQ(eerste.ExtraKorting(), "10");
    // Windows-1252 stores é and € as single bytes, so this matches only if the text is converted
    // while reading.
    EXPECT_EQ(LeesOefening(kTabel, 5).Artikel(), "Een caféstoel van 250 €");
    EXPECT_EQ(LeesOefening(kTabel, 40).Artikel(), "Laatste regel");
}

// An eighth field is dropped without an error, and blanks stay in the fields. The blanks do no
// harm to the sums: "  80 " still reads as 80.
TEST(LeesOefening, VeldenZoalsZeInDeRegelStaan) {
    TijdelijkeMap map;
    const std::string pad =
        map.Schrijf("t.txt", "|Acht velden|80|79|25|2|10|rest\n| Spaties |  80 |79|25|2|10 \n");
    const Oefening acht = LeesOefening(pad, 1);
    EXPECT_EQ(acht.velden.size(), 7u);
    EXPECT_EQ(acht.ExtraKorting(), "10");
    const Oefening spaties = LeesOefening(pad, 2);
    EXPECT_EQ(spaties.Artikel(), " Spaties ");
    EXPECT_EQ(spaties.PrijsMakkelijk(), "  80 ");
    EXPECT_EQ(spaties.ExtraKorting(), "10 ");
}

TEST(LeesOefening, FoutenNoemenBestandEnRegel) {
    TijdelijkeMap map;
    const std::string pad =
        map.Schrijf("t.txt", "|a|80|79|25|2|10\n|Zes velden|80|79|25|2\n\nFiets\n");
    const std::string lang = map.Schrijf("lang.txt", std::string(100001, 'x') + "\n|a|80\n");
    struct Geval {
        std::string pad;
        std::int32_t regel;
        std::string wat;
        long foutregel;
    };
    // The empty field before the first bar counts, so "|Zes velden|80|79|25|2" has 6 columns. An
    // empty line gets its own message instead of "1 van de 7".
    const Geval gevallen[] = {
        {pad, 2, "De regel heeft maar 6 van de 7 kolommen; de kolom Extra korting % ontbreekt.", 2},
        {pad, 3, "De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig.",
         3},
        {pad, 4,
         "De regel heeft maar 1 van de 7 kolommen; de kolommen Artikel, Prijs niveau 1, Prijs "
         "niveau 2, Kortingsbon %, Aantal stuks en Extra korting % ontbreken.",
         4},
        // Past the end of the table the line reads as an empty one, as the table's rules say.
        {pad, 6,
         "De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig. Het "
         "bestand heeft maar 4 regels.",
         5},
        // A line too long on the way is no missing line.
        {lang, 2, RegelTeLang(), 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.regel);
        try {
            LeesOefening(g.pad, g.regel);
            // FAIL leaves the whole test, so the cases after it are not run. An exception other
            // than Fout is not caught here and fails the test as well.
            FAIL() << "no error";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), g.wat);
            EXPECT_EQ(fout.bestand(), g.pad);
            EXPECT_EQ(fout.regel(), g.foutregel);
        }
    }
    EXPECT_THROW(LeesOefening(map.Pad() + "/weg.txt", 1), Fout);
}

// The plural needs a whole number of two or more, followed by a blank and a word: "2x Boek", "2,5
// kilo kaas" and a bare "4" stay singular. Leading zeros do not matter. A number further on is not
// enough by itself, as the bicycle with 3 gears shows, yet "Deze 6 handdoeken" is plural.
TEST(ZinWerkwoord, MeervoudBijDrieArtikelsEnEenAantalVanTweeOfMeer) {
    for (const char* meervoud :
         {"3 Kinderboeken", "2 Overhemden", "Deze 6 handdoeken", "2 overhemden", "2 Overhemden ",
          "4 Stoelen", "4 Boeken", "12 potloden", " 3 Appels", "02 Dozen", "100 Ballonnen"})
        EXPECT_EQ(ZinWerkwoord(meervoud), "kosten normaal") << meervoud;
    for (const char* enkelvoud :
         {"1 Paar sportschoenen", "", "0 Boeken", "01 Doos", "1 Boek", "2,5 kilo kaas",
          "2.5 kg appels", "2x Boek", "4", "Boeken", "Een fiets met 3 versnellingen"})
        EXPECT_EQ(ZinWerkwoord(enkelvoud), "kost normaal") << enkelvoud;
}

TEST(TrekStartregel, VanEenTotVeertig) {
    int zaaien = 0;
    // Replaces the random source by a fixed list and counts the seedings. Because of at(), drawing
    // more often than the list allows throws and fails the test.
    auto trek = [&](std::vector<float> waarden) {
        std::size_t i = 0;
        return TrekStartregel([&] { return waarden.at(i++); }, [&] { ++zaaien; });
    };
    EXPECT_EQ(trek({0.0f}), 1);
    EXPECT_EQ(trek({std::nextafter(1.0f, 0.0f)}), 40);
    // The results fit 40 times the draw, rounded down, plus 1: 0.5 gives 20 + 1 = 21. Only a draw
    // of exactly 1.0 would reach 41.
    EXPECT_EQ(trek({0.5f}), 21);
    // The three draws above were counted too, so the counter starts afresh here.
    zaaien = 0;
    EXPECT_EQ(trek({1.0f, 0.1f}), 5); // 41 is drawn again, with a new seed
    EXPECT_EQ(zaaien, 2);
}

// Backslashes from the table become slashes, and a path that is already absolute is not put under
// the base folder. An empty name stays empty, so it cannot turn into the path of the folder
// itself.
TEST(Paden, TabelEnAfbeelding) {
    EXPECT_EQ(Datapad("/home/juf"), "/home/juf/Data/prijslab.txt");
    EXPECT_EQ(AfbeeldingPad("Beeld\\fiets.gif", "/home/juf"), "/home/juf/Beeld/fiets.gif");
    EXPECT_EQ(AfbeeldingPad("/srv/beeld/fiets.gif", "/home/juf"), "/srv/beeld/fiets.gif");
    EXPECT_EQ(AfbeeldingPad("", "/home/juf"), "");
}

// The steps build on each other. For 80, 25, 2 and 10: 25 % of 80 is 20, leaving 60; 2 times 60 is
// 120; 10 % of that is 12, leaving 108. Nothing is rounded to cents, as "19,0125" shows. An empty
// extra discount counts as 0, so the last two prices are equal.
TEST(BerekenAntwoorden, UitgewerkteVoorbeelden) {
    struct Geval {
        const char *prijs, *bon, *aantal, *extra;
        Antwoorden verwacht;
    };
    const Geval gevallen[] = {
        {"80", "25", "2", "10", {"20", "60", "120", "12", "108"}},
        {"120", "15", "4", "5", {"18", "102", "408", "20,4", "387,6"}},
        {"79", "30", "3", "10", {"23,7", "55,3", "165,9", "16,59", "149,31"}},
        {"65", "35", "3", "15", {"22,75", "42,25", "126,75", "19,0125", "107,7375"}},
        {"12,5", "10", "2", "10", {"1,2", "10,8", "21,6", "2,16", "19,44"}}, // read as 12
        {"12.5", "10", "2", "10", {"1,25", "11,25", "22,5", "2,25", "20,25"}},
        {"8 0", "25", "2", "", {"20", "60", "120", "0", "120"}},
        {"gratis", "25", "2", "10", {"0", "0", "0", "0", "0"}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.prijs) + " " + g.bon + " " + g.aantal + " " + g.extra);
        const Antwoorden a = BerekenAntwoorden(g.prijs, g.bon, g.aantal, g.extra);
        EXPECT_EQ(a.Korting1, g.verwacht.Korting1);
        EXPECT_EQ(a.Netto1, g.verwacht.Netto1);
        EXPECT_EQ(a.Prijs2, g.verwacht.Prijs2);
        EXPECT_EQ(a.Korting2, g.verwacht.Korting2);
        EXPECT_EQ(a.Netto2, g.verwacht.Netto2);
    }
    // A price too large for a double is not turned into an answer; the exception reaches the
    // caller.
    EXPECT_THROW(BerekenAntwoorden("1e400", "25", "2", "10"), std::overflow_error);
}

TEST(BerekenAntwoorden, HetNiveauKiestDePrijs) {
    // The fields stand in the order of the table's columns; the empty first one is the picture.
    const Oefening oefening{{"", "Fiets", "80", "79", "30", "3", "10"}};
    EXPECT_EQ(GetoondePrijs(oefening, 1), "80");
    EXPECT_EQ(GetoondePrijs(oefening, 2), "79");
    // Only the price depends on the level. At 30 %, level 1 takes 24 off 80 and level 2 takes 23,7
    // off 79.
    const auto bereken = [&](std::int16_t niveau) {
        return BerekenAntwoorden(GetoondePrijs(oefening, niveau), oefening.Kortingsbon(),
                                 oefening.Aantal(), oefening.ExtraKorting());
    };
    EXPECT_EQ(bereken(1).Korting1, "24");
    EXPECT_EQ(bereken(1).Netto1, "56");
    EXPECT_EQ(bereken(2).Korting1, "23,7");
    EXPECT_EQ(bereken(2).Netto1, "55,3");
}
