#include "tabeldocument.h"

#include "bestand/atomair.h"
#include "bestand/fout.h"
#include "tabelcommando.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace prijslab {

namespace {

constexpr std::size_t kMaxTabelBytes = 16 * 1024 * 1024;

const char* const Veldnamen[kAantalVelden] = {"afbeelding",     "artikel",     "prijs niveau 1",
                                              "prijs niveau 2", "kortingsbon", "aantal stuks",
                                              "extra korting"};

} // namespace

Tabeldocument::Tabeldocument(QObject* ouder) : QObject(ouder) {}

std::string Tabeldocument::Pad() const {
    return Datapad(set_);
}

void Tabeldocument::Lees(const std::string& map) {
    const std::string bytes = LeesGewoonBestand(Datapad(map), kMaxTabelBytes);
    Tabelbestand tabel = Tabelbestand::Lees(bytes);
    std::error_code fout;
    const auto netjes = std::filesystem::weakly_canonical(map, fout);
    set_ = fout ? map : netjes.string();
    tabel_ = std::move(tabel);
    stapel_.clear();
    OnthoudSchijf(bytes);
    emit Geopend();
}

void Tabeldocument::Bewaar() {
    const std::string bytes = tabel_.Bytes();
    try {
        SchrijfAtomair(Pad(), bytes);
    } catch (const Fout& f) {
        throw Fout("Het bestand kan niet bewaard worden. " + f.wat() +
                       " Het bestand is niet veranderd.",
                   Pad());
    }
    OnthoudSchijf(bytes);
    stapel_.setClean();
}

void Tabeldocument::OnthoudSchijf(const std::string& bytes) {
    opSchijf_ = LeesBestandsstand(Pad());
    inhoudOpSchijf_ = std::hash<std::string>{}(bytes);
}

bool Tabeldocument::AndersOpSchijf() {
    if (!Open()) return false;
    const Bestandsstand nu = LeesBestandsstand(Pad());
    if (nu == opSchijf_) return false;
    try {
        if (nu.bestaat &&
            std::hash<std::string>{}(LeesGewoonBestand(Pad(), kMaxTabelBytes)) == inhoudOpSchijf_) {
            opSchijf_ = nu;
            return false;
        }
    } catch (const std::exception&) {
    }
    return true;
}

std::string Tabeldocument::Veld(int rij, prijslab::Veld veld) const {
    if (rij < 0) return {};
    const std::vector<std::string> velden = AlleVelden(tabel_.Tekst(std::size_t(rij)));
    const auto i = std::size_t(veld);
    return i < velden.size() ? velden[i] : std::string();
}

bool Tabeldocument::ZetVeld(int rij, prijslab::Veld veld, const std::string& waarde) {
    // Lines after 40 and fields after the seventh stay exactly as they were.
    if (!Open() || rij < 0 || rij >= kAantalRegels) return false;
    if (waarde == Veld(rij, veld)) return false; // nothing changes, not even a missing line
    const auto r = std::size_t(rij);
    auto [van, na] = tabel_.MetTekst(r, MetVeld(tabel_.Tekst(r), std::size_t(veld), waarde));
    const auto& regels = tabel_.Regels();
    std::vector<Tabelregel> voor(regels.begin() + std::ptrdiff_t(std::min(van, regels.size())),
                                 regels.begin() + std::ptrdiff_t(std::min(r + 1, regels.size())));
    const QString tekst = QStringLiteral("%1 van regel %2")
                              .arg(QString::fromUtf8(Veldnamen[std::size_t(veld)]))
                              .arg(rij + 1);
    stapel_.push(new VeldWijziging(*this, r, veld, van, std::move(voor), std::move(na), tekst));
    return true;
}

void Tabeldocument::Vervang(std::size_t van, std::size_t aantal,
                            const std::vector<Tabelregel>& nieuw) {
    const std::size_t oudAantal = tabel_.AantalRegels();
    tabel_.Vervang(van, aantal, nieuw);
    // Lines that move with a change in number change too.
    const std::size_t tot = oudAantal == tabel_.AantalRegels()
                                ? van + std::max(aantal, nieuw.size())
                                : std::max(oudAantal, tabel_.AantalRegels());
    emit RegelsVeranderd(int(van), int(tot ? tot - 1 : 0));
}

} // namespace prijslab
