#include "vensters.h"

#include "forms/form.h"
#include "frmprijslab.h"
#include "help/frmhelp.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace prijslab {

QPixmap ontwerpBeeld(const std::string& naam) {
    return QPixmap(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam));
}

double SchermFactor() {
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm) return 1.0;
    const QRect r = scherm->availableGeometry();
    return std::max(1.0, forms::fitFactor(12000, 8400, r.width(), r.height()));
}

namespace {
FrmPrijslab* hoofdvenster = nullptr;
// The help window opened last; earlier ones stay open on their own.
QPointer<FrmHelp> laatsteHelp;
} // namespace

FrmPrijslab* HoofdVenster() {
    return hoofdvenster;
}
void ZetHoofdVenster(FrmPrijslab* venster) {
    hoofdvenster = venster;
}

FrmHelp* LaatsteHelpvenster() {
    return laatsteHelp.data();
}

void imgHelp_Click() {
    // Every click opens one more window on top of the others. A help text that cannot be read
    // fails here, before any window shows.
    auto* venster = new FrmHelp(SchermFactor());
    laatsteHelp = venster;
    venster->showAsDesigned();
}

// Empty steps: the information window, the music and the end window come with their own
// modules and take these places.
void imgInfo_Click() {}
void imgMuziek_Click() {}
void imgMuziek2_Click() {}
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
