#include "tabelmodel.h"

#include "bestand/fout.h"
#include "bestand/sets.h"
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "drill/weergave.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>
#include <QTextDocument>
#include <QUndoCommand>

namespace prijslab {

namespace {

constexpr int kDuimnagel = 48; // pixels high

const char* const Koppen[AantalKolommen] = {"Afbeelding",      "Artikel",
                                            "Prijs niveau 1",  "Prijs niveau 2",
                                            "Kortingsbon %",   "Aantal stuks",
                                            "Extra korting %", "Getoonde prijs",
                                            "Korting",         "Nieuwe prijs",
                                            "Prijs stuks",     "Extra korting",
                                            "Eindprijs",       "Problemen en waarschuwingen"};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// A tooltip that Qt would take for rich text (a field such as <img src=...>) is shown as the
// text it is.
QString AlsTekst(const QString& tekst) {
    return Qt::convertFromPlainText(tekst, Qt::WhiteSpaceNormal);
}

class Wijziging : public QUndoCommand {
  public:
    Wijziging(Tabelmodel& model, std::vector<Tabelregel> voor, std::vector<Tabelregel> na,
              const QString& tekst)
        : QUndoCommand(tekst), model_(model), voor_(std::move(voor)), na_(std::move(na)) {}
    void redo() override { model_.ZetRegels(na_); }
    void undo() override { model_.ZetRegels(voor_); }

