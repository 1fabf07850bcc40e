#include "rekenmachinetoetsen.h"

#include "drill/weergave.h"
#include "forms/runtime.h"

#include <future>
#include <mutex>
#include <string>

namespace prijslab {

namespace {

std::string Cijfertoets(int d) {
    return "cmdCijfer(" + std::to_string(d) + ")";
}
std::string Bewerkingstoets(int k) {
    return "cmdOperator(" + std::to_string(k) + ")";
}

std::string Afbeeldingspad() {
    return forms::programFolder() + "/Beeld/rekenmachine.gif";
}

std::mutex voorbereidSlot;
std::future<forms::Picture> voorbereideAfbeelding;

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

void BereidRekenmachineVoor() {
    const std::lock_guard slot(voorbereidSlot);
    if (!voorbereideAfbeelding.valid())
        voorbereideAfbeelding = std::async(
            std::launch::async, [pad = Afbeeldingspad()] { return forms::loadPicture(pad); });
}

void RekenmachineToetsen::Laad(const QCursor& hand) {
    std::future<forms::Picture> voorbereid;
    {
        const std::lock_guard slot(voorbereidSlot);
        voorbereid = std::move(voorbereideAfbeelding);
    }
    // A picture that fails its check fails here, read now or before.
    venster_.image("imgRekenmachine")
        .setPicture(voorbereid.valid() ? voorbereid.get() : forms::loadPicture(Afbeeldingspad()));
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
