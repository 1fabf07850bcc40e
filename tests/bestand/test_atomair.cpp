// The one atomic write: a file is the old bytes or the new ones, whatever the disk or the name.
#include <gtest/gtest.h>

#include "bestand/atomair.h"
#include "bestand/fout.h"

#include <filesystem>
#include <sys/stat.h>

#include "lees.h"
#include "tijdelijk.h"
#include "volleschijf.h"

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

// Counts the entries directly in map, hidden ones too, so a temporary file left behind shows up
// whatever its name. Subfolders count as one and are not entered.
std::size_t AantalBestanden(const std::string& map) {
    return std::size_t(std::distance(fs::directory_iterator(map), fs::directory_iterator()));
}

// Gives the reason for a refused write, or "(geen fout)" when it succeeds, so that a comparison
// with the expected reason then fails readably. It also checks on the way that the error names the
// path as it was passed.
std::string FoutVan(const std::string& pad, std::string_view bytes) {
    try {
        SchrijfAtomair(pad, bytes);
    } catch (const Fout& f) {
        EXPECT_EQ(f.bestand(), pad);
        return f.wat();
    }
    return "(geen fout)";
}

TEST(SchrijfAtomair, NieuwOfVervangenMetDeRechtenVanHetOudeBestand) {
    TijdelijkeMap map;
    const std::string pad = map.Pad() + "/tabel.txt";
    SchrijfAtomair(pad, "eerste");
    EXPECT_EQ(Lees(pad), "eerste");
    ::chmod(pad.c_str(), 0640);
    // The rights were changed after the first write, so 0640 can only survive if the replacement
    // takes them over from the old file.
    SchrijfAtomair(pad, std::string(100000, 'x'));
    EXPECT_EQ(Lees(pad), std::string(100000, 'x'));
    struct stat st {};
    ASSERT_EQ(::stat(pad.c_str(), &st), 0);
    // The mask drops the file type from st_mode and keeps the permission bits, including setuid,
    // setgid and sticky.
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    // Empty contents are contents too: the file stays, with length zero.
    SchrijfAtomair(pad, "");
    EXPECT_EQ(Lees(pad), "");
    EXPECT_EQ(AantalBestanden(map.Pad()), 1u); // nothing left beside it
}

// A name that is no file of its own is never written through or replaced.
TEST(SchrijfAtomair, WeigertWatGeenGewoonBestandIs) {
    TijdelijkeMap map, elders("elders");
    const std::string prive = elders.Schrijf("prive.txt", "van een ander");
    const std::string koppeling = map.Pad() + "/koppeling", los = map.Pad() + "/los",
                      pijp = map.Pad() + "/pijp", submap = map.Pad() + "/map";
    fs::create_symlink(prive, koppeling);
    // This link points to a file that does not exist yet; writing through it would create that
    // file in the other folder, which is checked below.
    fs::create_symlink(elders.Pad() + "/nieuw.txt", los);
    // Nobody reads from this pipe, so a plain open for writing would wait forever instead of
    // failing.
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    fs::create_directory(submap);
    const std::string link =
        "Dit is een koppeling (symbolische link) naar een ander bestand; Prijslab schrijft daar "
        "niet doorheen.";
    const std::pair<std::string, std::string> gevallen[] = {
        {koppeling, link},
        {los, link},
        {pijp, "Dit is een pijp (FIFO), geen gewoon bestand."},
        {submap, "Er staat al een map met die naam."},
        {"/dev/null", "Dit is een apparaat, geen gewoon bestand."},
        {map.Pad() + "/weg/tabel.txt", "De map " + map.Pad() + "/weg bestaat niet."},
        {prive + "/tabel.txt", prive + " is geen map."},
    };
    for (const auto& [pad, reden] : gevallen)
        EXPECT_EQ(FoutVan(pad, "nieuw"), reden) << pad;
    EXPECT_EQ(Lees(prive), "van een ander");
    EXPECT_FALSE(fs::exists(elders.Pad() + "/nieuw.txt"));
    EXPECT_TRUE(fs::is_symlink(koppeling));
    EXPECT_TRUE(fs::is_fifo(pijp));
    // Just the two links, the pipe and the subfolder: a refused write leaves no temporary file.
    EXPECT_EQ(AantalBestanden(map.Pad()), 4u);
}

// Whether the disk is full at the first write or only at the end, the old file stays whole.
TEST(SchrijfAtomair, VolleSchijfLaatHetOudeBestand) {
    TijdelijkeMap map;
    // Declared after map, so it is destroyed first, while the folder it lies in still exists.
    VolleSchijf schijf(map.Pad() + "/schijf");
    if (!schijf.Beschikbaar()) GTEST_SKIP() << "geen eigen schijf te maken (geen root)";
    const std::string pad = schijf.Pad() + "/prijslab.txt";
    const std::string oud(2048, 'o');
    SchrijfAtomair(pad, oud);
    // With 0 bytes free nothing fits; with 8192 the start of the 65536 new bytes can still be
    // written before the space runs out.
    for (const std::size_t vrij : {std::size_t(0), std::size_t(8192)}) {
        SCOPED_TRACE(vrij);
        schijf.Vul(vrij);
        EXPECT_EQ(FoutVan(pad, std::string(64 * 1024, 'n')), "De schijf is vol.");
        EXPECT_EQ(Lees(pad), oud);
        EXPECT_EQ(AantalBestanden(schijf.Pad()), 2u); // the table and the filling
    }
}

TEST(MaakMapInSet, MaaktMappenMaarVolgtGeenKoppeling) {
    TijdelijkeMap set, elders("elders");
    EXPECT_EQ(MaakMapInSet(set.Pad(), "Beeld/dieren"), set.Pad() + "/Beeld/dieren");
    EXPECT_TRUE(fs::is_directory(set.Pad() + "/Beeld/dieren"));
    // The link leads to a real folder outside the set, so following it for "Geluid/x" would
    // succeed and create x there. The empty folder at the end proves that this did not happen.
    fs::create_directory_symlink(elders.Pad(), set.Pad() + "/Geluid");
    set.Schrijf("Data", "geen map");
    for (const char* relatief : {"Geluid", "Geluid/x", "Data", "../buiten", "/tmp"})
        EXPECT_THROW(MaakMapInSet(set.Pad(), relatief), Fout) << relatief;
    EXPECT_TRUE(fs::is_empty(elders.Pad()));
}

} // namespace
