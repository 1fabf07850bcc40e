/*
 * Carries changes of lines through the undo stack: redo puts nieuw in the place of oud from van
 * on, and undo does the reverse. Each replaces as many lines as the side now in the table holds,
 * so changes in the number of lines work too. QUndoStack::push calls redo itself, so a command is
 * made before the table changes.
 */
#include "tabelcommando.h"

namespace prijslab {

Regelwijziging::Regelwijziging(Tabeldocument& document, Tabelbestand::Vervanging vervanging,
                               const QString& tekst)
    : QUndoCommand(tekst), document_(document), v_(std::move(vervanging)) {}

void Regelwijziging::redo() {
    document_.Vervang(v_.van, v_.oud.size(), v_.nieuw);
}

void Regelwijziging::undo() {
    document_.Vervang(v_.van, v_.nieuw.size(), v_.oud);
}

VeldWijziging::VeldWijziging(Tabeldocument& document, std::size_t rij, Veld veld, std::size_t van,
                             std::vector<Tabelregel> oud, std::vector<Tabelregel> nieuw,
                             const QString& tekst)
    : QUndoCommand(tekst), document_(document), rij_(rij), veld_(veld), van_(van),
      oud_(std::move(oud)), nieuw_(std::move(nieuw)) {}

void VeldWijziging::redo() {
    document_.Vervang(van_, oud_.size(), nieuw_);
}

void VeldWijziging::undo() {
    document_.Vervang(van_, nieuw_.size(), oud_);
}

bool VeldWijziging::mergeWith(const QUndoCommand* ander) {
    // Qt only offers a command with the same id, so the cast holds.
    const auto* volgende = static_cast<const VeldWijziging*>(ander);
    if (volgende->rij_ != rij_ || volgende->veld_ != veld_ || volgende->van_ != van_ ||
        volgende->oud_ != nieuw_)
        return false;
    // oud_ stays as it was before the first change, so one undo takes back all merged typing.
    nieuw_ = volgende->nieuw_;
    // Typed back to what it was: no step at all.
    setObsolete(nieuw_ == oud_);
    return true;
}

} // namespace prijslab
