#include "setbeheer.h"

#include "bestand/afbeelding.h"
#include "bestand/atomair.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "bestand/sets.h"
#include "drill/oefening.h"
#include "tabelbestand.h"

#include <filesystem>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace prijslab {

namespace {

constexpr std::size_t kMaxTabelBytes = 16 * 1024 * 1024;

// The picture's bytes when it may be copied into a set: the file itself, no link, and one that
// passes the program's picture check; else Fout.
std::string AfbeeldingVoorKopie(const std::string& pad) {
    std::string inhoud = LeesGewoonBestand(pad, kMaxAfbeeldingBytes, Koppeling::Weigeren);
    ControleerAfbeeldingsbytes(inhoud, pad);
    return inhoud;
}

// The file relatief in the set, its folders made without following a link.
void SchrijfInSet(const std::string& set, const std::string& relatief, std::string_view bytes) {
    const fs::path pad(relatief);
    const std::string map = MaakMapInSet(set, pad.parent_path().string());
    try {
        SchrijfAtomair((fs::path(map) / pad.filename()).string(), bytes);
    } catch (const Fout& f) {
        throw Fout("Het bestand kan niet gekopieerd worden. " + f.wat(), f.bestand());
    }
}

} // namespace

void KopieerSet(const std::string& bron, const std::string& doel,
                const std::vector<std::string>& afbeeldingMappen) {
    if (IsSet(doel))
        throw Fout("Hier staat al een oefenset. Kies een andere map, of open deze set.",
                   Datapad(doel));
    const std::string tabel = LeesGewoonBestand(Datapad(bron), kMaxTabelBytes);
    const Tabelbestand t = Tabelbestand::Lees(tabel);
    for (std::size_t i = 0; i < t.AantalRegels(); ++i) {
        const std::string afbeelding = AfbeeldingPad(AlleVelden(t.Tekst(i)).front(), "");
        if (!BinnenSet(afbeelding)) continue;
        // A picture that cannot be copied is left out; the new set's findings name it.
        std::string inhoud;
        try {
            inhoud = AfbeeldingVoorKopie(VindAfbeelding(afbeelding, afbeeldingMappen));
        } catch (const Fout&) {
            continue;
        }
        SchrijfInSet(doel, afbeelding, inhoud);
    }
    MaakMapInSet(doel, "Data");
    Bewaar(Datapad(doel), tabel);
}

std::string VeiligeNaam(std::string_view naam) {
    std::string uit;
    for (const char c : naam) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letter || c == '.' || c == '-')
            uit += c;
        else if (c >= 'A' && c <= 'Z')
            uit += char(c - 'A' + 'a');
        else
            uit += '_';
    }
    // No hidden file and no name that is only dots.
    if (uit.empty() || uit.front() == '.') uit.insert(0, "afbeelding");
    return uit;
}

namespace {

// The picture's checked bytes into the set's Beeld/ as naam, a safe name, or a free "-2", "-3".
std::string NeemOp(const std::string& inhoud, const std::string& naam, const std::string& set) {
    const fs::path stam = fs::path(naam).stem(), extensie = fs::path(naam).extension();
    const std::string beeld = MaakMapInSet(set, "Beeld");
    for (int n = 1;; ++n) {
        const std::string kandidaat =
            n == 1 ? naam : stam.string() + "-" + std::to_string(n) + extensie.string();
        const std::string doel = beeld + "/" + kandidaat;
        // Any name that is taken, a link that points nowhere included, is another picture's.
        struct stat st {};
        if (::lstat(doel.c_str(), &st) == 0) {
            std::string bestaand;
            try {
                bestaand = LeesGewoonBestand(doel, kMaxAfbeeldingBytes, Koppeling::Weigeren);
            } catch (const std::exception&) {
                continue;
            }
            if (bestaand != inhoud) continue;
        } else {
            SchrijfInSet(set, "Beeld/" + kandidaat, inhoud);
        }
        return "Beeld/" + kandidaat;
    }
}

} // namespace

std::string NeemAfbeeldingOp(const std::string& bron, const std::string& set) {
    return NeemOp(AfbeeldingVoorKopie(bron), VeiligeNaam(fs::path(bron).filename().string()), set);
}

std::string NeemKopieOp(std::string_view bytes, std::string_view naam, const std::string& set) {
    const std::string veilig = VeiligeNaam(naam);
    ControleerAfbeeldingsbytes(bytes, veilig);
    return NeemOp(std::string(bytes), veilig, set);
}

void Bewaar(const std::string& pad, const std::string& bytes) {
    try {
        SchrijfAtomair(pad, bytes);
    } catch (const Fout& f) {
        throw Fout("Het bestand kan niet bewaard worden. " + f.wat() +
                       " Het bestand is niet veranderd.",
                   pad);
    }
}

} // namespace prijslab
