#pragma once
// The one conversion from design units to the screen: 15 twips a pixel at the design size,
// times the factor by which a window scales its design to fill the screen.
#include <algorithm>

namespace forms {

inline constexpr double TwipsPerPixel = 15.0;

struct Scale {
    double factor = 1.0;
    double originX = 0, originY = 0; // pixels: where the design's (0, 0) lies in the window

    constexpr double px(double twips) const { return twips / TwipsPerPixel * factor; }
    constexpr double x(double twips) const { return originX + px(twips); }
    constexpr double y(double twips) const { return originY + px(twips); }
    constexpr double twips(double pixels) const { return pixels / factor * TwipsPerPixel; }
};

// The factor that fits a design area of the given twips into an area of the given pixels.
constexpr double fitFactor(double designWidthTwips, double designHeightTwips, double widthPx,
                           double heightPx) {
    if (designWidthTwips <= 0 || designHeightTwips <= 0 || widthPx <= 0 || heightPx <= 0)
        return 1.0;
    return std::min(widthPx / (designWidthTwips / TwipsPerPixel),
                    heightPx / (designHeightTwips / TwipsPerPixel));
}

} // namespace forms
