// Key sequences on the calculator: it never fails, and its display keeps to the display rules.
#include "calculator/rekenmachine.h"
#include "drill/getallen.h"
#include "orakel.h"

#include <cstdint>

using namespace prijslab;

namespace {

std::size_t Tekens(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        n += (c & 0xC0) != 0x80;
    return n;
}

// A number the calculator holds: empty, or RekenTekst's text possibly followed by typed points.
bool IsRekengetal(const std::string& s) {
    for (char c : s)
        if (std::string_view(" -.0123456789E+").find(c) == std::string_view::npos) return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rekenmachine r;
    for (std::size_t i = 0; i < size; ++i) {
        const int toets = data[i] % 18;
        if (toets < 10) {
            r.cmdCijfer_Click(toets);
        } else if (toets < 14) {
            r.cmdOperator_Click(toets - 10);
        } else if (toets == 14) {
            r.cmdDecimaal_Click();
        } else if (toets == 15) {
            r.cmdUitkomst_Click();
        } else if (toets == 16) {
            r.cmdWissen_Click();
        } else {
            r.WisRekenmachine();
        }
        const std::string& d = r.lblDisplay();
        const std::string& op = r.lblOperator();
        VERWACHT(op.empty() || op == "+" || op == "-" || op == "x" || op == ":" || op == "=",
                 "operator label \"%s\"", op.c_str());
        VERWACHT(IsRekengetal(r.Totaal()) && IsRekengetal(r.Invoer()),
                 "Totaal \"%s\", Invoer \"%s\"", r.Totaal().c_str(), r.Invoer().c_str());
        VERWACHT(r.displayFontSize() == 24 || r.displayFontSize() == 18, "font %g",
                 r.displayFontSize());
        if (toets >= 16) {
            VERWACHT(d == "0", "display after a reset \"%s\"", d.c_str());
            continue;
        }
        if (toets == 14) {
            // The point shows the number as typed, unfitted.
            const std::string& getal = r.Bewerking().empty() ? r.Totaal() : r.Invoer();
            VERWACHT(d == getal && !d.empty() && d.back() == '.', "display \"%s\" after a point",
                     d.c_str());
            continue;
        }
        if (d == "-E-") continue;
        // Fitted: at most 20 characters, the font for its length, a number that reads back.
        const std::size_t n = Tekens(d);
        VERWACHT(n <= 20, "display \"%s\" of %zu characters", d.c_str(), n);
        VERWACHT(r.displayFontSize() == (n <= 12 ? 24 : 18), "font %g for \"%s\"",
                 r.displayFontSize(), d.c_str());
        VERWACHT(IsRekengetal(d), "display \"%s\"", d.c_str());
        // An operator may show a Totaal that still ends in typed points.
        std::string kern = d;
        while (!kern.empty() && kern.back() == '.')
            kern.pop_back();
        VERWACHT(kern.empty() || RekenTekst(LeesGetal(kern)) == kern,
                 "display \"%s\" is not as RekenTekst writes it", d.c_str());
    }
    return 0;
}
