#include <string>
#include <vector>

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

TEST(Vraagregels, ZoalsDeLeerlingDeVraagLeest) {
    const Oefening oefening{
        {"Beeld\\art_boeken.png", "3 Kinderboeken", "30", "26.50", "12.5", "2", "7.5"}};
    const std::vector<std::string> normaal1 = {
        "3 Kinderboeken kosten normaal 30 €.",
        "Je krijgt echter een kortingsbon van 12,5 %.",
        "Welk is de nieuwe prijs ?",
    };
    EXPECT_EQ(Vraagregels(oefening, 1, false), normaal1);

    std::vector<std::string> bonus2 = normaal1;
    bonus2[0] = "3 Kinderboeken kosten normaal 26,50 €.";
    bonus2.insert(bonus2.end(), {"Er is een speciale aanbieding !",
                                 "Als je 2 stuks koopt, krijg je nog eens 7,5 % korting.",
                                 "Welk is dan de nieuwe prijs ?"});
    EXPECT_EQ(Vraagregels(oefening, 2, true), bonus2);
}

TEST(Vraagregels, VeldenZoalsZeInDeTabelStaan) {
    // Blanks around a number stay, as the window shows them; one article takes the singular verb.
    const Oefening oefening{{"", "1 Fiets", " 400 ", "449.95", "20", "2", "5"}};
    EXPECT_EQ(Vraagregels(oefening, 1, false).front(), "1 Fiets kost normaal  400  €.");
}

TEST(Regels, CrLfTussenDeRegelsNietErna) {
    EXPECT_EQ(Regels({"a", "", "b"}), "a\r\n\r\nb");
    EXPECT_EQ(Regels({""}), "");
    EXPECT_EQ(Regels({"", "x"}), "\r\nx");
}
