// The exercise table read line by line as the program reads it, with the five expected answers
// of both levels checked against the same steps done with strtod.
#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "bestand/tekstbestand.h"
#include "orakel.h"

#include <array>
#include <cstdint>
#include <stdexcept>

using namespace prijslab;

namespace {

// The five amounts by the steps of the answers, or nothing when one does not fit a double.
std::optional<std::array<double, 5>> Verwacht(std::string_view prijs, std::string_view bon,
                                              std::string_view aantal, std::string_view extra) {
    // A field without digits reads as 0 here, so an empty field counts as a number and not as a
    // failure.
    const orakel::Gelezen p = orakel::Lees(prijs), b = orakel::Lees(bon), a = orakel::Lees(aantal),
                          e = orakel::Lees(extra);
    if (p.teGroot || b.teGroot || a.teGroot || e.teGroot) return std::nullopt;
    std::array<double, 5> w{};
    // For price 200, coupon 10, count 3 and extra 5 the steps give 20, 180, 540, 27 and 513.
    // Multiplying before dividing matters: a product that overflows counts as not fitting, even if
    // a hundredth of it would fit.
    w[0] = (p.waarde * b.waarde) / 100;
    w[1] = p.waarde - w[0];
    w[2] = a.waarde * w[1];
    // A finite value just below the largest double can still round up past it at 15 digits, so
    // both tests are needed. They also guarantee that the rounded value used below exists.
    for (double x : {w[0], w[1], w[2]})
        if (!std::isfinite(x) || !orakel::Rond15(x)) return std::nullopt;
    const double getoond = *orakel::Rond15(w[2]); // steps 5 to 7 go on from the text
    w[3] = (getoond * e.waarde) / 100;
    w[4] = getoond - w[3];
    for (double x : {w[3], w[4]})
        if (!std::isfinite(x) || !orakel::Rond15(x)) return std::nullopt;
    return w;
}

// The reference and BerekenAntwoorden get the same four texts and must agree on the outcome: five
// matching amounts, or no answers at all. An exception other than overflow_error escapes and ends
// the run.
void ControleerAntwoorden(const Oefening& o, std::int16_t niveau) {
    const std::string_view prijs = GetoondePrijs(o, niveau);
    const auto verwacht = Verwacht(prijs, o.Kortingsbon(), o.Aantal(), o.ExtraKorting());
    try {
        const Antwoorden a =
            BerekenAntwoorden(prijs, o.Kortingsbon(), o.Aantal(), o.ExtraKorting());
        VERWACHT(verwacht, "answers for numbers beyond a double (level %d)", int(niveau));
        const auto teksten = InVolgorde(a);
        for (std::size_t i = 0; i < 5; ++i) {
            const std::string& t = *teksten[i];
            VERWACHT(orakel::IsBedrag(t), "answer %zu \"%s\"", i + 1, t.c_str());
            // An answer text holds at most 15 significant digits, so the reference is rounded
            // likewise before the exact comparison.
            const double w = *orakel::Rond15((*verwacht)[i]);
            VERWACHT(orakel::Waarde(t) == w, "answer %zu \"%s\", expected %.17g", i + 1, t.c_str(),
                     w);
        }
    } catch (const std::overflow_error&) {
        VERWACHT(!verwacht, "overflow_error for answers that fit (level %d)", int(niveau));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orakel::Tabelmap map;
    const std::string pad = map.Schrijf(data, size);
    // One line past kAantalRegels is requested too.
    for (std::int32_t regel = 1; regel <= kAantalRegels + 1; ++regel) {
        Oefening o;
        try {
            o = LeesOefening(pad, regel);
        } catch (const Fout& fout) {
            VERWACHT(fout.bestand() == pad && fout.regel() >= 1 && fout.regel() <= regel &&
                         !fout.wat().empty(),
                     "fault \"%s\" at line %ld for line %d", fout.wat().c_str(), fout.regel(),
                     int(regel));
            continue;
        }
        // Extra fields are accepted, missing ones are not.
        VERWACHT(o.velden.size() >= kAantalVelden, "%zu fields", o.velden.size());
        for (const std::string& veld : o.velden)
            VERWACHT(orakel::IsUtf8(veld) && veld.find('|') == std::string::npos, "field \"%s\"",
                     veld.c_str());
        ControleerAntwoorden(o, 1);
        ControleerAntwoorden(o, 2);
    }
    return 0;
}
