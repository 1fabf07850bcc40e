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

// What a picture is checked for. One read only to be made smaller (the fitted copy of a photo)
// may have sides longer than kMaxAfbeeldingZijde as long as it has no more pixels than the
// largest picture shown, so its decoding takes no more memory: a camera's 6000 x 4000 photo
// passes, a file that claims more pixels (a decompression bomb) stays refused.
enum class Afbeeldingsdoel { Tonen, Verkleinen };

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

// The same check of a file's bytes already read; pad names the file in a Fout. With
// Afbeeldingsdoel::Verkleinen the size limit is kMaxAfbeeldingZijde squared pixels in all.
Afbeeldingsinfo ControleerAfbeeldingsbytes(std::string_view bytes, const std::string& pad,
                                           Afbeeldingsdoel doel = Afbeeldingsdoel::Tonen);

} // namespace prijslab
