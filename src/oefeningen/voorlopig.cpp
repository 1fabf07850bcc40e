// Stand-ins for the shared error type, picture check and table rules until they are in this
// tree; the build leaves this file out once src/tabel/regels.cpp exists.
#include "bestand/afbeelding.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "bestand/sets.h"
#include "drill/oefening.h"
#include "tabel/regels.h"

#include <sys/stat.h>

namespace prijslab {

// An empty file name drops the line number too, and a regel of 0 counts as no line: "a.txt" with 3
// starts the text with "Bestand: a.txt, regel 3", with 0 just "Bestand: a.txt".
std::string FoutTekst(const std::string& wat, const std::string& bestand, long regel) {
    if (bestand.empty()) return wat;
    return "Bestand: " + bestand + (regel ? ", regel " + std::to_string(regel) : "") + "\n" + wat;
}

// The base class is initialised before the members, so FoutTekst still reads both strings before
// they are moved from.
Fout::Fout(std::string wat, std::string bestand, long regel)
    : std::runtime_error(FoutTekst(wat, bestand, regel)), wat_(std::move(wat)),
      bestand_(std::move(bestand)), regel_(regel) {}

Afbeeldingsinfo ControleerAfbeelding(const std::string& pad) {
    struct stat st {};
    if (::stat(pad.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        throw Fout("Het bestand bestaat niet.", pad);
    return {};
}

std::vector<Bevinding> ControleerRegel(long regel, std::string_view tekst,
                                       const std::vector<std::string>& afbeeldingMappen) {
    std::vector<Bevinding> b;
    try {
        // A line that fails to parse ends in the outer catch as a finding on the whole line; a
        // picture failure is caught inside and lands on field 0.
        const Oefening o = MaakOefening(tekst, "", regel);
        if (!o.Afbeelding().empty()) {
            try {
                ControleerAfbeelding(
                    ZoekInSet(AfbeeldingPad(o.Afbeelding(), ""), afbeeldingMappen));
            } catch (const Fout& f) {
                b.push_back({regel, 0, Ernst::Probleem, f.wat()});
            }
        }
    } catch (const DataFout& f) {
        b.push_back({regel, -1, Ernst::Probleem, f.wat()});
    }
    return b;
}

} // namespace prijslab
