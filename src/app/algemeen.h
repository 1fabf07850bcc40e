#pragma once
// Module Algemeen: the one value the whole program shares.
#include <string>

namespace prijslab {

// The pupil's name; "vriendje" once the name box was left empty or cancelled.
extern std::string Gebruikersnaam;

// The name as the start-up keeps it: an empty answer (also a cancelled box) becomes "vriendje";
// anything else stays exactly as typed, spaces and length included.
std::string NaamVanAntwoord(const std::string& antwoord);

} // namespace prijslab
