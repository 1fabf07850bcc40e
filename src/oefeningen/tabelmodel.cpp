#include "tabelmodel.h"
#include "qtekst.h"

#include "bestand/fout.h"
#include "bestand/sets.h"
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/oefening.h"
#include "drill/uitwerking.h"
#include "drill/weergave.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QStyle>
#include <QTextDocument>

namespace prijslab {

namespace {

constexpr int kDuimnagel = 48; // pixels high

// The fields and the answers by the names every message about the table uses.
const char* Kop(int kolom) {
    if (kolom <= KolomExtraKorting) return Veldnaam(Veld(kolom));
    if (kolom >= KolomKorting && kolom <= KolomEindprijs)
        return kAntwoordvakken[std::size_t(kolom - KolomKorting)].kop;
    return kolom == KolomGetoondePrijs ? "Getoonde prijs" : "Problemen en waarschuwingen";
}

// A tooltip that Qt would take for rich text (a field such as <img src=...>) is shown as the
// text it is.
QString AlsTekst(const QString& tekst) {
    return Qt::convertFromPlainText(tekst, Qt::WhiteSpaceNormal);
}

} // namespace

Tabelmodel::Tabelmodel(Tabeldocument& document, std::string geleverd, QObject* ouder)
    : QAbstractTableModel(ouder), document_(document), geleverd_(std::move(geleverd)) {
    connect(&document_, &Tabeldocument::Geopend, this, &Tabelmodel::Geopend);
    // Pictures are now looked for in the new set; the cursor and selection stay.
    connect(&document_, &Tabeldocument::Verhuisd, this, [this] {
        mappen_ = prijslab::AfbeeldingMappen(document_.Set(), geleverd_);
        duimnagels_.clear();
        for (int rij = 0; rij < kAantalRegels; ++rij)
            Controleer(rij);
        if (rijen_ > 0) emit dataChanged(index(0, 0), index(rijen_ - 1, AantalKolommen - 1));
    });
    connect(&document_, &Tabeldocument::RegelsVeranderd, this, &Tabelmodel::Veranderd);
    // A paste or a cleared range is one step of many changes: its lines are checked once, when
    // the step is done (the stack's index moves after a step, its undo and its redo).
    connect(&document_.Stapel(), &QUndoStack::indexChanged, this, &Tabelmodel::WerkBij);
}

void Tabelmodel::Geopend() {
    beginResetModel();
    vuilVan_ = INT_MAX;
    vuilTot_ = -1;
    mappen_ = prijslab::AfbeeldingMappen(document_.Set(), geleverd_);
    duimnagels_.clear();
    bevindingen_.assign(kAantalRegels, {});
    for (int rij = 0; rij < kAantalRegels; ++rij)
        Controleer(rij);
    rijen_ = std::max(int(kAantalRegels), int(document_.Tabel().AantalRegels()));
    endResetModel();
}

void Tabelmodel::Veranderd(int van, int tot) {
    const int nu = std::max(int(kAantalRegels), int(document_.Tabel().AantalRegels()));
    if (nu > rijen_) {
        beginInsertRows({}, rijen_, nu - 1);
        rijen_ = nu;
        endInsertRows();
    } else if (nu < rijen_) {
        beginRemoveRows({}, nu, rijen_ - 1);
        rijen_ = nu;
        endRemoveRows();
    }
    // A line added or taken away at the end changes the verdict on the first missing line too.
    tot = std::max(tot, std::min(int(document_.Tabel().AantalRegels()), kAantalRegels - 1));
    vuilVan_ = std::min(vuilVan_, van);
    vuilTot_ = std::max(vuilTot_, tot);
}

void Tabelmodel::WerkBij() {
    if (vuilVan_ > vuilTot_) return;
    const int van = vuilVan_, tot = vuilTot_;
    vuilVan_ = INT_MAX;
    vuilTot_ = -1;
    for (int rij = van; rij <= tot && rij < kAantalRegels; ++rij)
        Controleer(rij);
    if (van < rijen_)
        emit dataChanged(index(van, 0), index(std::min(tot, rijen_ - 1), AantalKolommen - 1));
}

void Tabelmodel::ZetNiveau(std::int16_t niveau) {
    niveau_ = niveau;
    if (rijen_ > 0)
        emit dataChanged(index(0, KolomGetoondePrijs), index(rijen_ - 1, KolomEindprijs));
}

void Tabelmodel::Controleer(int rij) {
    if (rij < 0 || std::size_t(rij) >= bevindingen_.size()) return;
    auto& uit = bevindingen_[std::size_t(rij)];
    const Tabelbestand& tabel = document_.Tabel();
    const auto aantal = tabel.AantalRegels();
    // As prijslab-tabel: every line it reads, and the first line the table lacks.
    if (std::size_t(rij) < aantal)
        uit = ControleerRegel(rij + 1, tabel.Tekst(std::size_t(rij)), mappen_,
                              tabel.Regels()[std::size_t(rij)].bytes.size());
    else if (std::size_t(rij) == aantal)
        uit = {OntbrekendeRegel(long(aantal))};
    else
        uit.clear();
}

const std::vector<Bevinding>& Tabelmodel::Bevindingen(int rij) const {
    const_cast<Tabelmodel*>(this)->WerkBij();
    static const std::vector<Bevinding> geen;
    return rij >= 0 && std::size_t(rij) < bevindingen_.size() ? bevindingen_[std::size_t(rij)]
                                                              : geen;
}

std::vector<Bevinding> Tabelmodel::Problemen() const {
    const_cast<Tabelmodel*>(this)->WerkBij();
    std::vector<Bevinding> p;
    for (const auto& rij : bevindingen_)
        for (const Bevinding& b : rij)
            if (b.ernst == Ernst::Probleem) p.push_back(b);
    return p;
}

std::string Tabelmodel::AfbeeldingPad(int rij) const {
    const std::string veld = document_.Veld(rij, Veld::Afbeelding);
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
        klein = QPixmap::fromImage(forms::loadThumbnail(pad, QSize(kDuimnagel, kDuimnagel)));
    } catch (const std::exception&) {
    }
    duimnagels_.insert(sleutel, klein);
    return klein;
}

