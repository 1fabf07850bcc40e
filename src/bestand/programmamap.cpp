#include "programmamap.h"

#include <filesystem>

namespace prijslab {

std::string ProgrammamapVan(const std::string& koppeling) {
    std::error_code fout;
    const std::filesystem::path programma = std::filesystem::read_symlink(koppeling, fout);
    // Only a whole path tells the folder; a relative one would be taken from the current folder.
    if (fout || !programma.is_absolute() || !programma.has_parent_path()) return {};
    return programma.parent_path().string();
}

std::string Programmamap() {
    static const std::string map = ProgrammamapVan("/proc/self/exe");
    return map;
}

} // namespace prijslab
