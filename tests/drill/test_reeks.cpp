/*
 * Tests how a series is scored and how it runs from first to last exercise. ReeksStatus carries
 * the state from one call to the next: Beoordeel compares the typed answers with the expected ones
 * and updates the counts and scores in it. MaxScore acts as the clock of the series, because it
 * rises with each check, right or wrong; its value decides when a bonus exercise follows and,
 * compared with Doelscore, when the series ends. The remaining tests cover the message texts and
 * Reeksverloop, which lays out a whole series in advance.
 */
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "drill/reeks.h"

using namespace prijslab;

namespace {

const Antwoorden kVoorbeeld{"20", "60", "120", "12", "108"}; // 80 €, 25 %, 2 stuks, 10 %
const std::array<std::string, 5> kAllesJuist{"20", "60", "120", "12", "108"};

} // namespace

// These are the values MaxScore has after 10, 20 or 30 exercises, not the points that can be
// earned: at level 1 a full series of 30 ends at 100, while its boxes are worth 90.
TEST(DoelscoreVoor, PerAantalEnNiveau) {
    EXPECT_EQ(DoelscoreVoor(10, 1), 30);
    EXPECT_EQ(DoelscoreVoor(20, 1), 60);
    EXPECT_EQ(DoelscoreVoor(30, 1), 100);
    EXPECT_EQ(DoelscoreVoor(10, 2), 60);
    EXPECT_EQ(DoelscoreVoor(20, 2), 120);
    EXPECT_EQ(DoelscoreVoor(30, 2), 200);
}

// A whole series with every exercise answered right and checked once.
TEST(Schema, DertigOefeningenOpBeideNiveaus) {
    struct Rij {
        int oefening;
        int maxScore1, maxScore2;
        bool bonusVolgt;
    };
    // An ordinary exercise raises MaxScore by 2 at level 1, a bonus exercise by 5 to 7: from 4 to
    // 9 at exercise 3, from 22 to 28 at exercise 9, from 93 to 100 at exercise 30. Level 2 doubles
    // each value. A bonus is announced after exercises 2, 5, 8 and so on.
    const Rij schema[] = {
        {1, 2, 4, false},     {2, 4, 8, true},       {3, 9, 18, false},    {4, 11, 22, false},
        {5, 13, 26, true},    {6, 18, 36, false},    {7, 20, 40, false},   {8, 22, 44, true},
        {9, 28, 56, false},   {10, 30, 60, false},   {11, 32, 64, true},   {12, 37, 74, false},
        {13, 39, 78, false},  {14, 41, 82, true},    {15, 46, 92, false},  {16, 48, 96, false},
        {17, 50, 100, true},  {18, 56, 112, false},  {19, 58, 116, false}, {20, 60, 120, true},
        {21, 67, 134, false}, {22, 69, 138, false},  {23, 71, 142, true},  {24, 78, 156, false},
        {25, 80, 160, false}, {26, 82, 164, true},   {27, 89, 178, false}, {28, 91, 182, false},
        {29, 93, 186, true},  {30, 100, 200, false},
    };
    struct Doel {
        int aantal, score1, score2;
    };
    const Doel doelen[] = {{10, 30, 60}, {20, 60, 120}, {30, 100, 200}};
    for (std::int16_t niveau : {1, 2}) {
        // Lives through all 30 rows, so each row depends on the MaxScore that the previous ones
        // left behind.
        ReeksStatus status;
        status.Niveau = niveau;
        for (const Rij& rij : schema) {
            SCOPED_TRACE("niveau " + std::to_string(niveau) + ", oefening " +
                         std::to_string(rij.oefening));
            // Checks what the previous row set: each third exercise is a bonus, and a fresh status
            // starts in Modus 1.
            EXPECT_EQ(status.Modus, rij.oefening % 3 == 0 ? 2 : 1);
            // Beoordeel adds to this count and does not clear it. Without the reset the second
            // exercise would count 4 boxes instead of 2 and be judged wrong.
            status.AantalJuist = 0; // "Volgende"
            EXPECT_TRUE(Beoordeel(status, kAllesJuist, kVoorbeeld));
            EXPECT_EQ(status.MaxScore, niveau == 1 ? rij.maxScore1 : rij.maxScore2);
            EXPECT_EQ(IsBonusMoment(status.MaxScore, niveau), rij.bonusVolgt);
            // The test plays the caller here: Beoordeel leaves it to others to choose the Modus of
            // the next exercise.
            status.Modus = rij.bonusVolgt ? 2 : 1;
            // The series of 10, 20 and 30 end exactly there, never before.
            for (const Doel& doel : doelen)
                EXPECT_EQ(status.MaxScore == (niveau == 1 ? doel.score1 : doel.score2),
                          rij.oefening == doel.aantal);
        }
        // Every box of every exercise right: 2 points a box at level 2.
        EXPECT_EQ(status.Score, (20 * 2 + 10 * 5) * niveau);
        // What could be earned is what was earned; MaxScore ran further for the schedule.
        EXPECT_EQ(status.HaalbareScore, status.Score);
    }
}

