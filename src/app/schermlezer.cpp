#include "schermlezer.h"

namespace prijslab {

void BenoemAntwoordvakken(forms::Form& f) {
    f.textBox("txtOplossing1").nameAfter({&f.label("Label10")});
    f.textBox("txtOplossing2").nameAfter({&f.label("Label11")});
    f.textBox("txtOplossing3").nameAfter({&f.label("lblVraag7"), &f.label("lblZin9")});
    f.textBox("txtOplossing4").nameAfter({&f.label("lblZin10")});
    f.textBox("txtOplossing5").nameAfter({&f.label("lblZin11")});
}

} // namespace prijslab
