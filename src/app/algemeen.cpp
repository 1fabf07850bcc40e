#include "algemeen.h"

namespace prijslab {

std::string Gebruikersnaam;

std::string NaamVanAntwoord(const std::string& antwoord) {
    return antwoord.empty() ? "vriendje" : antwoord;
}

} // namespace prijslab
