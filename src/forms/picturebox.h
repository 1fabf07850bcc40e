#pragma once
// A picture box: a drawing area inside a sunken border of 2 pixels, which keeps what is drawn in
// it. Drawing works in the box's own scale (twips or pixels of the design size); the drawing is
// held at the screen's resolution (device-pixel ratio = the window's factor), so text and fills
// stay sharp in a scaled window instead of being an enlarged small picture.
#include "controls.h"

#include <QFontMetricsF>
#include <QImage>

namespace forms {

enum class ScaleMode { Twips = 1, Pixels = 3 };

class PictureBox : public Control {
  public:
    // The border's width on each side, in pixels of the design size.
    static constexpr double Border = 2;

    PictureBox(const ControlDesign& d, QWidget* parent);

    ScaleMode scaleMode() const { return mode_; }
    void setScaleMode(ScaleMode mode) { mode_ = mode; }
    // The drawing area in the box's scale: 557 x 277 pixels for a box of 8415 x 4215 twips.
    double scaleWidth() const;
    double scaleHeight() const;

    Colour foreColor() const { return fore_; }
    void setForeColor(Colour c) { fore_ = c; }
    Colour backColor() const { return back_; }
    // A new background colour clears the drawing to it and puts the print position at (0, 0).
    void setBackColor(Colour c);


    double fontSize() const { return font().points; }
    double currentX() const { return currentX_; }
    double currentY() const { return currentY_; }
    void setCurrentX(double x) { currentX_ = x; }
    void setCurrentY(double y) { currentY_ = y; }

    // Width of a text in the box's font and scale.
    double textWidth(const std::string& text) const;
    // Height of a line of text in the box's font and scale.
    double textHeight() const;
    // Prints at the print position in the text colour, without a background of its own; the
    // print position then moves to the start of the next line.
    void print(const std::string& text);
    // A filled box, outline and inside in one colour, between two corners in the box's scale.
    void fillBox(double x1, double y1, double x2, double y2, Colour c);
    // Shows the drawing on the screen.
    void refresh();
    // Copies the whole drawing area of another box into this one (a block copy).
    void copyFrom(const PictureBox& source);

    // The kept drawing, at the screen's resolution.
    const QImage& drawing() const { return drawing_; }

    void applyScale(const Scale& s) override;

  protected:
    void fontChanged() override;

  private:
    double unit() const; // pixels of the design size per unit of the box's scale
    void newDrawing();
    template <class F> void paint(F&& f);

    ScaleMode mode_ = ScaleMode::Twips;
    Colour fore_, back_;
    double currentX_ = 0, currentY_ = 0;
    QImage drawing_;
    QFont drawFont_;
    QFontMetricsF metrics_;
};

} // namespace forms
