#pragma once
// The main window's background, read and put into its palette on a worker thread while the
// start-up window shows, so that the main window does not wait for it.
#include <QImage>

namespace prijslab {

void BereidAchtergrondVoor();
// The prepared picture, or else read then and there; its offset places it around the design
// area.
QImage Achtergrond();

} // namespace prijslab
