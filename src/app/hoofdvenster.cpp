/*
 * Keeps one plain pointer to the main window, which callers set and clear.
 */
#include "hoofdvenster.h"

namespace prijslab {

namespace {
FrmPrijslab* hoofdvenster = nullptr;
} // namespace

FrmPrijslab* HoofdVenster() {
    return hoofdvenster;
}
void ZetHoofdVenster(FrmPrijslab* venster) {
    hoofdvenster = venster;
}

} // namespace prijslab
