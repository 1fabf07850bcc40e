/*
 * Drives the calculator through its key handlers and checks what it shows and what it holds after
 * each key or sequence. Druk turns a key string such as "12+3=" into handler calls, so one table
 * row describes a whole calculation. The state carries over from key to key, which is why each row
 * starts with a new Rekenmachine. Numbers are held as text with a place for the sign, and the
 * display can differ from that text. The last two tests leave the keys aside: one checks how a
 * double is written as text, the other how the controls lie on the picture.
 */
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
        // The key is a comma, but the number text gets a point: "1,5" shows " 1.5".
        r.cmdDecimaal_Click();
        break;
    case '+':
        // The argument is the operator's index: 0 to 3 stand for + - x and : in that order, the
        // same range as the cmdOperator names in the layout test.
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
        // A fatal assertion in a helper leaves only the helper. An unknown key therefore never
        // reaches cmdCijfer_Click with a number outside 0 to 9, but the calling test goes on with
        // its next key.
        ASSERT_TRUE(toets >= '0' && toets <= '9') << "unknown key " << toets;
        r.cmdCijfer_Click(toets - '0');
    }
}

void Druk(Rekenmachine& r, const std::string& toetsen) {
    for (char t : toetsen)
        Druk(r, t);
}

// Builds long key strings that would be hard to count by eye: Herhaal("0", 3) gives "000", and a
// count of 0 gives an empty string.
std::string Herhaal(const std::string& s, int keer) {
    std::string uit;
    for (int i = 0; i < keer; ++i)
        uit += s;
    return uit;
}

// The displays while the digits of a number are typed one by one: " 1", " 12", " 123", ...
std::vector<std::string> Getypt(const std::string& cijfers) {
    // The argument is the text as displayed, with a point, not the key string with its comma. The
    // point takes a step of its own because the comma is a key press too: "1.5" gives " 1", " 1.",
    // " 1.5". This fits only while the display repeats what is typed, so rows that go on to a
    // sixteenth digit add the later texts by hand.
    std::vector<std::string> uit;
    for (std::size_t i = 1; i <= cijfers.size(); ++i)
        uit.push_back(" " + cijfers.substr(0, i));
    return uit;
}

