#include "opdrachtregel.h"

#include <ostream>
#include <string_view>

namespace prijslab {

namespace {

constexpr std::string_view Gebruik =
    "Gebruik: prijslab [--help | --version]\n"
    "\n"
    "Prijslab oefent het rekenen met korting: bij elk artikel bereken je de korting\n"
    "en de nieuwe prijs. Zonder argumenten opent het programma zijn venster.\n"
    "\n"
    "  --help     toont deze uitleg\n"
    "  --version  toont de versie van Prijslab\n";

constexpr std::string_view Versie =
    "Prijslab " PRIJSLAB_VERSIE "\n"
    "Licentie GPLv3+: GNU GPL versie 3 of later <https://gnu.org/licenses/gpl.html>.\n"
    "Dit is vrije software: je mag het veranderen en verder verspreiden.\n"
    "Er is GEEN GARANTIE, voor zover de wet dat toestaat.\n";

} // namespace

std::optional<int> VerwerkOpdrachtregel(int argc, const char* const* argv, std::ostream& uit,
                                        std::ostream& fout) {
    if (argc <= 1) return std::nullopt;
    const std::string_view arg = argv[1];
    if (argc == 2 && arg == "--help") {
        uit << Gebruik;
        return 0;
    }
    if (argc == 2 && arg == "--version") {
        uit << Versie;
        return 0;
    }
    fout << Gebruik;
    return 2;
}

} // namespace prijslab
