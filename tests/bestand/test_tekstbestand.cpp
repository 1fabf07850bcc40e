/*
 * Checks two things: turning raw bytes into UTF-8 text, and reading a text file line by line. The
 * reader tests write a file into a temporary folder, open it with OpenTextFile and step through it
 * with ReadLine and SkipLine, which move the same position, line count and byte count. Errors are
 * expected as a thrown Fout whose message, line number and path are compared exactly, so a changed
 * wording fails here.
 */
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "bestand/tekstbestand.h"
#include "tijdelijk.h"

using namespace prijslab;

TEST(DecodeerTekst, Utf8BlijftAndersWindows1252) {
    struct Geval {
        std::string bytes, tekst;
    };
    // Where the bytes are no UTF-8, each byte gives one character: ED A0 80 becomes í, a no-break
    // space and €. The five bytes that Windows-1252 leaves undefined become the control characters
    // with the same number.
    const Geval gevallen[] = {
        {"80 \xE2\x82\xAC", "80 €"}, // UTF-8 euro sign
        {"80 \x80", "80 €"},         // Windows-1252 euro sign
        {"caf\xE9", "café"},
        {"\xEF\xBB\xBF"
         "1 Paar",
         "1 Paar"}, // byte order mark
        {"\x92\x96", "’–"},
        {"\x81\x8D\x8F\x90\x9D", "\u0081\u008D\u008F\u0090\u009D"},
        {"\xC0\xAF", "À¯"},           // overlong, so not UTF-8
        {"\xED\xA0\x80", "í\u00A0€"}, // a surrogate is no UTF-8 either
        {"na\xC3", "naÃ"},            // cut-off sequence
        {"", ""},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.tekst);
        EXPECT_EQ(DecodeerTekst(g.bytes), g.tekst);
    }
}

TEST(Tekstlezer, LeestRegelsMetCrLfLfOfCr) {
    TijdelijkeMap map;
    const std::string inhoud = "een\r\ntwee\ndrie \x80\r\n\r\nmac\rmac2\r\rlaatste";
    const std::string pad = map.Schrijf("t.txt", inhoud);
    Tekstlezer lezer = Tekstlezer::OpenTextFile(pad);
    EXPECT_EQ(lezer.Regelnummer(), 0);
    // The size is in bytes on disk: the euro sign is one byte here, though it takes three in the
    // decoded text.
    EXPECT_EQ(lezer.Grootte(), inhoud.size());
    EXPECT_EQ(lezer.ReadLine(), "een");
    EXPECT_EQ(lezer.Gelezen(), 5u); // CR LF counts as the two bytes it is
    // A skipped line still counts, in lines and in bytes; the totals of 8 lines and inhoud.size()
    // below depend on it.
    lezer.SkipLine();
    EXPECT_EQ(lezer.ReadLine(), "drie €");
    EXPECT_EQ(lezer.ReadLine(), "");
    EXPECT_EQ(lezer.ReadLine(), "mac"); // CR alone ends a line, as in old Mac files
    EXPECT_EQ(lezer.ReadLine(), "mac2");
    EXPECT_EQ(lezer.ReadLine(), "");
    EXPECT_EQ(lezer.ReadLine(), "laatste"); // without line end it still counts
    EXPECT_EQ(lezer.Regelnummer(), 8);
    EXPECT_EQ(lezer.Gelezen(), inhoud.size());
    try {
        lezer.ReadLine();
        FAIL() << "past the end";
    } catch (const Fout& fout) {
        EXPECT_EQ(fout.wat(), "Het bestand heeft geen regel 9: het heeft maar 8 regels.");
        EXPECT_EQ(fout.regel(), 9);
        EXPECT_EQ(fout.bestand(), pad);
    }
    lezer.Close();
}

TEST(Tekstlezer, EenTeLangeRegelWordtGeweigerd) {
    TijdelijkeMap map;
    const std::string grens(kMaxRegelLengte, '|');
    for (const bool lezen : {true, false}) {
        SCOPED_TRACE(lezen ? "ReadLine" : "SkipLine");
        const std::string pad = map.Schrijf("t.txt", "een\n" + grens + "\n" + grens + "|\nvier\n");
        Tekstlezer lezer = Tekstlezer::OpenTextFile(pad);
        lezer.SkipLine();
        EXPECT_EQ(lezer.ReadLine().size(), kMaxRegelLengte); // just within the bound
        try {
            // Both arms of the conditional must be void, hence the cast on the line that ReadLine
            // returns. Skipping has to respect the bound just as reading does.
            lezen ? void(lezer.ReadLine()) : lezer.SkipLine();
            FAIL() << "a line longer than the bound was read";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), "De regel is langer dan 100000 tekens; zo lang is geen regel "
                                  "van dit bestand.");
            EXPECT_EQ(fout.regel(), 3);
            EXPECT_EQ(fout.bestand(), pad);
        }
        EXPECT_FALSE(lezer.IsOpen());
    }
}

TEST(Tekstlezer, VoorbijHetEinde) {
    TijdelijkeMap map;
    struct Geval {
        std::string inhoud, wat;
        long regel;
    };
    const Geval gevallen[] = {
        {"", "Het bestand heeft geen regel 1: het is leeg.", 1},
        {"een\r\n", "Het bestand heeft geen regel 2: het heeft maar 1 regel.", 2},
        {"een\ntwee\n", "Het bestand heeft geen regel 3: het heeft maar 2 regels.", 3},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        Tekstlezer lezer = Tekstlezer::OpenTextFile(map.Schrijf("t.txt", g.inhoud));
        try {
            for (int i = 0; i < 5; ++i)
                lezer.SkipLine();
            ADD_FAILURE() << "no error past the end";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), g.wat);
            EXPECT_EQ(fout.regel(), g.regel);
        }
    }
}

TEST(Tekstlezer, OntbrekendBestandMapOfPijp) {
    TijdelijkeMap map;
    const std::string pijp = map.Pad() + "/pijp.txt";
    // Opening a pipe normally waits for a writer, so a reader that opened it before looking at its
    // type would hang this test.
    ASSERT_EQ(mkfifo(pijp.c_str(), 0600), 0);
    const std::pair<std::string, std::string> gevallen[] = {
        {map.Pad() + "/Data/prijslab.txt", "Het bestand bestaat niet."},
        {map.Pad(), "Dit is een map, geen bestand."},
        {pijp, "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden."},
    };
    for (const auto& [pad, wat] : gevallen) {
        SCOPED_TRACE(pad);
        try {
            Tekstlezer::OpenTextFile(pad);
            FAIL() << "opened";
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), wat);
            EXPECT_EQ(fout.bestand(), pad);
            EXPECT_EQ(fout.regel(), 0);
        }
    }
}

TEST(Tekstlezer, NaCloseGeenRegelsMeer) {
    TijdelijkeMap map;
    Tekstlezer lezer = Tekstlezer::OpenTextFile(map.Schrijf("t.txt", "een\ntwee\n"));
    lezer.Close();
    EXPECT_THROW(lezer.ReadLine(), Fout);
}
