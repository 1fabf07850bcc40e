#pragma once
// The program's command line. Without arguments it opens its windows on the set in the current
// directory (the launcher goes to the set in use first); --map goes to another set; --help,
// --version and --welke-map answer at once, without a display.
#include <iosfwd>
#include <optional>

namespace prijslab {

// The exit status when the command line is answered here, or nothing when the program starts:
// --help, --version and --welke-map write to `uit` and give 0; --map MAP makes MAP the current
// directory, or gives 1 with a Dutch message when it holds no set; anything else gives the usage
// on `fout` and 2.
std::optional<int> VerwerkOpdrachtregel(int argc, const char* const* argv, std::ostream& uit,
                                        std::ostream& fout);

} // namespace prijslab
