/*
 * Ties the settings options to the running series: a click writes the level or the goal into the
 * shared ReeksStatus at once, and the readers ask the options themselves, so no second copy is
 * kept here. The click handlers hold this object's address, so it must outlive the clicks of the
 * window.
 */
#include "instellingen.h"

namespace prijslab {

Instellingen::Instellingen(forms::Form& venster, ReeksStatus& reeks)
    : venster_(venster), reeks_(reeks) {
    venster_.option("optNiveau1").onClick = [this] { KiesNiveau("optNiveau1", 1); };
    venster_.option("optNiveau2").onClick = [this] { KiesNiveau("optNiveau2", 2); };
    venster_.option("opt1").onClick = [this] { KiesAantal("opt1", 10); };
    venster_.option("opt2").onClick = [this] { KiesAantal("opt2", 20); };
    venster_.option("opt3").onClick = [this] { KiesAantal("opt3", 30); };
}

void Instellingen::KiesNiveau(const char* optie, std::int16_t niveau) {
    venster_.option(optie).setValue(true);
    reeks_.Niveau = niveau;
}

void Instellingen::KiesAantal(const char* optie, int aantal) {
    venster_.option(optie).setValue(true);
    // Until "Sluiten" the goal is that of the easy level, whichever level is chosen.
    reeks_.Doelscore = DoelscoreVoor(aantal, 1);
}

void Instellingen::Toon() {
    venster_.frame("fraInstellen").setVisible(true);
    venster_.frame("fraInstellen2").setVisible(true);
    // The keyboard goes along into the frames, to the level chosen.
    venster_.option(Niveau() == 1 ? "optNiveau1" : "optNiveau2").setFocus();
}

void Instellingen::Verberg() {
    venster_.frame("fraInstellen").setVisible(false);
    venster_.frame("fraInstellen2").setVisible(false);
}

// One frame answers for both, because Toon and Verberg always switch the two together.
bool Instellingen::Open() const {
    return venster_.frame("fraInstellen").visible();
}

// Level 2 is also the answer when neither option is on.
std::int16_t Instellingen::Niveau() const {
    return venster_.option("optNiveau1").value() ? 1 : 2;
}

// Tested in order, so 30 stands for opt3 and for no choice at all.
int Instellingen::AantalOefeningen() const {
    return venster_.option("opt1").value() ? 10 : venster_.option("opt2").value() ? 20 : 30;
}

} // namespace prijslab
