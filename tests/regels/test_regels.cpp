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

TEST(ControleerRegel, ElkeBevindingOpHaarVeld) {
    const Ernst P = Ernst::Probleem, W = Ernst::Waarschuwing;
    struct Geval {
        const char* naam;
        std::string regel;
        std::vector<Verwacht> verwacht;
    };
    const Geval gevallen[] = {
        {"goed", "|Fiets|80|79|25|2|10", {}},
        {"te weinig velden",
         "|Fiets|80",
         {{std::nullopt, P,
           "De regel heeft maar 3 velden; er zijn er 7 nodig, gescheiden door |."}}},
        {"komma in een prijs",
         "|Fiets|12,50|79|25|2|10",
         {{Veld::PrijsMakkelijk, W,
           "Veld 3 (prijs gemakkelijk) \"12,50\" telt als 12: Prijslab leest een getal tot de "
           "komma. Schrijf een punt: 12.50."}}},
        {"letter na het getal",
         "|Fiets|80|79|25%|2|10",
         {{Veld::Kortingsbon, W,
           "Veld 5 (kortingsbon) \"25%\" telt als 25: Prijslab leest een getal tot \"%\"."}}},
        {"geen getal",
         "|Fiets|80|79|25|twee|10",
         {{Veld::Aantal, P,
           "Veld 6 (aantal stuks) \"twee\" is geen getal zoals Prijslab het leest; het "
           "wordt gelezen als 0."}}},
        {"komma en buiten bereik",
         "|Fiets|80|79|25|0,5|10",
         {{Veld::Aantal, P,
           "Veld 6 (aantal stuks) \"0,5\": het aantal stuks moet een geheel getal zijn van "
           "minstens 1."}}},
        {"blanco's horen bij het getal", "|Fiets| 80 |79|25|2|10", {}},
        {"langer dan het programma leest",
         "|" + std::string(100000, 'x') + "|80|79|25|2|10",
         {{std::nullopt, P,
           "De regel is langer dan 100000 tekens; zo lang is geen regel van dit bestand."}}},
        {"afbeelding ontbreekt",
         "Beeld/weg.png|Fiets|80|79|25|2|10",
         {{Veld::Afbeelding, P,
           "De afbeelding \"Beeld/weg.png\" bestaat niet (gezocht als /nergens/Beeld/weg.png)."}}},
        {"te lang antwoord",
         "|Lang|65|60|35|3|15",
         {{std::nullopt, W,
           "Niveau 1: het antwoord voor de extra korting (txtKorting2), 19,0125, heeft 4 cijfers "
           "na de komma; op dit niveau rekent een leerling met hoogstens 2."},
          {std::nullopt, W,
           "Niveau 1: het antwoord voor de eindprijs (txtNetto2), 107,7375, heeft 8 tekens en past "
           "niet zichtbaar in het vakje."},
          {std::nullopt, W,
           "Niveau 1: het antwoord voor de eindprijs (txtNetto2), 107,7375, heeft 4 cijfers na de "
           "komma; op dit niveau rekent een leerling met hoogstens 2."}}},
        {"drie cijfers na de komma voor de korting",
         "|Lang|10|10.25|10|4|10",
         {{std::nullopt, W,
           "Niveau 2: het antwoord voor de korting (txtKorting1), 1,025, heeft 3 cijfers na de "
           "komma; op dit niveau rekent een leerling met hoogstens 2."},
          {std::nullopt, W,
           "Niveau 2: het antwoord voor de nieuwe prijs (txtNetto1), 9,225, heeft 3 cijfers na de "
           "komma; op dit niveau rekent een leerling met hoogstens 2."}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const auto bevindingen = ControleerRegel(7, g.regel, {"/nergens"});
        ASSERT_EQ(bevindingen.size(), g.verwacht.size());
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
    WeigerBijProbleem(goed, waarschuwing);

    const std::string kort = map.Schrijf("k/Data/prijslab.txt", tabel(39, 5, "|A|0|2|3|4|5"));
    const Tabeluitslag fout = ControleerTabel(kort, {});
    EXPECT_TRUE(fout.Problemen());
    EXPECT_TRUE(GeeftFout([&] { WeigerBijProbleem(fout, kort); },
                          "Veld 3 (prijs gemakkelijk) \"0\": een prijs moet groter zijn dan 0.",
                          kort, 5));
    EXPECT_EQ(fout.bevindingen.back().tekst,
              "Het bestand heeft geen regel 40: het heeft maar 39 regels. Er zijn er 40 nodig.");

    EXPECT_TRUE(GeeftFout([&] { ControleerTabel(map.Pad() + "/weg.txt", {}); },
                          "Het bestand bestaat niet.", map.Pad() + "/weg.txt"));
}

// The reader says how much of the text its number took: the rules tell a cut-off number by it.
TEST(LeesGetal, HoeveelGelezen) {
    struct Geval {
        const char* tekst;
        std::size_t gelezen;
    };
    for (const Geval& g :
         {Geval{"12.5", 4}, Geval{" 12 ", 4}, Geval{"12,5", 2}, Geval{"", 0}, Geval{"abc", 0},
          Geval{"1e5x", 3}, Geval{"1e", 1}, Geval{"-", 0}, Geval{"0", 1}, Geval{"1 2", 3}}) {
        std::size_t gelezen = 99;
        LeesGetal(g.tekst, &gelezen);
        EXPECT_EQ(gelezen, g.gelezen) << g.tekst;
    }
}

} // namespace
