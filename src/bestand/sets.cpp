/*
 * Turns the environment and the program's folder into candidate set folders and picks the one to
 * use. SetVoorProgramma runs the whole path: SetInGebruik walks SetMappen in order, and
 * GeleverdeSet steps in when no folder there passes IsSet. A file inside a set is then looked up
 * by ZoekInSet, over a folder list such as AfbeeldingMappen makes. Nothing is cached between
 * calls, and an empty string stands for "not found".
 */
#include "sets.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sys/stat.h>
#include <utility>

namespace prijslab {

namespace {

// An XDG variable that is unset or empty takes its default; relative entries are ignored, as
// the XDG Base Directory rules ask.
std::string Waarde(const Omgeving& omgeving, const char* naam) {
    const char* waarde = omgeving(naam);
    // A std::string may not be built from a null pointer, so an unset variable becomes empty text
    // here.
    return waarde ? waarde : "";
}

bool Absoluut(const std::string& pad) {
    return !pad.empty() && pad.front() == '/';
}

std::string ZonderSchuin(std::string pad) {
    // The size test keeps the root folder "/" from shrinking to an empty path.
    while (pad.size() > 1 && pad.back() == '/')
        pad.pop_back();
    return pad;
}

bool IsGewoonBestand(const std::string& pad) {
    struct stat info {};
    // stat follows symbolic links, so a link to a regular file counts as one.
    return ::stat(pad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::string EigenSetMap(const Omgeving& omgeving) {
    std::string thuis = Waarde(omgeving, "XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is treated as unset: with HOME=/home/juf/ the result is
    // /home/juf/.local/share/prijslab.
    if (!Absoluut(thuis)) {
        const std::string home = Waarde(omgeving, "HOME");
        thuis = Absoluut(home) ? ZonderSchuin(home) + "/.local/share" : "";
    }
    return thuis.empty() ? "" : ZonderSchuin(thuis) + "/prijslab";
}

std::vector<std::string> SetMappen(const Omgeving& omgeving) {
    std::vector<std::string> mappen;
    if (std::string eigen = EigenSetMap(omgeving); !eigen.empty())
        mappen.push_back(std::move(eigen));

    std::string dirs = Waarde(omgeving, "XDG_DATA_DIRS");
    if (dirs.empty()) dirs = "/usr/local/share:/usr/share";
    std::size_t begin = 0;
    // For "/a:/b" begin goes 0, 3, 6 and the loop stops past size 5. An empty entry, as in
    // "/a::/b", is not absolute and drops out.
    while (begin <= dirs.size()) {
        const std::size_t eind = std::min(dirs.find(':', begin), dirs.size());
        const std::string map = dirs.substr(begin, eind - begin);
        if (Absoluut(map)) mappen.push_back(ZonderSchuin(map) + "/prijslab");
        begin = eind + 1;
    }
    return mappen;
}

std::string SetInGebruik(const Omgeving& omgeving) {
    for (const std::string& map : SetMappen(omgeving))
        if (IsSet(map)) return map;
    return {};
}

bool IsSet(const std::string& map) {
    return IsGewoonBestand(ZonderSchuin(map) + "/Data/prijslab.txt");
}

std::vector<std::string> AfbeeldingMappen(const std::string& set, const std::string& geleverd) {
    std::vector<std::string> mappen{ZonderSchuin(set)};
    std::error_code fout;
    // When the comparison fails, for instance because a folder is missing, equivalent gives false
    // and the shipped folder is still added.
    if (!geleverd.empty() && !std::filesystem::equivalent(set, geleverd, fout))
        mappen.push_back(ZonderSchuin(geleverd));
    return mappen;
}

bool BinnenSet(const std::string& relatief) {
    if (relatief.empty() || relatief.front() == '/') return false;
    // Whole path parts are compared, so "foto..png" passes, while "a/../b.png" is refused although
    // it would end up inside the set.
    for (const auto& deel : std::filesystem::path(relatief))
        if (deel == "..") return false;
    return true;
}

std::string ZoekInSet(const std::string& relatief, const std::vector<std::string>& mappen) {
    if (!BinnenSet(relatief) || mappen.empty()) return {};
    for (const std::string& map : mappen) {
        const std::string pad = map + "/" + relatief;
        if (IsGewoonBestand(pad)) return pad;
    }
    return mappen.front() + "/" + relatief;
}

Omgeving EchteOmgeving() {
    return [](const char* naam) -> const char* { return std::getenv(naam); };
}

std::string GeleverdeSet(const std::string& programmaMap) {
    // No folder of its own (no /proc): not the root's /share/prijslab either.
    if (programmaMap.empty()) return {};
    const std::string map = ZonderSchuin(programmaMap);
    for (const std::string& kandidaat :
         {map, map + "/../share/prijslab", map + "/../lib/prijslab"}) {
        if (!IsSet(kandidaat)) continue;
        std::error_code fout;
        // Resolves the ".." of a candidate: /usr/bin/../share/prijslab becomes
        // /usr/share/prijslab. If that fails the unresolved path still works.
        const auto netjes = std::filesystem::weakly_canonical(kandidaat, fout);
        return fout ? kandidaat : netjes.string();
    }
    return {};
}

std::string SetNaam(const std::string& set) {
    std::filesystem::path pad(ZonderSchuin(set));
    std::error_code fout;
    // Resolved first, so that a set given as "." or through a link goes by its real folder name.
    if (const auto netjes = std::filesystem::weakly_canonical(pad, fout); !fout) pad = netjes;
    const std::string naam = pad.filename().string();
    // Every set in an XDG data folder is called prijslab, and the shipped set lies in the
    // program's folder: their folder names say nothing to a pupil.
    if (naam == "prijslab" || naam == "bin" || naam == "data" || naam.empty()) return {};
    return naam;
}

std::string SetVoorProgramma(const Omgeving& omgeving, const std::string& programmaMap) {
    const std::string set = SetInGebruik(omgeving);
    return set.empty() ? GeleverdeSet(programmaMap) : set;
}

} // namespace prijslab
