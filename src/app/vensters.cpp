#include "vensters.h"

#include "algemeen.h"
#include "forms/form.h"
#include "forms/picture.h"
#include "forms/runtime.h"
#include "frmprijslab.h"
#include "help/frmhelp.h"
#include "screens/frmeinde.h"
#include "screens/frmgebruik.h"

#include <future>
#include <mutex>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

namespace prijslab {

forms::Picture ontwerpBeeld(const std::string& naam) {
    return forms::keptPicture(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam));
}

QImage ontwerpAfbeelding(const std::string& naam) {
    return forms::readPicture(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam));
}

namespace {
std::mutex achtergrondSlot;
std::future<QImage> voorbereideAchtergrond;
// The background is drawn past the design area on every side, so that it covers screens from 5:4
// to 21:9; this pixel of it lies at the area's top left.
constexpr QPoint AchtergrondOntwerpHoek{300, 48};
} // namespace

void BereidAchtergrondVoor() {
    const std::lock_guard slot(achtergrondSlot);
    if (!voorbereideAchtergrond.valid())
        voorbereideAchtergrond = std::async(std::launch::async, [] {
            return forms::compactPicture(ontwerpAfbeelding("achtergrond.gif"));
        });
}

QImage Achtergrond() {
    std::future<QImage> voorbereid;
    {
        const std::lock_guard slot(achtergrondSlot);
        voorbereid = std::move(voorbereideAchtergrond);
    }
    QImage beeld = voorbereid.valid() ? voorbereid.get() : ontwerpAfbeelding("achtergrond.gif");
    beeld.setOffset(-AchtergrondOntwerpHoek);
    return beeld;
}

QIcon ProgrammaIcoon() {
    // Added as pictures read by their format: QIcon::addFile asks every image plugin whether it
    // knows the file, which loads them all (and libjpeg) before the first window shows.
    QIcon eigen;
    for (const char* maat : {"48x48", "64x64"})
        eigen.addPixmap(QPixmap::fromImage(forms::readPicture(
            QStringLiteral(":/icoon/%1/prijslab.png").arg(QLatin1String(maat)))));
    return QIcon::fromTheme(QStringLiteral("prijslab"), eigen);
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

void imgInfo_Click() {
    // The main window is hidden, not closed: it keeps its series until the agreement is
    // accepted. Every visit gets a fresh information window.
    FrmPrijslab* hoofdvenster = HoofdVenster();
    if (!hoofdvenster) return;
    auto* info =
        new FrmGebruik(*hoofdvenster, ontwerpBeeld("logo.png"), ontwerpBeeld("hand.png"), HandPunt);
    info->showAsDesigned();
    hoofdvenster->hide();
}

void imgSluiten_Click(FrmPrijslab& venster) {
    // The end window comes first: a missing picture is reported while the series is still there.
    // The main window's background, shared rather than read again.
    auto* einde = new FrmEinde(Gebruikersnaam, venster.backgroundPicture());
    einde->showAsDesigned();
    if (HoofdVenster() == &venster) ZetHoofdVenster(nullptr);
    venster.close();
}

} // namespace prijslab
