/*
 * Joins the calculator engine to its keys and display on the window. A key press goes to the
 * engine first, and Toon then copies the engine's state to the labels and the screen reader texts,
 * so the display is not calculated here. The picture takes a separate road: a worker thread may
 * read it ahead, and the first load that comes along collects it through a future guarded by a
 * mutex.
 */
#include "rekenmachinetoetsen.h"

#include "calculator/rekenmachine_ontwerp.h"
#include "drill/weergave.h"
#include "forms/runtime.h"

#include <future>
#include <mutex>
#include <QApplication>
#include <string>
#include <utility>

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

// "Uitkomst 12,5"; a failure is read as a word, not as its sign "-E-".
QString Voorleestekst(const std::string& display) {
    const QString getal = QString::fromStdString(MetKomma(display)).trimmed();
    return QString::fromUtf8(UitkomstNaam.data(), qsizetype(UitkomstNaam.size())) + ' ' +
           (getal == QLatin1String("-E-") ? QStringLiteral("fout") : getal);
}

// Guards the future below, which is filled by BereidRekenmachineVoor and emptied by
// LaadAfbeelding.
std::mutex voorbereidSlot;
std::future<forms::Picture> voorbereideAfbeelding;

} // namespace

RekenmachineToetsen::RekenmachineToetsen(forms::Form& venster) : venster_(venster) {
    // The handler keeps its own copy of doe and settles once, while connecting, whether the key is
    // "cmdUitkomst"; that flag makes Toon speak even an unchanged number. It also holds this
    // object's address, so the object must not move or go before the window's keys do.
    auto verbind = [this](const std::string& knop, auto doe) {
        venster_.button(knop).onClick = [this, doe, uitkomst = knop == "cmdUitkomst"] {
            doe(rekenmachine_);
            Toon(uitkomst);
        };
    };
    for (int d = 0; d <= 9; ++d)
        verbind(Cijfertoets(d), [d](Rekenmachine& r) { r.cmdCijfer_Click(d); });
    for (int k = 0; k <= 3; ++k)
        verbind(Bewerkingstoets(k), [k](Rekenmachine& r) { r.cmdOperator_Click(k); });
    verbind("cmdDecimaal", [](Rekenmachine& r) { r.cmdDecimaal_Click(); });
    verbind("cmdUitkomst", [](Rekenmachine& r) { r.cmdUitkomst_Click(); });
    verbind("cmdWissen", [](Rekenmachine& r) { r.cmdWissen_Click(); });
    // The signs in words; the keys keep their captions.
    for (const auto& [knop, uitspraak] : RekenmachineUitspraak)
        venster_.button(knop).widget()->setAccessibleName(
            QString::fromUtf8(uitspraak.data(), qsizetype(uitspraak.size())));
    venster_.label("lblDisplay").widget()->setAccessibleName(Voorleestekst("0"));
}

// A second call while a picture is still waiting starts nothing. The path is worked out on the
// calling thread, before the worker begins.
void BereidRekenmachineVoor() {
    const std::lock_guard slot(voorbereidSlot);
    if (!voorbereideAfbeelding.valid())
        voorbereideAfbeelding = std::async(
            std::launch::async, [pad = Afbeeldingspad()] { return forms::loadPicture(pad); });
}

void RekenmachineToetsen::LaadAfbeelding() {
    // The future is moved out under the lock, but waited for after it is released, so a slow read
    // does not hold the mutex. Moving leaves the shared one invalid: a later load finds nothing
    // ready and reads the file itself.
    std::future<forms::Picture> voorbereid;
    {
        const std::lock_guard slot(voorbereidSlot);
        voorbereid = std::move(voorbereideAfbeelding);
    }
    // A picture that fails its check fails here, read now or before.
    venster_.image("imgRekenmachine")
        .setPicture(voorbereid.valid() ? voorbereid.get() : forms::loadPicture(Afbeeldingspad()));
}

void RekenmachineToetsen::LaadAfbeeldingVooraf() {
    LaadAfbeelding();
    afbeeldingVooraf_ = true;
}

void RekenmachineToetsen::Laad(const QCursor& hand) {
    // The flag is cleared as it is read, so a picture loaded ahead spares one Laad and the next
    // one loads again.
    if (!std::exchange(afbeeldingVooraf_, false)) LaadAfbeelding();
    for (int d = 0; d <= 9; ++d)
        venster_.button(Cijfertoets(d)).setMouseCursor(hand);
    for (const char* knop : {"cmdDecimaal", "cmdUitkomst", "cmdWissen"})
        venster_.button(knop).setMouseCursor(hand);
    for (int k = 0; k <= 3; ++k)
        venster_.button(Bewerkingstoets(k)).setMouseCursor(hand);
}

// Without Toon the labels would go on showing the old number.
void RekenmachineToetsen::Wis() {
    rekenmachine_.WisRekenmachine();
    Toon();
}

void RekenmachineToetsen::Toon(bool altijdVoorlezen) {
    forms::Label& display = venster_.label("lblDisplay");
    if (display.font().points != rekenmachine_.displayFontSize())
        display.setFontSize(rekenmachine_.displayFontSize());
    display.setCaption(MetKomma(rekenmachine_.lblDisplay()));
    venster_.label("lblOperator").setCaption(rekenmachine_.lblOperator());

    // The display's name carries the number, for a screen reader that reads the window.
    const QString tekst = Voorleestekst(rekenmachine_.lblDisplay());
    QWidget* scherm = display.widget();
    // Compared before the name is replaced; afterwards the two would always be equal.
    const bool veranderd = scherm->accessibleName() != tekst;
    if (veranderd) scherm->setAccessibleName(tekst);
    // Qt 6.4 has no announcement: a screen reader speaks a new description of the focused
    // object. Qt sends DescriptionChanged with it, also for the same text, so a repeated
    // result is heard again.
    QWidget* toets = ToetsMetFocus();
    // The key that spoke last loses its description when the focus has moved, or it would still
    // carry an old number. The QPointer turns null if that key is destroyed, which the first test
    // covers.
    if (voorgelezen_ && voorgelezen_ != toets) voorgelezen_->setAccessibleDescription({});
    voorgelezen_ = toets;
    if (toets && (veranderd || altijdVoorlezen)) toets->setAccessibleDescription(tekst);
}

// Gives the focused widget only if it is a calculator key, so that typing in an answer box gets no
// description from here. Digits are looked up by number, the other keys through
// RekenmachineUitspraak.
QWidget* RekenmachineToetsen::ToetsMetFocus() const {
    QWidget* focus = QApplication::focusWidget();
    if (!focus) return nullptr;
    for (int d = 0; d <= 9; ++d)
        if (venster_.button(Cijfertoets(d)).widget() == focus) return focus;
    for (const auto& [knop, uitspraak] : RekenmachineUitspraak)
        if (venster_.button(knop).widget() == focus) return focus;
    return nullptr;
}

} // namespace prijslab
