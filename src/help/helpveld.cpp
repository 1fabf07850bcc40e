#include "helpveld.h"

#include <algorithm>
#include <cmath>

namespace prijslab {

forms::Colour Tekstkleur(int y) {
    if (y >= 245) return {255, 255, 255};
    if (y <= 30) return {0, 0, 0};
    const auto kanaal = [](double waarde) {
        return static_cast<std::uint8_t>(std::min(255L, std::lround(waarde)));
    };
    const std::uint8_t c = kanaal(255.0 / 235.0 * y);
    return {c, c, kanaal(255.0 / 25.0 * y)};
}

void Helpveld::Laad(std::vector<std::string> regels, int hoogte) {
    helptekst_ = std::move(regels);
    verschuiving_ = hoogte;
}

std::pair<int, int> Helpveld::ZichtbareRegels(int hoogte, double regelhoogte) const {
    // Line i covers the rows from 18 i + Verschuiving to just before that plus the line height.
    const double v = verschuiving_;
    const int eerste = int(std::floor((-regelhoogte - v) / Regelafstand)) + 1;
    const int laatste = int(std::ceil((hoogte - v) / Regelafstand)) - 1;
    return {std::max(1, eerste), std::min(AantalRegels(), laatste)};
}

bool Helpveld::GangVoorbij() const {
    // An empty text has nothing to scroll: its pass is over at once, so "Sluiten" shows on the
    // first tick and the window, which has no control box, can still be closed.
    return AantalRegels() == 0 || Bovenkant(AantalRegels()) < Eindegrens;
}

void Helpveld::Schuif() {
    --verschuiving_;
}

} // namespace prijslab
