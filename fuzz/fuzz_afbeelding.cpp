// The one picture check on any bytes: never a failure of its own, and either a GIF, JPEG, PNG or
// BMP picture as its first bytes say, of 1 to 5000 pixels each way, or a fault naming the file.
#include "bestand/afbeelding.h"
#include "orakel.h"

#include <cstdint>
#include <string>
#include <string_view>

using namespace prijslab;

namespace {

// The kind by the first bytes alone, or empty.
std::string Soort(std::string_view b) {
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) return "GIF";
    if (b.starts_with("\xFF\xD8\xFF")) return "JPEG";
    if (b.starts_with("\x89PNG\r\n\x1A\n")) return "PNG";
    if (b.starts_with("BM")) return "BMP";
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string pad = "Beeld/fuzz.png";
    // A copy of its own, so that a read past the end is seen.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string soort = Soort(bytes);
    Afbeeldingsinfo info;
    try {
        info = ControleerAfbeeldingsbytes(bytes, pad);
    } catch (const Fout& fout) {
        VERWACHT(fout.bestand() == pad && fout.regel() == 0 && !fout.wat().empty(),
                 "fault \"%s\" for \"%s\" at line %ld", fout.wat().c_str(), fout.bestand().c_str(),
                 fout.regel());
        return 0;
    }
    VERWACHT(!soort.empty() && info.soort == soort, "\"%s\" for a file that starts as \"%s\"",
             info.soort.c_str(), soort.c_str());
    VERWACHT(info.breedte >= 1 && info.breedte <= kMaxAfbeeldingZijde && info.hoogte >= 1 &&
                 info.hoogte <= kMaxAfbeeldingZijde,
             "%s of %d x %d pixels", info.soort.c_str(), info.breedte, info.hoogte);
    return 0;
}
