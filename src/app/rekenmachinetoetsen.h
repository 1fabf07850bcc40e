#pragma once
// The calculator on the main window: its keys forward to the engine, and the display and the
// operator label show what the engine holds.
#include "calculator/rekenmachine.h"
#include "forms/form.h"

#include <QCursor>
#include <QPointer>

namespace prijslab {

// Reads the calculator's picture on a worker thread while the start-up window shows; the main
// window's first Laad takes it from there.
void BereidRekenmachineVoor();

class RekenmachineToetsen {
  public:
    // Connects the keys of the calculator's design rows on `venster`.
    explicit RekenmachineToetsen(forms::Form& venster);

    // The calculator's picture from the program folder, and the hand over every key.
    void Laad(const QCursor& hand);
    // The picture alone, for a window built ahead: the next Laad keeps it.
    void LaadAfbeeldingVooraf();
    // A calculation in progress is lost.
    void Wis();

  private:
    // What the engine holds on the display and operator label. A screen reader hears the number
    // through the key that has the focus: when the display changed, or always after "=".
    void Toon(bool altijdVoorlezen = false);
    QWidget* ToetsMetFocus() const;

    void LaadAfbeelding();

    forms::Form& venster_;
    Rekenmachine rekenmachine_;
    bool afbeeldingVooraf_ = false;
    QPointer<QWidget> voorgelezen_; // the key whose description holds the number
};

} // namespace prijslab
