#include "rekenmachinetoetsen.h"

#include "drill/weergave.h"
#include "forms/runtime.h"

#include <string>

namespace prijslab {

namespace {

std::string Cijfertoets(int d) {
    return "cmdCijfer(" + std::to_string(d) + ")";
}
std::string Bewerkingstoets(int k) {
    return "cmdOperator(" + std::to_string(k) + ")";
}

} // namespace

RekenmachineToetsen::RekenmachineToetsen(forms::Form& venster) : venster_(venster) {
    auto verbind = [this](const std::string& knop, auto doe) {
        venster_.button(knop).onClick = [this, doe] {
            doe(rekenmachine_);
            Toon();
        };
    };
    for (int d = 0; d <= 9; ++d)
        verbind(Cijfertoets(d), [d](Rekenmachine& r) { r.cmdCijfer_Click(d); });
    for (int k = 0; k <= 3; ++k)
        verbind(Bewerkingstoets(k), [k](Rekenmachine& r) { r.cmdOperator_Click(k); });
    verbind("cmdDecimaal", [](Rekenmachine& r) { r.cmdDecimaal_Click(); });
    verbind("cmdUitkomst", [](Rekenmachine& r) { r.cmdUitkomst_Click(); });
    verbind("cmdWissen", [](Rekenmachine& r) { r.cmdWissen_Click(); });
}

void RekenmachineToetsen::Laad(const QCursor& hand) {
    venster_.image("imgRekenmachine")
        .setPicture(forms::loadPicture(forms::programFolder() + "/Beeld/rekenmachine.gif"));
    for (int d = 0; d <= 9; ++d)
        venster_.button(Cijfertoets(d)).setMouseCursor(hand);
    for (const char* knop : {"cmdDecimaal", "cmdUitkomst", "cmdWissen"})
        venster_.button(knop).setMouseCursor(hand);
    for (int k = 0; k <= 3; ++k)
        venster_.button(Bewerkingstoets(k)).setMouseCursor(hand);
}

void RekenmachineToetsen::Wis() {
    rekenmachine_.WisRekenmachine();
    Toon();
}

void RekenmachineToetsen::Toon() {
    forms::Label& display = venster_.label("lblDisplay");
    if (display.font().points != rekenmachine_.displayFontSize())
        display.setFontSize(rekenmachine_.displayFontSize());
    display.setCaption(MetKomma(rekenmachine_.lblDisplay()));
    venster_.label("lblOperator").setCaption(rekenmachine_.lblOperator());
}

} // namespace prijslab
