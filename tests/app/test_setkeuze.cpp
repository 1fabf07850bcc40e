// Which exercise set the launcher and the program start in: a fake installation (bin/prijslab is
// the launcher, lib/prijslab/prijslab the built program, lib/prijslab/Data the shipped set), each
// asked with --welke-map.
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include "tijdelijk.h"
#include "voer.h"

namespace fs = std::filesystem;

namespace {

// The command's exit status and its output without the last line end.
Uitkomst VoerSet(const std::string& opdracht) {
    Uitkomst u = VoerRegel(opdracht);
    if (!u.uit.empty() && u.uit.back() == '\n') u.uit.pop_back();
    return u;
}

std::string Aanhalen(const std::string& s) {
    return "'" + s + "'";
}

struct Geval {
    const char* naam;
    std::string omgeving; // with THUIS, SCHOOL, LEEG, VREEMD, STER for the folders below
    std::string argumenten;
    const char* verwacht; // "thuis", "school", "eigen", "vreemd", "geleverd", or "" for a refusal
};

// Test names say enough; the case itself is no readable byte dump.
void PrintTo(const Geval& g, std::ostream* uit) {
    *uit << g.naam;
}

class SetKeuze : public ::testing::TestWithParam<Geval> {};

std::string Vervang(std::string tekst, const std::string& wat, const std::string& door) {
    for (std::size_t i; (i = tekst.find(wat)) != std::string::npos;)
        tekst.replace(i, wat.size(), door);
    return tekst;
}

TEST_P(SetKeuze, StartInDeJuisteMap) {
    const Geval& g = GetParam();
    TijdelijkeMap installatie("usr"), thuis("thuis"), school("school"), leeg("leeg"),
        eigen("eigen"), raar("raar");
    const fs::path usr = installatie.Pad();
    fs::create_directories(usr / "bin");
    fs::copy_file(PRIJSLAB_LAUNCHER, usr / "bin/prijslab");
    installatie.Schrijf("lib/prijslab/Data/prijslab.txt", "geleverd\n");
    // The program finds its shipped set beside its own file (/proc/self/exe), which through a
    // symbolic link would be the build's: a hard link, or else a copy.
    std::error_code fc;
    fs::create_hard_link(PRIJSLAB_PROGRAMMA, usr / "lib/prijslab/prijslab", fc);
    if (fc) fs::copy_file(PRIJSLAB_PROGRAMMA, usr / "lib/prijslab/prijslab");
    thuis.Schrijf(".local/share/prijslab/Data/prijslab.txt", "thuis\n");
    school.Schrijf("prijslab/Data/prijslab.txt", "school\n");
    leeg.Schrijf("prijslab/Beeld/fiets.png", "geen tabel"); // a set without a table is passed by
    eigen.Schrijf("Data/prijslab.txt", "eigen\n");
    eigen.Schrijf("xdg/prijslab/Data/prijslab.txt", "relatief\n");
    // A folder name that a shell would split, expand or cut short (echo stops at \c).
    const std::string vreemd = raar.Pad() + "/a b\\c\\\\d *";
    raar.Schrijf("a b\\c\\\\d */prijslab/Data/prijslab.txt", "vreemd\n");
    raar.Schrijf("g1/prijslab/Data/prijslab.txt", "patroon\n");

    auto invullen = [&](std::string s) {
        s = Vervang(s, "THUIS", thuis.Pad());
        s = Vervang(s, "SCHOOL", school.Pad());
        s = Vervang(s, "LEEG", leeg.Pad());
        s = Vervang(s, "VREEMD", vreemd);
        s = Vervang(s, "STER", raar.Pad() + "/g*");
        s = Vervang(s, "EIGENNAAM", fs::path(eigen.Pad()).filename().string());
        return Vervang(s, "EIGEN", eigen.Pad());
    };
    const std::string map =
        std::string(g.verwacht) == "thuis"      ? thuis.Pad() + "/.local/share/prijslab"
        : std::string(g.verwacht) == "school"   ? school.Pad() + "/prijslab"
        : std::string(g.verwacht) == "eigen"    ? eigen.Pad()
        : std::string(g.verwacht) == "vreemd"   ? vreemd + "/prijslab"
        : std::string(g.verwacht) == "geleverd" ? (usr / "lib/prijslab").string()
                                                : "";
    // From a folder of its own, so that a relative --map counts from there.
    const std::string begin = "cd " + Aanhalen(fs::path(eigen.Pad()).parent_path().string()) +
                              " && env -i PATH=/usr/bin:/bin " + invullen(g.omgeving) + " ";
    const std::string args = invullen(g.argumenten) + " --welke-map";
    for (const std::string& programma :
         {(usr / "bin/prijslab").string(), (usr / "lib/prijslab/prijslab").string()}) {
        SCOPED_TRACE(programma);
        const Uitkomst u = VoerSet(begin + Aanhalen(programma) + " " + args);
        if (map.empty()) {
            EXPECT_EQ(u.code, 1);
            EXPECT_EQ(u.uit, "");
        } else {
            EXPECT_EQ(u.code, 0);
            EXPECT_EQ(u.uit, map);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Gevallen, SetKeuze,
    ::testing::Values(
        Geval{"NietsGezetGeenEigenSet", "HOME=LEEG XDG_DATA_DIRS=/bestaat/niet", "", "geleverd"},
        Geval{"DeThuismap", "HOME=THUIS", "", "thuis"},
        Geval{"XdgDataHome", "HOME=LEEG XDG_DATA_HOME=THUIS/.local/share", "", "thuis"},
        Geval{"SchoolVoorGeleverd", "HOME=LEEG XDG_DATA_DIRS=LEEG:SCHOOL:/usr/share", "", "school"},
        Geval{"ThuisVoorSchool", "HOME=THUIS XDG_DATA_DIRS=SCHOOL", "", "thuis"},
        Geval{"LegeXdgIsStandaard", "HOME=THUIS XDG_DATA_HOME= XDG_DATA_DIRS=", "", "thuis"},
        // Relative to where prijslab starts, and so passed by.
        Geval{"RelatieveXdgDataHome", "HOME=THUIS XDG_DATA_HOME=EIGENNAAM/xdg", "", "thuis"},
        Geval{"RelatieveXdgDataDirs", "HOME=LEEG XDG_DATA_DIRS=EIGENNAAM/xdg:SCHOOL", "", "school"},
        Geval{"VreemdeTekensInXdgDataHome", "HOME=LEEG XDG_DATA_HOME='VREEMD'", "", "vreemd"},
        Geval{"VreemdeTekensInXdgDataDirs", "HOME=LEEG XDG_DATA_DIRS='LEEG:VREEMD'", "", "vreemd"},
        Geval{"SterIsGeenPatroon", "HOME=LEEG XDG_DATA_HOME='STER' XDG_DATA_DIRS='STER'", "",
              "geleverd"},
        Geval{"MapGaatVoor", "HOME=THUIS", "--map EIGEN", "eigen"},
        Geval{"RelatieveMap", "HOME=THUIS", "--map EIGENNAAM", "eigen"},
        Geval{"VreemdeMap", "HOME=THUIS", "--map 'VREEMD/prijslab'", "vreemd"},
        Geval{"MapZonderTabel", "HOME=THUIS", "--map LEEG/prijslab", ""}),
    [](const auto& geval) { return std::string(geval.param.naam); });

} // namespace
