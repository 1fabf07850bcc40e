// The program's own command line: two questions answered at once, anything else refused.
#include "app/opdrachtregel.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "tijdelijk.h"
#include <map>
#include <string>
#include <string_view>
#include <vector>

using namespace prijslab;

namespace {

constexpr const char* kGeenRegel = "prijslab: na --regel hoort een regelnummer van 1 tot 40.\n";

// An environment without a set in it, and no program folder: the program stays where it is.
const Omgeving kNergens = [](const char* naam) -> const char* {
    return std::string_view(naam) == "XDG_DATA_DIRS" ? "/bestaat/niet" : nullptr;
};

struct Geval {
    std::vector<const char*> args;
    std::optional<int> status;
    const char* uitBegin; // what stdout starts with ("" for nothing)
    bool gebruikOpFout;
    const char* foutEind = "";                // the reason after the usage
    std::optional<std::int16_t> startregel{}; // the first series' line, from --regel
};

TEST(Opdrachtregel, AnswersHelpAndVersionAndRefusesTheRest) {
    const Geval gevallen[] = {
        {{}, std::nullopt, "", false},
        {{"--help"},
         0,
         "Gebruik: prijslab [--map MAP] [--regel N] [--welke-map] | --help | --version\n",
         false},
        {{"--version"}, 0, "Prijslab " PRIJSLAB_VERSIE "\n", false},
        {{"-h"}, 2, "", true},
        {{"--versie"}, 2, "", true},
        {{"Data/prijslab.txt"}, 2, "", true},
        {{"--version", "--help"}, 2, "", true},
        {{"--map"}, 2, "", true},
        {{"--welke-map", "--welke-map"}, 2, "", true},
        {{""}, 2, "", true},
        // What QCommandLineParser would take otherwise: an end of the options, a value to an
        // option without one, an option with one dash, a short option.
        {{"--"}, 2, "", true},
        {{"--welke-map", "--"}, 2, "", true},
        {{"--welke-map=ja"}, 2, "", true},
        {{"--help=ja"}, 2, "", true},
        {{"-map", "/tmp"}, 2, "", true},
        {{"-"}, 2, "", true},
        // --regel: once, with a line of the series in digits alone; the reason follows the
        // usage. A line wrong elsewhere gives the usage alone.
        {{"--regel", "1"}, std::nullopt, "", false, "", 1},
        {{"--regel=40"}, std::nullopt, "", false, "", 40},
        {{"--regel", "07"}, std::nullopt, "", false, "", 7},
        {{"--regel", "12", "--welke-map"}, 0, "/", false},
        {{"--regel"}, 2, "", true, kGeenRegel},
        {{"--welke-map", "--regel"}, 2, "", true, kGeenRegel},
        {{"--regel", "0"}, 2, "", true, kGeenRegel},
        {{"--regel", "41"}, 2, "", true, kGeenRegel},
        {{"--regel", "-1"}, 2, "", true, kGeenRegel},
        {{"--regel", "99999999999"}, 2, "", true, kGeenRegel},
        {{"--regel", "vijf"}, 2, "", true, kGeenRegel},
        {{"--regel", "5e0"}, 2, "", true, kGeenRegel},
        {{"--regel", "+5"}, 2, "", true, kGeenRegel},
        {{"--regel", " 5"}, 2, "", true, kGeenRegel},
        {{"--regel="}, 2, "", true, kGeenRegel},
        {{"--regel", "--welke-map"}, 2, "", true, kGeenRegel},
        {{"--regel", "5", "--regel", "6"}, 2, "", true, "prijslab: --regel mag maar één keer.\n"},
        {{"--regel", "5", "--help"}, 2, "", true},
        {{"--regel", "5", "Data/prijslab.txt"}, 2, "", true},
        {{"--regel", "5", "--onbekend"}, 2, "", true},
    };
    for (const Geval& g : gevallen) {
        std::vector<const char*> argv{"prijslab"};
        argv.insert(argv.end(), g.args.begin(), g.args.end());
        std::string uit, fout;
        std::string wat = "(niets)";
        for (std::size_t i = 1; i < argv.size(); ++i)
            wat = (i == 1 ? "" : wat + " ") + argv[i];
        const Opdrachtregel opdracht =
            VerwerkOpdrachtregel(int(argv.size()), argv.data(), uit, fout, kNergens, "");
        EXPECT_EQ(opdracht.afsluitcode, g.status) << wat;
        EXPECT_EQ(opdracht.startregel, g.startregel) << wat;
        EXPECT_TRUE(uit.starts_with(g.uitBegin)) << wat;
        EXPECT_EQ(uit.empty(), *g.uitBegin == '\0') << wat;
        EXPECT_EQ(fout.starts_with("Gebruik: prijslab "), g.gebruikOpFout) << wat;
        // The last line of the error output, when it is a reason of its own.
        const std::string f = fout;
        const std::string laatste = f.substr(f.rfind('\n', f.size() - 2) + 1);
        EXPECT_EQ(laatste.starts_with("prijslab: ") ? laatste : "", g.foutEind) << wat;
    }
}

// --map goes to the set (so the program reads its table, pictures and tunes there); a folder
// without a table is refused with a Dutch message and the program does not start.
TEST(Opdrachtregel, MapGaatNaarDeSet) {
    TijdelijkeMap set("set"), leeg("leeg");
    set.Schrijf("Data/prijslab.txt", "x\n");
    leeg.Schrijf("Beeld/fiets.png", "x");
    const std::filesystem::path was = std::filesystem::current_path();
    struct Geval {
        std::vector<std::string> args;
        std::optional<int> status;
        std::string uit, foutBegin;
        std::string mapNa;
        std::optional<std::int16_t> startregel{};
    };
    const Geval gevallen[] = {
        {{"--map", set.Pad()}, std::nullopt, "", "", set.Pad()},
        {{"--map=" + set.Pad()}, std::nullopt, "", "", set.Pad()},
        {{"--map", set.Pad(), "--welke-map"}, 0, set.Pad() + "\n", "", set.Pad()},
        {{"--welke-map"}, 0, was.string() + "\n", "", was.string()},
        {{"--map", leeg.Pad()},
         1,
         "",
         "prijslab: in de map " + leeg.Pad() + " staat geen oefenset",
         was.string()},
        {{"--map", "/bestaat/niet"}, 1, "", "prijslab: in de map /bestaat/niet", was.string()},
        {{"--map", ""}, 1, "", "prijslab: in de map  staat", was.string()},
        {{"--map", "--"}, 1, "", "prijslab: in de map -- staat", was.string()},
        // --regel goes with --map; a wrong one is refused before the program leaves its folder.
        {{"--map", set.Pad(), "--regel", "3"}, std::nullopt, "", "", set.Pad(), 3},
        {{"--regel", "40", "--map=" + set.Pad()}, std::nullopt, "", "", set.Pad(), 40},
        {{"--map", set.Pad(), "--regel", "41"}, 2, "", "Gebruik: prijslab ", was.string()},
        {{"--regel", "3", "--map", leeg.Pad()}, 1, "", "prijslab: in de map ", was.string()},
    };
    for (const Geval& g : gevallen) {
        std::vector<const char*> argv{"prijslab"};
        for (const std::string& a : g.args)
            argv.push_back(a.c_str());
        std::string uit, fout;
        const Opdrachtregel opdracht =
            VerwerkOpdrachtregel(int(argv.size()), argv.data(), uit, fout, kNergens, "");
        EXPECT_EQ(opdracht.afsluitcode, g.status) << g.args[0];
        EXPECT_EQ(opdracht.startregel, g.startregel) << g.args[0];
        EXPECT_EQ(uit, g.uit) << g.args[0];
        EXPECT_TRUE(fout.starts_with(g.foutBegin)) << fout;
        EXPECT_EQ(std::filesystem::current_path().string(), g.mapNa) << g.args[0];
        std::filesystem::current_path(was);
    }
}

// Without --map the program goes to the set in use itself: the XDG folders as they are written
// (spaces, backslashes, "*", "\c"), relative ones passed by, else the shipped set beside the
// program, else it stays where it is.
TEST(Opdrachtregel, ZonderMapDeSetInGebruik) {
    TijdelijkeMap basis("xdg");
    const std::string vreemd = basis.Pad() + "/a b\\c\\\\d *";
    const std::string thuis = basis.Pad() + "/thuis", geleverd = basis.Pad() + "/lib/prijslab";
    for (const std::string& set : {vreemd + "/prijslab", thuis + "/.local/share/prijslab", geleverd,
                                   basis.Pad() + "/g1/prijslab", basis.Pad() + "/rel/prijslab"})
        basis.Schrijf(set.substr(basis.Pad().size() + 1) + "/Data/prijslab.txt", "x\n");
    struct Geval {
        const char* naam;
        std::map<std::string, std::string> omgeving;
        std::string programmaMap, set;
    };
    const Geval gevallen[] = {
        {"XdgDataHome", {{"XDG_DATA_HOME", vreemd}}, geleverd, vreemd + "/prijslab"},
        {"XdgDataDirs",
         {{"HOME", thuis + "/leeg"}, {"XDG_DATA_DIRS", "rel:" + vreemd}},
         geleverd,
         vreemd + "/prijslab"},
        {"RelatieveXdgDataHome",
         {{"HOME", thuis}, {"XDG_DATA_HOME", "rel"}},
         geleverd,
         thuis + "/.local/share/prijslab"},
        {"GeenPatroon",
         {{"XDG_DATA_HOME", basis.Pad() + "/g*"}, {"XDG_DATA_DIRS", basis.Pad() + "/g?"}},
         geleverd,
         geleverd},
        {"NergensEenSet", {{"XDG_DATA_DIRS", "/bestaat/niet"}}, "", basis.Pad()},
    };
    const std::filesystem::path was = std::filesystem::current_path();
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const Omgeving omgeving = [&g](const char* naam) -> const char* {
            const auto it = g.omgeving.find(naam);
            return it == g.omgeving.end() ? nullptr : it->second.c_str();
        };
        for (const bool welke : {false, true}) {
            std::filesystem::current_path(basis.Pad());
            const char* argv[] = {"prijslab", "--welke-map"};
            std::string uit, fout;
            EXPECT_EQ(VerwerkOpdrachtregel(welke ? 2 : 1, argv, uit, fout, omgeving, g.programmaMap)
                          .afsluitcode,
                      welke ? std::optional(0) : std::nullopt);
            EXPECT_EQ(uit, welke ? g.set + "\n" : "");
            EXPECT_EQ(fout, "");
            EXPECT_EQ(std::filesystem::current_path().string(), g.set);
        }
    }
    std::filesystem::current_path(was);
}

} // namespace