  private:
    Tabelmodel& model_;
    std::vector<Tabelregel> voor_, na_;
};

bool IsGetalveld(int veld) {
    return veld >= KolomPrijsMakkelijk && veld <= KolomExtraKorting;
}

} // namespace

Tabelmodel::Tabelmodel(QObject* ouder) : QAbstractTableModel(ouder) {}

void Tabelmodel::Open(Tabelbestand tabel, std::vector<std::string> afbeeldingMappen) {
    beginResetModel();
    tabel_ = std::move(tabel);
    mappen_ = std::move(afbeeldingMappen);
    duimnagels_.clear();
    bevindingen_.assign(kAantalRegels, {});
    for (int rij = 0; rij < kAantalRegels; ++rij)
        Controleer(rij);
    stapel_.clear();
    endResetModel();
}

void Tabelmodel::ZetNiveau(std::int16_t niveau) {
    niveau_ = niveau;
    emit dataChanged(index(0, KolomGetoondePrijs), index(rowCount() - 1, KolomEindprijs));
}

void Tabelmodel::Controleer(int rij) {
    if (rij < 0 || std::size_t(rij) >= bevindingen_.size()) return;
    bevindingen_[std::size_t(rij)] =
        ControleerRegel(rij + 1, tabel_.Tekst(std::size_t(rij)), mappen_);
}

std::string Tabelmodel::Veld(int rij, int veld) const {
    const std::vector<std::string> velden = AlleVelden(tabel_.Tekst(std::size_t(rij)));
    return std::size_t(veld) < velden.size() ? velden[std::size_t(veld)] : std::string();
}

bool Tabelmodel::ZetVeld(int rij, int veld, const std::string& waarde) {
    // Lines after 40 and fields after the seventh stay exactly as they were.
    if (bevindingen_.empty() || rij < 0 || rij >= kAantalRegels || veld < 0 ||
        veld >= int(kAantalVelden))
        return false;
    const std::string nieuw = IsGetalveld(veld) ? GetalVoorTabel(waarde) : waarde;
    if (nieuw == Veld(rij, veld)) return true; // nothing changes, not even a missing line
    Tabelbestand proef = tabel_;
    try {
        proef.ZetTekst(std::size_t(rij),
                       MetVeld(tabel_.Tekst(std::size_t(rij)), std::size_t(veld), nieuw));
    } catch (const Fout& f) {
        emit Melding(Q(f.wat()));
        return false;
    }
    const QString wat =
        QStringLiteral("%1 van regel %2").arg(Q(Koppen[veld]).toLower()).arg(rij + 1);
    stapel_.push(new Wijziging(*this, tabel_.Regels(), proef.Regels(), wat));
    return true;
}

void Tabelmodel::ZetRegels(const std::vector<Tabelregel>& regels) {
    const std::vector<Tabelregel> oud = tabel_.Regels();
    const int oudAantal = rowCount();
    tabel_.ZetRegels(regels);
    const int nieuwAantal = rowCount();
    if (nieuwAantal > oudAantal) {
        beginInsertRows({}, oudAantal, nieuwAantal - 1);
        endInsertRows();
    } else if (nieuwAantal < oudAantal) {
        beginRemoveRows({}, nieuwAantal, oudAantal - 1);
        endRemoveRows();
    }
    for (std::size_t i = 0; i < std::max(oud.size(), regels.size()); ++i) {
        const bool gelijk = i < oud.size() && i < regels.size() && oud[i] == regels[i];
        if (gelijk) continue;
        Controleer(int(i));
        emit dataChanged(index(int(i), 0), index(int(i), AantalKolommen - 1));
    }
}

const std::vector<Bevinding>& Tabelmodel::Bevindingen(int rij) const {
    static const std::vector<Bevinding> geen;
    return rij >= 0 && std::size_t(rij) < bevindingen_.size() ? bevindingen_[std::size_t(rij)]
                                                              : geen;
}

std::vector<Bevinding> Tabelmodel::Problemen() const {
    std::vector<Bevinding> p;
    for (const auto& rij : bevindingen_)
        for (const Bevinding& b : rij)
            if (b.ernst == Ernst::Probleem) p.push_back(b);
    return p;
}

std::string Tabelmodel::AfbeeldingPad(int rij) const {
    const std::string veld = Veld(rij, 0);
    if (veld.empty()) return {};
    return VindAfbeelding(veld, mappen_);
}

QPixmap Tabelmodel::Duimnagel(int rij) const {
    const std::string pad = AfbeeldingPad(rij);
    if (pad.empty()) return {};
    const QString sleutel = Q(pad);
    if (auto it = duimnagels_.constFind(sleutel); it != duimnagels_.constEnd()) return *it;
    QPixmap klein;
    // Through the program's own check and opener: a pipe or a device is never opened, and a
    // picture the program would refuse gets no thumbnail (its finding says why).
    try {
        klein = QPixmap::fromImage(forms::loadThumbnail(pad, QSize(kDuimnagel * 2, kDuimnagel)));
    } catch (const std::exception&) {
    }
    duimnagels_.insert(sleutel, klein);
    return klein;
}

int Tabelmodel::rowCount(const QModelIndex& ouder) const {
    // No rows before a table is open.
    if (ouder.isValid() || bevindingen_.empty()) return 0;
    return std::max(int(kAantalRegels), int(tabel_.AantalRegels()));
}

int Tabelmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : AantalKolommen;
}

