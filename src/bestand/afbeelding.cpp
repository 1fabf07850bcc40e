/*
 * Recognises a picture by its first bytes, looks for signs that the file was cut off, and takes
 * width and height straight from that format's header. The path form reads the whole file through
 * LeesGewoonBestand and hands the bytes to the second form, where the decisions fall. Each format
 * branch leaves its result in one optional size, so a missing or impossible size and the size
 * limits are judged once, after the branches. Every refusal is a thrown Fout, so a returned
 * Afbeeldingsinfo has passed all the checks.
 */
#include "afbeelding.h"

#include <cstdint>
#include <optional>

#include "bestand.h"

namespace prijslab {

namespace {

// 64 bits wide, since a PNG header can state a side up to 4294967295; only sizes within the limits
// are narrowed to int at the end.
struct Maten {
    std::int64_t breedte = 0, hoogte = 0;
};

// The bytes 17 70 (hex) give 0x1770, which is 6000. The caller must have checked that i + n lies
// within b, and n is at most 4. Without the cast, bytes from 0x80 up could be sign-extended over
// the higher bits.
std::uint32_t Groot(std::string_view b, std::size_t i, int n) { // big-endian
    std::uint32_t v = 0;
    for (int k = 0; k < n; ++k)
        v = (v << 8) | static_cast<unsigned char>(b[i + std::size_t(k)]);
    return v;
}
// Walks back from the last byte, so 70 17 (hex) gives the same 6000; the demands on i and n are
// those of Groot.
std::uint32_t Klein(std::string_view b, std::size_t i, int n) { // little-endian
    std::uint32_t v = 0;
    for (int k = n - 1; k >= 0; --k)
        v = (v << 8) | static_cast<unsigned char>(b[i + std::size_t(k)]);
    return v;
}

// The size in a JPEG's frame header; the frame comes before the scan.
std::optional<Maten> JpegMaten(std::string_view b) {
    std::size_t i = 2;
    while (i + 4 <= b.size()) {
        if (static_cast<unsigned char>(b[i]) != 0xFF) return std::nullopt;
        const auto soort = static_cast<unsigned char>(b[i + 1]);
        if (soort == 0xFF) { // fill byte
            ++i;
            continue;
        }
        if (soort == 0x01 || (soort >= 0xD0 && soort <= 0xD7)) { // markers without a length
            i += 2;
            continue;
        }
        if (soort == 0xDA || soort == 0xD9) return std::nullopt; // scan or end before any frame
        const std::size_t lengte = Groot(b, i + 2, 2);
        const bool frame =
            soort >= 0xC0 && soort <= 0xCF && soort != 0xC4 && soort != 0xC8 && soort != 0xCC;
        if (frame) {
            // The length counts itself, a precision byte, height and width: 2 + 1 + 2 + 2 = 7.
            // Width ends at i + 8, hence the need for i + 9 bytes.
            if (lengte < 7 || i + 9 > b.size()) return std::nullopt;
            return Maten{Groot(b, i + 7, 2), Groot(b, i + 5, 2)};
        }
        // The length includes its own two bytes but not the marker's: 16 at i = 2 leads to the
        // next marker at 20. Below 2 it would lead back into this segment.
        if (lengte < 2) return std::nullopt;
        i += 2 + lengte;
    }
    return std::nullopt;
}

} // namespace

Afbeeldingsinfo ControleerAfbeelding(const std::string& pad) {
    return ControleerAfbeeldingsbytes(LeesGewoonBestand(pad, kMaxAfbeeldingBytes), pad);
}

Afbeeldingsinfo ControleerAfbeeldingsbytes(std::string_view bytes, const std::string& pad,
                                           Afbeeldingsdoel doel) {
    const std::string_view staart = bytes.substr(bytes.size() > 64 ? bytes.size() - 64 : 0);
    const auto onvolledig = [&pad] {
        return Fout("De afbeelding is onvolledig: het bestand is afgebroken.", pad);
    };

    Afbeeldingsinfo info;
    std::optional<Maten> maten;
    // Each kind has an end mark, or a size in its header, that a cut-off file lacks.
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a")) {
        info.soort = "GIF";
        // Zero bytes after the end mark count as padding, so the last other byte must be the
        // semicolon.
        const std::size_t laatste = bytes.find_last_not_of('\0');
        if (bytes.size() < 14 || laatste == std::string_view::npos || bytes[laatste] != ';')
            throw onvolledig();
        maten = Maten{Klein(bytes, 6, 2), Klein(bytes, 8, 2)};
    } else if (bytes.starts_with("\xFF\xD8\xFF")) {
        info.soort = "JPEG";
        if (bytes.size() < 4 || staart.find("\xFF\xD9") == std::string_view::npos)
            throw onvolledig();
        maten = JpegMaten(bytes);
    } else if (bytes.starts_with("\x89PNG\r\n\x1A\n")) {
        info.soort = "PNG";
        if (staart.find("IEND") == std::string_view::npos) throw onvolledig();
        if (bytes.size() >= 24 && bytes.substr(12, 4) == "IHDR")
            maten = Maten{Groot(bytes, 16, 4), Groot(bytes, 20, 4)};
    } else if (bytes.starts_with("BM")) {
        info.soort = "BMP";
        // A file longer than its header states passes; only a shorter one is cut off. The 26 bytes
        // cover the size fields of both header kinds below.
        if (bytes.size() < 26 || Klein(bytes, 2, 4) > bytes.size()) throw onvolledig();
        // The old 12-byte header stores its sides in 16 bits, the later ones in 32 bits with a
        // sign.
        if (Klein(bytes, 14, 4) == 12) {
            maten = Maten{Klein(bytes, 18, 2), Klein(bytes, 20, 2)};
        } else {
            // The height is negative for a picture stored top row first.
            const auto hoogte = std::int32_t(Klein(bytes, 22, 4));
            maten = Maten{std::int32_t(Klein(bytes, 18, 4)),
                          hoogte < 0 ? -std::int64_t(hoogte) : std::int64_t(hoogte)};
        }
    } else {
        throw Fout("Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding.", pad);
    }
    // Also catches a JPEG without a usable frame and a PNG whose first chunk is not IHDR, as both
    // leave maten empty. From here on both sides are at least 1, which the division below relies
    // on.
    if (!maten || maten->breedte <= 0 || maten->hoogte <= 0)
        throw Fout("De afbeelding is beschadigd: haar grootte kan niet gelezen worden.", pad);
    const std::string maat =
        std::to_string(maten->breedte) + " x " + std::to_string(maten->hoogte) + " beeldpunten.";
    constexpr std::int64_t kMaxBeeldpunten =
        std::int64_t(kMaxAfbeeldingZijde) * kMaxAfbeeldingZijde;
    if (doel == Afbeeldingsdoel::Verkleinen) {
        // Divides because the product of two 32-bit sides can overflow. With height 4000 the bound
        // is 25000000 / 4000 = 6250, so a width of 6000 passes.
        if (maten->breedte > kMaxBeeldpunten / maten->hoogte)
            throw Fout("De afbeelding is te groot: " + maat + " Een foto mag hoogstens " +
                           std::to_string(kMaxBeeldpunten / 1'000'000) +
                           " miljoen beeldpunten hebben (zoals 6000 x 4000).",
                       pad);
    } else if (maten->breedte > kMaxAfbeeldingZijde || maten->hoogte > kMaxAfbeeldingZijde) {
        const std::string grens = std::to_string(kMaxAfbeeldingZijde);
        throw Fout("De afbeelding is te groot om te tonen: " + maat +
                       " Een afbeelding mag hoogstens " + grens + " x " + grens +
                       " beeldpunten groot zijn.",
                   pad);
    }
    info.breedte = int(maten->breedte);
    info.hoogte = int(maten->hoogte);
    return info;
}

} // namespace prijslab
