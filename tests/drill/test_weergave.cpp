#include <string>

#include <gtest/gtest.h>

#include "drill/weergave.h"

using namespace prijslab;

TEST(MetKomma, ToontDeDecimalePuntAlsKomma) {
    struct Geval {
        std::string getal, getoond;
    };
    const Geval gevallen[] = {
        {"79.50", "79,50"},                               // a price of the table at level 2
        {" 70 ", " 70 "},                                 // blanks stay where they stand
        {"23,85", "23,85"},                               // an expected answer already has it
        {"12.5", "12,5"},                                 // a coupon percentage
        {" .333333333333333", " ,333333333333333"},       // the calculator after 1 : 3 =
        {"-8.8888888888888E+15", "-8,8888888888888E+15"}, // its widest number
        {" 1..", " 1,,"},                                 // its comma key pressed twice
        {".", ","},                                       // its comma key first
        {"-E-", "-E-"},                                   // its error
        {"0", "0"},
        {"", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("\"" + g.getal + "\"");
        EXPECT_EQ(MetKomma(g.getal), g.getoond);
    }
}

TEST(Regels, CrLfTussenDeRegelsNietErna) {
    EXPECT_EQ(Regels({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(Regels({""}), "");
    EXPECT_EQ(Regels({"", "x"}), "\r\nx");
}
