#pragma once
// The table of a set as the window shows it: one row a line, the seven fields as columns, beside
// them the price and the five answers the program expects at the chosen level, and the rules'
// findings. It only shows the document; an edit goes to the document as an undo step.
#include "regels/regels.h"
#include "tabeldocument.h"

#include <array>
#include <climits>
#include <functional>
#include <optional>
#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <vector>

namespace prijslab {

// The seven fields first, as the line has them; then what the program shows and expects, the five
// answers in the order of the answer boxes.
enum Kolom : int {
    KolomAfbeelding = int(Veld::Afbeelding),
    KolomArtikel = int(Veld::Artikel),
    KolomPrijsMakkelijk = int(Veld::PrijsMakkelijk),
    KolomPrijsMoeilijk = int(Veld::PrijsMoeilijk),
    KolomKortingsbon = int(Veld::Kortingsbon),
    KolomAantal = int(Veld::Aantal),
    KolomExtraKorting = int(Veld::ExtraKorting),
    KolomGetoondePrijs,
    KolomKorting,
    KolomNieuwePrijs,
    KolomPrijsStuks,
    KolomExtra,
    KolomEindprijs,
    KolomMeldingen,
    AantalKolommen
};

class Tabelmodel : public QAbstractTableModel {
    Q_OBJECT
  public:
    // Shows document; pictures are looked for in its set, then in the shipped set geleverd.
    Tabelmodel(Tabeldocument& document, std::string geleverd, QObject* ouder = nullptr);

    Tabeldocument& Document() { return document_; }
    const std::vector<std::string>& AfbeeldingMappen() const { return mappen_; }

    // The level whose price and answers show; 1 or 2.
    void ZetNiveau(std::int16_t niveau);

    // The verdict of the table's rules on rij, as prijslab-tabel gives it for that line.
    const std::vector<Bevinding>& Bevindingen(int rij) const;
    // The problems of lines 1 to 40, in line order.
    std::vector<Bevinding> Problemen() const;
    // Where the picture of row rij is, or empty.
    std::string AfbeeldingPad(int rij) const;

    // What setData does with a text typed or pasted into a cell; false with the reason in fout
    // when the cell does not take it.
    bool ZetTekst(const QModelIndex& index, const QString& tekst, QString* fout);

    // Asks which number a teacher meant by an ambiguous text ("12.500": 12500 or 12,5); gives
    // the text to store, or nothing when the teacher cancels. Without it the cell is not changed.
    std::function<std::optional<std::string>(
        const QString& vraag, const std::string& alsDuizendtallen, const std::string& alsDecimalen)>
        kiesGetal;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int sectie, Qt::Orientation richting,
                        int rol = Qt::DisplayRole) const override;

  signals:
    void Melding(const QString& tekst);

  private:
    void Geopend();
    void Veranderd(int van, int tot);
    // Checks the lines changed since the last step and tells the view, once.
    void WerkBij();
    void Controleer(int rij);
    QPixmap Duimnagel(int rij) const;

    Tabeldocument& document_;
    std::string geleverd_;
    std::vector<std::string> mappen_;
    std::vector<std::vector<Bevinding>> bevindingen_; // per row 1..40
    int rijen_ = 0;
    int vuilVan_ = INT_MAX, vuilTot_ = -1; // lines changed, not yet checked
    std::int16_t niveau_ = 1;
    mutable QHash<QString, QPixmap> duimnagels_;
};

} // namespace prijslab
