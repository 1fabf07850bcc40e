#pragma once
// The undo commands of a table, one class for each kind of change. Each keeps only the lines it
// changes, and changes the document only through Tabeldocument::Vervang.
#include "tabeldocument.h"

#include <QUndoCommand>

namespace prijslab {

enum Commando : int { CommandoVeld = 1 };

// One field of one line. Changes to the same field one after the other are one step, as typing in
// one cell is.
class VeldWijziging : public QUndoCommand {
  public:
    // The lines from van on: oud before the change, nieuw after it. A field past the end of the
    // table adds the lines before it, so nieuw may hold more lines than oud.
    VeldWijziging(Tabeldocument& document, std::size_t rij, Veld veld, std::size_t van,
                  std::vector<Tabelregel> oud, std::vector<Tabelregel> nieuw, const QString& tekst);
    void redo() override;
    void undo() override;
    int id() const override { return CommandoVeld; }
    bool mergeWith(const QUndoCommand* ander) override;

  private:
    Tabeldocument& document_;
    std::size_t rij_;
    Veld veld_;
    std::size_t van_;
    std::vector<Tabelregel> oud_, nieuw_;
};

} // namespace prijslab
