#include "geluid.h"

#include "bestand/bestand.h"

namespace prijslab {

namespace {

// A clip of a few seconds is a few hundred kilobytes; nothing near this is a sound clip.
constexpr std::size_t kMaxGeluidBytes = 64 * 1024 * 1024;

} // namespace

Geluidsfragment LaadGeluid(std::string_view naam, const std::string& programmamap) noexcept {
    try {
        // Only a regular file: a folder, a pipe or a device reads as nothing, never blocks.
        const std::string inhoud =
            LeesGewoonBestand(programmamap + "/Geluid/" + std::string(naam), kMaxGeluidBytes);
        std::size_t begin = 0, eind = inhoud.size();
        while (begin < eind && inhoud[begin] == 0x20)
            ++begin;
        while (eind > begin && inhoud[eind - 1] == 0x20)
            --eind;
        return Geluidsfragment(inhoud.begin() + std::ptrdiff_t(begin),
                               inhoud.begin() + std::ptrdiff_t(eind));
    } catch (...) {
        return {};
    }
}

} // namespace prijslab