QVariant Tabelmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const int rij = index.row(), kolom = index.column();
    const bool inReeks = rij < kAantalRegels;
    const auto& bevindingen = Bevindingen(rij);
    auto opVeld = [&](int veld) {
        std::vector<const Bevinding*> v;
        for (const Bevinding& b : bevindingen)
            if (b.veld == veld || (veld == KolomMeldingen)) v.push_back(&b);
        return v;
    };
    if (kolom <= KolomExtraKorting) {
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole:
            return Q(Veld(rij, kolom));
        case Qt::DecorationRole:
            if (kolom == KolomAfbeelding) return Duimnagel(rij);
            break;
        case Qt::ToolTipRole: {
            QStringList teksten;
            for (const Bevinding* b : opVeld(kolom))
                teksten << Q(b->tekst);
            if (!teksten.isEmpty()) return AlsTekst(teksten.join('\n'));
            break;
        }
        case Qt::BackgroundRole: {
            const auto v = opVeld(kolom);
            if (v.empty()) break;
            const bool probleem = std::any_of(
                v.begin(), v.end(), [](const Bevinding* b) { return b->ernst == Ernst::Probleem; });
            return QBrush(probleem ? QColor(255, 200, 200) : QColor(255, 240, 180));
        }
        default:
            break;
        }
    }
    if (rol == Qt::ForegroundRole && !inReeks) return QBrush(QColor(110, 110, 110));
    if (rol == Qt::BackgroundRole && !inReeks) return QBrush(QColor(235, 235, 235));
    if (kolom >= KolomGetoondePrijs && kolom <= KolomEindprijs && inReeks &&
        (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)) {
        const std::vector<std::string> velden =
            SplitsRegel(tabel_.Tekst(std::size_t(rij)), kAantalVelden);
        if (velden.size() < kAantalVelden) return {};
        const std::string& prijs = velden[niveau_ == 1 ? 2 : 3];
        if (kolom == KolomGetoondePrijs) return Q(MetKomma(prijs));
        try {
            const Antwoorden a = BerekenAntwoorden(prijs, velden[4], velden[5], velden[6]);
            const std::string* antwoorden[] = {&a.Korting1, &a.Netto1, &a.Prijs2, &a.Korting2,
                                               &a.Netto2};
            return Q(MetKomma(*antwoorden[kolom - KolomKorting]));
        } catch (const std::exception&) {
            return QStringLiteral("—");
        }
    }
    if (kolom == KolomMeldingen && (rol == Qt::DisplayRole || rol == Qt::ToolTipRole)) {
        if (!inReeks) return QStringLiteral("Niet in de reeks (na regel 40); blijft zoals hij is.");
        QStringList teksten;
        for (const Bevinding& b : bevindingen)
            teksten << (b.ernst == Ernst::Probleem ? "Probleem: " : "Waarschuwing: ") + Q(b.tekst);
        return rol == Qt::DisplayRole ? teksten.join(' ') : AlsTekst(teksten.join('\n'));
    }
    if (kolom == KolomMeldingen && rol == Qt::DecorationRole && !bevindingen.empty()) {
        const bool probleem =
            std::any_of(bevindingen.begin(), bevindingen.end(),
                        [](const Bevinding& b) { return b.ernst == Ernst::Probleem; });
        return QApplication::style()->standardIcon(probleem ? QStyle::SP_MessageBoxCritical
                                                            : QStyle::SP_MessageBoxWarning);
    }
    return {};
}

bool Tabelmodel::setData(const QModelIndex& index, const QVariant& waarde, int rol) {
    if (!index.isValid() || rol != Qt::EditRole || index.column() > KolomExtraKorting) return false;
    // A cell copied from a spreadsheet or a document brings its line end along.
    return ZetVeld(index.row(), index.column(),
                   std::string(ZonderRanden(waarde.toString().toStdString())));
}

Qt::ItemFlags Tabelmodel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Lines after 40 stay exactly as they were.
    if (index.column() <= KolomExtraKorting && index.row() < kAantalRegels) f |= Qt::ItemIsEditable;
    return f;
}

QVariant Tabelmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting == Qt::Horizontal) {
        if (sectie < 0 || sectie >= AantalKolommen) return {};
        if (rol == Qt::DisplayRole) return QString::fromUtf8(Koppen[sectie]);
        if (rol == Qt::ToolTipRole && sectie >= KolomGetoondePrijs && sectie <= KolomEindprijs)
            return QStringLiteral("Wat het programma op niveau %1 toont en verwacht").arg(niveau_);
        return {};
    }
    if (rol == Qt::DisplayRole) return QString::number(sectie + 1);
    if (rol == Qt::ToolTipRole && sectie >= kAantalRegels)
        return QStringLiteral(
            "De reeks gebruikt de regels 1 tot 40; deze regel blijft zoals hij is.");
    if (rol == Qt::ForegroundRole && sectie >= kAantalRegels) return QBrush(QColor(110, 110, 110));
    return {};
}

} // namespace prijslab
