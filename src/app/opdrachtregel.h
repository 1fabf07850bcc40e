#pragma once
// The program's command line. --help, --version and --welke-map answer at once, without a
// display; otherwise the program goes to the set it uses (the one --map names, else the first
// XDG folder with a set, else the shipped set) and opens its windows there.
#include "bestand/programmamap.h"
#include "bestand/sets.h"

#include <cstdint>
#include <optional>
#include <string>

namespace prijslab {

struct Opdrachtregel {
    // The exit status when the command line is answered here, or nothing when the program starts.
    std::optional<int> afsluitcode;
    // --regel N: the line (1 to 40) the first series starts at instead of a drawn one.
    std::optional<std::int16_t> startregel;
};

// The set in use becomes the current directory: MAP of --map MAP (relative to the current
// directory), else SetVoorProgramma(omgeving, programmaMap); with neither it stays where it is.
// --help, --version and --welke-map add their answer to `uit` and give 0; a set that cannot be
// used gives 1 with a Dutch message in `fout`; anything else gives the usage in `fout` and 2 (a
// wrong --regel with a Dutch message after it). Plain strings: a stream would set up the C++
// locale, a few hundred kilobytes of library pages, at every start.
Opdrachtregel VerwerkOpdrachtregel(int argc, const char* const* argv, std::string& uit,
                                   std::string& fout, const Omgeving& omgeving = EchteOmgeving(),
                                   const std::string& programmaMap = Programmamap());

} // namespace prijslab
