// prijslab-tabel --deel and --uitpakken run as a teacher would: the shipped set there and back,
// and every refusal with its message and exit status.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "lees.h"
#include "tijdelijk.h"
#include "voer.h"

namespace fs = std::filesystem;

namespace {

const std::string kFixtures = PRIJSLAB_FIXTURES;
// The build's own set beside the checker: the shipped set.
const std::string kGeleverd = fs::path(PRIJSLAB_TABEL).parent_path().string();
const std::string kGebruik = "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]";

// Passes the arguments as a list, so paths need no quotes here. The list is taken by value, and
// putting the program in front does not touch the caller's. The folder thuis must have no
// subfolder prijslab, or that would become the set in use.
Uitkomst Tabel(std::vector<std::string> argumenten, const std::string& thuis) {
    argumenten.insert(argumenten.begin(), PRIJSLAB_TABEL);
    // No set of the user's own: the set in use is the shipped one.
    return Voer(argumenten, {{"XDG_DATA_HOME=" + thuis, "XDG_DATA_DIRS=" + thuis}});
}

} // namespace

TEST(TabelDelen, GeleverdeSetHeenEnTerug) {
    TijdelijkeMap map("delen");
    const std::string bestand = map.Pad() + "/set.prijslab", nieuw = map.Pad() + "/nieuw";
    const Uitkomst deel = Tabel({"--deel", bestand}, map.Pad());
    EXPECT_EQ(deel.code, 0) << deel.fout;
    // No set is named after --deel, so the checker shares the one in use and says which on stderr.
    EXPECT_EQ(deel.foutRegels,
              std::vector<std::string>{"prijslab-tabel: de oefenset in " + kGeleverd});
    EXPECT_TRUE(deel.uit.empty());

    // The folder nieuw does not exist yet; unpacking makes it, then checks the new set and lists
    // its forty lines.
    const Uitkomst uit = Tabel({"--uitpakken", bestand, nieuw}, map.Pad());
    EXPECT_EQ(uit.code, 0) << uit.fout;
    EXPECT_EQ(uit.foutRegels,
              std::vector<std::string>{"prijslab-tabel: de nieuwe oefenset in " + nieuw});
    EXPECT_EQ(uit.uitRegels.size(), 40u);
    // The list is the shipped table's.
    EXPECT_EQ(uit.uit, Tabel({kGeleverd}, map.Pad()).uit);
    EXPECT_EQ(Lees(nieuw + "/Data/prijslab.txt"), Lees(kGeleverd + "/Data/prijslab.txt"));
    EXPECT_EQ(Lees(nieuw + "/Data/Help.txt"), Lees(kGeleverd + "/Data/Help.txt"));
    EXPECT_EQ(Lees(nieuw + "/Geluid/cooleys.mid"), Lees(kGeleverd + "/Geluid/cooleys.mid"));
    // The whole folder is compared, so a temporary file left behind by either run would fail the
    // test.
    EXPECT_EQ(Namen(map.Pad()), (std::vector<std::string>{"nieuw", "set.prijslab"}));
}

TEST(TabelDelen, Weigeringen) {
    TijdelijkeMap map("delen");
    const std::string goed = map.Pad() + "/goed.prijslab", tekst = map.Pad() + "/tekst.prijslab",
                      vol = map.Pad() + "/vol", doel = map.Pad() + "/doel";
    // The unpacking cases need a sound set file, so that they are refused for their own reason;
    // without it the test stops here.
    ASSERT_EQ(Tabel({"--deel", goed, kFixtures + "/goed"}, map.Pad()).code, 0);
    map.Schrijf("tekst.prijslab", "Dit is geen set.\n");
    map.Schrijf("vol/aantekening.txt", "van de juf");
    // Taken after the last file is made and before the first refusal: each case must leave the
    // folder exactly like this, without doel or a half-written set.
    const std::vector<std::string> voor = Namen(map.Pad());
    struct Geval {
        std::vector<std::string> argumenten;
        int code;
        std::string eersteFout;
    };
    // Status 2 covers a wrong command and a file or folder that cannot be used; only the table
    // with mistakes gives 1.
    const Geval gevallen[] = {
        {{"--uitpakken", goed, vol},
         2,
         "prijslab-tabel: De map " + vol + " bestaat al en is niet leeg."},
        {{"--uitpakken", tekst, doel}, 2, tekst + ": Dit is geen Prijslab-set (geen zip-bestand)."},
        // A set with problems is not shared: the checker's messages, and no file.
        {{"--deel", doel + ".prijslab", kFixtures + "/fouten"},
         1,
         kFixtures + "/fouten/Data/prijslab.txt:2: De regel heeft maar 6 van de 7 kolommen; de "
                     "kolom Extra korting % ontbreekt."},
        {{"--uitpakken", goed}, 2, kGebruik},
        {{"--uitpakken", goed, "--start", "3", doel}, 2, kGebruik},
        {{"--deel", doel + ".prijslab", "--werkblad", doel + ".pdf"}, 2, kGebruik},
        {{"--deel=", kFixtures + "/goed"}, 2, kGebruik},
    };
    for (const Geval& g : gevallen) {
        // Every case has at least two arguments, which at(1) relies on.
        SCOPED_TRACE(g.argumenten.front() + " " + g.argumenten.at(1));
        const Uitkomst u = Tabel(g.argumenten, map.Pad());
        EXPECT_EQ(u.code, g.code);
        ASSERT_FALSE(u.foutRegels.empty());
        // Only the first line, because the table with mistakes gives many more after it.
        EXPECT_EQ(u.foutRegels.front(), g.eersteFout);
        EXPECT_TRUE(u.uit.empty());
        EXPECT_EQ(Namen(map.Pad()), voor);
        // The outer listing shows only that vol is still there; this one shows that nothing was
        // unpacked into it and that the note was not removed.
        EXPECT_EQ(Namen(vol), std::vector<std::string>{"aantekening.txt"});
    }
}
