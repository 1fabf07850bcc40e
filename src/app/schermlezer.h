#pragma once
// What a screen reader says of the main window: its name, the answer boxes, the question.
#include "drill/uitwerking.h"
#include "forms/form.h"

namespace prijslab {

// The window is "Prijslab" to a screen reader, whatever the marquee in its title shows; each
// answer box is named after the words in front of it, so that the name follows the caption the
// exercise gives those words, and says that the answer is an amount in euro.
void BenoemAntwoordvakken(forms::Form& hoofdvenster);

// The question as one sentence, read with the first answer box: the pupil hears it on arriving
// there. Called for every exercise; a bonus exercise adds its offer.
void BeschrijfVraag(forms::Form& hoofdvenster, const Uitwerking& uitwerking, bool bonus);

} // namespace prijslab