// Joins expected lists in key order, so a row can be put together from typed digits and separate
// texts. The left list is taken by value, so the caller's own list stays as it was.
template <class T> std::vector<T> operator+(std::vector<T> a, const std::vector<T>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

std::vector<double> Maal(double grootte, std::size_t keer) {
    // The parentheses matter: they ask for keer copies of grootte, where braces would mean a list
    // of those two numbers.
    return std::vector<double>(keer, grootte);
}

using Teksten = std::vector<std::string>;

// One key sequence with its expected outcome. A row needs exactly one display per key, and either
// no font sizes or one per key; the test checks this before it presses anything.
struct Reeks {
    std::string naam;
    std::string toetsen;
    // The first character is the sign's place: " 5" for a typed 5, "-3" for 5-8. Three texts have
    // no such place: "0" after a clear, "0." when the comma comes first, and "-E-".
    std::vector<std::string> displays; // after each key
    // The size follows the length of the text, sign place included: " 12345678901" has 12
    // characters and keeps 24, while " 123456789012" has 13 and gets 18. That is why long typed
    // numbers start with Maal(24, 11).
    std::vector<double> groottes{};    // font size after each key; empty: 24 throughout
};

// The display, and the font size, after every key of a sequence from a fresh calculator.
TEST(Rekenmachine, ToetsReeksen) {
    // Sixteen keys in all. The first fifteen show the digits as typed, and the last zero turns the
    // display into the exponent form.
    const std::string e15 = "1" + Herhaal("0", 15); // typed as " 1E+15"
    // An operator key first works out the operation that is still open, so 2+3x4= goes through 5
    // to 20. The value and the display can part ways: the sixteenth digit of 1234567890123456
    // rounds the number to 1.23456789012346E+15, which is 21 characters with its sign place and so
    // shows as "-E-". The number itself is kept, and dividing by 10 gives 123456789012346, which
    // fits again.
    const std::vector<Reeks> reeksen = {
        {"optellen", "12+3=", {" 1", " 12", " 12", " 3", " 15"}},
        {"komma en keer", "1,5x2=", {" 1", " 1.", " 1.5", " 1.5", " 2", " 3"}},
        {"delen door nul, dan opnieuw", "7:0=4", {" 7", " 7", " 0", "-E-", " 4"}},
        {"nul gedeeld door nul", "0:0=", {" 0", " 0", " 0", "-E-"}},
        {"van links naar rechts", "2+3x4=", {" 2", " 2", " 3", " 5", " 4", " 20"}},
        {"negatief zonder spatie", "5-8=", {" 5", " 5", " 8", "-3"}},
        {"operanden op volgorde", "8-5=", {" 8", " 8", " 5", " 3"}},
        {"delen op volgorde",
         "8:2=R2:8=",
         {" 8", " 8", " 2", " 4", "0", " 2", " 2", " 8", " 0.25"}},
        {"nul in het gehele deel", "10,5", {" 1", " 10", " 10.", " 10.5"}},
        {"voorloopnullen verdwijnen", "007", {" 0", " 0", " 7"}},
        {"cijfer na uitkomst", "2+3=7", {" 2", " 2", " 3", " 5", " 7"}},
        {"operator na uitkomst", "2+3=x4=", {" 2", " 2", " 3", " 5", " 5", " 4", " 20"}},
        {"operator voor een cijfer", "+5=", {"", " 5", " 5"}},
        {"is voor een cijfer", "=", {""}},
        {"is na een operator rekent met nul", "5x=", {" 5", " 5", " 0"}},
        {"twee keer is", "2+3==", {" 2", " 2", " 3", " 5", " 5"}},
        {"wissen midden in een som", "12+3W4", {" 1", " 12", " 12", " 3", "0", " 4"}},
        // Nullen na de komma blijven staan terwijl het getal getypt wordt.
        {"nul na de komma",
         "1,05x20=",
         {" 1", " 1.", " 1.0", " 1.05", " 1.05", " 2", " 20", " 21"}},
        {"nul later in de breuk",
         "1,505x2=",
         {" 1", " 1.", " 1.5", " 1.50", " 1.505", " 1.505", " 2", " 3.01"}},
        {"nul voor en na de komma",
         "0,05x2=",
         {" 0", " 0.", " 0.0", " 0.05", " 0.05", " 2", " 0.1"}},
        {"nullen aan het eind, dan rekenen",
         "2,50+1=",
         {" 2", " 2.", " 2.5", " 2.50", " 2.50", " 1", " 3.5"}},
        {"komma eerst", ",05", {"0.", " 0.0", " 0.05"}},
        {"nullen achter de komma in de tweede invoer",
         "3+,007=",
         {" 3", " 3", "0.", " 0.0", " 0.00", " 0.007", " 3.007"}},
        // Een tweede operator vervangt de eerste.
        {"twee keer keer", "5xx3=", {" 5", " 5", " 5", " 3", " 15"}},
        {"twee keer delen", "5::2=", {" 5", " 5", " 5", " 2", " 2.5"}},
        {"keer dan plus", "6x+2=", {" 6", " 6", " 6", " 2", " 8"}},
        {"operator na uitkomst, dan een andere",
         "2+3=x-1=",
         {" 2", " 2", " 3", " 5", " 5", " 5", " 1", " 4"}},
        {"operator na een punt rekent wel", "5x,+2=", {" 5", " 5", "0.", " 0", " 2", " 2"}},
        // Een tweede komma doet niets.
        {"twee punten", "1,,5", {" 1", " 1.", " 1.", " 1.5"}},
        {"punt na de breuk", "1,5,2", {" 1", " 1.", " 1.5", " 1.5", " 1.52"}},
        // "Wissen" begint een nieuw getal, ook na een uitkomst.
        {"wissen na uitkomst",
         "2+3=W,5x2=",
         {" 2", " 2", " 3", " 5", "0", "0.", " 0.5", " 0.5", " 2", " 1"}},
        {"reset na uitkomst", "2+3=R,5", {" 2", " 2", " 3", " 5", "0", "0.", " 0.5"}},
        // Een komma na een uitkomst begint ook een nieuw getal.
        {"komma na uitkomst",
         "2+3=,5x2=",
         {" 2", " 2", " 3", " 5", "0.", " 0.5", " 0.5", " 2", " 1"}},
        // Een 0 voor de komma in de display; de uitkomst zelf blijft zoals ze geschreven wordt.
        {"een kwart", "1:4=", {" 1", " 1", " 4", " 0.25"}},
        {"twee derde", "2:3=", {" 2", " 2", " 3", " 0.666666666666667"}, {24, 24, 24, 18}},
        {"een derde", "1:3=", {" 1", " 1", " 3", " 0.333333333333333"}, {24, 24, 24, 18}},
        {"negatief kwart", "1-2:4=", {" 1", " 1", " 2", "-1", " 4", "-0.25"}},
        {"lang negatief resultaat",
         "1-3:3=",
         {" 1", " 1", " 3", "-2", " 3", "-0.666666666666667"},
         Maal(24, 5) + Maal(18, 1)},
        // 15 digits are typed as they are; the sixteenth rounds, and no digit comes after it.
        {"zestien cijfers, dan delen door tien", "1234567890123456:10=",
         Getypt("123456789012345") + Teksten{"-E-", "-E-", " 1", " 10", " 123456789012346"},
         Maal(24, 11) + Maal(18, 6) + Maal(24, 2) + Maal(18, 1)},
        {"zestiende cijfer na de punt wordt afgerond", "1,2345678912345678,9",
         Getypt("1.23456789123456") + Teksten{" 1.23456789123457", " 1.23456789123457",
                                              " 1.23456789123457", " 1.23456789123457"},
         Maal(24, 11) + Maal(18, 9)},
        {"zestiende nul na de punt", "1," + Herhaal("0", 15) + "5x2=",
         Getypt("1.00000000000000") + Teksten{" 1", " 1", " 1", " 2", " 2"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 5)},
        {"vijftien cijfers, dan de punt", "123456789012345,67",
         Getypt("123456789012345") +
             Teksten{" 123456789012345.", " 123456789012346", " 123456789012346"},
         Maal(24, 11) + Maal(18, 7)},
        {"zestien cijfers in een breuk onder 1", "0,00012345678901234",
         Getypt("0.0001234567890123") + Teksten{" 0.0001234567890123"}, Maal(24, 11) + Maal(18, 8)},
        // A number in exponent notation takes no digit and no point.
        {"een met zestien nullen", e15 + "0x2=",
         Getypt("100000000000000") + Teksten{" 1E+15", " 1E+15", " 1E+15", " 2", " 2E+15"},
         Maal(24, 11) + Maal(18, 4) + Maal(24, 5)},
        {"geen exponent voorbij 308", e15 + "309",
         Getypt("100000000000000") + Teksten{" 1E+15", " 1E+15", " 1E+15", " 1E+15"},
         Maal(24, 11) + Maal(18, 4) + Maal(24, 4)},
        {"geen punt in een exponent", e15 + ",5",
         Getypt("100000000000000") + Teksten{" 1E+15", " 1E+15", " 1E+15"},
         Maal(24, 11) + Maal(18, 4) + Maal(24, 3)},
        // 20 characters are shown, 21 are replaced by "-E-" while the value is kept.
        {"twintig tekens getoond", "123456789012340x10=",
         Getypt("123456789012340") +
             Teksten{" 123456789012340", " 1", " 10", " 1.2345678901234E+15"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 2) + Maal(18, 1)},
        {"eenentwintig tekens niet, maar de waarde blijft", "123456789012345x10=:10=",
         Getypt("123456789012345") + Teksten{" 123456789012345", " 1", " 10", "-E-", "-E-", " 1",
                                             " 10", " 123456789012345"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 2) + Maal(18, 2) + Maal(24, 2) + Maal(18, 1)},
        // The "0" before the point counts: 20 characters with it are too many.
        {"nul voor de punt telt mee", "123456789012345:" + e15 + ":1000=x1000=",
         Getypt("123456789012345") + Teksten{" 123456789012345"} + Getypt("100000000000000") +
             Teksten{" 1E+15", " 0.123456789012345"} + Getypt("1000") + Teksten{"-E-", "-E-"} +
             Getypt("1000") + Teksten{" 0.123456789012345"},
         Maal(24, 11) + Maal(18, 5) + Maal(24, 11) + Maal(18, 4) + Maal(24, 1) + Maal(18, 1) +
             Maal(24, 4) + Maal(18, 2) + Maal(24, 4) + Maal(18, 1)},
        // Below 1E-4 a result is written with an exponent.
        {"kleine getallen", "0,1234567891:100000=x10=x10=",
         Getypt("0.1234567891") + Teksten{" 0.1234567891"} + Getypt("100000") +
             Teksten{" 1.234567891E-06", " 1.234567891E-06", " 1", " 10", " 1.234567891E-05",
                     " 1.234567891E-05", " 1", " 10", " 0.0001234567891"},
         Maal(24, 11) + Maal(18, 2) + Maal(24, 6) + Maal(18, 2) + Maal(24, 2) + Maal(18, 2) +
             Maal(24, 2) + Maal(18, 1)},
        // Keys that leave the font alone: "," and "Wissen" after a long text keep size 18, and so
        // does the reset.
        {"wissen houdt de kleine letter",
         "1:3=W,5",
         {" 1", " 1", " 3", " 0.333333333333333", "0", "0.", " 0.5"},
         Maal(24, 3) + Maal(18, 3) + Maal(24, 1)},
        {"komma houdt de kleine letter", "1234567890123,",
         Getypt("1234567890123") + Teksten{" 1234567890123."}, Maal(24, 11) + Maal(18, 3)},
        {"reset houdt de kleine letter",
         "1:3=R",
         {" 1", " 1", " 3", " 0.333333333333333", "0"},
         Maal(24, 3) + Maal(18, 2)},
    };
    for (const Reeks& reeks : reeksen) {
        SCOPED_TRACE(reeks.naam + ": " + reeks.toetsen);
        // These two assertions stop the whole test, because the loop below uses the key index in
        // both lists and a short row would be read past its end.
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

// The expected state after one key. Totaal holds the first operand and later the result, invoer
// the second operand. Bewerking holds the pending operator as "*" or "/" where operatorLabel shows
// "x" or ":". The label is emptied by the next digit, while bewerking stays until the operation is
// worked out or replaced.
struct Stap {
    char toets;
    std::string totaal, invoer, bewerking, display, operatorLabel;
};

// The whole state after each key of the worked sequences.
TEST(Rekenmachine, StapVoorStap) {
    // The last row shows how stored text and display differ. After "0," Totaal is " 0.", but the
    // next digit drops the zero before the point: Totaal becomes " .0" while the display shows "
    // 0.0". The + key then works out .05 / 2 and leaves " .025" with "+" pending. The x that
    // follows has no second operand, so it only replaces the operator.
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
        // The typed zeros stay in the number; the display alone shows a "0" before the point.
        {"1,05x20=",
         {{'1', " 1", "", "", " 1", ""},
          {',', " 1.", "", "", " 1.", ""},
          {'0', " 1.0", "", "", " 1.0", ""},
          {'5', " 1.05", "", "", " 1.05", ""},
          {'x', " 1.05", "", "*", " 1.05", "x"},
          {'2', " 1.05", " 2", "*", " 2", ""},
          {'0', " 1.05", " 20", "*", " 20", ""},
          {'=', " 21", "", "", " 21", "="}}},
        {"0,05:2+x",
         {{'0', " 0", "", "", " 0", ""},
          {',', " 0.", "", "", " 0.", ""},
          {'0', " .0", "", "", " 0.0", ""},
          {'5', " .05", "", "", " 0.05", ""},
          {':', " .05", "", "/", " 0.05", ":"},
          {'2', " .05", " 2", "/", " 2", ""},
          {'+', " .025", "", "+", " 0.025", "+"},
          {'x', " .025", "", "*", " 0.025", "x"}}},
    };
    // The string is just a label for the trace; the keys pressed come from the steps, so the two
    // have to be kept equal by hand.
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
    // The starting "0" is a text of its own and not a number: Totaal is still empty, and a typed
    // zero would show as " 0".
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
    // The flag goes to 1 even though nothing was calculated; it records that "=" was pressed, not
    // that there is a number.
    EXPECT_EQ(r.UitkomstGetoond(), 1);
}

// "Wissen" ends a shown result as the reset does: what is typed next is a new number.
TEST(Rekenmachine, WissenEindigtDeUitkomst) {
    // The Wissen key and the reset go through different handlers, so both are held to the same
    // outcome.
    for (char wis : {'W', 'R'}) {
        SCOPED_TRACE(std::string("toets ") + wis);
        Rekenmachine r;
        Druk(r, "2+3=");
        EXPECT_EQ(r.UitkomstGetoond(), 1);
        Druk(r, wis);
        EXPECT_EQ(r.UitkomstGetoond(), 0);
        EXPECT_EQ(r.Totaal(), "");
        EXPECT_EQ(r.lblDisplay(), "0");
        EXPECT_EQ(r.lblOperator(), "");
        Druk(r, ",5");
        // Totaal has no zero before the point, and nothing of the earlier 5 is left in it.
        EXPECT_EQ(r.Totaal(), " .5");
        EXPECT_EQ(r.UitkomstGetoond(), 0);
    }
}

// A failing key shows "-E-" and clears the calculation; the operator label keeps what the key set
// and the font size stays as it was. UitkomstGetoond is 0 by then: the digit and operator keys
// reset it before they can fail.
TEST(Rekenmachine, FoutWistDeBerekening) {
    // A table row local to this test, not the exception that the text reader throws.
    struct Fout {
        std::string naam, toetsen, operatorLabel;
        double grootte;
    };
    // A typed number stops at 1E+15; repeated multiplication passes the double range.
    const std::string e15 = "1" + Herhaal("0", 15);
    // Twenty factors of 1E+15 make 1E+300, still within the range of a double. The last factor is
    // waiting as the second operand, so the next operator or "=" completes the product. One more
    // factor gives 1E+315, past the largest double of about 1.8E+308.
    const std::string e300 = e15 + Herhaal("x" + e15, 19);
    // A lone comma counts as zero, so "5:,=" divides by zero. In the last row the divisor is
    // 1E-15, and 1E+300 divided by it passes the range as well. Where the failing key is an
    // operator the label is empty: the last digit had cleared it, and the key fails before it sets
    // its own sign. Size 18 appears where the last typed number was long.
    const std::vector<Fout> fouten = {
        {"delen door nul", "7:0=", "=", 24},
        {"nul door nul", "0:0=", "=", 24},
        {"delen door een lege komma", "5:,=", "=", 24},
        {"herhaald vermenigvuldigen", e300 + "x" + e15 + "=", "=", 24},
        {"herhaald vermenigvuldigen met operator", e300 + "x" + e15 + "x", "", 24},
        {"negatief voorbij het bereik", "1-2=x" + e300 + "x" + e15 + "=", "=", 24},
        {"voorbij het bereik met lange invoer", e300 + "=x1234567890123=", "=", 18},
        {"delen door een kleine breuk", e300 + ":0," + Herhaal("0", 14) + "1=", "=", 18},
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
        // A plain sum shows that no operand or operator of the failed calculation is left behind.
        EXPECT_EQ(r.lblDisplay(), " 8");
    }
}

TEST(RekenTekst, Schrijfregels) {
    const double max = std::numeric_limits<double>::max();
    // At most 15 significant digits are kept and closing zeros are dropped, so 0.1 + 0.2 is
    // written " .3". Rounding comes before the choice of notation: 9.999999999999999e-5 rounds up
    // to .0001 and is written without an exponent, although the value itself lies below that
    // limit. The exponent has a sign and at least two digits. Negative zero gets no minus.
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
    // The first entry has to be the picture, since its rectangle is the bound for every control in
    // the loop. It passes its own check because the comparisons allow equal edges.
    const auto& beeld = RekenmachineOntwerp[0];
    EXPECT_EQ(beeld.name, "imgRekenmachine");
    std::set<std::string_view> namen;
    std::vector<const forms::ControlDesign*> toetsen;
    for (const auto& c : RekenmachineOntwerp) {
        // insert reports false for a name that is already in the set, so a duplicate fails here
        // under its own name.
        EXPECT_TRUE(namen.insert(c.name).second) << c.name;
        EXPECT_GE(c.left, beeld.left) << c.name;
        EXPECT_GE(c.top, beeld.top) << c.name;
        EXPECT_LE(c.left + c.width, beeld.left + beeld.width) << c.name;
        EXPECT_LE(c.top + c.height, beeld.top + beeld.height) << c.name;
        // The pointer stays valid after the loop because c refers to the entry in the table; with
        // a copy for c it would dangle.
        if (c.kind == forms::Kind::Button) toetsen.push_back(&c);
    }
    // Ten digits and four operators are looked up by name below; the other three match the
    // handlers for the comma, "=" and Wissen.
    EXPECT_EQ(toetsen.size(), 17u);
    for (std::size_t i = 0; i < 10; ++i)
        EXPECT_TRUE(namen.count("cmdCijfer(" + std::to_string(i) + ")")) << i;
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(namen.count("cmdOperator(" + std::to_string(i) + ")")) << i;
    auto overlapt = [](const forms::ControlDesign& a, const forms::ControlDesign& b) {
        // The comparisons are strict, so keys that only touch do not overlap: one from 0 to 10 and
        // one that starts at 10 are fine.
        return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
               b.top < a.top + a.height;
    };
    const auto& display = RekenmachineOntwerp[1];
    EXPECT_EQ(display.name, "lblDisplay");
    for (std::size_t i = 0; i < toetsen.size(); ++i) {
        EXPECT_FALSE(overlapt(*toetsen[i], display)) << toetsen[i]->name;
        // Starting at i + 1 takes each pair once, 136 pairs for 17 keys, and keeps a key from
        // being compared with itself, which would count as an overlap.
        for (std::size_t j = i + 1; j < toetsen.size(); ++j)
            EXPECT_FALSE(overlapt(*toetsen[i], *toetsen[j]))
                << toetsen[i]->name << " " << toetsen[j]->name;
    }
}

} // namespace
} // namespace prijslab
