#pragma once
// The table of the window for making sets, edited as a spreadsheet is (LibreOffice Calc is the
// model): typing replaces a cell, F2 and a double-click edit at the end of its text, Enter goes
// down and Tab to the right, Delete clears the selected cells, and the clipboard holds
// tab-separated lines. Every change goes to the document as one undo step.
#include "tabelmodel.h"

#include <QTableView>

namespace prijslab {

class Tabelweergave : public QTableView {
    Q_OBJECT
  public:
    explicit Tabelweergave(Tabelmodel& model, QWidget* ouder = nullptr);

    void Wis();     // the selected cells that can be changed
    void Kopieer(); // the selection, as the window shows it
    void Knip();
    void Plak(); // from the current cell on, over as many cells and lines as it holds

    // The selected lines, first to last (0-based); the current line when none is selected.
    std::vector<int> GekozenRegels() const;
    void VoegRegelIn();
    void HaalRegelsWeg();
    void DupliceerRegels();
    void Verplaats(int stap); // the current line one up (-1) or down (1)
    void NaarDeReeks();       // a line after 40 becomes line 40

  signals:
    void Melding(const QString& tekst);
    // A double-click on a picture cell chooses a picture, in place of editing its name.
    void AfbeeldingGevraagd();

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* e) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    void Ga(int rij, int kolom);
    void ZetCellen(const std::vector<std::pair<QModelIndex, QString>>& cellen, const QString& wat);

    Tabelmodel& model_;
};

} // namespace prijslab
