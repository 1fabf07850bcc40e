#pragma once
// The rules of the exercise table, in one place. The program refuses a series on the first
// problem they find, prijslab-tabel reports them all, and the window for making sets shows each
// on its cell as the teacher types.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drill/oefening.h"

namespace prijslab {

enum class Ernst {
    Probleem,     // the program refuses the table
    Waarschuwing, // the program works with it, but the teacher may want to know
};

struct Bevinding {
    long regel = 0;           // 1-based line of the table
    std::optional<Veld> veld; // none for the line as a whole
    Ernst ernst = Ernst::Probleem;
    std::string tekst; // Dutch, whole sentences
};

// What the rules find in one line (its text as read, UTF-8). A relative picture path is looked
// for in each of afbeeldingMappen in turn (the set's folder first, then the shipped set).
// lengteInBestand: the line's length in the file's own bytes, when the caller has the line from a
// file in another encoding; a line longer than the program reads is a problem.
std::vector<Bevinding> ControleerRegel(long regel, std::string_view tekst,
                                       const std::vector<std::string>& afbeeldingMappen,
                                       std::optional<std::size_t> lengteInBestand = {});

// The problem of a table that ends after aantal lines, before line 40: named on the first line it
// lacks.
Bevinding OntbrekendeRegel(long aantal);

struct Tabeluitslag {
    std::vector<std::string> regels;    // lines 1 to 40 as far as they could be read
    std::vector<Bevinding> bevindingen; // in line order
    bool Problemen() const;
};

// Lines 1 to 40 of the table at datapad under the rules: a missing line or one that is too long
// is a finding too. A table that cannot be opened at all throws Fout.
Tabeluitslag ControleerTabel(const std::string& datapad,
                             const std::vector<std::string>& afbeeldingMappen);

// Throws the first problem as a Fout naming datapad and its line; nothing when there is none.
void WeigerBijProbleem(const Tabeluitslag& uitslag, const std::string& datapad);

} // namespace prijslab
