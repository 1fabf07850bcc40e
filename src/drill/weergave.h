#pragma once
// What the pupil reads: the question line by line, the name as the program keeps it, a message's
// lines. Numbers are written by drill/getallen.h.
#include "getallen.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "oefening.h"

namespace prijslab {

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
