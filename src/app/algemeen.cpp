#include "algemeen.h"

namespace prijslab {

std::string Gebruikersnaam;

} // namespace prijslab
