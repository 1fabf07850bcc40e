#include "vensters.h"

#include "forms/form.h"
#include "forms/runtime.h"
#include "frmprijslab.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

namespace prijslab {

QPixmap ontwerpBeeld(const std::string& naam) {
    return QPixmap::fromImage(
        forms::readPicture(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam)));
}

double SchermFactor() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm) return 1.0;
    const QRect r = scherm->availableGeometry();
    return std::max(1.0, forms::fitFactor(12000, 8400, r.width(), r.height()));
}

namespace {
FrmPrijslab* hoofdvenster = nullptr;
}

FrmPrijslab* HoofdVenster() {
    return hoofdvenster;
}
void ZetHoofdVenster(FrmPrijslab* venster) {
    hoofdvenster = venster;
}

// Empty steps: the information window, the music, help and the end window come with their own
// modules and take these places.
void imgInfo_Click() {}
void imgMuziek_Click() {}
void imgMuziek2_Click() {}
void imgHelp_Click() {}
void LaadMuziekHost() {}
void StartMuziek() {}
void WisselMuziek() {}

void imgSluiten_Click(FrmPrijslab& venster) {
    // Until the end window exists, the close icon ends the program straight away.
    venster.hide();
    ZetHoofdVenster(nullptr);
    QApplication::quit();
}

} // namespace prijslab
