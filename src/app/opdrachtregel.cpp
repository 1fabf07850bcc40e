#include "opdrachtregel.h"

#include "bestand/bestand.h"
#include "bestand/sets.h"

#include "opdrachtregel/argumenten.h"
#include <cerrno>
#include <filesystem>
#include <ostream>

#include <QCommandLineParser>
#include <QStringList>
#include <string_view>
#include <unistd.h>

namespace prijslab {

namespace {

constexpr std::string_view Gebruik =
    "Gebruik: prijslab [--map MAP] [--welke-map] | --help | --version\n"
    "\n"
    "Prijslab oefent het rekenen met korting: bij elk artikel bereken je de korting\n"
    "en de nieuwe prijs. Zonder argumenten opent het programma zijn venster.\n"
    "\n"
    "  --map MAP    gebruikt de oefenset in MAP (een map met Data/prijslab.txt)\n"
    "  --welke-map  toont de map van de oefenset die het programma gebruikt\n"
    "  --help       toont deze uitleg\n"
    "  --version    toont de versie van Prijslab\n"
    "\n"
    "Zonder --map neemt prijslab de eerste map met Data/prijslab.txt van:\n"
    "  $XDG_DATA_HOME/prijslab (standaard ~/.local/share/prijslab),\n"
    "  de map prijslab in elke map van $XDG_DATA_DIRS, in volgorde\n"
    "  (standaard /usr/local/share/prijslab, dan /usr/share/prijslab).\n"
    "Een deuntje, de helptekst of een afbeelding die de set niet heeft, komt uit\n"
    "de set die met het programma meekomt.\n";

constexpr std::string_view Versie =
    "Prijslab " PRIJSLAB_VERSIE "\n"
    "Licentie GPLv3+: GNU GPL versie 3 of later <https://gnu.org/licenses/gpl.html>.\n"
    "Dit is vrije software: je mag het veranderen en verder verspreiden.\n"
    "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n";

} // namespace

std::optional<int> VerwerkOpdrachtregel(int argc, const char* const* argv, std::ostream& uit,
                                        std::ostream& fout, const Omgeving& omgeving,
                                        const std::string& programmaMap) {
    QCommandLineParser lezer;
    const QCommandLineOption hulp(QStringLiteral("help")), versie(QStringLiteral("version")),
        kies(QStringLiteral("map"), QString(), QStringLiteral("MAP")),
        welke(QStringLiteral("welke-map"));
    lezer.addOptions({hulp, versie, kies, welke});
    const QStringList argumenten = Argumenten(argc, argv);
    const bool goed = lezer.parse(argumenten) && lezer.positionalArguments().isEmpty() &&
                      lezer.values(kies).size() <= 1 &&
                      lezer.optionNames().count(QStringLiteral("welke-map")) <= 1;
    // --help and --version answer only alone.
    const bool alleen = argumenten.size() == 2;
    if (goed && alleen && lezer.isSet(hulp)) {
        uit << Gebruik;
        return 0;
    }
    if (goed && alleen && lezer.isSet(versie)) {
        uit << Versie;
        return 0;
    }
    if (!goed || lezer.isSet(hulp) || lezer.isSet(versie)) {
        fout << Gebruik;
        return 2;
    }
    std::string set;
    if (lezer.isSet(kies)) {
        set = Bytes(lezer.value(kies));
        if (set.empty() || !IsSet(set)) {
            fout << "prijslab: in de map " << set
                 << " staat geen oefenset: Data/prijslab.txt ontbreekt.\n";
            return 1;
        }
    } else {
        set = SetVoorProgramma(omgeving, programmaMap);
    }
    if (!set.empty() && ::chdir(set.c_str()) != 0) {
        fout << "prijslab: de map " << set << " kan niet geopend worden. " << Foutreden(errno)
             << "\n";
        return 1;
    }
    if (lezer.isSet(welke)) {
        std::error_code fc;
        uit << std::filesystem::current_path(fc).string() << "\n";
        return 0;
    }
    return std::nullopt;
}

} // namespace prijslab
