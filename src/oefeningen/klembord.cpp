/*
 * Turns clipboard text into lines of cells and back. Reading is one pass over the bytes with a
 * flag for being inside quotes; writing quotes just the cells that reading would otherwise split
 * or misread. Lines may differ in length, as neither direction pads them.
 */
#include "klembord.h"

namespace prijslab {

Cellen LeesKlembord(std::string_view tekst) {
    Cellen regels;
    if (tekst.empty()) return regels;
    // A line holds at least one cell from the start, so regel.back() is valid throughout.
    std::vector<std::string> regel(1);
    bool tussenAanhalingstekens = false, begonnen = false;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        const char c = tekst[i];
        if (tussenAanhalingstekens) {
            // Tested before the closing quote: "a""b" reads as a"b.
            if (c == '"' && i + 1 < tekst.size() && tekst[i + 1] == '"') {
                regel.back() += '"';
                ++i;
            } else if (c == '"') {
                tussenAanhalingstekens = false;
            } else {
                regel.back() += c;
            }
        } else if (c == '"' && regel.back().empty() && !begonnen) {
            // Only a quote that opens a cell counts; in 5" it stays an ordinary character.
            tussenAanhalingstekens = true;
            begonnen = true;
        } else if (c == '\t') {
            regel.emplace_back();
            begonnen = false;
        } else if (c == '\r' || c == '\n') {
            // CR LF is one line end; otherwise its LF would add an empty line.
            if (c == '\r' && i + 1 < tekst.size() && tekst[i + 1] == '\n') ++i;
            regels.push_back(std::move(regel));
            // Gives the moved-from line its one empty cell again.
            regel.assign(1, {});
            begonnen = false;
        } else {
            regel.back() += c;
            begonnen = true;
        }
    }
    // The line end after the last line is no empty line of its own.
    const char laatste = tekst.back();
    if (laatste != '\n' && laatste != '\r') regels.push_back(std::move(regel));
    return regels;
}

std::string SchrijfKlembord(const Cellen& cellen) {
    std::string uit;
    for (const auto& regel : cellen) {
        for (std::size_t k = 0; k < regel.size(); ++k) {
            const std::string& cel = regel[k];
            if (k) uit += '\t';
            if (cel.find_first_of("\t\r\n\"") == std::string::npos) {
                uit += cel;
                continue;
            }
            uit += '"';
            for (const char c : cel)
                uit.append(c == '"' ? "\"\"" : std::string(1, c));
            uit += '"';
        }
        // Also after the last line, which LeesKlembord does not read as an extra one.
        uit += '\n';
    }
    return uit;
}

} // namespace prijslab
