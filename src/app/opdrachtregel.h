#pragma once
// The program's command line. --help, --version and --welke-map answer at once, without a
// display; otherwise the program goes to the set it uses (the one --map names, else the first
// XDG folder with a set, else the shipped set) and opens its windows there.
#include "bestand/programmamap.h"
#include "bestand/sets.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace prijslab {

// The exit status when the command line is answered here, or nothing when the program starts.
// The set in use becomes the current directory: MAP of --map MAP (relative to the current
// directory), else SetVoorProgramma(omgeving, programmaMap); with neither it stays where it is.
// --help, --version and --welke-map write to `uit` and give 0; a set that cannot be used gives
// 1 with a Dutch message on `fout`; anything else gives the usage on `fout` and 2.
std::optional<int> VerwerkOpdrachtregel(int argc, const char* const* argv, std::ostream& uit,
                                        std::ostream& fout,
                                        const Omgeving& omgeving = EchteOmgeving(),
                                        const std::string& programmaMap = Programmamap());

} // namespace prijslab
