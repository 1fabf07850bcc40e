#pragma once
// The table of a set as the window shows it: one row a line, the seven fields as columns, beside
// them the price and the five answers the program expects at the chosen level, and the rules'
// findings. Every change is an undo step.
#include "tabel/regels.h"
#include "tabelbestand.h"

#include <array>
#include <QAbstractTableModel>
#include <QHash>
#include <QPixmap>
#include <QUndoStack>
#include <vector>

namespace prijslab {

enum Kolom : int {
    KolomAfbeelding,
    KolomArtikel,
    KolomPrijsMakkelijk,
    KolomPrijsMoeilijk,
    KolomKortingsbon,
    KolomAantal,
    KolomExtraKorting,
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
    explicit Tabelmodel(QObject* ouder = nullptr);

    // A new table; pictures are looked for in afbeeldingMappen (the set first). Clears undo.
    void Open(Tabelbestand tabel, std::vector<std::string> afbeeldingMappen);
    const Tabelbestand& Tabel() const { return tabel_; }
    const std::vector<std::string>& AfbeeldingMappen() const { return mappen_; }
    QUndoStack& Stapel() { return stapel_; }

    // The level whose price and answers show; 1 or 2.
    void ZetNiveau(std::int16_t niveau);
    std::int16_t Niveau() const { return niveau_; }

    // Field veld (0..6) of row rij as UTF-8; the whole line's fields for the preview.
    std::string Veld(int rij, int veld) const;
    // Changes one field as an undo step; a number field takes a decimal comma as a point. False
    // (and Melding) when the text cannot be written in the table's encoding.
    bool ZetVeld(int rij, int veld, const std::string& waarde);
    const std::vector<Bevinding>& Bevindingen(int rij) const;
    // The problems of lines 1 to 40, in line order.
    std::vector<Bevinding> Problemen() const;
    // Where the picture of row rij is, or empty.
    std::string AfbeeldingPad(int rij) const;

    int rowCount(const QModelIndex& ouder = {}) const override;
    int columnCount(const QModelIndex& ouder = {}) const override;
    QVariant data(const QModelIndex& index, int rol = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& waarde, int rol) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int sectie, Qt::Orientation richting,
                        int rol = Qt::DisplayRole) const override;

    // What the undo steps set; rows that changed are checked again.
    void ZetRegels(const std::vector<Tabelregel>& regels);

  signals:
    void Melding(const QString& tekst);

  private:
    void Controleer(int rij);
    QPixmap Duimnagel(int rij) const;

    Tabelbestand tabel_;
    std::vector<std::string> mappen_;
    std::vector<std::vector<Bevinding>> bevindingen_; // per row 1..40
    std::int16_t niveau_ = 1;
    QUndoStack stapel_;
    mutable QHash<QString, QPixmap> duimnagels_;
};

} // namespace prijslab
