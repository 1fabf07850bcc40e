/*
 * Holds the layout of the start-up window as compile-time data: one record for the window and a
 * table of its controls. The frame has an empty parent and the other five rows name FrameIntro as
 * theirs, so renaming the frame means changing those rows too. Both constants are inline, so
 * several sources can include them without a duplicate definition.
 */
#pragma once
// The start-up window's design.
#include "forms/form.h"

namespace prijslab::ontwerp {

// The namespace keeps this constant apart from the window class of the same name. The size must
// leave room for FrameIntro, which reaches 240 + 6840 = 7080 of the 7395 width and 120 + 4770 =
// 4890 of the 5145 height. The background colour is repeated in every control row; change them
// together, or labels without the Transparent flag, such as lblIntro3, keep the old grey.
inline constexpr forms::FormDesign FrmIntro{.name = "frmIntro",
                                            .caption = "",
                                            .width = 7395,
                                            .height = 5145,
                                            .back = {224, 224, 224},
                                            .placement = forms::Placement::CentredOnScreen,
                                            .controlBox = false,
                                            .titleBar = false,
                                            .inTaskBar = false};

// clang-format off
inline constexpr forms::ControlDesign FrmIntroOntwerp[] = {
//   kind                 name          parent        caption                left  top   width height font                        fore           back             flags
    {forms::Kind::Frame,  "FrameIntro", "",           "",                    240,  120,  6840, 4770, {},                         {},            {224, 224, 224}},
    {forms::Kind::Image,  "imgLogo",    "FrameIntro", "",                    120,  240,  3255, 2175, {},                         {},            {224, 224, 224}, forms::Stretch},
    {forms::Kind::Label,  "Label1",     "FrameIntro", "Prijslab",            3600, 240,  3030, 765,  {"Arial", 32.25, true},     {255, 0, 0},   {224, 224, 224}, forms::AutoSize | forms::Transparent, forms::Align::Centre},
    {forms::Kind::Label,  "lblVersion", "FrameIntro", "Versie 1.0",          4440, 2160, 1125, 285,  {"Arial", 12, true},        {0, 0, 255},   {224, 224, 224}, forms::AutoSize | forms::Transparent, forms::Align::Centre},
    {forms::Kind::Label,  "lblIntro3",  "FrameIntro",
        "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO TALVEN\" VOOR MEER UITLEG.",
                                                                             720,  3480, 5055, 615,  {"Arial", 9.75, true},      {0, 0, 255},   {224, 224, 224}, forms::None, forms::Align::Centre},
    {forms::Kind::Label,  "lblVorn",    "FrameIntro", "Met dank aan : All Internet Community - ...",
                                                                             1200, 4200, 4215, 375,  {"Arial", 9.75, true},      {255, 0, 0},   {224, 224, 224}},
};
// clang-format on

} // namespace prijslab::ontwerp
