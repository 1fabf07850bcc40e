#include "setbeheer.h"

#include "bestand/afbeelding.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "bestand/sets.h"
#include "drill/oefening.h"
#include "tabelbestand.h"

#include <cerrno>
#include <filesystem>
#include <QSaveFile>
#include <QString>

namespace fs = std::filesystem;

namespace prijslab {

namespace {

constexpr std::size_t kMaxTabelBytes = 16 * 1024 * 1024;

// A relative path that stays inside the set.
bool BinnenDeSet(const std::string& relatief) {
    if (relatief.empty() || relatief.front() == '/') return false;
    for (const auto& deel : fs::path(relatief))
        if (deel == "..") return false;
    return true;
}

void Kopieer(const fs::path& van, const fs::path& naar) {
    std::error_code fout;
    fs::create_directories(naar.parent_path(), fout);
    if (!fout) fs::copy_file(van, naar, fs::copy_options::overwrite_existing, fout);
    if (fout)
        throw Fout("Het bestand kan niet gekopieerd worden. " + Schrijfreden(fout.value()),
                   naar.string());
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
        std::string afbeelding = AlleVelden(t.Tekst(i)).front();
        afbeelding = AfbeeldingPad(afbeelding, "");
        if (!BinnenDeSet(afbeelding)) continue;
        const std::string van = VindAfbeelding(afbeelding, afbeeldingMappen);
        std::error_code fout;
        if (fs::is_regular_file(van, fout)) Kopieer(van, fs::path(doel) / afbeelding);
    }
    std::error_code fout;
    fs::create_directories(fs::path(doel) / "Data", fout);
    if (fout) throw Fout("De map kan niet gemaakt worden. " + Schrijfreden(fout.value()), doel);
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

std::string NeemAfbeeldingOp(const std::string& bron, const std::string& set) {
    ControleerAfbeelding(bron);
    const fs::path van(bron);
    const std::string naam = VeiligeNaam(van.filename().string());
    const fs::path stam = fs::path(naam).stem(), extensie = fs::path(naam).extension();
    const std::string inhoud = LeesGewoonBestand(bron, kMaxAfbeeldingBytes);
    for (int n = 1;; ++n) {
        const std::string kandidaat =
            n == 1 ? naam : stam.string() + "-" + std::to_string(n) + extensie.string();
        const fs::path doel = fs::path(set) / "Beeld" / kandidaat;
        std::error_code fout;
        if (fs::exists(doel, fout)) {
            std::string bestaand;
            try {
                bestaand = LeesGewoonBestand(doel.string(), kMaxAfbeeldingBytes);
            } catch (const std::exception&) {
                continue;
            }
            if (bestaand != inhoud) continue;
        } else {
            Kopieer(van, doel);
        }
        return "Beeld/" + kandidaat;
    }
}

void Bewaar(const std::string& pad, const std::string& bytes) {
    QSaveFile bestand(QString::fromStdString(pad));
    errno = 0;
    bool gelukt = bestand.open(QIODevice::WriteOnly);
    int reden = errno;
    if (gelukt) {
        errno = 0;
        gelukt = bestand.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size());
        reden = errno;
        // commit() flushes and renames: a full disk or a size limit may show only now.
        if (gelukt) {
            errno = 0;
            gelukt = bestand.commit();
            reden = errno;
        } else {
            bestand.cancelWriting();
        }
    }
    if (!gelukt)
        throw Fout("Het bestand kan niet bewaard worden. " + Schrijfreden(reden) +
                       " Het bestand is niet veranderd.",
                   pad);
}

} // namespace prijslab
