#pragma once
// The calculator's controls on the main window, as the designer placed them.
#include "forms/design.h"

#include <string_view>
#include <utility>

namespace prijslab {

namespace rekenmachine_detail {

// A key of the calculator's grid: all alike but for their place and caption.
constexpr forms::ControlDesign Toets(std::string_view naam, std::string_view opschrift, double left,
                                     double top, double height = 660,
                                     std::string_view toolTip = {}) {
    return {.kind = forms::Kind::Button,
            .name = naam,
            .parent = {},
            .caption = opschrift,
            .left = left,
            .top = top,
            .width = 615,
            .height = height,
            .font = {"Arial", 27.75, true},
            .back = {224, 224, 224},
            .toolTip = toolTip};
}

} // namespace rekenmachine_detail

// The picture comes first so that the display and the keys lie on top of it.
inline constexpr forms::ControlDesign RekenmachineOntwerp[] = {
    {.kind = forms::Kind::Image,
     .name = "imgRekenmachine",
     .parent = {},
     .caption = {},
     .left = 8400,
     .top = 3240,
     .width = 3405,
     .height = 4965,
     .flags = forms::Stretch},
    {.kind = forms::Kind::Label,
     .name = "lblDisplay",
     .parent = {},
     .caption = "0",
     .left = 8640,
     .top = 3720,
     .width = 2055,
     .height = 615,
     .font = {"Arial", 24, true},
     .fore = {0, 0, 192},
     .back = {255, 255, 192},
     // One line, always whole: where the number is wider than the display, the font shrinks.
     .flags = forms::Border | forms::OneLine,
     .align = forms::Align::Right},
    {.kind = forms::Kind::Label,
     .name = "lblOperator",
     .parent = {},
     .caption = {},
     .left = 10800,
     .top = 3600,
     .width = 495,
     .height = 855,
     .font = {"Arial", 36, true},
     .fore = {0, 0, 255},
     .flags = forms::Transparent | forms::OneLine,
     .align = forms::Align::Centre},
    // Rows of the grid read 7 8 9 +, 4 5 6 -, 1 2 3 x and 0 , = :.
    rekenmachine_detail::Toets("cmdCijfer(0)", "0", 8640, 6600),
    rekenmachine_detail::Toets("cmdCijfer(1)", "1", 8640, 5880),
    rekenmachine_detail::Toets("cmdCijfer(2)", "2", 9360, 5880),
    rekenmachine_detail::Toets("cmdCijfer(3)", "3", 10080, 5880),
    rekenmachine_detail::Toets("cmdCijfer(4)", "4", 8640, 5160),
    rekenmachine_detail::Toets("cmdCijfer(5)", "5", 9360, 5160),
    rekenmachine_detail::Toets("cmdCijfer(6)", "6", 10080, 5160),
    rekenmachine_detail::Toets("cmdCijfer(7)", "7", 8640, 4440, 645),
    rekenmachine_detail::Toets("cmdCijfer(8)", "8", 9360, 4440),
    rekenmachine_detail::Toets("cmdCijfer(9)", "9", 10080, 4440),
    rekenmachine_detail::Toets("cmdDecimaal", ",", 9360, 6600, 660, "Decimaal teken bijv. 0,5"),
    rekenmachine_detail::Toets("cmdUitkomst", "=", 10080, 6600),
    rekenmachine_detail::Toets("cmdOperator(0)", "+", 10920, 4440),
    rekenmachine_detail::Toets("cmdOperator(1)", "-", 10920, 5160),
    rekenmachine_detail::Toets("cmdOperator(2)", "x", 10920, 5880),
    rekenmachine_detail::Toets("cmdOperator(3)", ":", 10920, 6600),
    {.kind = forms::Kind::Button,
     .name = "cmdWissen",
     .parent = {},
     .caption = "Wissen",
     .left = 9360,
     .top = 7440,
     .width = 1335,
     .height = 600,
     .font = {"Arial", 15.75, false},
     .back = {255, 192, 128}},
};

// What a screen reader says for the keys whose caption is a sign; the digits read as they are.
inline constexpr std::pair<std::string_view, std::string_view> RekenmachineUitspraak[] = {
    {"cmdOperator(0)", "plus"}, {"cmdOperator(1)", "min"},
    {"cmdOperator(2)", "maal"}, {"cmdOperator(3)", "gedeeld door"},
    {"cmdUitkomst", "is"},      {"cmdDecimaal", "komma"},
    {"cmdWissen", "wissen"},
};

// The display's name for a screen reader, which also reads the number shown after it.
inline constexpr std::string_view UitkomstNaam = "Uitkomst";

} // namespace prijslab
