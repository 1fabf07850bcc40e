/*
 * Pins down how amounts are read from and written as text. LeesGetal reads the stored notation,
 * with a point for decimals, and GetalTekst goes the other way and writes a comma. LeesGetypt
 * deals with what a person types: it keeps it, tidies it, asks which of two readings is meant, or
 * refuses it. The last test joins the two readers, because whatever LeesGetypt keeps must be text
 * that LeesGetal consumes to its end.
 */
#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "drill/getallen.h"

using namespace prijslab;

// The number at the start counts and the rest is ignored: "25%" gives 25, and "12,5" gives 12
// because reading stops at the comma. Text without a number at the start gives 0 and does not
// throw.
TEST(LeesGetal, LeestHetGetalAanHetBegin) {
    struct Geval {
        std::string tekst;
        double getal;
    };
    // Blanks, tabs and line ends are skipped even inside a number, so " 1E+15 5" reads as 1E+155.
    // An exponent mark without digits is dropped, and a value too small for a double becomes 0.
    const Geval gevallen[] = {
        {"80", 80},
        {"12.5", 12.5},
        {"12,5", 12},
        {"1.2.3", 1.2},
        {"1 000", 1000},
        {"8 0", 80},
        {"", 0},
        {"gratis", 0},
        {",5", 0},
        {".", 0},
        {"-3.25", -3.25},
        {"+7", 7},
        {" 12 5", 125},
        {" 1. 5", 1.5},
        {" 1. 0", 1},
        {" 1.5. 2", 1.5},
        {" 1E+15 5", 1e155},
        {"2.5e2", 250},
        {"2E", 2},
        {"\t4\n2", 42},
        {"25%", 25},
        {"1e-400", 0},
        // The exponent's digits are read whole, leading zeros and all.
        {"1e0000000002", 100},
        {"8e-0000000001", 0.8},
        {"1e-0000002001", 0},
        {"1e00000000000000000000", 1},
        {"0e99999999999", 0},
        {"1e-99999999999999999999", 0},
        {"0.1e0000000003", 100},
        {"5E-0000000000001", 0.5},
        {"1e000000000000000000", 1},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("\"" + g.tekst + "\"");
        EXPECT_EQ(LeesGetal(g.tekst), g.getal);
    }
}

// The first value is the largest double rounded up to 15 digits, which already lies beyond the
// range; the last line gives it with 17 digits, and that still fits.
TEST(LeesGetal, TeGrootVoorEenDoubleIsEenFout) {
    EXPECT_THROW(LeesGetal("1.79769313486232E+308"), std::overflow_error);
    EXPECT_THROW(LeesGetal("-1E+309"), std::overflow_error);
    EXPECT_THROW(LeesGetal("1e0000002001"), std::overflow_error); // not 1E+200
    // This exponent is larger than a 64-bit integer can hold, so it must not wrap around to a
    // small one.
    EXPECT_THROW(LeesGetal("1e99999999999999999999"), std::overflow_error);
    EXPECT_EQ(LeesGetal("1.7976931348623157E+308"), 1.7976931348623157e308);
}

