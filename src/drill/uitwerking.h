#pragma once
// One table line worked out at one level: the price the pupil sees, the five answers the program
// expects and the question as the pupil reads it. The main window, the table's rules, the
// checker's list, the worksheet and the window for making sets all take it from here.
#include <cstdint>
#include <string>
#include <vector>

#include "antwoorden.h"
#include "oefening.h"

namespace prijslab {

// The pieces of the question that come from the line, numbers with the decimal comma; the rest
// of the sentence is fixed text.
struct Vraagdelen {
    std::string artikel, werkwoord, prijs, kortingsbon, aantal, extraKorting;
};

struct Uitwerking {
    std::string prijs; // the level's price as the table holds it
    Antwoorden antwoorden;
    Vraagdelen delen;
    // The question line by line: three lines, then three more that only a bonus exercise shows.
    std::vector<std::string> vraag;
};

inline constexpr std::size_t kGewoneVraagregels = 3;

Vraagdelen DelenVanDeVraag(const Oefening& oefening, std::int16_t niveau);

// A number too large to compute with throws std::overflow_error.
Uitwerking WerkUit(const Oefening& oefening, std::int16_t niveau);

} // namespace prijslab
