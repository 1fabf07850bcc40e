/*
 * Works out a table line at one level by combining the price, the computed answers and the
 * question text.
 */
#include "uitwerking.h"

#include "weergave.h"

namespace prijslab {

Vraagdelen DelenVanDeVraag(const Oefening& o, std::int16_t niveau) {
    return {o[Veld::Artikel],
            ZinWerkwoord(o[Veld::Artikel]),
            MetKomma(GetoondePrijs(o, niveau)),
            MetKomma(o[Veld::Kortingsbon]),
            MetKomma(o[Veld::Aantal]),
            MetKomma(o[Veld::ExtraKorting])};
}

Uitwerking WerkUit(const Oefening& o, std::int16_t niveau) {
    Uitwerking u;
    u.prijs = GetoondePrijs(o, niveau);
    // The answers are computed from the fields as the table holds them; only delen gets the
    // decimal comma.
    u.antwoorden =
        BerekenAntwoorden(u.prijs, o[Veld::Kortingsbon], o[Veld::Aantal], o[Veld::ExtraKorting]);
    u.delen = DelenVanDeVraag(o, niveau);
    // Asks for all six lines, whatever the exercise's kind.
    u.vraag = Vraagregels(o, niveau, true);
    return u;
}

} // namespace prijslab
