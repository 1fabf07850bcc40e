#include "rekenmachine.h"

#include "drill/getallen.h"

#include <cmath>
#include <cstddef>
#include <stdexcept>

namespace prijslab {

namespace {

std::string Exponent(char teken, int waarde) {
    std::string cijfers = std::to_string(waarde);
    if (cijfers.size() < 2) cijfers.insert(0, 1, '0');
    return std::string("E") + teken + cijfers;
}

// What the display shows of a number: a "0" before a point that has no digit before it, as the
// pupil writes it (" .25" shows " 0.25", "." shows "0.").
std::string Getoond(const std::string& getal) {
    std::string tekst = getal;
    const std::size_t i = tekst.find_first_not_of(" -");
    if (i != std::string::npos && tekst[i] == '.') tekst.insert(i, 1, '0');
    return tekst;
}

std::size_t Cijfers(const std::string& tekst) {
    std::size_t n = 0;
    for (char c : tekst)
        n += c >= '0' && c <= '9';
    return n;
}

} // namespace

std::string RekenTekst(double waarde) {
    const Decimaal d = Rond15(waarde); // value = 0.cijfers x 10^exponent
    if (d.cijfers.empty()) return " 0";
    std::string tekst = d.negatief ? "-" : " ";
    const int n = int(d.cijfers.size());
    // Plain notation from 1E-4 up to below 1E+15, as the general format with 15 digits (%.15G)
    // does: a pupil's amounts and percentages stay readable, and 0.00001 becomes " 1E-05".
    // The choice shows only in short small numbers: longer ones exceed the display either way.
    if (d.exponent > 15 || d.exponent < -3) {
        tekst += d.cijfers.front();
        if (n > 1) tekst += "." + d.cijfers.substr(1);
        const int macht = d.exponent - 1;
        tekst += macht < 0 ? Exponent('-', -macht) : Exponent('+', macht);
    } else if (d.exponent <= 0) {
        tekst += "." + std::string(std::size_t(-d.exponent), '0') + d.cijfers;
    } else if (d.exponent >= n) {
        tekst += d.cijfers + std::string(std::size_t(d.exponent - n), '0');
    } else {
        tekst += d.cijfers.substr(0, std::size_t(d.exponent)) + "." +
                 d.cijfers.substr(std::size_t(d.exponent));
    }
    return tekst;
}

void Rekenmachine::cmdCijfer_Click(int Index) noexcept {
    try {
        operator_.clear();
        if (uitkomstGetoond_ == 1) {
            totaal_.clear();
            invoer_.clear();
            bewerking_.clear();
            uitkomstGetoond_ = 0;
            vol_ = false;
        }
        std::string& getal = bewerking_.empty() ? totaal_ : invoer_;
        // A number written with an exponent has no room for a further digit: it would extend
        // the exponent.
        if (!vol_ && getal.find('E') == std::string::npos) TypCijfer(getal, Index);
        display_ = Getoond(getal);
        PasDisplayAan();
    } catch (...) {
        Mislukt();
    }
}

void Rekenmachine::TypCijfer(std::string& getal, int cijfer) {
    const std::size_t punt = getal.find('.');
    if (punt == std::string::npos) {
        // The digit is written after the number so far and the whole is read back: the blank
        // between them is skipped, so " 12" and " 5" read as 125. Leading zeros vanish, and the
        // sixteenth digit takes the number to exponent notation.
        getal = RekenTekst(LeesGetal(getal + RekenTekst(cijfer)));
        return;
    }
    // After the point the digits stay as typed, zeros included: rewritten, " 1.0" would lose its
    // zero and the 5 typed next would make 15 of 1.05.
    std::string geheel = RekenTekst(LeesGetal(getal.substr(0, punt)));
    if (geheel == " 0") geheel = " ";
    std::string getypt = geheel + getal.substr(punt) + char('0' + cijfer);
    if (Cijfers(getypt) > 15) {
        // Rounded to 15 significant digits; the number then takes no more digits, which would
        // only round it again.
        getypt = RekenTekst(LeesGetal(getypt));
        vol_ = true;
    }
    getal = getypt;
}

void Rekenmachine::cmdDecimaal_Click() noexcept {
    // The point stays as typed until the next digit; the font is left alone. A second point, or
    // one on a number that takes no more digits, changes nothing.
    // After a result the comma begins a new number, as a digit does: ", 5" is 0,5, not 5.
    if (uitkomstGetoond_ == 1) {
        totaal_.clear();
        invoer_.clear();
        bewerking_.clear();
        operator_.clear();
        uitkomstGetoond_ = 0;
        vol_ = false;
    }
    std::string& getal = bewerking_.empty() ? totaal_ : invoer_;
    if (vol_ || getal.find_first_of(".E") != std::string::npos) return;
    getal += '.';
    display_ = Getoond(getal);
}

void Rekenmachine::cmdOperator_Click(int Index) noexcept {
    static constexpr const char* bewerkingen[] = {"+", "-", "*", "/"};
    static constexpr const char* tekens[] = {"+", "-", "x", ":"};
    try {
        operator_.clear();
        vol_ = false;
        // An operator key right after another one replaces it: no second number has been typed
        // to compute with (a double click on "x" would multiply by 0).
        if (bewerking_.empty() || !invoer_.empty()) VoerBewerkingUit();
        display_ = Getoond(totaal_);
        bewerking_.clear();
        uitkomstGetoond_ = 0;
        if (Index >= 0 && Index < 4) {
            bewerking_ = bewerkingen[Index];
            operator_ = tekens[Index];
        }
        PasDisplayAan();
    } catch (...) {
        Mislukt();
    }
}

void Rekenmachine::cmdUitkomst_Click() noexcept {
    try {
        operator_ = "=";
        vol_ = false;
        VoerBewerkingUit();
        display_ = Getoond(totaal_);
        bewerking_.clear();
        uitkomstGetoond_ = 1;
        PasDisplayAan();
    } catch (...) {
        Mislukt();
    }
}

void Rekenmachine::cmdWissen_Click() noexcept {
    // As the reset, the font size aside: a point and a digit after "Wissen" make a new number,
    // also after a result.
    uitkomstGetoond_ = 0;
    vol_ = false;
    operator_.clear();
    totaal_.clear();
    invoer_.clear();
    bewerking_.clear();
    display_ = "0";
}

void Rekenmachine::WisRekenmachine() noexcept {
    uitkomstGetoond_ = 0;
    vol_ = false;
    bewerking_.clear();
    totaal_.clear();
    invoer_.clear();
    display_ = "0";
    operator_.clear();
}

// Left to right, no precedence: Totaal is always the left operand.
void Rekenmachine::VoerBewerkingUit() {
    if (bewerking_.empty()) return;
    const double a = LeesGetal(totaal_);
    const double b = LeesGetal(invoer_);
    double uitkomst = 0;
    switch (bewerking_.front()) {
    case '+':
        uitkomst = a + b;
        break;
    case '-':
        uitkomst = a - b;
        break;
    case '*':
        uitkomst = a * b;
        break;
    default:
        // Checked before dividing, so no floating-point exception is ever raised.
        if (b == 0) throw std::domain_error("Deling door nul.");
        uitkomst = a / b;
        break;
    }
    if (!std::isfinite(uitkomst)) throw std::domain_error("Fout in de berekening.");
    totaal_ = RekenTekst(uitkomst);
    invoer_.clear();
}

void Rekenmachine::PasDisplayAan() noexcept {
    std::size_t n = 0;
    for (unsigned char c : display_)
        if ((c & 0xC0) != 0x80) ++n; // characters, not bytes
    fontSize_ = n <= 12 ? 24 : 18;
    // Too long to show: the number itself stays and is used further.
    if (n > 20) display_ = "-E-";
}

void Rekenmachine::Mislukt() noexcept {
    display_ = "-E-";
    vol_ = false;
    totaal_.clear();
    invoer_.clear();
    bewerking_.clear();
}

} // namespace prijslab
