#pragma once
// The number rules shared by the exercise series and the calculator: reading a number from the
// start of a text, and writing an amount rounded to 15 significant digits.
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

} // namespace prijslab
