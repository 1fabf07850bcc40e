#pragma once
// The question sentence of an exercise, on the main window and on any window built from its
// rows (the preview of the window for making sets): both fill and lay it out with this code.
#include "drill/oefening.h"
#include "forms/form.h"

#include <cstdint>
#include <span>
#include <string>

namespace prijslab {

// The labels of the sentence; the bonus part is hidden in a normal exercise.
inline constexpr const char* ZinLabels[] = {"lblVraag1", "lblZin1",   "lblVraag2", "lblZin2",
                                            "Label4",    "lblVraag3", "lblZin3",   "Label5(0)",
                                            "lblZin4",   "lblZin5",   "lblVraag4", "lblZin6",
                                            "lblVraag5", "lblZin7",   "lblZin8"};
inline constexpr const char* BonusZinLabels[] = {"lblZin4",   "lblZin5", "lblVraag4", "lblZin6",
                                                 "lblVraag5", "lblZin7", "lblZin8"};

// Fills the sentence from the exercise at the level's price, with the decimal comma, and lays it
// out (SchikZin).
void VulZin(forms::Form& venster, const Oefening& oefening, std::int16_t niveau);

// Each piece of the sentence 120 twips after the one before it on its line.
void SchikZin(forms::Form& venster);

// The main window's rows of the article's picture and the sentence, for a window that shows
// only the question.
std::span<const forms::ControlDesign> ZinOntwerp();

} // namespace prijslab
