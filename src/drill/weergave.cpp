#include "weergave.h"

#include <algorithm>

namespace prijslab {

std::string MetKomma(std::string_view getal) {
    std::string tekst(getal);
    // In a number text every point is a decimal point: the calculator's " 1.." is two presses of
    // its comma key.
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

std::string NaamVanAntwoord(const std::string& antwoord) {
    return antwoord.empty() ? "vriendje" : antwoord;
}

std::string Regels(std::initializer_list<std::string> regels) {
    std::string tekst;
    bool eerste = true;
    for (const std::string& regel : regels) {
        if (!eerste) tekst += "\r\n";
        tekst += regel;
        eerste = false;
    }
    return tekst;
}

} // namespace prijslab
