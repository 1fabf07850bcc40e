#include <cmath>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "drill/getallen.h"

using namespace prijslab;

TEST(LeesGetal, LeestHetGetalAanHetBegin) {
    struct Geval {
        std::string tekst;
        double getal;
    };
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

TEST(LeesGetal, TeGrootVoorEenDoubleIsEenFout) {
    EXPECT_THROW(LeesGetal("1.79769313486232E+308"), std::overflow_error);
    EXPECT_THROW(LeesGetal("-1E+309"), std::overflow_error);
    EXPECT_THROW(LeesGetal("1e0000002001"), std::overflow_error); // not 1E+200
    EXPECT_THROW(LeesGetal("1e99999999999999999999"), std::overflow_error);
    EXPECT_EQ(LeesGetal("1.7976931348623157E+308"), 1.7976931348623157e308);
}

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
    EXPECT_THROW(GetalTekst(std::nan("")), std::overflow_error);
}
