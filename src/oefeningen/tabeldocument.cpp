/*
 * Holds the open table and turns each edit into an undo command. An edit method checks its range,
 * lets Tabelbestand work out the lines before and after, and pushes a command; the push runs redo,
 * which comes back to Vervang, where the lines change and RegelsVeranderd goes out. Lees, Bewaar
 * and Verhuis push nothing, but record the file's state through OnthoudSchijf for AndersOpSchijf
 * to compare with.
 */
#include "tabeldocument.h"

#include "bestand/fout.h"
#include "setbeheer.h"
#include "tabelcommando.h"

#include <algorithm>
#include <filesystem>
#include <functional>

namespace prijslab {

namespace {

constexpr std::size_t kMaxTabelBytes = 16 * 1024 * 1024;

// Indexed by the value of Veld, the same number that picks the field in a line, so the order here
// must follow that enum.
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
    // Reading and splitting come before any member is set: when either throws, the document still
    // has its old table.
    Tabelbestand tabel = Tabelbestand::Lees(bytes);
    std::error_code fout;
    const auto netjes = std::filesystem::weakly_canonical(map, fout);
    set_ = fout ? map : netjes.string();
    tabel_ = std::move(tabel);
    // The old commands hold line numbers and lines of the previous table, so they cannot outlive
    // it.
    stapel_.clear();
    OnthoudSchijf(bytes);
    emit Geopend();
}

void Tabeldocument::Bewaar() {
    const std::string bytes = tabel_.Bytes();
    // The member function hides the free Bewaar, hence the full name. When it throws, the stack is
    // not marked clean and the changes still count as unsaved.
    prijslab::Bewaar(Pad(), bytes);
    OnthoudSchijf(bytes);
    stapel_.setClean();
}

void Tabeldocument::Verhuis(const std::string& map) {
    const std::string bytes = LeesGewoonBestand(Datapad(map), kMaxTabelBytes);
    std::error_code fout;
    const auto netjes = std::filesystem::weakly_canonical(map, fout);
    set_ = fout ? map : netjes.string();
    // Records the copy on disk, not the lines in memory, which may hold unsaved changes.
    OnthoudSchijf(bytes);
    emit Verhuisd();
}

void Tabeldocument::OnthoudSchijf(const std::string& bytes) {
    // Pad() follows set_, so set_ must already name the new set when this is called.
    opSchijf_ = LeesBestandsstand(Pad());
    inhoudOpSchijf_ = std::hash<std::string>{}(bytes);
}

bool Tabeldocument::AndersOpSchijf() {
    if (!Open()) return false;
    const Bestandsstand nu = LeesBestandsstand(Pad());
    if (nu == opSchijf_) return false;
    try {
        // Only a file whose state differs is read again. With the same bytes the new state is
        // kept, so the next call is quick; a file that is gone or cannot be read counts as
        // changed.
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
    Tabelbestand::Vervanging v =
        tabel_.MetTekst(r, MetVeld(tabel_.Tekst(r), std::size_t(veld), waarde));
    const QString tekst = QStringLiteral("%1 van regel %2")
                              .arg(QString::fromUtf8(Veldnamen[std::size_t(veld)]))
                              .arg(rij + 1);
    stapel_.push(
        new VeldWijziging(*this, r, veld, v.van, std::move(v.oud), std::move(v.nieuw), tekst));
    return true;
}

bool Tabeldocument::VoegRegelsIn(int voor, int aantal) {
    if (!Open() || voor < 0 || aantal <= 0) return false;
    // A place past the end means after the last line. The new lines start without bytes or ends;
    // MetRegels gives each an end.
    const auto i = std::min(std::size_t(voor), tabel_.AantalRegels());
    stapel_.push(new RegelsInvoegen(
        *this, tabel_.MetRegels(i, 0, std::vector<Tabelregel>(std::size_t(aantal))),
        aantal == 1 ? QStringLiteral("regel invoegen") : QStringLiteral("regels invoegen")));
    return true;
}

bool Tabeldocument::HaalRegelsWeg(int van, int aantal) {
    const std::size_t n = tabel_.AantalRegels();
    if (!Open() || van < 0 || aantal <= 0 || std::size_t(van) >= n) return false;
    const auto i = std::size_t(van), k = std::min(std::size_t(aantal), n - i);
    // With nothing new, MetRegels leaves the span at exactly these k lines.
    Tabelbestand::Vervanging v = tabel_.MetRegels(i, k, {});
    // The line that is last now keeps the end it had, so that the file stays as it was.
    stapel_.push(new RegelsWeghalen(*this, std::move(v),
                                    k == 1 ? QStringLiteral("regel weghalen")
                                           : QStringLiteral("regels weghalen")));
    return true;
}

bool Tabeldocument::DupliceerRegels(int van, int aantal) {
    const std::size_t n = tabel_.AantalRegels();
    if (!Open() || van < 0 || aantal <= 0 || std::size_t(van) >= n) return false;
    const auto i = std::size_t(van), k = std::min(std::size_t(aantal), n - i);
    std::vector<Tabelregel> kopie(tabel_.Regels().begin() + std::ptrdiff_t(i),
                                  tabel_.Regels().begin() + std::ptrdiff_t(i + k));
    // When the last line has no end and is copied, it gets one and its copy becomes the last line
    // without: "a\nb" becomes "a\nb\nb".
    stapel_.push(new RegelsInvoegen(*this, tabel_.MetRegels(i + k, 0, std::move(kopie)),
                                    QStringLiteral("regels dupliceren")));
    return true;
}

bool Tabeldocument::VerplaatsRegel(int van, int naar) {
    const std::size_t n = tabel_.AantalRegels();
    if (!Open() || van < 0 || naar < 0 || std::size_t(van) >= n || std::size_t(naar) >= n ||
        van == naar)
        return false;
    // Only the lines from a to b change place, so the command holds no others.
    const auto a = std::size_t(std::min(van, naar)), b = std::size_t(std::max(van, naar));
    std::vector<Tabelregel> stuk(tabel_.Regels().begin() + std::ptrdiff_t(a),
                                 tabel_.Regels().begin() + std::ptrdiff_t(b + 1));
    // Line ends stay with their place, so the file's last line keeps its own.
    std::vector<std::string> einden;
    for (const Tabelregel& r : stuk)
        einden.push_back(r.einde);
    // From 1 to 3, lines B C D become C D B; from 3 to 1, the rotation from the back gives D B C.
    if (van < naar)
        std::rotate(stuk.begin(), stuk.begin() + 1, stuk.end());
    else
        std::rotate(stuk.rbegin(), stuk.rbegin() + 1, stuk.rend());
    for (std::size_t k = 0; k < stuk.size(); ++k)
        stuk[k].einde = einden[k];
    // Taken beforehand: in the call below stuk may be moved from before its size is read.
    const std::size_t aantal = stuk.size();
    stapel_.push(new RegelVerplaatsen(*this, tabel_.MetRegels(a, aantal, std::move(stuk)),
                                      QStringLiteral("regel %1 verplaatsen").arg(van + 1)));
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
