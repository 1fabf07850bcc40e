/*
 * Collects the rectangles a message box must leave free, joining boxes and labels that belong
 * together.
 */
#include "meldingplaats.h"

#include "zin/zin.h"

#include <string>

namespace prijslab {

namespace {

// The euro sign after each answer box.
constexpr const char* EuroLabels[] = {"Label2", "Label3", "lblZin12", "lblZin13", "lblZin14"};

} // namespace

std::vector<QRect> InZichtBijMelding(const forms::Form& f) {
    auto vlak = [&f](const char* naam) { return f.label(naam).widget()->geometry(); };
    // Starts empty: uniting an empty QRect with a label's gives just that label's.
    QRect vraag;
    for (const char* naam : ZinLabels)
        if (f.label(naam).visible()) vraag |= vlak(naam);
    std::vector<QRect> inZicht = {vraag, vlak("Label6"), vlak("lblVraag6") | vlak("Label1")};
    for (std::size_t i = 0; i < std::size(EuroLabels); ++i) {
        // Box numbers start at 1 and the array at 0: i = 2 joins txtOplossing3 with lblZin12.
        const forms::TextBox& vak = f.textBox("txtOplossing" + std::to_string(i + 1));
        if (vak.visible()) inZicht.push_back(vak.widget()->geometry() | vlak(EuroLabels[i]));
    }
    return inZicht;
}

} // namespace prijslab
