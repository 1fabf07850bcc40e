#include "getallen.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

namespace prijslab {

double LeesGetal(std::string_view tekst, std::size_t* gelezen) {
    if (gelezen) *gelezen = 0;
    // Gather the characters of the number, blanks left out, in the form from_chars reads.
    std::string getal;
    bool negatief = false;
    std::size_t i = 0;
    auto overslaan = [&] {
        while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t' || tekst[i] == '\n'))
            ++i;
    };
    auto cijfer = [&] { return i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; };

    overslaan();
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) negatief = tekst[i++] == '-';
    bool punt = false, mantisse = false;
    int cijfersVoorPunt = 0, nullenNaPunt = 0;
    bool nietNul = false;
    for (;; ++i) {
        overslaan();
        if (cijfer()) {
            mantisse = true;
            if (tekst[i] != '0') nietNul = true;
            if (!punt && nietNul) ++cijfersVoorPunt;
            if (punt && !nietNul) ++nullenNaPunt;
            getal += tekst[i];
        } else if (i < tekst.size() && tekst[i] == '.' && !punt) {
            punt = true;
            getal += '.';
        } else {
            break;
        }
    }
    if (!mantisse) return 0.0;
    long exponent = 0;
    if (i < tekst.size() && (tekst[i] == 'E' || tekst[i] == 'e')) {
        std::size_t terug = i;
        ++i;
        overslaan();
        bool expNegatief = false;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
            expNegatief = tekst[i++] == '-';
        // The exponent's digits are read whole, leading zeros included; one of more than seven
        // digits after them can only overflow or underflow, whatever the mantissa (a line holds
        // far fewer digits), so it is held as 9999999.
        std::string exp;
        bool expCijfers = false;
        for (;; ++i) {
            overslaan();
            if (!cijfer()) break;
            expCijfers = true;
            if (exp.empty() && tekst[i] == '0') continue;
            if (exp.size() < 7)
                exp += tekst[i];
            else
                exp = "9999999";
        }
        if (!expCijfers) {
            i = terug;
        } else {
            exponent = exp.empty() ? 0 : std::stol(exp);
            if (expNegatief) exponent = -exponent;
            getal += 'e' + std::to_string(exponent);
        }
    }
    if (gelezen) {
        overslaan();
        *gelezen = i;
    }
    if (!nietNul) return negatief ? -0.0 : 0.0;
    double waarde = 0;
    auto [ptr, ec] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    if (ec == std::errc::result_out_of_range) {
        // Where the first significant digit stands decides: too large, or too small for a double.
        const long orde = exponent + (cijfersVoorPunt > 0 ? cijfersVoorPunt : -nullenNaPunt);
        if (orde > 0) throw std::overflow_error("Het getal is te groot.");
        waarde = 0.0;
    } else if (ec != std::errc()) {
        waarde = 0.0;
    }
    return negatief ? -waarde : waarde;
}

Decimaal Rond15(double waarde) {
    Decimaal d;
    if (waarde == 0 || !std::isfinite(waarde)) return d;
    d.negatief = waarde < 0;
    char buf[64];
    // Scientific notation with 14 digits after the point is the value rounded to 15 digits.
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(waarde), std::chars_format::scientific, 14);
    (void)ec;
    std::string_view s(buf, std::size_t(end - buf));
    const std::size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.cijfers += c;
    while (!d.cijfers.empty() && d.cijfers.back() == '0')
        d.cijfers.pop_back();
    int exp10 = 0;
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp10);
    d.exponent = exp10 + 1;
    return d;
}

std::string GetalTekst(double waarde) {
    // Only absurd table numbers get here (a price of 1E+300 times a coupon of 1E+300).
    if (!std::isfinite(waarde)) throw std::overflow_error("Het bedrag is te groot.");
    const Decimaal d = Rond15(waarde);
    if (d.cijfers.empty()) return "0";
    std::string geheel, breuk;
    const int n = int(d.cijfers.size());
    if (d.exponent <= 0) {
        geheel = "0";
        breuk = std::string(std::size_t(-d.exponent), '0') + d.cijfers;
    } else if (d.exponent >= n) {
        geheel = d.cijfers + std::string(std::size_t(d.exponent - n), '0');
    } else {
        geheel = d.cijfers.substr(0, std::size_t(d.exponent));
        breuk = d.cijfers.substr(std::size_t(d.exponent));
    }
    std::string tekst = d.negatief ? "-" : "";
    tekst += geheel;
    if (!breuk.empty()) tekst += "," + breuk;
    return tekst;
}

std::string MetKomma(std::string_view getal) {
    std::string tekst(getal);
    // In a number text every point is a decimal point: the calculator's " 1.." is two presses of
    // its comma key.
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

std::string MetPunt(std::string_view getal) {
    std::string tekst(getal);
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    return tekst;
}

std::string MetPunt(double waarde) {
    return MetPunt(GetalTekst(waarde));
}

} // namespace prijslab
