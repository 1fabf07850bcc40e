#pragma once
// The end window's design: one row a control, twips, fonts and colours as designed.
#include "forms/design.h"
#include "forms/form.h"

namespace prijslab::ontwerp {

using forms::ControlDesign;
using enum forms::Kind;
using enum forms::Flag;

inline constexpr forms::Colour EindeGrijs{224, 224, 224}, EindeDonkerblauw{0, 0, 192},
    EindeRood{255, 0, 0};
inline constexpr forms::Font EindeGroot{"Arial", 20.25, true}, EindeTekst{"Arial", 15.75, true};

// Opens maximised and covers its grey with the main window's background picture, fitted into
// the screen at the main window's scale.
inline constexpr forms::FormDesign FrmEinde{.name = "frmEinde",
                                            .caption = "  PRIJSLAB",
                                            .width = 20145,
                                            .height = 12945,
                                            .areaWidth = 12000,
                                            .areaHeight = 8400,
                                            .back = EindeGrijs,
                                            .placement = forms::Placement::Maximised,
                                            .controlBox = false,
                                            .left = 60,
                                            .top = 360};

// Four phrases, one line of text: 18 spaces after the first, 16 after the second, 10 after the
// third. The label wraps it within its width.
inline constexpr std::string_view Dankwoord = "Vond je het de moeite waard ?                  "
                                              "Fijn zo !                "
                                              "Bedankt voor je moeite en ...          "
                                              "tot een volgende keer !";

// lblNaam sizes itself to the name: its left edge stays, a long name widens it to the right.
// clang-format off
inline constexpr ControlDesign FrmEindeOntwerp[] = {
//   kind    name       parent caption     left  top   width height font        fore              back        flags
    {Image,  "imgEinde", "",   "",         4080, 0,    4575, 5415, {},         EindeDonkerblauw, EindeGrijs, Stretch | Border},
    {Label,  "Label2",   "",   "Bedankt,", 4080, 5520, 1815, 495,  EindeGroot, EindeDonkerblauw, EindeGrijs, Transparent},
    {Label,  "lblNaam",  "",   "vriendje", 6000, 5520, 0,    480,  EindeGroot, EindeRood,        EindeGrijs, AutoSize | Transparent, forms::Align::Centre},
    {Label,  "Label1",   "",   Dankwoord,  4080, 6120, 4815, 1455, EindeTekst, EindeDonkerblauw, EindeGrijs, Transparent | WordWrap},
};
// clang-format on

} // namespace prijslab::ontwerp
