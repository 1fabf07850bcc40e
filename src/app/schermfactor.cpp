/*
 * Fits a 12000 by 8400 design into the primary screen's available area, with 1 as the lower limit.
 */
#include "schermfactor.h"

#include "forms/twips.h"

#include <algorithm>
#include <QGuiApplication>
#include <QScreen>

namespace prijslab {

double SchermFactor() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    // Without a screen the design keeps its own size.
    if (!scherm) return 1.0;
    const QRect r = scherm->availableGeometry();
    return std::max(1.0, forms::fitFactor(12000, 8400, r.width(), r.height()));
}

} // namespace prijslab