// At most 15 significant digits are written, without trailing zeros or thousands separators. That
// is why 165.89999999999998 comes out as "165,9".
TEST(GetalTekst, SchrijftHetBedragMetEenKomma) {
    struct Geval {
        double getal;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {20, "20"},
        {23.7, "23,7"},
        {0.5, "0,5"},
        {1234.5, "1234,5"},
        {-3.25, "-3,25"},
        {2.0 / 3, "0,666666666666667"},
        {55.3, "55,3"},
        {0, "0"},
        {165.89999999999998, "165,9"},
        {107.7375, "107,7375"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(GetalTekst(g.getal), g.tekst);
    }
    // An amount that is no number at all is never written as one.
    EXPECT_THROW(GetalTekst(1e300 * 1e300), std::overflow_error);
    // NaN needs a case of its own: a comparison such as "greater than the largest double" is false
    // for it.
    EXPECT_THROW(GetalTekst(std::nan("")), std::overflow_error);
}

TEST(LeesGetypt, LeestWatDeLeerkrachtTyptZoalsHetBedoeldIs) {
    using S = Getypt::Soort;
    struct Geval {
        std::string getypt;
        S soort;
        std::string opslag;
        std::string melding; // part of it; empty: no message at all
        // The two readings to choose from, in stored notation; filled for Vraag and empty for the
        // other kinds.
        std::string alsDuizendtallen, alsDecimalen;
    };
    // One point followed by three digits is ambiguous: "12.500" may be 12500 or 12,5, so nothing
    // is stored yet. "1250.000" is not, since four digits before the point cannot be a thousands
    // group. A comma after the point, or a second group of three, also settles it.
    const Geval gevallen[] = {
        {"12,50", S::Goed, "12.50", "", "", ""},
        {"1250", S::Goed, "1250", "", "", ""},
        {"0,5", S::Goed, "0.5", "", "", ""},
        {",5", S::Goed, "0.5", "", "", ""},
        {"12", S::Goed, "12", "", "", ""},
        {" \t12,50 ", S::Goed, "12.50", "", "", ""},
        {"", S::Goed, "", "", "", ""},
        {"12.5", S::Goed, "12.5", "", "", ""},
        {"1250.000", S::Goed, "1250.000", "", "", ""},
        {"-5", S::Goed, "-5", "", "", ""},
        {"1.250,00", S::Opgeschoond, "1250.00",
         "De punt tussen de duizendtallen is weggelaten; opgeslagen als 1250,00.", "", ""},
        {"1.250.000", S::Opgeschoond, "1250000", "De punten tussen de duizendtallen zijn", "", ""},
        {"12.500", S::Vraag, "", "Bedoel je 12500 (twaalfduizend vijfhonderd) of 12,5?", "12500",
         "12.5"},
        {"1.250", S::Vraag, "", "Bedoel je 1250 (duizend tweehonderdvijftig) of 1,25?", "1250",
         "1.25"},
        {"-22.000", S::Vraag, "", "Bedoel je -22000 (min tweeëntwintigduizend) of -22?", "-22000",
         "-22"},
        {"€ 12", S::Opgeschoond, "12", "Het euroteken is weggelaten; opgeslagen als 12.", "", ""},
        {"12 €", S::Opgeschoond, "12", "Het euroteken is weggelaten", "", ""},
        {"12,50 euro", S::Opgeschoond, "12.50",
         "Het woord euro is weggelaten; opgeslagen als 12,50.", "", ""},
        {"EUR 1.250,00", S::Opgeschoond, "1250.00",
         "De afkorting EUR en de punt tussen de duizendtallen zijn weggelaten", "", ""},
        {"-€\u00a05", S::Opgeschoond, "-5", "opgeslagen als -5.", "", ""},
        {"€ 12,-", S::Opgeschoond, "12", "Het euroteken en het streepje na de komma zijn", "", ""},
        {"12,5%", S::Opgeschoond, "12.5", "Het procentteken is weggelaten; opgeslagen als 12,5.",
         "", ""},
        {"25 %", S::Opgeschoond, "25", "Het procentteken is weggelaten", "", ""},
        {"25 procent", S::Opgeschoond, "25", "Het woord procent is weggelaten", "", ""},
        {"+5", S::Opgeschoond, "5", "Het plusteken is weggelaten", "", ""},
        {"1e3", S::Geweigerd, "", "voluit in cijfers", "", ""},
        {"twaalf", S::Geweigerd, "", "Er staan letters in", "", ""},
        {"12a", S::Geweigerd, "", "Er staan letters in", "", ""},
        {"1 250", S::Geweigerd, "", "spatie", "", ""},
        {"1,2,3", S::Geweigerd, "", "hooguit één komma", "", ""},
        {"1,250.00", S::Geweigerd, "",
         "Engelse schrijfwijze, met een punt voor de decimalen. Typ in het Nederlands een komma "
         "voor de decimalen en geen punten: 1250,00.",
         "", ""},
        {"1.25.0", S::Geweigerd, "", "groepen van drie cijfers", "", ""},
        {"€ 25%", S::Geweigerd, "", "niet allebei", "", ""},
        {"€", S::Geweigerd, "", "geen getal", "", ""},
        {"12/5", S::Geweigerd, "", "geen getal", "", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("\"" + g.getypt + "\"");
        const Getypt uit = LeesGetypt(g.getypt);
        EXPECT_EQ(uit.soort, g.soort);
        EXPECT_EQ(uit.opslag, g.opslag);
        // The empty case needs its own check: find("") succeeds in any string, so an unexpected
        // message would slip through.
        if (g.melding.empty())
            EXPECT_EQ(uit.melding, "");
        else
            EXPECT_NE(uit.melding.find(g.melding), std::string::npos) << uit.melding;
        EXPECT_EQ(uit.alsDuizendtallen, g.alsDuizendtallen);
        EXPECT_EQ(uit.alsDecimalen, g.alsDecimalen);
        // Whatever is kept, the table reads whole.
        for (const std::string& bewaard : {uit.opslag, uit.alsDuizendtallen, uit.alsDecimalen}) {
            // Comparing the count with the size shows that no tail was ignored; a stored "12,50"
            // would stop at the comma. Empty texts pass with 0 of 0.
            std::size_t gelezen = 0;
            LeesGetal(bewaard, &gelezen);
            EXPECT_EQ(gelezen, bewaard.size()) << bewaard;
        }
    }
}
