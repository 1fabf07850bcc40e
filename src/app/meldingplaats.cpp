#include "meldingplaats.h"

#include <string>

namespace prijslab {

namespace {

// The question sentence, bonus lines included.
constexpr const char* ZinLabels[] = {"lblVraag1", "lblZin1", "lblVraag2", "lblZin2", "Label4",
                                     "lblVraag3", "lblZin3", "Label5(0)", "lblZin4", "lblZin5",
                                     "lblVraag4", "lblZin6", "lblVraag5", "lblZin7", "lblZin8"};

// The euro sign after each answer box.
constexpr const char* EuroLabels[] = {"Label2", "Label3", "lblZin12", "lblZin13", "lblZin14"};

} // namespace

std::vector<QRect> InZichtBijMelding(const forms::Form& f) {
    auto vlak = [&f](const char* naam) { return f.label(naam).widget()->geometry(); };
    QRect vraag;
    for (const char* naam : ZinLabels)
        if (f.label(naam).visible()) vraag |= vlak(naam);
    std::vector<QRect> inZicht = {vraag, vlak("Label6"), vlak("lblVraag6") | vlak("Label1")};
    for (std::size_t i = 0; i < std::size(EuroLabels); ++i) {
        const forms::TextBox& vak = f.textBox("txtOplossing" + std::to_string(i + 1));
        if (vak.visible()) inZicht.push_back(vak.widget()->geometry() | vlak(EuroLabels[i]));
    }
    return inZicht;
}

} // namespace prijslab
