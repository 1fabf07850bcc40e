#pragma once
// The running program's own folder, where it finds its sound module and soundfont, without Qt:
// the sound module has none.
#include <string>

namespace prijslab {

// The folder of the program file that /proc/self/exe leads to; empty when that cannot be read
// (no /proc, a sandbox). Never the current folder: that may be a teacher's set folder, and
// nothing is loaded from there.
std::string Programmamap();

// The same, read from the link `koppeling` in place of /proc/self/exe (tests).
std::string ProgrammamapVan(const std::string& koppeling);

} // namespace prijslab