int Tabelmodel::rowCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : rijen_; // no rows before a table is open
}

int Tabelmodel::columnCount(const QModelIndex& ouder) const {
    return ouder.isValid() ? 0 : AantalKolommen;
}

QVariant Tabelmodel::data(const QModelIndex& index, int rol) const {
    if (!index.isValid()) return {};
    const int rij = index.row(), kolom = index.column();
    const bool inReeks = rij < kAantalRegels;
    const auto& bevindingen = Bevindingen(rij);
    auto opVeld = [&](int k) {
        std::vector<const Bevinding*> v;
        for (const Bevinding& b : bevindingen)
            if (b.veld && int(*b.veld) == k) v.push_back(&b);
        return v;
    };
    // A finding the program would stop at, not only a warning.
    auto metProbleem = [](const std::vector<const Bevinding*>& v) {
        return std::any_of(v.begin(), v.end(),
                           [](const Bevinding* b) { return b->ernst == Ernst::Probleem; });
    };
    if (kolom <= KolomExtraKorting) {
        switch (rol) {
        case Qt::DisplayRole:
        case Qt::EditRole: {
            // Numbers show, and are edited, with the decimal comma; the table keeps the point.
            const std::string veld = document_.Veld(rij, Veld(kolom));
            return Q(kolom >= KolomPrijsMakkelijk ? MetKomma(veld) : veld);
        }
        case Qt::DecorationRole:
            if (kolom == KolomAfbeelding) return Duimnagel(rij);
            break;
        case Qt::ToolTipRole: {
            QStringList teksten;
            // The picture column shows the thumbnail alone: its name is told here.
            if (kolom == KolomAfbeelding) teksten << Q(document_.Veld(rij, Veld::Afbeelding));
            for (const Bevinding* b : opVeld(kolom))
                teksten << Q(b->tekst);
            teksten.removeAll(QString());
            if (!teksten.isEmpty()) return AlsTekst(teksten.join('\n'));
            break;
        }
        case Qt::AccessibleTextRole: {
            // Qt 6.4 has no invalid state for a cell: a cell the program would stop at says so
            // after its text, and its description says why.
            const QString tekst = data(index, Qt::DisplayRole).toString();
            return metProbleem(opVeld(kolom)) ? tekst + QStringLiteral(", ongeldig") : tekst;
        }
        case Qt::AccessibleDescriptionRole: {
            // What the colour shows, for whom cannot see it.
            QStringList teksten;
            for (const Bevinding* b : opVeld(kolom))
                teksten << (b->ernst == Ernst::Probleem ? QStringLiteral("Probleem: ")
                                                        : QStringLiteral("Waarschuwing: ")) +
                               Q(b->tekst);
            if (!teksten.isEmpty()) return teksten.join(' ');
            break;
        }
        case Qt::BackgroundRole: {
            const auto v = opVeld(kolom);
            if (v.empty()) break;
            return QBrush(metProbleem(v) ? QColor(255, 200, 200) : QColor(255, 240, 180));
        }
        default:
            break;
        }
    }
    if (rol == Qt::ForegroundRole && !inReeks) return QBrush(QColor(110, 110, 110));
    if (rol == Qt::BackgroundRole && !inReeks) return QBrush(QColor(235, 235, 235));
    if (kolom >= KolomGetoondePrijs && kolom <= KolomEindprijs && inReeks &&
        (rol == Qt::DisplayRole || rol == Qt::AccessibleTextRole)) {
        const Oefening oefening{
            SplitsRegel(document_.Tabel().Tekst(std::size_t(rij)), kAantalVelden)};
        if (oefening.velden.size() < kAantalVelden) return {};
        try {
            const Uitwerking u = WerkUit(oefening, niveau_);
            if (kolom == KolomGetoondePrijs) return Q(u.delen.prijs);
            return Q(MetKomma(*InVolgorde(u.antwoorden)[std::size_t(kolom - KolomKorting)]));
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
    if (rol != Qt::EditRole) return false;
    QString fout;
    const bool gezet = ZetTekst(index, waarde.toString(), &fout);
    if (!fout.isEmpty()) emit Melding(fout);
    return gezet;
}

bool Tabelmodel::ZetTekst(const QModelIndex& index, const QString& tekst, QString* fout) {
    if (!index.isValid() || !(flags(index) & Qt::ItemIsEditable)) return false;
    const auto veld = Veld(index.column());
    // A cell copied from a spreadsheet or a document brings its line end along.
    std::string waarde(ZonderRanden(tekst.toStdString()));
    // Numbers are read as a Dutch teacher means them: "12,50" is 12.50, "1.250,00" is 1250.
    QString bericht;
    if (veld >= Veld::PrijsMakkelijk) {
        const Getypt getypt = LeesGetypt(waarde);
        switch (getypt.soort) {
        case Getypt::Soort::Goed:
            waarde = getypt.opslag;
            break;
        case Getypt::Soort::Opgeschoond:
            waarde = getypt.opslag;
            bericht = Q(getypt.melding);
            break;
        case Getypt::Soort::Vraag: {
            const auto keuze = kiesGetal ? kiesGetal(Q(getypt.melding), getypt.alsDuizendtallen,
                                                     getypt.alsDecimalen)
                                         : std::nullopt;
            if (!keuze) return false;
            waarde = *keuze;
            break;
        }
        case Getypt::Soort::Geweigerd:
            if (fout) *fout = Q(getypt.melding);
            return false;
        }
    }
    try {
        const bool gezet = document_.ZetVeld(index.row(), veld, waarde);
        if (fout && gezet) *fout = bericht;
        return gezet;
    } catch (const Fout& f) {
        if (fout) *fout = Q(f.wat());
        return false;
    }
}

Qt::ItemFlags Tabelmodel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Lines after 40 stay exactly as they were.
    if (index.column() <= KolomExtraKorting && index.row() < kAantalRegels && document_.Open())
        f |= Qt::ItemIsEditable;
    return f;
}

QVariant Tabelmodel::headerData(int sectie, Qt::Orientation richting, int rol) const {
    if (richting == Qt::Horizontal) {
        if (sectie < 0 || sectie >= AantalKolommen) return {};
        if (rol == Qt::DisplayRole) return QString::fromUtf8(Kop(sectie));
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
