#include "achtergrond.h"

#include "forms/picture.h"
#include "ontwerpbeelden.h"

#include <QPoint>
#include <QResource>

namespace prijslab {

namespace {
// The background is drawn past the design area on every side, so that it covers screens from 5:4
// to 21:9; this pixel of it lies at the area's top left.
constexpr QPoint AchtergrondOntwerpHoek{300, 48};
} // namespace

QImage Achtergrond() {
    // The palette picture the build makes of the background lies uncompressed in the program
    // file: it is shown from there, so all copies of the program on one computer share its
    // pixels, and nothing is decoded.
    const QResource bron(QStringLiteral(":/ontwerp/achtergrond.pixels"));
    QImage beeld = bron.isValid() && bron.compressionAlgorithm() == QResource::NoCompression
                       ? forms::paletteView(bron.data(), bron.size())
                       : QImage();
    if (beeld.isNull()) beeld = ontwerpAfbeelding("achtergrond.gif");
    beeld.setOffset(-AchtergrondOntwerpHoek);
    return beeld;
}

} // namespace prijslab
