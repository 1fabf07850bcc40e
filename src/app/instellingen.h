#pragma once
// The settings frames of the main window: level and number of exercises. A choice counts for the
// running series at once; "Sluiten" (the window's own handler) starts a new series with it.
#include "drill/reeks.h"
#include "forms/form.h"

#include <cstdint>

namespace prijslab {

class Instellingen {
  public:
    // Connects the level and count options on `venster` to `reeks`.
    Instellingen(forms::Form& venster, ReeksStatus& reeks);

    // Shows the frames with the keyboard on the level chosen.
    void Toon();
    void Verberg();
    bool Open() const;

    // What the options hold now.
    std::int16_t Niveau() const;
    int AantalOefeningen() const;

  private:
    void KiesNiveau(const char* optie, std::int16_t niveau);
    void KiesAantal(const char* optie, int aantal);

    forms::Form& venster_;
    ReeksStatus& reeks_;
};

} // namespace prijslab
