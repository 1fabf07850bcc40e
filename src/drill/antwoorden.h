#pragma once
// The five expected answers of an exercise, as the texts the pupil has to type.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "oefening.h"

namespace prijslab {

struct Antwoorden {
    std::string Korting1; // discount
    std::string Netto1;   // new price
    std::string Prijs2;   // price of Aantal pieces at the new price
    std::string Korting2; // extra discount
    std::string Netto2;   // final price
};

// From the texts of the exercise. A number too large for a double throws std::overflow_error.
Antwoorden BerekenAntwoorden(std::string_view prijs, std::string_view kortingsbon,
                             std::string_view aantal, std::string_view extraKorting);

// The price the question shows: PrijsMakkelijk at level 1, PrijsMoeilijk otherwise.
std::string_view GetoondePrijs(const Oefening& oefening, std::int16_t niveau);

// Lines 1 to 40 of the table at datapad, each read as an exercise is read, with its answers
// computed at both levels. The first problem (table missing or too short, a line too long or with
// too few fields, a number too large) throws DataFout naming the file and the line, so that a
// series can refuse a broken table before the pupil has done anything.
std::vector<Oefening> LeesTabel(const std::string& datapad);

} // namespace prijslab
