#pragma once
// The undo commands of a table, one class for each kind of change. Each keeps only the lines it
// changes, and changes the document only through Tabeldocument::Vervang.
#include "tabeldocument.h"

#include <QUndoCommand>

namespace prijslab {

enum Commando : int { CommandoVeld = 1, CommandoInvoegen, CommandoWeghalen, CommandoVerplaatsen };

// What every change of lines has: the lines from van on, before (oud) and after (nieuw).
class Regelwijziging : public QUndoCommand {
  public:
    Regelwijziging(Tabeldocument& document, Tabelbestand::Vervanging vervanging,
                   const QString& tekst);
    void redo() override;
    void undo() override;

  protected:
    Tabeldocument& document_;
    Tabelbestand::Vervanging v_;
};

// New lines, inserted or duplicated.
class RegelsInvoegen : public Regelwijziging {
  public:
    using Regelwijziging::Regelwijziging;
    int id() const override { return CommandoInvoegen; }
};

class RegelsWeghalen : public Regelwijziging {
  public:
    using Regelwijziging::Regelwijziging;
    int id() const override { return CommandoWeghalen; }
};

// One line to another place: up, down, or into the series.
class RegelVerplaatsen : public Regelwijziging {
  public:
    using Regelwijziging::Regelwijziging;
    int id() const override { return CommandoVerplaatsen; }
};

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
