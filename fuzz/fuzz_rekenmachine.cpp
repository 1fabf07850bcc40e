// Key sequences on the calculator: it never fails, its display keeps to the display rules, and a
// typed number keeps its digits, one point and no more than it can hold.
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

// A number as typed after a point: a blank (none when the point came first), the integer digits
// without leading zeros, the point, the fraction's digits as typed, at most 15 digits in all.
bool IsGetypt(const std::string& s) {
    const std::size_t begin = s.starts_with(' ') ? 1 : 0;
    const std::size_t punt = s.find('.');
    if (punt == std::string::npos || s[begin] == '0') return false;
    std::size_t cijfers = 0;
    for (std::size_t i = begin; i < s.size(); ++i) {
        if (i == punt) continue;
        if (s[i] < '0' || s[i] > '9') return false;
        ++cijfers;
    }
    return cijfers <= 15;
}

// The number being typed, as the key handlers choose it.
const std::string& Getal(const Rekenmachine& r) {
    return r.Bewerking().empty() ? r.Totaal() : r.Invoer();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Rekenmachine r;
    for (std::size_t i = 0; i < size; ++i) {
        const int toets = data[i] % 18;
        const std::string displayVoor = r.lblDisplay(), getalVoor = Getal(r),
                          totaalVoor = r.Totaal(), bewerkingVoor = r.Bewerking();
        const bool nieuw = r.UitkomstGetoond() == 1;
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
        for (const std::string* getal : {&r.Totaal(), &r.Invoer()})
            VERWACHT(getal->find('.') == getal->rfind('.'), "two points in \"%s\"", getal->c_str());
        if (toets >= 16) {
            VERWACHT(d == "0" && r.UitkomstGetoond() == 0, "display after a reset \"%s\"",
                     d.c_str());
            continue;
        }
        if (toets == 14) {
            // The point shows the number as typed, unfitted; one the number cannot take changes
            // nothing. After a result it begins a new number.
            const std::string& getal = Getal(r);
            if (nieuw) {
                VERWACHT(getal == "." && d == "0." && r.UitkomstGetoond() == 0,
                         "display \"%s\" after a point on a result", d.c_str());
            } else if (getal == getalVoor) {
                VERWACHT(d == displayVoor, "display \"%s\" after an ignored point", d.c_str());
            } else {
                VERWACHT(getal == getalVoor + "." && !d.empty() && d.back() == '.' && d != "." &&
                             d.find(" .") == std::string::npos,
                         "display \"%s\" after a point on \"%s\"", d.c_str(), getalVoor.c_str());
            }
            continue;
        }
        // A digit on a number in exponent notation, and an operator right after another, leave
        // the number alone.
        if (toets < 10 && !nieuw && getalVoor.find('E') != std::string::npos)
            VERWACHT(Getal(r) == getalVoor, "digit on \"%s\" gave \"%s\"", getalVoor.c_str(),
                     Getal(r).c_str());
        if (toets >= 10 && toets < 14 && !bewerkingVoor.empty() && getalVoor.empty())
            VERWACHT(r.Totaal() == totaalVoor && !r.Bewerking().empty(),
                     "second operator on \"%s\" gave \"%s\"", totaalVoor.c_str(),
                     r.Totaal().c_str());
        if (d == "-E-") continue;
        // Fitted: at most 20 characters, the font for its length, a number that reads back.
        const std::size_t n = Tekens(d);
        VERWACHT(n <= 20, "display \"%s\" of %zu characters", d.c_str(), n);
        VERWACHT(r.displayFontSize() == (n <= 12 ? 24 : 18), "font %g for \"%s\"",
                 r.displayFontSize(), d.c_str());
        VERWACHT(IsRekengetal(d), "display \"%s\"", d.c_str());
        // A "0" before a point with no digit before it, then the number as RekenTekst writes it
        // or as it was typed after a point.
        const std::size_t punt = d.find('.');
        VERWACHT(punt == std::string::npos ||
                     (punt > 0 && d[punt - 1] >= '0' && d[punt - 1] <= '9'),
                 "display \"%s\" without a digit before the point", d.c_str());
        std::string kern = d;
        const std::size_t nul = kern.find("0.");
        if (nul != std::string::npos && nul <= 1 && (nul == 0 || kern[0] == ' ' || kern[0] == '-'))
            kern.erase(nul, 1);
        // A result may be shown with a point typed after it.
        const std::string uitkomst = kern.ends_with('.') ? kern.substr(0, kern.size() - 1) : kern;
        VERWACHT(kern.empty() || RekenTekst(LeesGetal(uitkomst)) == uitkomst || IsGetypt(kern),
                 "display \"%s\" is neither as RekenTekst writes it nor as typed", d.c_str());
    }
    return 0;
}
