// Where the program finds its exercise set.
#include <gtest/gtest.h>

#include "bestand/sets.h"

#include <map>

#include "tijdelijk.h"

using namespace prijslab;

namespace {

Omgeving Met(std::map<std::string, std::string> waarden) {
    return [w = std::move(waarden)](const char* naam) -> const char* {
        const auto it = w.find(naam);
        return it == w.end() ? nullptr : it->second.c_str();
    };
}

struct MappenGeval {
    const char* naam;
    std::map<std::string, std::string> omgeving;
    std::string eigen; // the user's own set, where a new set goes
    std::vector<std::string> mappen;
};

// Test names say enough; the case itself is no readable byte dump.
void PrintTo(const MappenGeval& g, std::ostream* uit) {
    *uit << g.naam;
}

class SetMappenTest : public ::testing::TestWithParam<MappenGeval> {};

TEST_P(SetMappenTest, InDeVolgordeVanXdg) {
    EXPECT_EQ(SetMappen(Met(GetParam().omgeving)), GetParam().mappen);
    EXPECT_EQ(EigenSetMap(Met(GetParam().omgeving)), GetParam().eigen);
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SetMappenTest,
    ::testing::Values(
        MappenGeval{"NietsGezet",
                    {{"HOME", "/home/juf"}},
                    "/home/juf/.local/share/prijslab",
                    {"/home/juf/.local/share/prijslab", "/usr/local/share/prijslab",
                     "/usr/share/prijslab"}},
        MappenGeval{"AllesGezet",
                    {{"HOME", "/home/juf"},
                     {"XDG_DATA_HOME", "/data/eigen/"},
                     {"XDG_DATA_DIRS", "/school:/usr/share"}},
                    "/data/eigen/prijslab",
                    {"/data/eigen/prijslab", "/school/prijslab", "/usr/share/prijslab"}},
        MappenGeval{"LeegIsNietGezet",
                    {{"HOME", "/home/juf"}, {"XDG_DATA_HOME", ""}, {"XDG_DATA_DIRS", ""}},
                    "/home/juf/.local/share/prijslab",
                    {"/home/juf/.local/share/prijslab", "/usr/local/share/prijslab",
                     "/usr/share/prijslab"}},
        MappenGeval{"RelatieveMappenTellenNiet",
                    {{"HOME", "/home/juf"},
                     {"XDG_DATA_HOME", "eigen"},
                     {"XDG_DATA_DIRS", "rel::/usr/share"}},
                    "/home/juf/.local/share/prijslab",
                    {"/home/juf/.local/share/prijslab", "/usr/share/prijslab"}},
        MappenGeval{"GeenThuismap", {}, "", {"/usr/local/share/prijslab", "/usr/share/prijslab"}},
        // The first folder is a school's, not the user's own: a new set does not go there.
        MappenGeval{"RelatieveXdgEnRelatieveHome",
                    {{"HOME", "juf"}, {"XDG_DATA_HOME", "eigen"}, {"XDG_DATA_DIRS", "/school"}},
                    "",
                    {"/school/prijslab"}},
        // Taken as they are: no pattern, no escape.
        MappenGeval{"VreemdeTekens",
                    {{"XDG_DATA_HOME", "/x/g* \\c\\n"}, {"XDG_DATA_DIRS", "/a b/*:/c\\d"}},
                    "/x/g* \\c\\n/prijslab",
                    {"/x/g* \\c\\n/prijslab", "/a b/*/prijslab", "/c\\d/prijslab"}}),
    [](const auto& geval) { return std::string(geval.param.naam); });

TEST(SetInGebruik, DeEersteMapMetEenTabel) {
    TijdelijkeMap thuis("thuis"), school("school"), geleverd("geleverd");
    const std::string tabel = "Data/prijslab.txt";
    geleverd.Schrijf("prijslab/" + tabel, "x\n");
    // A folder without a table, or with a folder where the table should be, is no set.
    school.Schrijf("prijslab/Beeld/fiets.png", "x");
    std::filesystem::create_directories(thuis.Pad() + "/prijslab/" + tabel);
    const Omgeving omgeving = Met(
        {{"XDG_DATA_HOME", thuis.Pad()}, {"XDG_DATA_DIRS", school.Pad() + ":" + geleverd.Pad()}});
    EXPECT_EQ(SetInGebruik(omgeving), geleverd.Pad() + "/prijslab");

    school.Schrijf("prijslab/" + tabel, "x\n");
    EXPECT_EQ(SetInGebruik(omgeving), school.Pad() + "/prijslab");

    std::filesystem::remove(thuis.Pad() + "/prijslab/" + tabel);
    thuis.Schrijf("prijslab/" + tabel, "x\n");
    EXPECT_EQ(SetInGebruik(omgeving), thuis.Pad() + "/prijslab");

    EXPECT_EQ(SetInGebruik(Met(
                  {{"XDG_DATA_HOME", "/bestaat/niet"}, {"XDG_DATA_DIRS", "/bestaat/ook/niet"}})),
              "");
}

// The shipped set beside a build's program or in the package; without a program folder (no
// /proc) nothing, not a folder from the root.
TEST(GeleverdeSet, NaastHetProgramma) {
    TijdelijkeMap usr("usr");
    usr.Schrijf("share/prijslab/Data/prijslab.txt", "x\n");
    std::filesystem::create_directories(usr.Pad() + "/bin");
    EXPECT_EQ(GeleverdeSet(usr.Pad() + "/bin"), usr.Pad() + "/share/prijslab");
    EXPECT_EQ(GeleverdeSet(""), "");
}

TEST(ZoekInSet, EenBestandUitDeSetOfAndersUitDeGeleverdeSet) {
    TijdelijkeMap set("set"), geleverd("geleverd");
    set.Schrijf("Beeld/eigen.png", "x");
    geleverd.Schrijf("Beeld/eigen.png", "x");
    geleverd.Schrijf("Beeld/fiets.png", "x");
    const auto mappen = AfbeeldingMappen(set.Pad(), geleverd.Pad());
    ASSERT_EQ(mappen.size(), 2u);
    EXPECT_EQ(ZoekInSet("Beeld/eigen.png", mappen), set.Pad() + "/Beeld/eigen.png");
    EXPECT_EQ(ZoekInSet("Beeld/fiets.png", mappen), geleverd.Pad() + "/Beeld/fiets.png");
    // Missing everywhere: the message names the teacher's own set.
    EXPECT_EQ(ZoekInSet("Beeld/weg.png", mappen), set.Pad() + "/Beeld/weg.png");
    // A name that leaves the set is never looked for.
    for (const char* buiten : {"/ergens/a.png", "../geleverd/Beeld/fiets.png",
                               "Beeld/../../geleverd/Beeld/fiets.png", ""})
        EXPECT_EQ(ZoekInSet(buiten, mappen), "") << buiten;
    // The shipped set in use: looked for once.
    EXPECT_EQ(AfbeeldingMappen(geleverd.Pad() + "/", geleverd.Pad()).size(), 1u);
}

} // namespace

TEST(SetNaam, DeMapnaamBehalveVoorEenMapDieElkeSetHeeft) {
    EXPECT_EQ(SetNaam("/home/juf/Groep 8 themaweek"), "Groep 8 themaweek");
    EXPECT_EQ(SetNaam("/home/juf/Groep 8 themaweek/"), "Groep 8 themaweek");
    for (const char* zonder : {"/home/juf/.local/share/prijslab", "/usr/share/prijslab",
                               "/work/prijslab/build/bin", "/work/prijslab/data", "/"})
        EXPECT_EQ(SetNaam(zonder), "") << zonder;
}
