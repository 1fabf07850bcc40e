// Any bytes as a .prijslab file, unpacked with small limits: never a failure of its own. Either a
// Dutch fault, and then nothing beside the target folder, or a new set that holds its table and
// only folders and regular files under Data, Beeld and Geluid.
#include "bestand/fout.h"
#include "delen/setbestand.h"
#include "orakel.h"
#include "tijdelijk.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <sys/stat.h>

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

std::set<std::string> Namen(const std::string& map) {
    std::set<std::string> namen;
    for (const auto& e : fs::directory_iterator(map))
        namen.insert(e.path().filename().string());
    return namen;
}

// Every file of the new set where an unpacked set may hold one, and nothing else.
void ControleerSet(const std::string& set) {
    VERWACHT(fs::is_regular_file(fs::symlink_status(set + "/Data/prijslab.txt")), "no table");
    for (const auto& e : fs::recursive_directory_iterator(set)) {
        struct stat st {};
        VERWACHT(::lstat(e.path().c_str(), &st) == 0, "%s vanished", e.path().c_str());
        const std::string naam = fs::relative(e.path(), set).string();
        VERWACHT(S_ISDIR(st.st_mode) || S_ISREG(st.st_mode), "%s is no folder or file",
                 naam.c_str());
        const std::string boven = naam.substr(0, naam.find('/'));
        VERWACHT(boven == "Data" || boven == "Beeld" || boven == "Geluid", "%s outside the set",
                 naam.c_str());
        if (S_ISREG(st.st_mode) && boven == "Data")
            VERWACHT(naam == "Data/prijslab.txt" || naam == "Data/Help.txt", "%s in Data",
                     naam.c_str());
        if (S_ISREG(st.st_mode) && boven == "Geluid")
            VERWACHT(naam.ends_with(".mid") && naam.find('/', 7) == std::string::npos,
                     "%s in Geluid", naam.c_str());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const TijdelijkeMap werkmap("fuzz-set");
    const std::string bron = werkmap.Pad() + "/set.prijslab", doel = werkmap.Pad() + "/nieuw";
    std::ofstream(bron, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), std::streamsize(size));
    const Setbestandgrenzen grenzen{
        .bestandBytes = 1 << 20, .uitgepaktBytes = 4 << 20, .aantalBestanden = 64};
    bool gelukt = false;
    try {
        PakUit(bron, doel, grenzen);
        gelukt = true;
    } catch (const Fout& fout) {
        VERWACHT(!fout.wat().empty(), "a fault without a reason");
    }
    const std::set<std::string> verwacht = gelukt ? std::set<std::string>{"nieuw", "set.prijslab"}
                                                  : std::set<std::string>{"set.prijslab"};
    VERWACHT(Namen(werkmap.Pad()) == verwacht, "%s left beside the set",
             gelukt ? "something" : "a folder");
    if (gelukt) ControleerSet(doel);
    std::error_code f;
    fs::remove_all(doel, f);
    fs::remove(bron, f);
    return 0;
}
