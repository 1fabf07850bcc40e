/*
 * Puts an exercise into the question sentence and supplies the design rows for a window that shows
 * only that. VulZin sets the captions before it calls SchikZin, since the places follow from the
 * new widths.
 */
#include "zin.h"

#include "drill/oefening.h"
#include "drill/uitwerking.h"
#include "frmprijslab_ontwerp.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace prijslab {

void VulZin(forms::Form& venster, const Oefening& oefening, std::int16_t niveau) {
    const Vraagdelen d = DelenVanDeVraag(oefening, niveau);
    venster.label("lblVraag1").setCaption(d.artikel);
    venster.label("lblZin1").setCaption(d.werkwoord);
    venster.label("lblVraag2").setCaption(d.prijs);
    venster.label("lblVraag3").setCaption(d.kortingsbon);
    venster.label("lblVraag4").setCaption(d.aantal);
    venster.label("lblVraag5").setCaption(d.extraKorting);
    SchikZin(venster);
}

void SchikZin(forms::Form& venster) {
    auto plaats = [&venster](const char* naam, const char* na) {
        const forms::Label& voor = venster.label(na);
        // With lblVraag1 at 3840 and 3345 wide, lblZin1 goes to 3840 + 3345 + 120 = 7305.
        venster.label(naam).setLeft(double(float(voor.left()) + float(voor.width()) + 120.0f));
    };
    // Each call reads the place the one before has just set, so a line runs from left to right.
    // lblVraag1, lblVraag3 and lblVraag4 keep their design place.
    plaats("lblZin1", "lblVraag1");
    plaats("lblVraag2", "lblZin1");
    plaats("lblZin2", "lblVraag2");
    plaats("lblZin3", "lblVraag3");
    plaats("lblZin6", "lblVraag4");
    plaats("lblVraag5", "lblZin6");
    plaats("lblZin7", "lblVraag5");
}

std::span<const forms::ControlDesign> ZinOntwerp() {
    // Built at the first call and kept until the program ends, so the returned span stays valid.
    static const std::vector<forms::ControlDesign> rijen = [] {
        std::vector<forms::ControlDesign> v;
        // The copies keep the table's order; a name in ZinLabels without a row is passed over
        // silently.
        for (const forms::ControlDesign& rij : ontwerp::FrmPrijslabOntwerp)
            if (rij.name == "imgVoorwerp" ||
                std::any_of(std::begin(ZinLabels), std::end(ZinLabels),
                            [&rij](std::string_view naam) { return rij.name == naam; }))
                v.push_back(rij);
        return v;
    }();
    return rijen;
}

} // namespace prijslab
