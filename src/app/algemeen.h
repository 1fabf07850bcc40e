#pragma once
// Module Algemeen: the one value the whole program shares.
#include <string>

#include "drill/weergave.h"

namespace prijslab {

// The pupil's name; "vriendje" once the name box was left empty or cancelled.
extern std::string Gebruikersnaam;


} // namespace prijslab
