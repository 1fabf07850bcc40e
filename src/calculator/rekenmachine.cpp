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
        }
        // The digit is written after the number so far and the whole is read back: the blank
        // between them is skipped, so " 12" and " 5" read as 125.
        std::string& getal = bewerking_.empty() ? totaal_ : invoer_;
        getal = RekenTekst(LeesGetal(getal + RekenTekst(Index)));
        display_ = getal;
        PasDisplayAan();
    } catch (...) {
        Mislukt();
    }
}

void Rekenmachine::cmdDecimaal_Click() noexcept {
    // The point stays as typed until the next digit rewrites the number; the font is left alone.
    std::string& getal = bewerking_.empty() ? totaal_ : invoer_;
    getal += '.';
    display_ = getal;
}

void Rekenmachine::cmdOperator_Click(int Index) noexcept {
    static constexpr const char* bewerkingen[] = {"+", "-", "*", "/"};
    static constexpr const char* tekens[] = {"+", "-", "x", ":"};
    try {
        operator_.clear();
        VoerBewerkingUit();
        display_ = totaal_;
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
        VoerBewerkingUit();
        display_ = totaal_;
        bewerking_.clear();
        uitkomstGetoond_ = 1;
        PasDisplayAan();
    } catch (...) {
        Mislukt();
    }
}

void Rekenmachine::cmdWissen_Click() noexcept {
    // UitkomstGetoond and the font size are kept: after "=" and "Wissen" a digit still starts
    // afresh.
    operator_.clear();
    totaal_.clear();
    invoer_.clear();
    bewerking_.clear();
    display_ = "0";
}

void Rekenmachine::WisRekenmachine() noexcept {
    uitkomstGetoond_ = 0;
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
    totaal_.clear();
    invoer_.clear();
    bewerking_.clear();
}

} // namespace prijslab
