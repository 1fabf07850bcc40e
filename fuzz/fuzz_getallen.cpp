// LeesGetal against strtod, and GetalTekst against the value rounded to 15 digits.
#include "drill/getallen.h"
#include "orakel.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

using namespace prijslab;

namespace {

void ControleerTekst(double x) {
    if (!std::isfinite(x)) {
        bool gegooid = false;
        try {
            GetalTekst(x);
        } catch (const std::overflow_error&) {
            gegooid = true;
        }
        VERWACHT(gegooid, "GetalTekst(%g) gives no overflow_error", x);
        return;
    }
    const std::string t = GetalTekst(x);
    VERWACHT(orakel::IsBedrag(t), "GetalTekst(%.17g) = \"%s\"", x, t.c_str());
    const auto rond = orakel::Rond15(x);
    if (!rond) return; // 15 digits of a value next to the largest double: beyond the range
    VERWACHT(orakel::Waarde(t) == *rond, "GetalTekst(%.17g) = \"%s\", not %.17g", x, t.c_str(),
             *rond);
    std::string metPunt = t;
    for (char& c : metPunt)
        if (c == ',') c = '.';
    VERWACHT(LeesGetal(metPunt) == *rond, "LeesGetal(\"%s\") does not give it back",
             metPunt.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view tekst(reinterpret_cast<const char*>(data), size);
    const orakel::Gelezen verwacht = orakel::Lees(tekst);
    const std::string getoond(tekst.substr(0, 200));
    try {
        const double x = LeesGetal(tekst);
        VERWACHT(!verwacht.teGroot, "LeesGetal(\"%s\") = %g, no overflow", getoond.c_str(), x);
        VERWACHT(x == verwacht.waarde || x == verwacht.ofWel,
                 "LeesGetal(\"%s\") = %.17g, strtod %.17g", getoond.c_str(), x, verwacht.waarde);
        ControleerTekst(x);
    } catch (const std::overflow_error&) {
        VERWACHT(verwacht.teGroot, "LeesGetal(\"%s\") overflows, strtod %.17g", getoond.c_str(),
                 verwacht.waarde);
    }
    // The raw bytes as a double reach the values no text of a table would give.
    if (size >= sizeof(double)) {
        double x;
        std::memcpy(&x, data, sizeof x);
        ControleerTekst(x);
    }
    return 0;
}
