// prijslab-oefeningen: the window in which a teacher makes a set of exercises.
#include "bestand/programmamap.h"
#include "bestand/sets.h"
#include "forms/qttranslation.h"
#include "frmoefeningen.h"

#include <cstdio>
#include <filesystem>
#include <optional>
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QStringList>
#include <string>
#include <string_view>

namespace {

constexpr std::string_view kGebruik =
    "Gebruik: prijslab-oefeningen [MAP | BESTAND.prijslab]\n"
    "\n"
    "Opent het venster om een oefenset voor Prijslab te maken, te controleren, te proberen en\n"
    "te delen. Zonder MAP opent het de set die prijslab gebruikt (zie prijslab --help).\n"
    "Een gedeelde set (BESTAND.prijslab) opent het om te bekijken en toe te voegen.\n";

// The exit status when the command line is answered or wrong; else nothing, with the folder to
// open in `map` (nothing for the set in use).
std::optional<int> LeesOpdracht(int argc, char* argv[], std::optional<std::string>& map) {
    // Every byte one character, so that a folder name comes back byte for byte.
    QStringList argumenten;
    for (int i = 0; i < argc; ++i)
        argumenten.append(QString::fromLatin1(argv[i]));
    QCommandLineParser lezer;
    const QCommandLineOption hulp(QStringLiteral("help"));
    lezer.addOption(hulp);
    const bool gelezen = lezer.parse(argumenten);
    const QStringList mappen = lezer.positionalArguments();
    // Every argument an option or the folder: a lone "--", which QCommandLineParser takes as the
    // end of the options, is refused as it always was, and so is a folder that starts with "-".
    const bool goed = gelezen && mappen.size() <= 1 &&
                      lezer.optionNames().size() + mappen.size() == argumenten.size() - 1 &&
                      (mappen.isEmpty() || !mappen.front().startsWith(u'-'));
    if (goed && lezer.isSet(hulp) && argumenten.size() == 2) {
        std::fputs(kGebruik.data(), stdout);
        return 0;
    }
    if (!goed || lezer.isSet(hulp)) {
        std::fputs(kGebruik.data(), stderr);
        return 2;
    }
    if (!mappen.isEmpty()) map = mappen.front().toLatin1().toStdString();
    return std::nullopt;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before QApplication, which would take its own options (-style, -platform) out of it.
    std::optional<std::string> map;
    if (const auto status = LeesOpdracht(argc, argv, map)) return *status;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Prijslab - oefeningen maken"));
    QGuiApplication::setDesktopFileName(QStringLiteral("prijslab-oefeningen"));
    // The file dialogs and the table's cell editors are Qt's own.
    forms::loadQtTranslation();
    QApplication::setWindowIcon(
        QIcon::fromTheme(QStringLiteral("prijslab-oefeningen"),
                         QIcon(QStringLiteral(":/icoon/prijslab-oefeningen.png"))));
    const std::string programmaMap = prijslab::Programmamap();
    // Beside this program: prijslab itself (the launcher in the package, the program in a build).
    prijslab::FrmOefeningen venster(prijslab::GeleverdeSet(programmaMap),
                                    QString::fromStdString(programmaMap + "/prijslab"));
    venster.show();
    venster.activateWindow();
    std::error_code fout;
    // A folder is a set; anything else is taken for a set shared as one file.
    if (map && !std::filesystem::is_directory(*map, fout))
        venster.OpenSetbestand(*map);
    else if (map)
        venster.OpenSet(*map);
    else
        venster.OpenSetInGebruik();
    return QApplication::exec();
}
