/*
 * Turns keys, double-clicks and clipboard text into changes of the table, and moves the current
 * cell as a spreadsheet does. Clearing and pasting both gather pairs of a cell and its new text
 * and hand them to ZetCellen, which sends them through the model's ZetTekst inside one undo macro.
 * Inserting, removing, duplicating and moving lines goes straight to the document, with the rows
 * taken from GekozenRegels or the current cell. Nothing is stored here besides the reference to
 * the model: selection and current cell live in the selection model, the text in the document.
 */
#include "tabelweergave.h"

#include "klembord.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <set>

namespace prijslab {

// The view neither owns nor copies the model, so the model has to outlive it.
Tabelweergave::Tabelweergave(Tabelmodel& model, QWidget* ouder) : QTableView(ouder), model_(model) {
    setModel(&model_);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // The context menu consists of the actions added to this widget; none is added here.
    setContextMenuPolicy(Qt::ActionsContextMenu);
}

// Callers may step one past an edge without checking: with 40 rows, Ga(40, 2) lands on row 39, so
// Enter on the last line stays there, and Tab in the last column does not wrap to the next line.
void Tabelweergave::Ga(int rij, int kolom) {
    rij = std::clamp(rij, 0, model_.rowCount() - 1);
    kolom = std::clamp(kolom, 0, model_.columnCount() - 1);
    if (rij < 0 || kolom < 0) return;
    // One cell, whatever modifier keys are still down.
    selectionModel()->setCurrentIndex(model_.index(rij, kolom),
                                      QItemSelectionModel::ClearAndSelect);
}

void Tabelweergave::keyPressEvent(QKeyEvent* e) {
    // While an editor is open, or with a modifier held, the key keeps its normal QTableView
    // handling, so Delete inside an editor removes a character and not the cell.
    if (state() != EditingState && e->modifiers() == Qt::NoModifier) {
        switch (e->key()) {
        case Qt::Key_Delete:
        case Qt::Key_Backspace:
            Wis();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            Ga(currentIndex().row() + 1, currentIndex().column());
            return;
        default:
            break;
        }
    }
    QTableView::keyPressEvent(e);
}

bool Tabelweergave::edit(const QModelIndex& index, EditTrigger trigger, QEvent* e) {
    if (trigger == DoubleClicked && index.column() == KolomAfbeelding &&
        (model_.flags(index) & Qt::ItemIsEditable)) {
        // The signal carries no index, so the cell is made current first for a receiver to find
        // its row. Returning false tells Qt that no editor was opened.
        setCurrentIndex(index);
        emit AfbeeldingGevraagd();
        return false;
    }
    const bool begonnen = QTableView::edit(index, trigger, e);
    // F2 and a double-click go on at the end of the text; typed keys replace it.
    if (begonnen && (trigger == EditKeyPressed || trigger == DoubleClicked))
        QTimer::singleShot(0, this, [] {
            // Runs from the event loop, once the editor is open and has the focus. Qt selects the
            // whole text on opening; end(false) drops that selection, which the next key would
            // otherwise replace.
            if (auto* regel = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
                regel->end(false);
        });
    return begonnen;
}

void Tabelweergave::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    // As in a spreadsheet: after Enter the cell below, after Tab the next one, not editing.
    QTableView::closeEditor(editor, hint == QAbstractItemDelegate::SubmitModelCache ||
                                            hint == QAbstractItemDelegate::EditNextItem ||
                                            hint == QAbstractItemDelegate::EditPreviousItem
                                        ? QAbstractItemDelegate::NoHint
                                        : hint);
    // The base class got NoHint for these three hints, so it neither moved nor opened an editor on
    // the next cell, and this is still the cell just edited. Other hints, such as the one for
    // Escape, went through unchanged and cause no move here.
    const QModelIndex nu = currentIndex();
    if (hint == QAbstractItemDelegate::SubmitModelCache) Ga(nu.row() + 1, nu.column());
    if (hint == QAbstractItemDelegate::EditNextItem) Ga(nu.row(), nu.column() + 1);
    if (hint == QAbstractItemDelegate::EditPreviousItem) Ga(nu.row(), nu.column() - 1);
}

void Tabelweergave::ZetCellen(const std::vector<std::pair<QModelIndex, QString>>& cellen,
                              const QString& wat) {
    QStringList fouten;
    QUndoStack& stapel = model_.Document().Stapel();
    // Inside the macro the stack's index stands still; it moves at endMacro, so the model checks
    // the changed lines once and not for each cell.
    stapel.beginMacro(wat);
    for (const auto& [index, tekst] : cellen) {
        QString fout;
        // A refused cell does not stop the others. ZetTekst also gives false without a reason, for
        // instance when the question about an ambiguous number is cancelled; such a cell is passed
        // over silently.
        if (!model_.ZetTekst(index, tekst, &fout) && !fout.isEmpty())
            fouten << QStringLiteral("Regel %1, %2: %3")
                          .arg(index.row() + 1)
                          .arg(model_.headerData(index.column(), Qt::Horizontal).toString(), fout);
    }
    stapel.endMacro();
    // A macro without a change leaves an empty step: take it away again.
    if (stapel.index() > 0 && stapel.command(stapel.index() - 1)->childCount() == 0) {
        // After undoing an obsolete command the stack deletes it, so no empty step is left to
        // redo. The cast is needed because command() gives a const pointer.
        const_cast<QUndoCommand*>(stapel.command(stapel.index() - 1))->setObsolete(true);
        stapel.undo();
    }
    if (!fouten.isEmpty()) {
        if (fouten.size() > 8) {
            // Counted before the list is cut: with 11 refusals, 8 are shown and the last line says
            // 3 more.
            const auto meer = fouten.size() - 8;
            fouten = fouten.mid(0, 8);
            fouten << QStringLiteral("… en nog %1.").arg(meer);
        }
        emit Melding(fouten.join('\n'));
    }
}

void Tabelweergave::Wis() {
    std::vector<std::pair<QModelIndex, QString>> cellen;
    // A selection may include computed columns or lines after 40; those are left out and the rest
    // is still cleared.
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        if (model_.flags(i) & Qt::ItemIsEditable) cellen.emplace_back(i, QString());
    ZetCellen(cellen, QStringLiteral("wissen"));
}

// Copies the smallest rectangle around the selection, with unselected cells in it left empty so
// that the others keep their relative places. Selecting only (2, 1) and (4, 3) gives 3 lines of 3
// cells, 7 of them empty.
void Tabelweergave::Kopieer() {
    const QModelIndexList gekozen = selectionModel()->selectedIndexes();
    if (gekozen.isEmpty()) return;
    int boven = INT_MAX, onder = -1, links = INT_MAX, rechts = -1;
    for (const QModelIndex& i : gekozen) {
        boven = std::min(boven, i.row());
        onder = std::max(onder, i.row());
        links = std::min(links, i.column());
        rechts = std::max(rechts, i.column());
    }
    Cellen cellen;
    for (int r = boven; r <= onder; ++r) {
        cellen.emplace_back();
        for (int k = links; k <= rechts; ++k) {
            const QModelIndex i = model_.index(r, k);
            cellen.back().push_back(selectionModel()->isSelected(i)
                                        ? model_.data(i, Qt::DisplayRole).toString().toStdString()
                                        : std::string());
        }
    }
    QApplication::clipboard()->setText(QString::fromStdString(SchrijfKlembord(cellen)));
}

// Copying has to come first, as Wis empties the cells. Selected cells that cannot be edited are
// copied but keep their content.
void Tabelweergave::Knip() {
    Kopieer();
    Wis();
}

void Tabelweergave::Plak() {
    const QModelIndex begin = currentIndex();
    if (!begin.isValid()) return;
    const Cellen cellen = LeesKlembord(QApplication::clipboard()->text().toStdString());
    std::vector<std::pair<QModelIndex, QString>> zetten;
    for (std::size_t r = 0; r < cellen.size(); ++r)
        for (std::size_t k = 0; k < cellen[r].size(); ++k) {
            // A position outside the table gives an invalid index. Three lines pasted at row 38
            // therefore fill rows 38 and 39, and the third is dropped.
            const QModelIndex i = model_.index(begin.row() + int(r), begin.column() + int(k));
            // Computed columns and lines after 40 take nothing.
            if (i.isValid() && (model_.flags(i) & Qt::ItemIsEditable))
                zetten.emplace_back(i, QString::fromStdString(cellen[r][k]));
        }
    ZetCellen(zetten, QStringLiteral("plakken"));
}

std::vector<int> Tabelweergave::GekozenRegels() const {
    // The set removes duplicates and sorts: selected cells in rows 5, 2 and 5 give 2, 5. The
    // callers rely on this when they take front() as the first row and back() as the last.
    std::set<int> rijen;
    for (const QModelIndex& i : selectionModel()->selectedIndexes())
        rijen.insert(i.row());
    if (rijen.empty() && currentIndex().isValid()) rijen.insert(currentIndex().row());
    return {rijen.begin(), rijen.end()};
}

void Tabelweergave::VoegRegelIn() {
    const std::vector<int> rijen = GekozenRegels();
    if (rijen.empty() || !model_.Document().VoegRegelsIn(rijen.front(), 1)) return;
    // Without a current cell the column is -1; the cursor then goes to column 0.
    Ga(rijen.front(), std::max(currentIndex().column(), 0));
}

void Tabelweergave::HaalRegelsWeg() {
    const std::vector<int> rijen = GekozenRegels();
    if (rijen.empty()) return;
    Tabeldocument& document = model_.Document();
    // The selected rows need not be adjacent, so each is removed by its own call; the macro makes
    // them one undo step.
    document.Stapel().beginMacro(QStringLiteral("regels weghalen"));
    // From the last up, so that the lines still to go keep their number.
    for (auto it = rijen.rbegin(); it != rijen.rend(); ++it)
        document.HaalRegelsWeg(*it, 1);
    document.Stapel().endMacro();
    Ga(rijen.front(), std::max(currentIndex().column(), 0));
}

void Tabelweergave::DupliceerRegels() {
    const std::vector<int> rijen = GekozenRegels();
    if (rijen.empty()) return;
    // Takes the whole block from the first to the last selected row, gaps included: rows 2 and 5
    // give 5 - 2 + 1 = 4 lines.
    model_.Document().DupliceerRegels(rijen.front(), rijen.back() - rijen.front() + 1);
}

void Tabelweergave::Verplaats(int stap) {
    const QModelIndex nu = currentIndex();
    if (!nu.isValid() || !model_.Document().VerplaatsRegel(nu.row(), nu.row() + stap)) return;
    // The cursor follows the line, so repeating the command keeps moving the same one. When the
    // document refuses the move, the cursor stays.
    Ga(nu.row() + stap, nu.column());
}

void Tabelweergave::NaarDeReeks() {
    const QModelIndex nu = currentIndex();
    if (!nu.isValid() || nu.row() < kAantalRegels ||
        !model_.Document().VerplaatsRegel(nu.row(), kAantalRegels - 1))
        return;
    Ga(kAantalRegels - 1, nu.column());
}

} // namespace prijslab
