// The table rules on single lines: which field each finding belongs to, and whether the program
// refuses it or only warns.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bestand/bestand.h"
#include "drill/getallen.h"
#include "regels/regels.h"
#include "tijdelijk.h"
#include "verwachtfout.h"

using namespace prijslab;

namespace {

struct Verwacht {
    std::optional<Veld> veld;
    Ernst ernst;
    std::string tekst;
};

// Each case starts from the good line "|Fiets|80|79|25|2|10" or one like it. It opens with a
// separator, so the first of its seven columns, Afbeelding, is empty, which gives no finding. That
// is why "|Fiets|80" counts as 3 columns and not 2.
TEST(ControleerRegel, ElkeBevindingOpHaarVeld) {
    const Ernst P = Ernst::Probleem, W = Ernst::Waarschuwing;
    struct Geval {
        const char* naam;
        std::string regel;
        std::vector<Verwacht> verwacht;
    };
    // The two "Lang" cases follow the sums. At level 1, 65 less 35% is 42.25, times 3 is 126.75;
    // 15% of that is 19.0125, which leaves 107.7375. At level 2, 10% of 10.25 is 1.025, which
    // leaves 9.225; times 4 gives 36.9, and from there two decimals are enough, so only two
    // findings come. In "komma en buiten bereik" the text "0,5" counts as 0, and the problem
    // replaces the comma warning instead of joining it.
    const Geval gevallen[] = {
        {"goed", "|Fiets|80|79|25|2|10", {}},
        {"te weinig kolommen",
         "|Fiets|80",
         {{std::nullopt, P,
           "De regel heeft maar 3 van de 7 kolommen; de kolommen Prijs niveau 2, Kortingsbon %, "
           "Aantal stuks en Extra korting % ontbreken."}}},
        {"een kolom te weinig",
         "|Fiets|80|79|25|2",
         {{std::nullopt, P,
           "De regel heeft maar 6 van de 7 kolommen; de kolom Extra korting % ontbreekt."}}},
        {"lege regel",
         "",
         {{std::nullopt, P,
           "De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig."}}},
        {"komma in een prijs",
         "|Fiets|12,50|79|25|2|10",
         {{Veld::PrijsMakkelijk, W,
           "In de kolom Prijs niveau 1 staat \"12,50\": dat telt als 12, want Prijslab leest een "
           "getal tot de komma. Schrijf een punt: 12.50."}}},
        {"letter na het getal",
         "|Fiets|80|79|25%|2|10",
         {{Veld::Kortingsbon, W,
           "In de kolom Kortingsbon % staat \"25%\": dat telt als 25, want Prijslab leest een "
           "getal tot \"%\"."}}},
        {"geen getal",
         "|Fiets|80|79|25|twee|10",
         {{Veld::Aantal, P,
           "In de kolom Aantal stuks staat \"twee\": dat is geen getal zoals Prijslab het leest; "
           "het wordt gelezen als 0."}}},
        {"leeg getal",
         "|Fiets|80| |25|2|10",
         {{Veld::PrijsMoeilijk, P,
           "In de kolom Prijs niveau 2 staat niets; het wordt gelezen als 0."}}},
        {"komma en buiten bereik",
         "|Fiets|80|79|25|0,5|10",
         {{Veld::Aantal, P,
           "In de kolom Aantal stuks staat \"0,5\": het aantal stuks moet een geheel getal zijn "
           "van minstens 1."}}},
        {"blanco's horen bij het getal", "|Fiets| 80 |79|25|2|10", {}},
        {"langer dan het programma leest",
         "|" + std::string(100000, 'x') + "|80|79|25|2|10",
         {{std::nullopt, P,
           "De regel is langer dan 100000 tekens; zo lang is geen regel van dit bestand."}}},
        {"afbeelding ontbreekt",
         "Beeld/weg.png|Fiets|80|79|25|2|10",
         {{Veld::Afbeelding, P,
           "In de kolom Afbeelding staat \"Beeld/weg.png\": die afbeelding bestaat niet (gezocht "
           "als /nergens/Beeld/weg.png)."}}},
        {"te lang antwoord",
         "|Lang|65|60|35|3|15",
         {{std::nullopt, W,
           "In de kolom Extra korting staat op niveau 1 het antwoord 19,0125: dat heeft 4 cijfers "
           "na de komma; op dit niveau rekent een leerling met hoogstens 2."},
          {std::nullopt, W,
           "In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat heeft 8 tekens en "
           "past niet zichtbaar in het vakje van de leerling."},
          {std::nullopt, W,
           "In de kolom Eindprijs staat op niveau 1 het antwoord 107,7375: dat heeft 4 cijfers na "
           "de komma; op dit niveau rekent een leerling met hoogstens 2."}}},
        {"drie cijfers na de komma voor de korting",
         "|Lang|10|10.25|10|4|10",
         {{std::nullopt, W,
           "In de kolom Korting staat op niveau 2 het antwoord 1,025: dat heeft 3 cijfers na de "
           "komma; op dit niveau rekent een leerling met hoogstens 2."},
          {std::nullopt, W,
           "In de kolom Nieuwe prijs staat op niveau 2 het antwoord 9,225: dat heeft 3 cijfers na "
           "de komma; op dit niveau rekent een leerling met hoogstens 2."}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // The folder /nergens stands for a place without pictures, so a picture name in the first
        // column is reported with the full path that was tried.
        const auto bevindingen = ControleerRegel(7, g.regel, {"/nergens"});
        // This must be an ASSERT: the loop below indexes g.verwacht by the position of the
        // finding. It leaves the whole test, so later cases do not run after a wrong count.
        ASSERT_EQ(bevindingen.size(), g.verwacht.size());
        // Findings are compared by position, so their order is part of what is tested, as in the
        // case with three findings on one line.
        for (std::size_t i = 0; i < bevindingen.size(); ++i) {
            EXPECT_EQ(bevindingen[i].regel, 7);
            EXPECT_EQ(bevindingen[i].veld, g.verwacht[i].veld);
            EXPECT_EQ(bevindingen[i].ernst, g.verwacht[i].ernst);
            EXPECT_EQ(bevindingen[i].tekst, g.verwacht[i].tekst);
        }
    }
}

// The series refuses on the first problem, with the table's file and line; warnings let it go.
TEST(ControleerTabel, DeEersteProbleemregelWeigert) {
    TijdelijkeMap map;
    // Builds a table of the given number of lines, counted from 1, in which only line number
    // anders differs. Lines end in CR LF, so the reader has to keep the CR out of the last column.
    auto tabel = [](int regels, int anders, const std::string& regel) {
        std::string t;
        for (int n = 1; n <= regels; ++n)
            t += (n == anders ? regel : "|Artikel|80|79|25|2|10") + "\r\n";
        return t;
    };
    const std::string waarschuwing =
        map.Schrijf("w/Data/prijslab.txt", tabel(41, 3, "|A|1,5|2|50|2|50"));
    const Tabeluitslag goed = ControleerTabel(waarschuwing, {map.Pad() + "/w"});
    EXPECT_FALSE(goed.Problemen());
    EXPECT_EQ(goed.regels.size(), 40u);
    ASSERT_EQ(goed.bevindingen.size(), 1u);
    // Has to return normally: an exception here would fail the test.
    WeigerBijProbleem(goed, waarschuwing);

    const std::string kort = map.Schrijf("k/Data/prijslab.txt", tabel(39, 5, "|A|0|2|3|4|5"));
    const Tabeluitslag fout = ControleerTabel(kort, {});
    EXPECT_TRUE(fout.Problemen());
    EXPECT_TRUE(GeeftFout(
        [&] { WeigerBijProbleem(fout, kort); },
        "In de kolom Prijs niveau 1 staat \"0\": een prijs moet groter zijn dan 0.", kort, 5));
    // A missing line reads as an empty one, with the lines the file has after it.
    EXPECT_EQ(fout.bevindingen.back().regel, 40);
    EXPECT_EQ(fout.bevindingen.back().tekst,
              "De regel is leeg; de reeks heeft op elke regel van 1 tot 40 een oefening nodig. Het "
              "bestand heeft maar 39 regels.");

    // A missing file is thrown by ControleerTabel itself and does not come back as a finding.
    EXPECT_TRUE(GeeftFout([&] { ControleerTabel(map.Pad() + "/weg.txt", {}); },
                          "Het bestand bestaat niet.", map.Pad() + "/weg.txt"));
}

// The reader says how much of the text its number took: the rules tell a cut-off number by it.
TEST(LeesGetal, HoeveelGelezen) {
    struct Geval {
        const char* tekst;
        std::size_t gelezen;
    };
    // Blanks around and between digits count as read, so " 12 " gives 4 and "1 2" gives 3. An
    // exponent counts only with digits behind it: "1e5x" gives 3 but "1e" gives 1. A lone sign or
    // a letter at the start gives 0.
    for (const Geval& g :
         {Geval{"12.5", 4}, Geval{" 12 ", 4}, Geval{"12,5", 2}, Geval{"", 0}, Geval{"abc", 0},
          Geval{"1e5x", 3}, Geval{"1e", 1}, Geval{"-", 0}, Geval{"0", 1}, Geval{"1 2", 3}}) {
        // No text here is longer than 4 characters, so a 99 left over shows that the count was not
        // written.
        std::size_t gelezen = 99;
        LeesGetal(g.tekst, &gelezen);
        EXPECT_EQ(gelezen, g.gelezen) << g.tekst;
    }
}

} // namespace
