#pragma once
// The main window's background.
#include <QImage>

namespace prijslab {

// The picture as the build put it into the program, shown where it lies (no copy of its own);
// its offset places it around the design area.
QImage Achtergrond();

} // namespace prijslab
