#pragma once
// The rules of the exercise table, in one place. The program refuses a series on the first
// problem they find, prijslab-tabel reports them all, and the window for making sets shows each
// on its cell as the teacher types.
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
    long regel = 0; // 1-based line of the table
    int veld = -1;  // 0-based field (0 picture .. 6 extra discount); -1 for the line as a whole
    Ernst ernst = Ernst::Probleem;
    std::string tekst; // Dutch, whole sentences
};

// What the rules find in one line (its text as read, UTF-8). A relative picture path is looked
// for in each of afbeeldingMappen in turn (the set's folder first, then the shipped set).
std::vector<Bevinding> ControleerRegel(long regel, std::string_view tekst,
                                       const std::vector<std::string>& afbeeldingMappen);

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
