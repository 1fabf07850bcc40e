/*
 * Holds the help window's layout as constant tables, which the FrmHelp constructor hands to
 * forms::Form. The code then finds the controls by their name strings, so a name changed here must
 * change there too. The three picture boxes share one position and size, because each frame is
 * copied whole from one to the next.
 */
#pragma once
// The help window's design.
#include "forms/design.h"
#include "forms/form.h"

namespace prijslab::ontwerp {

using forms::Colour;
using forms::ControlDesign;
using forms::Font;
using enum forms::Kind;
using enum forms::Flag;

// Form_Load sets Wit and Zwart on picBuffer again at every pass.
inline constexpr Colour Wit{255, 255, 255}, Zwart{0, 0, 0}, Zilver{192, 192, 192},
    Cyaan{0, 255, 255}, Grijs{224, 224, 224};

// Form_Load moves the window to the same 3000, 2400, so change both together. The height leaves
// room for the button under the boxes: they end at 4215, it runs from 4320 to 4815.
inline constexpr forms::FormDesign FrmHelp{.name = "frmHelp",
                                           .caption = "   UITLEG  BIJ  PRIJSLAB",
                                           .width = 8415,
                                           .height = 4920,
                                           .back = Grijs,
                                           .placement = forms::Placement::AtDesignPosition,
                                           .toolWindow = true,
                                           .inTaskBar = false,
                                           .left = 3000,
                                           .top = 2400};

// clang-format off
inline constexpr ControlDesign FrmHelpOntwerp[] = {
//   kind        name             parent caption    left  top   width height font                  fore   back    flags
    {PictureBox, "picEinde",      "",    "",        0,    0,    8415, 4215,  {},                   Wit,   Zwart,  AutoRedraw},
    {PictureBox, "picBuffer",     "",    "",        0,    0,    8415, 4215,  {"Arial", 12, true},  Wit,   Zwart,  AutoRedraw | Hidden},
    {PictureBox, "picBackBuffer", "",    "",        0,    0,    8415, 4215,  {},                   Zwart, Zilver, AutoRedraw | Hidden},
    {Button,     "cmdEinde",      "",    "Sluiten", 3720, 4320, 1215, 495,   {"Arial", 15.75},     Zwart, Cyaan,  Hidden},
};
// clang-format on

} // namespace prijslab::ontwerp
