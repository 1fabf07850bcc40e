#pragma once
// The number rules shared by the exercise series, the calculator, the table's rules and the window
// for making sets: reading a number from the start of a text, and every way a number is written.
// The program keeps, reads and compares its numbers with a decimal point (the exercise table, the
// calculator's texts); wherever one is shown its point is a decimal comma, the Dutch way.
#include <string>
#include <string_view>

namespace prijslab {

// The number at the start of a text. Blanks, tabs and line feeds are skipped wherever they
// stand; "." is the only decimal point, an exponent E (either case) may follow. Reading stops at
// the first character that cannot continue the number (a comma, a second point); a text without a
// leading number reads as 0. A number too large for a double throws std::overflow_error; one too
// small for it reads as 0. `gelezen`, when given, gets how many characters of the text the number
// took, blanks after it included: the whole text when nothing follows the number, 0 when the
// text holds no number.
double LeesGetal(std::string_view tekst, std::size_t* gelezen = nullptr);

// An amount as the pupil types it: 15 significant digits, a decimal comma only when fractional
// digits remain, no trailing zeros, "-" for a negative value ("20", "23,7", "0,5", "-3,25").
// A value that is not finite throws std::overflow_error.
std::string GetalTekst(double waarde);

// A finite value rounded to 15 significant digits: value = 0.cijfers x 10^exponent, with no
// trailing zeros in cijfers (empty for zero). The formatting rules build on this.
struct Decimaal {
    bool negatief = false;
    std::string cijfers;
    int exponent = 0;
};
Decimaal Rond15(double waarde);

// The number text with every "." shown as ","; blanks, signs, exponents and anything else stay
// as they are ("79.50" gives "79,50", " .5" gives " ,5", "-E-" stays "-E-").
std::string MetKomma(std::string_view getal);

// The other way: a number typed the Dutch way, with a decimal comma, as the table keeps it
// ("12,50" gives "12.50").
std::string MetPunt(std::string_view getal);

// A value as the table writes it: GetalTekst with a point ("12.5").
std::string MetPunt(double waarde);

// What a teacher typed into a number cell of the window for making sets, read as a Dutch
// teacher means it (a spreadsheet in a Dutch locale decides where nothing else does).
struct Getypt {
    enum class Soort {
        Goed,        // stored as typed, the decimal comma as a point ("12,50" gives "12.50")
        Opgeschoond, // something around the number was dropped; `melding` says what was stored
        Vraag,       // "12.500" may be 12500 or 12,5: `melding` asks which one
        Geweigerd,   // no number; `melding` says why and what to type instead
    };
    Soort soort = Soort::Goed;
    // The text the table keeps; empty for Vraag and Geweigerd (and for an empty cell).
    std::string opslag;
    // A whole Dutch sentence or two for the teacher, numbers with a decimal comma; empty for Goed.
    std::string melding;
    // Vraag only: the text to keep for each of the two readings ("12500" and "12.5").
    std::string alsDuizendtallen;
    std::string alsDecimalen;
};

// Reads `tekst` (UTF-8). Blanks at the edges are dropped and an empty cell stays empty (the table
// rules report it). A comma is the decimal comma; points between groups of three digits before it
// are thousands points and are dropped. Without a comma, one point followed by exactly three
// digits is asked about, another single point is a decimal point, and several points must be
// thousands points. A euro sign, "EUR" or "euro" before or after, a percent sign or "procent"
// after, a plus sign and the ",-" of "12,-" are dropped. A minus sign stays: the table rules judge
// the range. Refused: an e-exponent, letters, blanks inside the number, more than one comma, a
// point after the comma (the English way), thousands points out of place, and anything else.
Getypt LeesGetypt(std::string_view tekst);

} // namespace prijslab
