#pragma once
// The one picture check: the exercise table's checker, the start of a series and the picture
// loader all ask it, so they never disagree about a picture. It reads the header and the end of
// the file, never decodes the picture, so forty pictures are checked in moments.
#include <cstddef>
#include <string>
#include <string_view>

#include "fout.h"

namespace prijslab {

// The largest picture file the program reads, and the largest picture it shows: an article
// picture is shown a few centimetres wide, and a larger one would take hundreds of megabytes.
inline constexpr std::size_t kMaxAfbeeldingBytes = 64 * 1024 * 1024;
inline constexpr int kMaxAfbeeldingZijde = 5000; // pixels, width and height each

struct Afbeeldingsinfo {
    std::string soort; // "GIF", "JPEG", "PNG" or "BMP"
    int breedte = 0;
    int hoogte = 0;
};

// Throws Fout naming the file, with the Dutch reason, when the file is missing, unreadable or no
// regular file, larger than kMaxAfbeeldingBytes, no GIF, JPEG, PNG or BMP picture by its first
// bytes, cut off (its end mark or the size its header states is missing), or wider or higher
// than kMaxAfbeeldingZijde (the message names the size and the limit).
Afbeeldingsinfo ControleerAfbeelding(const std::string& pad);

// The same check of a file's bytes already read; pad names the file in a Fout.
Afbeeldingsinfo ControleerAfbeeldingsbytes(std::string_view bytes, const std::string& pad);

} // namespace prijslab
