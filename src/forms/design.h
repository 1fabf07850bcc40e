#pragma once
// A window's design as data: one row a control, positions and sizes in twips, fonts in points,
// exactly as the designer wrote them. Plain C++, so design tables need no Qt.
#include <cstdint>
#include <string_view>

namespace forms {

struct Colour {
    std::uint8_t r = 0, g = 0, b = 0;
    constexpr bool operator==(const Colour&) const = default;
};

struct Font {
    std::string_view family = "Arial";
    double points = 0; // 0: the control has no font of its own
    bool bold = false;
    bool underline = false;
};

enum class Kind { Label, TextBox, Button, OptionButton, Frame, Image, Shape, Line, PictureBox };
enum class Align { Left, Centre, Right };

// Flags of a control row; combine with |.
enum Flag : unsigned {
    None = 0,
    AutoSize = 1u << 0,    // label: the width follows the caption
    Transparent = 1u << 1, // label: no background of its own
    Hidden = 1u << 2,      // not visible at design
    Disabled = 1u << 3,    // not enabled at design
    Border = 1u << 4,      // single border
    Stretch = 1u << 5,     // image: the picture fills the control
    Chosen = 1u << 6,      // option button: chosen at design
    MultiLine = 1u << 7,   // text box: several lines with a vertical scroll bar, read-only
    WordWrap = 1u << 8,    // label: text wrapped within its width
    OneLine = 1u << 9,     // label: one line, never wrapped, centred in its height
    Outlined = 1u << 10,   // label: a dark edge round the letters, readable over any picture
    AutoRedraw = 1u << 11, // picture box: keeps its drawing
};
constexpr Flag operator|(Flag a, Flag b) {
    return Flag(unsigned(a) | unsigned(b));
}

struct ControlDesign {
    Kind kind;
    std::string_view name;   // the control's name, also its objectName
    std::string_view parent; // a frame's name, or empty for the window itself
    std::string_view caption;
    double left, top, width, height; // twips; a Line runs from (left, top) to (width, height)
    Font font{};
    Colour fore{0, 0, 0};
    Colour back{224, 224, 224};
    unsigned flags = None;
    Align align = Align::Left;
    std::string_view toolTip{};
    int maxLength = 0; // text box: 0 means no limit
};

} // namespace forms
