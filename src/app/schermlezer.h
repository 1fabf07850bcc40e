#pragma once
// What a screen reader says of the main window's answer boxes.
#include "forms/form.h"

namespace prijslab {

// Names each answer box after the words in front of it, so that the name follows the caption
// the exercise gives those words.
void BenoemAntwoordvakken(forms::Form& hoofdvenster);

} // namespace prijslab
