#pragma once
// How large the windows are drawn on this screen.

namespace prijslab {

// The factor by which the main window will scale its design on this screen; the other windows
// take the same, so they keep their size beside it.
double SchermFactor();

} // namespace prijslab
