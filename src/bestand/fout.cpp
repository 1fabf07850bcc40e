/*
 * Composes the error's full message for what(), while the object keeps the bare parts for its
 * getters.
 */
#include "fout.h"

namespace prijslab {

std::string FoutTekst(const std::string& wat, const std::string& bestand, long regel) {
    if (bestand.empty()) return wat;
    std::string kop = "Bestand: " + bestand;
    if (regel != 0) kop += ", regel " + std::to_string(regel);
    return kop + "\n" + wat;
}

// The base class is initialised first, so the text is composed before the strings are moved.
Fout::Fout(std::string wat, std::string bestand, long regel)
    : std::runtime_error(FoutTekst(wat, bestand, regel)), wat_(std::move(wat)),
      bestand_(std::move(bestand)), regel_(regel) {}

} // namespace prijslab
