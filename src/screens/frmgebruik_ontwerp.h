#pragma once
// The information window's design: one row a control, twips, fonts and colours as designed.
#include "forms/design.h"
#include "forms/form.h"
#include "overeenkomst.h"
#include "screens/koppelingen.h"

namespace prijslab::ontwerp {

using forms::ControlDesign;
using enum forms::Kind;
using enum forms::Flag;

inline constexpr forms::Colour GebruikGrijs{224, 224, 224}, GebruikBlauw{0, 0, 255},
    GebruikRood{255, 0, 0}, GebruikGeel{255, 255, 192}, GebruikZwart{0, 0, 0};
inline constexpr forms::Font GebruikKoppeling{"Arial", 12, true},
    GebruikKop{"Arial", 14.25, true, true}, GebruikTekst{"Arial", 8.25},
    GebruikKnop{"Arial", 9.75, true};

// Opens maximised; the design is fitted into the screen like the main window's, so both show
// at the same scale.
inline constexpr forms::FormDesign FrmGebruik{.name = "frmGebruik",
                                              .caption =
                                                  "   TALVEN - Uw partner in educatieve software",
                                              .width = 16020,
                                              .height = 10110,
                                              .areaWidth = 12000,
                                              .areaHeight = 8400,
                                              .back = GebruikGrijs,
                                              .placement = forms::Placement::Maximised,
                                              .controlBox = false,
                                              .left = 60,
                                              .top = 360};

// The links open through the desktop, so the hidden browser control of the design has no row.
// clang-format off
inline constexpr ControlDesign FrmGebruikOntwerp[] = {
//   kind     name          parent caption                                           left  top   width  height font       fore          back          flags
    {Image,   "imgLogo",    "",    "",                                               360,  240,  3240,  2220,  {},        GebruikZwart, GebruikGrijs, Stretch},
    {Label,   "lblEmail",   "",    "E-mail : ",                                      3840, 240,  1095,  375,   GebruikKoppeling, GebruikBlauw, GebruikGrijs, Transparent},
    {Label,   "lblMail",    "",    koppelingen::MailAdres,                         5760, 240,  3255,  375,   GebruikKoppeling, GebruikBlauw, GebruikGrijs, Transparent},
    {Label,   "lblWebsite", "",    "Website : ",                                     3840, 1680, 1455,  375,   GebruikKoppeling, GebruikBlauw, GebruikGrijs, Transparent},
    {Label,   "lblURL",     "",    koppelingen::WebAdres,                          5760, 1680, 3735,  375,   GebruikKoppeling, GebruikBlauw, GebruikGrijs, Transparent},
    {Label,   "lblGebruik", "",    "GEBRUIKSOVEREENKOMST",                           360,  2760, 4455,  495,   GebruikKop,GebruikRood,  GebruikGrijs},
    {TextBox, "Text2",      "",    Overeenkomst,                                     360,  3360, 11535, 3735,  GebruikTekst, GebruikZwart, GebruikGeel,  MultiLine},
    {Button,  "cmdSluit",   "",    "Ik heb de overeenkomst gelezen en ga &akkoord",  4680, 7440, 3375,  615,   GebruikKnop, GebruikZwart, GebruikGrijs},
    {Image,   "curHand",    "",    "",                                               2400, 8640, 465,   480,   {},        GebruikZwart, GebruikGrijs, Hidden | Stretch},
};
// clang-format on

} // namespace prijslab::ontwerp
