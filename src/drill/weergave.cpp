/*
 * Puts together the texts a pupil reads, from the pieces DelenVanDeVraag takes out of a table
 * line.
 */
#include "weergave.h"

#include <algorithm>

#include "uitwerking.h"

namespace prijslab {

std::vector<std::string> Vraagregels(const Oefening& oefening, std::int16_t niveau, bool bonus) {
    const Vraagdelen d = DelenVanDeVraag(oefening, niveau);
    std::vector<std::string> regels = {
        d.artikel + " " + d.werkwoord + " " + d.prijs + " €.",
        "Je krijgt echter een kortingsbon van " + d.kortingsbon + " %.",
        "Welk is de nieuwe prijs ?",
    };
    // The bonus lines come after the three normal ones, so those keep their places for both kinds.
    if (bonus) {
        regels.push_back("Er is een speciale aanbieding !");
        regels.push_back("Als je " + d.aantal + " stuks koopt, krijg je nog eens " +
                         d.extraKorting + " % korting.");
        regels.push_back("Welk is dan de nieuwe prijs ?");
    }
    return regels;
}

std::string NaamVanAntwoord(const std::string& antwoord) {
    // Only a truly empty text is replaced; a single space counts as a name.
    return antwoord.empty() ? "vriendje" : antwoord;
}

std::string Regels(std::initializer_list<std::string> regels) {
    std::string tekst;
    bool eerste = true;
    for (const std::string& regel : regels) {
        // The flag, not an empty tekst, marks the first line, so a leading empty line still gets
        // its line end.
        if (!eerste) tekst += "\r\n";
        tekst += regel;
        eerste = false;
    }
    return tekst;
}

} // namespace prijslab
