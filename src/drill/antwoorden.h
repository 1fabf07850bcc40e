#pragma once
// The five expected answers of an exercise, as the texts the pupil has to type.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "oefening.h"

namespace prijslab {

struct Antwoorden {
    std::string Korting1; // discount
    std::string Netto1;   // new price
    std::string Prijs2;   // price of Aantal pieces at the new price
    std::string Korting2; // extra discount
    std::string Netto2;   // final price
};

// The five answer boxes in the order of Antwoorden: the box's name in the program, and what a
// teacher calls the answer (the heading of its column in the window for making sets, and the name
// every message about the table uses).
struct Antwoordvak {
    const char* naam;
    const char* kop;
};
inline constexpr std::array<Antwoordvak, 5> kAntwoordvakken = {{
    {"txtKorting1", "Korting"},
    {"txtNetto1", "Nieuwe prijs"},
    {"txtPrijs2", "Prijs stuks"},
    {"txtKorting2", "Extra korting"},
    {"txtNetto2", "Eindprijs"},
}};

// The five texts in the order of kAntwoordvakken.
inline std::array<const std::string*, 5> InVolgorde(const Antwoorden& a) {
    return {&a.Korting1, &a.Netto1, &a.Prijs2, &a.Korting2, &a.Netto2};
}
inline std::array<std::string*, 5> InVolgorde(Antwoorden& a) {
    return {&a.Korting1, &a.Netto1, &a.Prijs2, &a.Korting2, &a.Netto2};
}

// From the texts of the exercise. A number too large for a double throws std::overflow_error.
Antwoorden BerekenAntwoorden(std::string_view prijs, std::string_view kortingsbon,
                             std::string_view aantal, std::string_view extraKorting);

// The price the question shows: PrijsMakkelijk at level 1, PrijsMoeilijk otherwise.
std::string_view GetoondePrijs(const Oefening& oefening, std::int16_t niveau);

} // namespace prijslab
