// The exercise table as the window for making sets opens, changes and saves it. The input is a
// table, optionally followed by a NUL and a new value, and two bytes that choose the line and the
// field. A table opened and saved unchanged is the same file; a changed field is either refused
// with a fault and nothing changed, or the saved table read again holds the same lines (more only
// when the line lay past the end), every other line the same bytes, and the field the value.
// Every line of a Windows-1252 table, written as the window writes it, reads back as the same text.
#include "bestand/fout.h"
#include "bestand/tekstbestand.h"
#include "oefeningen/tabelbestand.h"
#include "orakel.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace prijslab;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view invoer(reinterpret_cast<const char*>(data), size);
    unsigned char regelkeuze = 0, veldkeuze = 0;
    const bool wijzigen = invoer.size() >= 2;
    if (wijzigen) {
        regelkeuze = static_cast<unsigned char>(invoer[invoer.size() - 2]);
        veldkeuze = static_cast<unsigned char>(invoer.back());
        invoer.remove_suffix(2);
    }
    const std::size_t nul = invoer.rfind('\0');
    const std::string_view bytes = invoer.substr(0, nul);
    // Text as a window gives it: valid UTF-8, without the edges a copied cell brings along.
    const std::string waarde(
        ZonderRanden(DecodeerTekst(nul == std::string_view::npos ? "" : invoer.substr(nul + 1))));

    const Tabelbestand tabel = Tabelbestand::Lees(bytes);
    VERWACHT(tabel.Bytes() == bytes, "a table of %zu bytes saved unchanged as %zu bytes",
             bytes.size(), tabel.Bytes().size());
    const std::size_t n = tabel.AantalRegels();

    if (tabel.codering() == Codering::Windows1252)
        for (std::size_t i = 0; i < n; ++i) {
            const std::string tekst = tabel.Tekst(i);
            std::string geschreven;
            try {
                geschreven = tabel.Codeer(tekst);
            } catch (const Fout&) {
                continue; // a character Windows-1252 lacks is refused, not changed
            }
            VERWACHT(DecodeerTekst(geschreven) == tekst,
                     "line %zu \"%s\" written as Windows-1252 reads back as \"%s\"", i + 1,
                     tekst.c_str(), DecodeerTekst(geschreven).c_str());
        }
    if (!wijzigen) return 0;

    const std::size_t regel = regelkeuze % (n + 3); // up to three past the end
    const std::size_t veld = veldkeuze % 9;         // also past the seventh
    const std::vector<std::string> velden = AlleVelden(tabel.Tekst(regel));
    // As in the window: a field that already holds the value (a missing one holds nothing)
    // changes nothing, not even a missing line.
    if ((veld < velden.size() ? velden[veld] : std::string()) == waarde) return 0;

    Tabelbestand proef = tabel;
    try {
        proef.ZetTekst(regel, MetVeld(tabel.Tekst(regel), veld, waarde));
    } catch (const Fout& fout) {
        VERWACHT(proef.Regels() == tabel.Regels(), "\"%s\" thrown after a change",
                 fout.wat().c_str());
        VERWACHT(!VeldFout(waarde).empty() || tabel.codering() == Codering::Windows1252,
                 "\"%s\" for \"%s\" in a UTF-8 table", fout.wat().c_str(), waarde.c_str());
        return 0;
    }

    const std::string opgeslagen = proef.Bytes();
    const Tabelbestand terug = Tabelbestand::Lees(opgeslagen);
    const std::size_t verwacht = std::max(n, regel + 1);
    VERWACHT(terug.AantalRegels() == verwacht,
             "%zu lines read back after line %zu of %zu changed, expected %zu",
             terug.AantalRegels(), regel + 1, n, verwacht);
    for (std::size_t i = 0; i < n; ++i) {
        if (i == regel) continue;
        const Tabelregel& oud = tabel.Regels()[i];
        const Tabelregel& nieuw = terug.Regels()[i];
        // The last line gets an end when lines come after it.
        const bool eindeErbij = i + 1 == n && regel >= n && oud.einde.empty();
        VERWACHT(nieuw.bytes == oud.bytes && (nieuw.einde == oud.einde || eindeErbij),
                 "line %zu changed along with line %zu", i + 1, regel + 1);
    }
    for (std::size_t i = n; i < regel; ++i)
        VERWACHT(terug.Regels()[i].bytes.empty(), "added line %zu is not empty", i + 1);
    const std::vector<std::string> gelezen = AlleVelden(terug.Tekst(regel));
    VERWACHT(veld < gelezen.size() && gelezen[veld] == waarde,
             "field %zu of line %zu reads back as \"%s\", not \"%s\"", veld + 1, regel + 1,
             veld < gelezen.size() ? gelezen[veld].c_str() : "(none)", waarde.c_str());
    return 0;
}
