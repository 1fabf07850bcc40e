/*
 * Turns the command line into an exit status with its text, or into a start with an optional first
 * line number. The arguments are parsed and checked as a whole first, and --help and --version are
 * answered before a set is chosen. Then the set's folder is entered, and --welke-map reports where
 * that led. Texts are appended to the caller's strings, which the caller prints.
 */
#include "opdrachtregel.h"

#include "bestand/bestand.h"
#include "bestand/sets.h"
#include "drill/oefening.h"

#include "opdrachtregel/argumenten.h"
#include <cerrno>
#include <charconv>
#include <filesystem>

#include <QCommandLineParser>
#include <QStringList>
#include <string_view>
#include <unistd.h>

namespace prijslab {

namespace {

constexpr std::string_view Gebruik =
    "Gebruik: prijslab [--map MAP] [--regel N] [--welke-map] | --help | --version\n"
    "\n"
    "Prijslab oefent het rekenen met korting: bij elk artikel bereken je de korting\n"
    "en de nieuwe prijs. Zonder argumenten opent het programma zijn venster.\n"
    "\n"
    "  --map MAP    gebruikt de oefenset in MAP (een map met Data/prijslab.txt)\n"
    "  --regel N    begint de eerste reeks bij regel N (1 tot 40) van de tabel\n"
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

constexpr std::string_view GeenRegelnummer =
    "prijslab: na --regel hoort een regelnummer van 1 tot 40.\n";
constexpr std::string_view RegelTweeKeer = "prijslab: --regel mag maar één keer.\n";

// A line number of the series written as digits alone, or nothing.
std::optional<std::int16_t> Regelnummer(const std::string& tekst) {
    // from_chars stops at the first character that does not fit, so the end is compared too: "12a"
    // reads 12 but stops before the "a" and is refused. Empty text and a number too large for int
    // come back as an error code, "-3" falls to the range test, and "07" counts as 7. The range
    // test also makes the narrowing cast lossless.
    int regel = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [tot, fc] = std::from_chars(tekst.data(), eind, regel);
    if (fc != std::errc() || tot != eind || regel < 1 || regel > kAantalRegels) return std::nullopt;
    return static_cast<std::int16_t>(regel);
}

} // namespace

Opdrachtregel VerwerkOpdrachtregel(int argc, const char* const* argv, std::string& uit,
                                   std::string& fout, const Omgeving& omgeving,
                                   const std::string& programmaMap) {
    QCommandLineParser lezer;
    const QCommandLineOption hulp(QStringLiteral("help")), versie(QStringLiteral("version")),
        kies(QStringLiteral("map"), QString(), QStringLiteral("MAP")),
        regel(QStringLiteral("regel"), QString(), QStringLiteral("N")),
        welke(QStringLiteral("welke-map"));
    lezer.addOptions({hulp, versie, kies, regel, welke});
    const QStringList argumenten = Argumenten(argc, argv);
    const bool gelezen = lezer.parse(argumenten);
    // A line that does not read and ends in --regel lacks its value.
    const qsizetype regels = lezer.values(regel).size();
    // Stays empty both when --regel is absent and when its value is wrong; the count in regels
    // tells the two apart below.
    std::optional<std::int16_t> startregel;
    if (regels == 1) startregel = Regelnummer(Bytes(lezer.value(regel)));
    // Picks at most one reason to print after the usage: "--regel 41" gives GeenRegelnummer,
    // "--regel 3 --regel 4" gives RegelTweeKeer. Other mistakes leave it empty and get the usage
    // alone.
    std::string_view regelFout;
    if (gelezen ? regels == 1 && !startregel
                : !argumenten.isEmpty() && argumenten.back() == u"--regel")
        regelFout = GeenRegelnummer;
    else if (gelezen && regels > 1)
        regelFout = RegelTweeKeer;
    // The parser itself accepts repeated options and loose words, so these are counted here.
    const bool goed = gelezen && regelFout.empty() && lezer.positionalArguments().isEmpty() &&
                      lezer.values(kies).size() <= 1 &&
                      lezer.optionNames().count(QStringLiteral("welke-map")) <= 1;
    // --help and --version answer only alone.
    const bool alleen = argumenten.size() == 2;
    if (goed && alleen && lezer.isSet(hulp)) {
        uit += Gebruik;
        return {0, {}};
    }
    if (goed && alleen && lezer.isSet(versie)) {
        uit += Versie;
        return {0, {}};
    }
    // A well-formed line still lands here when --help or --version has company, as in "--help
    // --regel 5".
    if (!goed || lezer.isSet(hulp) || lezer.isSet(versie)) {
        // The reason comes last, so that it stays in sight above the prompt.
        fout.append(Gebruik).append(regelFout);
        return {2, {}};
    }
    std::string set;
    if (lezer.isSet(kies)) {
        set = Bytes(lezer.value(kies));
        // The empty name is tested separately, since further down an empty set means staying in
        // the current directory.
        if (set.empty() || !IsSet(set)) {
            fout += "prijslab: in de map " + set +
                    " staat geen oefenset: Data/prijslab.txt ontbreekt.\n";
            return {1, {}};
        }
    } else {
        set = SetVoorProgramma(omgeving, programmaMap);
    }
    // From here on relative paths resolve inside the set, so a relative --map has to be checked
    // before this step.
    if (!set.empty() && ::chdir(set.c_str()) != 0) {
        fout += "prijslab: de map " + set + " kan niet geopend worden. " + Foutreden(errno) + "\n";
        return {1, {}};
    }
    if (lezer.isSet(welke)) {
        // With an error code current_path reports failure without throwing; the line is then
        // empty.
        std::error_code fc;
        uit += std::filesystem::current_path(fc).string() + "\n";
        return {0, {}};
    }
    // No exit status tells the caller to go on; startregel is either empty or already checked.
    return {std::nullopt, startregel};
}

} // namespace prijslab