// Answers are compared as text, not as numbers, so "23.7" and "23,70" are wrong although the value
// is the same. Blanks around the text are ignored, but one inside it is not.
TEST(Beoordeel, VergelijktTekstExact) {
    ReeksStatus status;
    const Antwoorden verwacht{"23,7", "55,3", "165,9", "16,59", "149,31"};
    for (const char* fout : {"23.7", "23,70", "23,7 €", "23, 7", ""}) {
        status.AantalJuist = 0;
        // In Modus 1 only the first two boxes are compared; the three empty ones neither count nor
        // make the answer wrong.
        EXPECT_FALSE(Beoordeel(status, {fout, "55,3", "", "", ""}, verwacht)) << fout;
        EXPECT_EQ(status.AantalJuist, 1);
    }
    // A blank before or after the number cannot be seen in the box.
    for (const char* juist : {"23,7 ", "  23,7", "\t23,7 "}) {
        status.AantalJuist = 0;
        EXPECT_TRUE(Beoordeel(status, {juist, "55,3", "", "", ""}, verwacht)) << juist;
    }
}

// Points are given per right box, 1 at level 1 and 2 at level 2, even when the exercise as a whole
// is wrong.
TEST(Beoordeel, PuntenEnMaxScorePerNiveau) {
    ReeksStatus status;
    status.Niveau = 2;
    // One box right out of two: 2 points, MaxScore still 4 higher.
    EXPECT_FALSE(Beoordeel(status, {"20", "59", "", "", ""}, kVoorbeeld));
    EXPECT_EQ(status.Score, 2);
    EXPECT_EQ(status.AantalJuist, 1);
    EXPECT_EQ(status.MaxScore, 4);

    // A bonus exercise compares all five boxes and takes its raise from VerhoogMaxBonus.
    status = ReeksStatus{};
    status.Modus = 2;
    // The size of a bonus raise depends on the MaxScore already reached; 22 is its value just
    // before exercise 9.
    status.MaxScore = 22;
    EXPECT_FALSE(Beoordeel(status, {"20", "60", "120", "12", "107"}, kVoorbeeld));
    EXPECT_EQ(status.AantalJuist, 4);
    // The fresh status is back at level 1, so four right boxes give 4 points.
    EXPECT_EQ(status.Score, 4);
    // Raised by 6, from 22 to 28, although the five boxes are worth only 5 points and one of them
    // is wrong.
    EXPECT_EQ(status.MaxScore, 28);
}

// Checking again without clearing AantalJuist adds 2 to the earlier 2, so the result is false even
// with every box right. Score and MaxScore go up a second time as well, which also moves the
// schedule on.
TEST(Beoordeel, TweedeControleVanDezelfdeOefening) {
    ReeksStatus status;
    EXPECT_TRUE(Beoordeel(status, kAllesJuist, kVoorbeeld));
    EXPECT_FALSE(Beoordeel(status, kAllesJuist, kVoorbeeld)); // AantalJuist 4 is not 2
    EXPECT_EQ(status.AantalJuist, 4);
    EXPECT_EQ(status.Score, 4);
    EXPECT_EQ(status.MaxScore, 4);
}

