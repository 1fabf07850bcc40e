#include "opdrachtregel.h"

#include "bestand/bestand.h"
#include "bestand/sets.h"

#include <cerrno>
#include <filesystem>
#include <ostream>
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
                                        std::ostream& fout) {
    if (argc <= 1) return std::nullopt;
    const std::string_view eerste = argv[1];
    if (argc == 2 && eerste == "--help") {
        uit << Gebruik;
        return 0;
    }
    if (argc == 2 && eerste == "--version") {
        uit << Versie;
        return 0;
    }
    std::optional<std::string> map;
    bool welke = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--map" && i + 1 < argc && !map)
            map = argv[++i];
        else if (arg.starts_with("--map=") && !map)
            map = std::string(arg.substr(6));
        else if (arg == "--welke-map" && !welke)
            welke = true;
        else {
            fout << Gebruik;
            return 2;
        }
    }
    if (map) {
        if (map->empty() || !IsSet(*map)) {
            fout << "prijslab: in de map " << *map
                 << " staat geen oefenset: Data/prijslab.txt ontbreekt.\n";
            return 1;
        }
        if (::chdir(map->c_str()) != 0) {
            fout << "prijslab: de map " << *map << " kan niet geopend worden. " << Foutreden(errno)
                 << "\n";
            return 1;
        }
    }
    if (welke) {
        std::error_code fc;
        uit << std::filesystem::current_path(fc).string() << "\n";
        return 0;
    }
    return std::nullopt;
}

} // namespace prijslab
