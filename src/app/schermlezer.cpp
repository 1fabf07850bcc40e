#include "schermlezer.h"

#include <string>

namespace prijslab {

void BenoemAntwoordvakken(forms::Form& f) {
    // The title scrolls; read on every tick it would be heard in pieces.
    f.setAccessibleName(QStringLiteral("Prijslab"));
    f.textBox("txtOplossing1").nameAfter({&f.label("Label10")}, {}, "in euro");
    f.textBox("txtOplossing2").nameAfter({&f.label("Label11")}, {}, "in euro");
    // The bonus boxes repeat the first two labels: their names say which step they hold.
    f.textBox("txtOplossing3")
        .nameAfter({&f.label("lblVraag7")}, "De prijs van", "stuks is in euro");
    f.textBox("txtOplossing4").nameAfter({}, "De extra korting is in euro");
    f.textBox("txtOplossing5").nameAfter({}, "De eindprijs is in euro");
}

void BeschrijfVraag(forms::Form& f, const Uitwerking& uitwerking, bool bonus) {
    const std::size_t regels = bonus ? uitwerking.vraag.size() : kGewoneVraagregels;
    std::string zin;
    for (std::size_t i = 0; i < regels && i < uitwerking.vraag.size(); ++i)
        zin += (i ? " " : "") + uitwerking.vraag[i];
    f.textBox("txtOplossing1").setDescription(zin);
}

} // namespace prijslab
