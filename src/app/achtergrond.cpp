#include "achtergrond.h"

#include "forms/picture.h"
#include "forms/runtime.h"
#include "ontwerpbeelden.h"

#include <future>
#include <mutex>
#include <QPoint>
#include <QResource>

namespace prijslab {

namespace {
std::mutex achtergrondSlot;
std::future<QImage> voorbereideAchtergrond;
// The background is drawn past the design area on every side, so that it covers screens from 5:4
// to 21:9; this pixel of it lies at the area's top left.
constexpr QPoint AchtergrondOntwerpHoek{300, 48};

// The palette picture the build makes of the background lies uncompressed in the program file:
// it is shown from there, so all copies of the program on one computer share its pixels.
QImage GedeeldeAchtergrond() {
    const QResource bron(QStringLiteral(":/ontwerp/achtergrond.pixels"));
    if (!bron.isValid() || bron.compressionAlgorithm() != QResource::NoCompression) return {};
    return forms::paletteView(bron.data(), bron.size());
}
} // namespace

void BereidAchtergrondVoor() {
    if (!GedeeldeAchtergrond().isNull()) return;
    const std::lock_guard slot(achtergrondSlot);
    if (!voorbereideAchtergrond.valid())
        voorbereideAchtergrond = std::async(std::launch::async, [] {
            return forms::compactPicture(ontwerpAfbeelding("achtergrond.gif"));
        });
}

QImage Achtergrond() {
    if (QImage gedeeld = GedeeldeAchtergrond(); !gedeeld.isNull()) {
        gedeeld.setOffset(-AchtergrondOntwerpHoek);
        return gedeeld;
    }
    std::future<QImage> voorbereid;
    {
        const std::lock_guard slot(achtergrondSlot);
        voorbereid = std::move(voorbereideAchtergrond);
    }
    QImage beeld = voorbereid.valid() ? voorbereid.get() : ontwerpAfbeelding("achtergrond.gif");
    beeld.setOffset(-AchtergrondOntwerpHoek);
    return beeld;
}

} // namespace prijslab
