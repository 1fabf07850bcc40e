#pragma once
// The music host's design. The window is loaded hidden and never shown; its media player is the
// player object it holds, not a control.
#include "forms/form.h"

namespace prijslab::ontwerp {

inline constexpr forms::FormDesign FrmMuziek{.name = "frmMuziek",
                                             .caption = "MUZIEK",
                                             .width = 3120,
                                             .height = 4965,
                                             .placement = forms::Placement::CentredOnScreen};

// clang-format off
inline constexpr forms::ControlDesign FrmMuziekOntwerp[] = {
//   kind                   name         parent  caption  left  top  width  height
    {forms::Kind::TextBox,  "txtMuziek", "",     "7",     1800, 720, 375,   375},
};
// clang-format on

} // namespace prijslab::ontwerp