// MaxScore stops at 32767, the largest signed 16-bit value, instead of wrapping to a negative one:
// 32765 + 4 would be 32769. The raise for a bonus exercise has the same ceiling.
TEST(Beoordeel, MaxScoreLooptNietOver) {
    ReeksStatus status;
    status.Niveau = 2;
    status.MaxScore = 32765;
    Beoordeel(status, kAllesJuist, kVoorbeeld);
    EXPECT_EQ(status.MaxScore, 32767);
    Beoordeel(status, kAllesJuist, kVoorbeeld);
    EXPECT_EQ(status.MaxScore, 32767);
    EXPECT_EQ(VerhoogMaxBonus(32760, 1), 32765);
    EXPECT_EQ(VerhoogMaxBonus(32760, 2), 32767);
}

// The level is needed to read a target: 60 means 20 exercises at level 1 but 10 at level 2. A
// value that is no target at the given level, such as 100 at level 2, gives no text, and then
// EindeMelding gives no message either.
TEST(EindeTelregel, VolgtDoelscoreEnNiveau) {
    EXPECT_EQ(EindeTelregel(30, 1), "Je hebt 10 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(60, 1), "Je hebt 20 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(100, 1), "Je hebt 30 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(60, 2), "Je hebt 10 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(120, 2), "Je hebt 20 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(200, 2), "Je hebt 30 oefeningen gemaakt.");
    EXPECT_EQ(EindeTelregel(100, 2), std::nullopt);
    EXPECT_EQ(EindeTelregel(30, 2), std::nullopt);
    EXPECT_EQ(EindeMelding(100, 2), std::nullopt);
}

TEST(Meldingen, UitslagRegelVoorRegel) {
    // The question's own texts, which the message repeats next to the calculated answers.
    const Vraagteksten v{"80", "25", "2", "10"};
    // Explains the two boxes of an ordinary exercise, and also forms the first part of the bonus
    // explanation.
    const std::string ab = "Het juiste antwoord is :\r\n"
                           "25 % van 80 € is 20 €\r\n"
                           "80 € min 20 € is 60 €";
    // Begins with its own line break, so the ordinary message, which leaves this part out, does
    // not end in an extra one.
    const std::string cde = "\r\n2 € stuks maal 60 € is 120 €\r\n"
                            "10 % van 120 € is 12 €\r\n"
                            "120 € min 12 € is 108 €";
    const std::string juist = "Je antwoorden waren allemaal JUIST.\r\n\r\n";
    const std::string juistSlot = "\r\n\r\nProbeer de volgende oefening op te lossen.";
    const std::string fout = "Je hebt niet alles juist opgelost !\r\n"
                             "Heb je alle vakjes ingevuld en\r\n"
                             "(eventueel) een komma gebruikt ?\r\n\r\n";
    const std::string foutSlot = "\r\n\r\nProbeer de volgende oefening eens.";

    struct Geval {
        bool bonus, allesJuist;
        std::string titel;
        Meldingsoort soort;
        std::string tekst;
    };
    // A right and a wrong result differ in title, kind, opening and closing, but both spell out
    // the full calculation.
    const Geval gevallen[] = {
        {false, true, "PRIMA ZO !", Meldingsoort::Informatie, juist + ab + juistSlot},
        {false, false, "OEPS ! FOUT !", Meldingsoort::Uitroep, fout + ab + foutSlot},
        {true, true, "PRIMA ZO !", Meldingsoort::Informatie, juist + ab + cde + juistSlot},
        {true, false, "OEPS ! FOUT !", Meldingsoort::Uitroep, fout + ab + cde + foutSlot},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(std::string(g.bonus ? "bonus" : "normaal") +
                     (g.allesJuist ? " juist" : " fout"));
        const Melding m = UitslagMelding(g.bonus, g.allesJuist, v, kVoorbeeld);
        EXPECT_EQ(m.titel, g.titel);
        EXPECT_EQ(m.soort, g.soort);
        EXPECT_EQ(m.tekst, g.tekst);
    }
}

TEST(Meldingen, BonusEnEinde) {
    const Melding bonus = BonusMelding();
    EXPECT_EQ(bonus.titel, "BONUS : EXTRA PUNTEN !");
    EXPECT_EQ(bonus.soort, Meldingsoort::Informatie);
    EXPECT_EQ(bonus.tekst, "Met de volgende oefening kun je\r\n"
                           "EXTRA punten verdienen.\r\n"
                           "Je dient dan 5 vakjes in te vullen.");
    const auto einde = EindeMelding(120, 2);
    // Must be an ASSERT: the lines below dereference the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(einde);
    EXPECT_EQ(einde->titel, "EINDE VAN DE OEFENING !");
    EXPECT_EQ(einde->soort, Meldingsoort::Informatie);
    EXPECT_EQ(einde->tekst, "Je hebt 20 oefeningen gemaakt.\r\n\r\n"
                            "Klik op 'Starten' als je opnieuw wil beginnen.");
}

// The result is the length of the answer, but at least 7. "19,0125" just fits that minimum;
// "107,7375" needs 8.
TEST(MaxLengteVoor, ZevenOfLanger) {
    EXPECT_EQ(MaxLengteVoor("20"), 7);
    EXPECT_EQ(MaxLengteVoor("19,0125"), 7);
    EXPECT_EQ(MaxLengteVoor("107,7375"), 8);
}

TEST(Reeksverloop, ElkeDerdeEenBonusEnRegelNaRegel) {
    const auto nooit = []() -> std::int16_t {
        ADD_FAILURE() << "no new pass within line 40";
        return 1;
    };
    for (std::int16_t niveau : {1, 2}) {
        for (int aantal : {10, 20, 30}) {
            SCOPED_TRACE("niveau " + std::to_string(niveau) + ", " + std::to_string(aantal));
            const std::vector<Reeksstap> stappen = Reeksverloop(aantal, niveau, 3, nooit);
            // Stops the test on a wrong size, because the loop below indexes up to aantal.
            ASSERT_EQ(stappen.size(), std::size_t(aantal));
            for (int i = 0; i < aantal; ++i) {
                // Exercise 21 of a series of 20 is announced, but the series ends before it.
                EXPECT_EQ(stappen[std::size_t(i)], (Reeksstap{3 + i, (i + 1) % 3 == 0}));
            }
        }
    }
}

TEST(Reeksverloop, NaRegelVeertigEenNieuweDoorgang) {
    int getrokken = 0;
    const auto nieuw = [&getrokken]() -> std::int16_t {
        ++getrokken;
        return 7;
    };
    const std::vector<Reeksstap> stappen = Reeksverloop(30, 2, 38, nieuw);
    ASSERT_EQ(stappen.size(), 30u);
    EXPECT_EQ(getrokken, 1);
    EXPECT_EQ(stappen[0], (Reeksstap{38, false}));
    EXPECT_EQ(stappen[2], (Reeksstap{40, true}));
    EXPECT_EQ(stappen[3], (Reeksstap{7, false}));
    EXPECT_EQ(stappen[29], (Reeksstap{33, true}));
}

// Reaching the target outranks the bonus trigger. With MaxScore at 60, a series of 20 is finished
// and the Modus is 1.
TEST(VolgendeModus, GeenBonusNaDeLaatsteOefening) {
    ReeksStatus status;
    status.Doelscore = 60;
    status.MaxScore = 60; // a trigger value and the end of a series of 20
    EXPECT_TRUE(ReeksKlaar(status));
    EXPECT_EQ(VolgendeModus(status), 1);
    // Only the target changes: in a series of 30 the same 60 falls after exercise 20, and exercise
    // 21 is a bonus.
    status.Doelscore = 100;
    EXPECT_FALSE(ReeksKlaar(status));
    EXPECT_EQ(VolgendeModus(status), 2);
}
