#pragma once
// Where a message box over the main window must not come: the pupil compares the worked answer
// with the question and with what was typed.
#include "forms/form.h"

#include <QRect>
#include <vector>

namespace prijslab {

// The question sentence, the rows of the worked answer, and each visible answer box with its euro
// sign, in the window's coordinates.
std::vector<QRect> InZichtBijMelding(const forms::Form& hoofdvenster);

} // namespace prijslab
