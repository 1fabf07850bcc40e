#pragma once
// The help text: the lines that scroll through the help window, one display line a text line.
// It is read with the same rules as the exercise table (UTF-8 where valid, else Windows-1252;
// CR LF or LF).
#include <string>
#include <vector>

namespace prijslab {

inline constexpr int MaxHelpregels = 3000;

// Every line of the file; a missing or unreadable file, one that is no regular file, or one of
// more than MaxHelpregels lines throws Fout.
std::vector<std::string> LeesHelptekst(const std::string& pad);

} // namespace prijslab
