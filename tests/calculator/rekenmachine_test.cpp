#include "calculator/rekenmachine.h"
#include "calculator/rekenmachine_ontwerp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace prijslab {
namespace {

// One key of a key string: a digit, "," for the decimal key, + - x : for the operators, "=",
// W for "Wissen" and R for the reset by the main window's initialisation.
void Druk(Rekenmachine& r, char toets) {
    switch (toets) {
    case ',':
        r.cmdDecimaal_Click();
        break;
    case '+':
        r.cmdOperator_Click(0);
        break;
    case '-':
        r.cmdOperator_Click(1);
        break;
    case 'x':
        r.cmdOperator_Click(2);
        break;
    case ':':
        r.cmdOperator_Click(3);
        break;
    case '=':
        r.cmdUitkomst_Click();
        break;
    case 'W':
        r.cmdWissen_Click();
        break;
    case 'R':
        r.WisRekenmachine();
        break;
    default:
        ASSERT_TRUE(toets >= '0' && toets <= '9') << "unknown key " << toets;
        r.cmdCijfer_Click(toets - '0');
    }
}

void Druk(Rekenmachine& r, const std::string& toetsen) {
    for (char t : toetsen)
        Druk(r, t);
}

std::string Herhaal(const std::string& s, int keer) {
    std::string uit;
    for (int i = 0; i < keer; ++i)
        uit += s;
    return uit;
}

// The displays while the digits of a number are typed one by one: " 1", " 12", " 123", ...
std::vector<std::string> Getypt(const std::string& cijfers) {
    std::vector<std::string> uit;
    for (std::size_t i = 1; i <= cijfers.size(); ++i)
        uit.push_back(" " + cijfers.substr(0, i));
    return uit;
}

template <class T> std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> Maal(double grootte, std::size_t keer) {
    return std::vector<double>(keer, grootte);
}

using Teksten = std::vector<std::string>;

struct Reeks {
    std::string naam;
    std::string toetsen;
    std::vector<std::string> displays; // after each key
    std::vector<double> groottes{};    // font size after each key; empty: 24 throughout
};

// The display, and the font size, after every key of a sequence from a fresh calculator.
TEST(Rekenmachine, ToetsReeksen) {
    const std::vector<Reeks> reeksen = {
        {"optellen", "12+3=", {" 1", " 12", " 12", " 3", " 15"}},
        {"komma en keer", "1,5x2=", {" 1", " 1.", " 1.5", " 1.5", " 2", " 3"}},
        {"delen door nul, dan opnieuw", "7:0=4", {" 7", " 7", " 0", "-E-", " 4"}},
        {"nul gedeeld door nul", "0:0=", {" 0", " 0", " 0", "-E-"}},
        {"van links naar rechts", "2+3x4=", {" 2", " 2", " 3", " 5", " 4", " 20"}},
        {"negatief zonder spatie", "5-8=", {" 5", " 5", " 8", "-3"}},
        {"operanden op volgorde", "8-5=", {" 8", " 8", " 5", " 3"}},
        {"delen op volgorde", "8:2=R2:8=", {" 8", " 8", " 2", " 4", "0", " 2", " 2", " 8", " .25"}},
        {"geen nul voor de punt", "0,5", {" 0", " 0.", " .5"}},
        {"komma eerst", ",5", {".", " .5"}},
        {"twee punten", "1,,5", {" 1", " 1.", " 1..", " 1"}},
        {"nul na de punt verdwijnt", "1,05", {" 1", " 1.", " 1", " 15"}},
        {"nul later in de breuk", "1,505", {" 1", " 1.", " 1.5", " 1.5", " 1.55"}},
        {"nul in het gehele deel", "10,5", {" 1", " 10", " 10.", " 10.5"}},
        {"een derde", "1:3=", {" 1", " 1", " 3", " .333333333333333"}, {24, 24, 24, 18}},
        {"cijfer na uitkomst", "2+3=7", {" 2", " 2", " 3", " 5", " 7"}},
        {"operator na uitkomst", "2+3=x4=", {" 2", " 2", " 3", " 5", " 5", " 4", " 20"}},
        {"punt na uitkomst", "2+3=,5", {" 2", " 2", " 3", " 5", " 5.", " 5"}},
        {"twee keer is keer nul", "5xx3=", {" 5", " 5", " 0", " 3", " 0"}},
        {"twee keer plus telt nul op", "5++3=", {" 5", " 5", " 5", " 3", " 8"}},
        {"twee keer delen is delen door nul", "5::", {" 5", " 5", "-E-"}},
        {"operator voor een cijfer", "+5=", {"", " 5", " 5"}},
        {"is voor een cijfer", "=", {""}},
        {"twee keer is", "2+3==", {" 2", " 2", " 3", " 5", " 5"}},
        {"wissen na uitkomst houdt de uitkomst",
         "2+3=W,5",
         {" 2", " 2", " 3", " 5", "0", ".", " 5"}},
        {"reset na uitkomst", "2+3=R,5", {" 2", " 2", " 3", " 5", "0", ".", " .5"}},
        {"wissen midden in een som", "12+3W4", {" 1", " 12", " 12", " 3", "0", " 4"}},
        {"zestien cijfers, dan delen door tien", "1234567890123456:10=",
         Getypt("123456789012345") + Teksten{"-E-", "-E-", " 1", " 10", " 123456789012346"},
         Maal(24, 11) + Maal(18, 6) + Maal(24, 2) + Maal(18, 1)},
        {"zestiende cijfer na de punt wordt afgerond", "1,234567891234567",
         Getypt("1.23456789123456") + Teksten{" 1.23456789123457"}, Maal(24, 11) + Maal(18, 6)},
        {"lang negatief resultaat",
         "1-3:3=",
         {" 1", " 1", " 3", "-2", " 3", "-.666666666666667"},
         Maal(24, 5) + Maal(18, 1)},
        // 20 characters are shown, 21 are replaced by "-E-" while the value is kept.
        {"twintig tekens getoond", "123456789012340x10=",
         Getypt("123456789012340") +
             Teksten{" 123456789012340", " 1", " 10", " 1.2345678901234E+15"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 2) + Maal(18, 1)},
        {"eenentwintig tekens niet, maar de waarde blijft", "123456789012345x10=:10=",
         Getypt("123456789012345") + Teksten{" 123456789012345", " 1", " 10", "-E-", "-E-", " 1",
                                             " 10", " 123456789012345"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 2) + Maal(18, 2) + Maal(24, 2) + Maal(18, 1)},
        // Below 1E-4 a result is written with an exponent.
        {"kleine getallen", "0,1234567891:100000=x10=x10=",
         Teksten{" 0", " 0.", " .1", " .12", " .123", " .1234", " .12345", " .123456", " .1234567",
                 " .12345678", " .123456789", " .1234567891", " .1234567891"} +
             Getypt("100000") +
             Teksten{" 1.234567891E-06", " 1.234567891E-06", " 1", " 10", " 1.234567891E-05",
                     " 1.234567891E-05", " 1", " 10", " .0001234567891"},
         Maal(24, 19) + Maal(18, 2) + Maal(24, 2) + Maal(18, 2) + Maal(24, 2) + Maal(18, 1)},
        // Keys that leave the font alone: "," and "Wissen" after a long text keep size 18, and so
        // does the reset.
        {"wissen houdt de kleine letter",
         "1:3=W,5",
         {" 1", " 1", " 3", " .333333333333333", "0", ".", " 5"},
         Maal(24, 3) + Maal(18, 3) + Maal(24, 1)},
        {"komma houdt de kleine letter", "1234567890123,",
         Getypt("1234567890123") + Teksten{" 1234567890123."}, Maal(24, 11) + Maal(18, 3)},
        {"reset houdt de kleine letter",
         "1:3=R",
         {" 1", " 1", " 3", " .333333333333333", "0"},
         Maal(24, 3) + Maal(18, 2)},
        {"een met vijftien nullen", "1" + Herhaal("0", 16),
         Getypt("100000000000000") + Teksten{" 1E+15", " 1E+150"},
         Maal(24, 11) + Maal(18, 4) + Maal(24, 2)},
        {"exponent voorbij 308", "1" + Herhaal("0", 15) + "309",
         Getypt("100000000000000") + Teksten{" 1E+15", " 1E+153", "-E-", " 9"},
         Maal(24, 11) + Maal(18, 4) + Maal(24, 4)},
    };
    for (const Reeks& reeks : reeksen) {
        SCOPED_TRACE(reeks.naam + ": " + reeks.toetsen);
        ASSERT_EQ(reeks.toetsen.size(), reeks.displays.size());
        ASSERT_TRUE(reeks.groottes.empty() || reeks.groottes.size() == reeks.displays.size());
        Rekenmachine r;
        for (std::size_t i = 0; i < reeks.toetsen.size(); ++i) {
            SCOPED_TRACE("toets " + std::to_string(i + 1) + " '" + reeks.toetsen[i] + "'");
            Druk(r, reeks.toetsen[i]);
            EXPECT_EQ(r.lblDisplay(), reeks.displays[i]);
            EXPECT_EQ(r.displayFontSize(), reeks.groottes.empty() ? 24 : reeks.groottes[i]);
        }
    }
}

struct Stap {
    char toets;
    std::string totaal, invoer, bewerking, display, operatorLabel;
};

// The whole state after each key of the worked sequences.
TEST(Rekenmachine, StapVoorStap) {
    const std::vector<std::pair<std::string, std::vector<Stap>>> reeksen = {
        {"12+3=",
         {{'1', " 1", "", "", " 1", ""},
          {'2', " 12", "", "", " 12", ""},
          {'+', " 12", "", "+", " 12", "+"},
          {'3', " 12", " 3", "+", " 3", ""},
          {'=', " 15", "", "", " 15", "="}}},
        {"1,5x2=",
         {{'1', " 1", "", "", " 1", ""},
          {',', " 1.", "", "", " 1.", ""},
          {'5', " 1.5", "", "", " 1.5", ""},
          {'x', " 1.5", "", "*", " 1.5", "x"},
          {'2', " 1.5", " 2", "*", " 2", ""},
          {'=', " 3", "", "", " 3", "="}}},
        {"7:0=",
         {{'7', " 7", "", "", " 7", ""},
          {':', " 7", "", "/", " 7", ":"},
          {'0', " 7", " 0", "/", " 0", ""},
          {'=', "", "", "", "-E-", "="}}},
        {"8-2,5",
         {{'8', " 8", "", "", " 8", ""},
          {'-', " 8", "", "-", " 8", "-"},
          {'2', " 8", " 2", "-", " 2", ""},
          {',', " 8", " 2.", "-", " 2.", ""},
          {'5', " 8", " 2.5", "-", " 2.5", ""}}},
    };
    for (const auto& [naam, stappen] : reeksen) {
        SCOPED_TRACE(naam);
        Rekenmachine r;
        for (const Stap& s : stappen) {
            SCOPED_TRACE(std::string("toets '") + s.toets + "'");
            Druk(r, s.toets);
            EXPECT_EQ(r.Totaal(), s.totaal);
            EXPECT_EQ(r.Invoer(), s.invoer);
            EXPECT_EQ(r.Bewerking(), s.bewerking);
            EXPECT_EQ(r.lblDisplay(), s.display);
            EXPECT_EQ(r.lblOperator(), s.operatorLabel);
        }
    }
}

TEST(Rekenmachine, BeginToestandIsGewist) {
    Rekenmachine r;
    EXPECT_EQ(r.lblDisplay(), "0");
    EXPECT_EQ(r.lblOperator(), "");
    EXPECT_EQ(r.displayFontSize(), 24);
    EXPECT_EQ(r.Totaal(), "");
    EXPECT_EQ(r.Invoer(), "");
    EXPECT_EQ(r.Bewerking(), "");
    EXPECT_EQ(r.UitkomstGetoond(), 0);
    // "=" before any digit shows the empty Totaal.
    Druk(r, "=");
    EXPECT_EQ(r.lblDisplay(), "");
    EXPECT_EQ(r.lblOperator(), "=");
    EXPECT_EQ(r.UitkomstGetoond(), 1);
}

TEST(Rekenmachine, UitkomstGetoondOverleeftWissenMaarNietReset) {
    Rekenmachine r;
    Druk(r, "2+3=");
    EXPECT_EQ(r.UitkomstGetoond(), 1);
    Druk(r, "W");
    EXPECT_EQ(r.UitkomstGetoond(), 1);
    EXPECT_EQ(r.Totaal(), "");
    EXPECT_EQ(r.lblOperator(), "");
    Druk(r, "4");
    EXPECT_EQ(r.UitkomstGetoond(), 0);
    Druk(r, "+1=R");
    EXPECT_EQ(r.UitkomstGetoond(), 0);
    EXPECT_EQ(r.lblDisplay(), "0");
    EXPECT_EQ(r.lblOperator(), "");
}

// A failing key shows "-E-" and clears the calculation; the operator label keeps what the key set
// and the font size stays as it was. UitkomstGetoond is 0 by then: the digit and operator keys
// reset it before they can fail.
TEST(Rekenmachine, FoutWistDeBerekening) {
    struct Fout {
        std::string naam, toetsen, operatorLabel;
        double grootte;
    };
    const std::string e150 = "1" + Herhaal("0", 16); // typed as " 1E+15", then " 1E+150"
    const std::vector<Fout> fouten = {
        {"delen door nul", "7:0=", "=", 24},
        {"nul door nul", "0:0=", "=", 24},
        {"operator deelt door lege invoer", "5::", "", 24},
        {"exponent voorbij 308 getypt", "1" + Herhaal("0", 15) + "30", "", 24},
        {"exponent voorbij 308 op lange tekst", "1234567890123456" + std::string("77"), "", 18},
        // 1E+150 squared is 1E+300; once more passes the double range.
        {"herhaald vermenigvuldigen", e150 + "x" + e150 + "=x" + e150 + "=", "=", 24},
        {"herhaald vermenigvuldigen met operator", e150 + "x" + e150 + "x" + e150 + "x", "", 24},
        {"negatief voorbij het bereik", "1-2=x" + e150 + "x" + e150 + "x" + e150 + "=", "=", 24},
        {"voorbij het bereik met lange invoer", e150 + "x" + e150 + "=x1234567890123=", "=", 18},
    };
    for (const Fout& f : fouten) {
        SCOPED_TRACE(f.naam + ": " + f.toetsen);
        Rekenmachine r;
        Druk(r, f.toetsen);
        EXPECT_EQ(r.lblDisplay(), "-E-");
        EXPECT_EQ(r.Totaal(), "");
        EXPECT_EQ(r.Invoer(), "");
        EXPECT_EQ(r.Bewerking(), "");
        EXPECT_EQ(r.lblOperator(), f.operatorLabel);
        EXPECT_EQ(r.UitkomstGetoond(), 0);
        EXPECT_EQ(r.displayFontSize(), f.grootte);
        // The calculator goes on afresh.
        Druk(r, "6+2=");
        EXPECT_EQ(r.lblDisplay(), " 8");
    }
}

TEST(RekenTekst, Schrijfregels) {
    const double max = std::numeric_limits<double>::max();
    const std::vector<std::pair<double, std::string>> gevallen = {
        {0.0, " 0"},
        {-0.0, " 0"},
        {7, " 7"},
        {-3, "-3"},
        {0.5, " .5"},
        {-0.25, "-.25"},
        {10.5, " 10.5"},
        {1.0 / 3, " .333333333333333"},
        {2.0 / 3, " .666666666666667"},
        {0.1 + 0.2, " .3"},
        {123456789012345, " 123456789012345"},
        {999999999999999, " 999999999999999"},
        {999999999999999.5, " 1E+15"}, // rounds up to 15 digits, then takes the exponent
        {1e15, " 1E+15"},
        {-1e15, "-1E+15"},
        {1234567890123456, " 1.23456789012346E+15"},
        {1.5e16, " 1.5E+16"},
        {1e100, " 1E+100"},
        {max, " 1.79769313486232E+308"},
        {0.0001, " .0001"},
        {0.000123456789012345, " .000123456789012345"},
        {0.00001, " 1E-05"},
        {-0.00001, "-1E-05"},
        {9.999999999999999e-5, " .0001"},
        {1e-20, " 1E-20"},
        {1.5e-300, " 1.5E-300"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
    };
    for (const auto& [waarde, tekst] : gevallen) {
        SCOPED_TRACE(tekst);
        EXPECT_EQ(RekenTekst(waarde), tekst);
    }
}

// Every control once, the picture below everything else, and the keys on the picture without
// covering each other or the display.
TEST(RekenmachineOntwerp, BesturingenLiggenGoed) {
    const auto& beeld = RekenmachineOntwerp[0];
    EXPECT_EQ(beeld.name, "imgRekenmachine");
    std::set<std::string_view> namen;
    std::vector<const forms::ControlDesign*> toetsen;
    for (const auto& c : RekenmachineOntwerp) {
        EXPECT_TRUE(namen.insert(c.name).second) << c.name;
        EXPECT_GE(c.left, beeld.left) << c.name;
        EXPECT_GE(c.top, beeld.top) << c.name;
        EXPECT_LE(c.left + c.width, beeld.left + beeld.width) << c.name;
        EXPECT_LE(c.top + c.height, beeld.top + beeld.height) << c.name;
        if (c.kind == forms::Kind::Button) toetsen.push_back(&c);
    }
    EXPECT_EQ(toetsen.size(), 17u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(namen.count("cmdCijfer(" + std::to_string(i) + ")")) << i;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(namen.count("cmdOperator(" + std::to_string(i) + ")")) << i;
    auto overlapt = [](const forms::ControlDesign& a, const forms::ControlDesign& b) {
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto& display = RekenmachineOntwerp[1];
    EXPECT_EQ(display.name, "lblDisplay");
    for (std::size_t i = 0; i < toetsen.size(); ++i) {
        EXPECT_FALSE(overlapt(*toetsen[i], display)) << toetsen[i]->name;
        for (std::size_t j = i + 1; j < toetsen.size(); ++j)
            EXPECT_FALSE(overlapt(*toetsen[i], *toetsen[j]))
                << toetsen[i]->name << " " << toetsen[j]->name;
    }
}

} // namespace
} // namespace prijslab
