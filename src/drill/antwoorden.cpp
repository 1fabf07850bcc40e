/*
 * Works out the answers as a chain, each amount built on the one before. The first discount and
 * new price are carried on as doubles; the bonus steps start again from the text of Prijs2.
 */
#include "antwoorden.h"

#include <algorithm>
#include <stdexcept>

#include "getallen.h"

namespace prijslab {

Antwoorden BerekenAntwoorden(std::string_view prijs, std::string_view kortingsbon,
                             std::string_view aantal, std::string_view extraKorting) {
    Antwoorden a;
    const double bon = LeesGetal(kortingsbon);
    const double normaal = LeesGetal(prijs);
    const double korting = (normaal * bon) / 100;
    a.Korting1 = GetalTekst(korting);
    const double netto = normaal - korting;
    a.Netto1 = GetalTekst(netto);
    a.Prijs2 = GetalTekst(LeesGetal(aantal) * netto);
    // The bonus steps go on from the bonus price as its text shows it, not at full precision.
    std::string getoond = a.Prijs2;
    // GetalTekst writes a decimal comma, at which LeesGetal stops: "23,7" would read as 23.
    std::replace(getoond.begin(), getoond.end(), ',', '.');
    const double prijs2 = LeesGetal(getoond);
    const double korting2 = (prijs2 * LeesGetal(extraKorting)) / 100;
    a.Korting2 = GetalTekst(korting2);
    a.Netto2 = GetalTekst(prijs2 - korting2);
    return a;
}

std::string_view GetoondePrijs(const Oefening& oefening, std::int16_t niveau) {
    return niveau == 1 ? oefening.PrijsMakkelijk() : oefening.PrijsMoeilijk();
}

} // namespace prijslab
