// Prijslab: a drill in calculating discounts, for primary-school pupils.
#include "forms/controls.h"
#include "forms/errors.h"
#include "forms/qttranslation.h"
#include "frmintro.h"
#include "frmintro_ontwerp.h"
#include "media/geluidsmodule.h"
#include "opdrachtregel.h"
#include "programmaicoon.h"
#include "rekenmachinetoetsen.h"
#include "schermfactor.h"
#include "startlogo.h"

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fontconfig/fontconfig.h>
#include <future>
#include <malloc.h>
#include <optional>
#include <QApplication>
#include <QDBusConnection>
#include <QStyleFactory>
#include <QTimer>
#include <string>

int main(int argc, char* argv[]) {
    // The start-up window's timer counts from here: the main window comes three seconds after the
    // program started, however long the start-up window took to appear.
    const auto begin = std::chrono::steady_clock::now();
    // Answered before Qt starts, so they need no display; the program goes to its set here too.
    std::optional<std::int16_t> startregel;
    {
        std::string uit, fout;
        const auto opdracht = prijslab::VerwerkOpdrachtregel(argc, argv, uit, fout);
        std::fputs(uit.c_str(), stdout);
        std::fputs(fout.c_str(), stderr);
        if (opdracht.afsluitcode) return *opdracht.afsluitcode;
        startregel = opdracht.startregel;
    }
    // Decoded pictures are large and short-lived. glibc raises its mmap threshold after the first
    // such block is freed, and the blocks after it stay in the heap once freed (2.5 MB at the
    // main window); a fixed threshold gives each back when it goes.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    // One heap for all threads: the few worker threads allocate little, and an arena of their
    // own each keeps its touched pages (about 0.2 MB in all).
    mallopt(M_ARENA_MAX, 1);
    // Fontconfig reads its configuration and font caches on a worker thread while Qt connects to
    // the display; the start-up window's texts find it ready.
    auto letters = std::async(std::launch::async, [] { FcInit(); });
    QApplication app(argc, argv);
    // The screen-reader bridge connects to the session bus as the first window is built, and the
    // window waits for it: the connection is made here, while the window's fonts load.
    auto bus = std::async(std::launch::async, [] { QDBusConnection::sessionBus(); });
    QApplication::setApplicationName(QStringLiteral("Prijslab"));
    // The desktop finds the menu entry and icon of the running program by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("prijslab"));
    forms::loadQtTranslation();
    // The logo is the start-up window's one large picture: it is read (the copy kept at its shown
    // size, or else the whole picture) while Qt loads the fonts for the window's texts.
    auto logo = std::async(std::launch::async, [] { return prijslab::LeesStartLogo(); });
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Message and name boxes grow with the windows, so pupils read them easily.
    QFont letter(QStringLiteral("Arial"));
    letter.setPointSizeF(8.25 * prijslab::SchermFactor());
    QApplication::setFont(letter);
    // The windows end the program themselves (the end window, or an error report).
    QApplication::setQuitOnLastWindowClosed(false);
    letters.wait();
    forms::preloadFonts(prijslab::ontwerp::FrmIntroOntwerp, prijslab::SchermFactor());
    forms::guarded([&logo, startregel, begin] {
        (new prijslab::FrmIntro(logo.get(), startregel, begin))->showAsDesigned();
    });
    // The sound libraries load on a worker thread once the start-up window has painted, well
    // before its timer starts the music: the first window does not wait for them, and the main
    // window not for the device or the soundfont. The start-up window has no title bar and no
    // task bar entry, so the icon (a search through the icon theme) waits until then as well, and
    // so does the calculator's picture.
    QTimer::singleShot(300, [] {
        QApplication::setWindowIcon(prijslab::ProgrammaIcoon());
        prijslab::geluidsmodule::LaadVooruit();
        prijslab::BereidRekenmachineVoor();
    });
    return QApplication::exec();
}
