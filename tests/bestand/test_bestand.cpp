/*
 * Checks how files are opened and read, and how the program finds its own folder. Each test builds
 * its files, links and pipes in a temporary folder and compares either the result or the exact
 * Dutch reason carried by a Fout. Opening is tested by what a path leads to, reading by a limit on
 * the number of bytes. The folder lookup is tried on links made for the test and finally on the
 * running test program itself.
 */
#include <filesystem>
#include <string>
#include <sys/stat.h>

#include <gtest/gtest.h>

#include "bestand/bestand.h"
#include "bestand/programmamap.h"
#include "tijdelijk.h"

using namespace prijslab;

// what() puts the path and line above the reason, while wat() gives the reason alone. Without a
// line number the heading ends after the path.
TEST(Fout, NoemtBestandEnRegel) {
    const Fout metRegel("Iets is mis.", "Data/prijslab.txt", 12);
    EXPECT_STREQ(metRegel.what(), "Bestand: Data/prijslab.txt, regel 12\nIets is mis.");
    EXPECT_EQ(metRegel.wat(), "Iets is mis.");
    EXPECT_EQ(metRegel.bestand(), "Data/prijslab.txt");
    EXPECT_EQ(metRegel.regel(), 12);
    EXPECT_STREQ(Fout("Weg.", "x.txt").what(), "Bestand: x.txt\nWeg.");
}

// Whatever a path names, opening it returns at once: a regular file opens, anything else is a
// Dutch reason that names the path.
TEST(GewoonBestand, AlleenEenGewoonBestandGaatOpen) {
    TijdelijkeMap map;
    const std::string gewoon = map.Schrijf("gewoon.txt", "inhoud");
    const std::string pijp = map.Pad() + "/pijp";
    // A pipe without a writer would make a plain open for reading wait, and the test would hang
    // here rather than fail.
    ASSERT_EQ(mkfifo(pijp.c_str(), 0600), 0);
    const std::string naarNul = map.Pad() + "/nul";
    // Reached through a link, to show that what counts is the target: the link to a regular file
    // further down does open.
    std::filesystem::create_symlink("/dev/zero", naarNul);
    const std::string naarGewoon = map.Pad() + "/koppeling";
    std::filesystem::create_symlink(gewoon, naarGewoon);
    const std::string kring = map.Pad() + "/kring";
    // The link names itself as its target, so following it never arrives at a file.
    std::filesystem::create_symlink(kring, kring);

    struct Geval {
        std::string pad, reden; // empty reason: it opens
    };
    // The name of 300 letters is over the 255 bytes that common Linux file systems allow for one
    // name.
    const Geval gevallen[] = {
        {gewoon, ""},
        {naarGewoon, ""},
        {map.Pad() + "/weg.txt", "Het bestand bestaat niet."},
        {gewoon + "/binnenin",
         "Het bestand bestaat niet: een deel van de weg ernaartoe is geen map."},
        {map.Pad(), "Dit is een map, geen bestand."},
        {pijp, "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden."},
        {naarNul, "Dit is een apparaat, geen gewoon bestand; dat kan niet gelezen worden."},
        {"/dev/null", "Dit is een apparaat, geen gewoon bestand; dat kan niet gelezen worden."},
        {map.Pad() + "/" + std::string(300, 'a'), "De naam van het bestand is te lang."},
        {kring, "Het bestand verwijst in een kring naar zichzelf."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pad);
        // Both outcomes go through the same loop. An open that should have failed trips over the
        // non-empty reason; a refusal that should not have come is compared with the empty one and
        // fails there.
        try {
            const GewoonBestand bestand = GewoonBestand::Open(g.pad);
            EXPECT_TRUE(g.reden.empty()) << "opened";
            EXPECT_TRUE(bestand);
        } catch (const Fout& fout) {
            EXPECT_EQ(fout.wat(), g.reden);
            EXPECT_EQ(fout.bestand(), g.pad);
            EXPECT_EQ(fout.regel(), 0);
        }
    }
}

TEST(LeesGewoonBestand, HeelBestandTotDeGrens) {
    TijdelijkeMap map;
    // The length is given because of the zero byte. That byte and the \r\n must come back
    // unchanged, so the file has to be read as binary.
    const std::string pad = map.Schrijf("b.bin", std::string("a\0b\r\n", 5));
    // The bound is inclusive: 5 bytes pass with a bound of 5 and are refused with 4. An empty file
    // even passes with 0.
    EXPECT_EQ(LeesGewoonBestand(pad, 5), std::string("a\0b\r\n", 5));
    EXPECT_EQ(LeesGewoonBestand(map.Schrijf("leeg", ""), 0), "");
    try {
        LeesGewoonBestand(pad, 4);
        FAIL() << "read past the bound";
    } catch (const Fout& fout) {
        EXPECT_EQ(fout.wat(), "Het bestand is te groot: meer dan 4 bytes.");
        EXPECT_EQ(fout.bestand(), pad);
    }
    // One byte over 2 MB, which is 2,097,152 bytes. The message states the bound, not the size of
    // the file, and here in MB where the small bound above was given in bytes.
    const std::string groot = map.Schrijf("groot", std::string(2 * 1024 * 1024 + 1, 'x'));
    try {
        LeesGewoonBestand(groot, 2 * 1024 * 1024);
        FAIL() << "read past the bound";
    } catch (const Fout& fout) {
        EXPECT_EQ(fout.wat(), "Het bestand is te groot: meer dan 2 MB.");
    }
    EXPECT_THROW(LeesGewoonBestand(map.Pad(), 100), Fout);
}

// The program's folder comes from the link to the program file, or is unknown; it is never
// made from the current folder.
TEST(Programmamap, UitDeKoppelingOfOnbekend) {
    TijdelijkeMap map;
    // Makes a link that plays the part of /proc/self/exe and returns its path. The target need not
    // exist, since creating a symbolic link does not look at it.
    const auto koppeling = [&](const std::string& naam, const std::string& doel) {
        const std::string pad = map.Pad() + "/" + naam;
        std::filesystem::create_symlink(doel, pad);
        return pad;
    };
    EXPECT_EQ(ProgrammamapVan(koppeling("heel", "/usr/lib/prijslab/prijslab")),
              "/usr/lib/prijslab");
    // Linux adds " (deleted)" to the link when the running program's file has been removed, for
    // instance by an update; the folder must still come out as /opt/p.
    EXPECT_EQ(ProgrammamapVan(koppeling("weg", "/opt/p/prijslab (deleted)")), "/opt/p");
    EXPECT_EQ(ProgrammamapVan(koppeling("relatief", "bin/prijslab")), "");
    EXPECT_EQ(ProgrammamapVan(koppeling("kaal", "prijslab")), "");
    // A missing link and a regular file both have no target to read, which gives an empty string
    // and no exception.
    EXPECT_EQ(ProgrammamapVan(map.Pad() + "/ontbreekt"), "");
    EXPECT_EQ(ProgrammamapVan(map.Schrijf("gewoon", "geen koppeling")), "");
    // The test program itself.
    EXPECT_EQ(Programmamap(), std::filesystem::canonical("/proc/self/exe").parent_path().string());
}
