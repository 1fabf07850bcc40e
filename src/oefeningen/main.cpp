// prijslab-oefeningen: the window in which a teacher makes a set of exercises.
#include "bestand/programmamap.h"
#include "bestand/sets.h"
#include "frmoefeningen.h"

#include <cstdio>
#include <QApplication>
#include <QIcon>
#include <string_view>

namespace {

constexpr std::string_view kGebruik =
    "Gebruik: prijslab-oefeningen [MAP]\n"
    "\n"
    "Opent het venster om een oefenset voor Prijslab te maken, te controleren en te proberen.\n"
    "Zonder MAP opent het de set die prijslab gebruikt (zie prijslab --help).\n";

} // namespace

int main(int argc, char* argv[]) {
    if (argc > 2 || (argc == 2 && argv[1][0] == '-')) {
        const bool hulp = argc == 2 && (std::string_view(argv[1]) == "--help");
        std::fputs(kGebruik.data(), hulp ? stdout : stderr);
        return hulp ? 0 : 2;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Prijslab - oefeningen maken"));
    QGuiApplication::setDesktopFileName(QStringLiteral("prijslab-oefeningen"));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("prijslab-oefeningen"),
                         QIcon(QStringLiteral(":/icoon/prijslab-oefeningen.png"))));
    const std::string programmaMap = prijslab::Programmamap();
    // Beside this program: prijslab itself (the launcher in the package, the program in a build).
    prijslab::FrmOefeningen venster(prijslab::GeleverdeSet(programmaMap),
                                    QString::fromStdString(programmaMap + "/prijslab"));
    venster.show();
    venster.activateWindow();
    if (argc == 2)
        venster.OpenSet(argv[1]);
    else
        venster.OpenSetInGebruik();
    return QApplication::exec();
}
