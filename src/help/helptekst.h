#pragma once
// The help text: the lines that scroll through the help window, one display line a text line.
// It is read with the same rules as the exercise table (UTF-8 where valid, else Windows-1252;
// CR LF or LF).
#include <cstddef>
#include <string>
#include <vector>

namespace prijslab {

inline constexpr int MaxHelpregels = 3000;
// Far beyond any real help text. Every tick measures and draws each line in sight however much of
// it shows, so that enormous lines kept a core busy as long as the window was open.
inline constexpr std::size_t MaxHelptekstBytes = 1024 * 1024;
inline constexpr std::size_t MaxHelpregelTekens = 10000;

// Every line of the file; a missing or unreadable file, one that is no regular file, one of more
// than MaxHelptekstBytes bytes or MaxHelpregels lines, or a line of more than MaxHelpregelTekens
// characters throws Fout.
std::vector<std::string> LeesHelptekst(const std::string& pad);

} // namespace prijslab
