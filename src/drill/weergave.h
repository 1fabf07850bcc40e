#pragma once
// Numbers as the pupil reads them. The program keeps, reads and compares its numbers with a
// decimal point (the exercise table, the calculator's texts); wherever one is shown to the pupil
// its point is a decimal comma, the Dutch way.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "oefening.h"

namespace prijslab {

// The number text with every "." shown as ","; blanks, signs, exponents and anything else stay
// as they are ("79.50" gives "79,50", " .5" gives " ,5", "-E-" stays "-E-").
std::string MetKomma(std::string_view getal);

// The question of an exercise line by line as the pupil reads it, one space where the window
// puts its pieces apart: three lines, and three more for a bonus exercise. The fields stand as
// the table has them, numbers with the decimal comma; the price is the level's.
std::vector<std::string> Vraagregels(const Oefening& oefening, std::int16_t niveau, bool bonus);

// The pupil's name as the program keeps and shows it: an empty answer (also a cancelled box)
// becomes "vriendje"; anything else stays exactly as typed, spaces and length included.
std::string NaamVanAntwoord(const std::string& antwoord);

// The lines of a message as one text, joined by CR LF.
std::string Regels(std::initializer_list<std::string> regels);

} // namespace prijslab
