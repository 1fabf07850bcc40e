#pragma once
// The program's command line. Without arguments it opens its windows; --help and --version
// answer at once, without a display.
#include <iosfwd>
#include <optional>

namespace prijslab {

// The exit status when the command line is answered here, or nothing when the program starts:
// --help and --version write to `uit` and give 0, anything else the usage on `fout` and 2.
std::optional<int> VerwerkOpdrachtregel(int argc, const char* const* argv, std::ostream& uit,
                                        std::ostream& fout);

} // namespace prijslab
