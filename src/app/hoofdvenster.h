#pragma once
// The one main window, for the windows that return to it.

namespace prijslab {

class FrmPrijslab;

// The main window once the start-up sequence has made it; nullptr before and after.
FrmPrijslab* HoofdVenster();
void ZetHoofdVenster(FrmPrijslab* venster);

} // namespace prijslab
