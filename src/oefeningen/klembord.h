#pragma once
// Cells on the clipboard as spreadsheets put them there: tab-separated lines. Text copied from
// LibreOffice Calc or Excel comes with CR LF line ends, one line end after the last line (also
// after a single cell), and quotes around a cell that holds a tab, a line end or a quote.
#include <string>
#include <string_view>
#include <vector>

namespace prijslab {

using Cellen = std::vector<std::vector<std::string>>; // lines of cells

Cellen LeesKlembord(std::string_view tekst);

// Lines joined by LF, cells by tabs; a cell with a tab, a line end or a quote is quoted.
std::string SchrijfKlembord(const Cellen& cellen);

} // namespace prijslab
