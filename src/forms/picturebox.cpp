/*
 * Keeps everything drawn in an image of its own, which the widget merely copies to the screen when
 * it repaints. Callers give positions in the box's current unit; unit() turns them into design
 * pixels, and the image's device pixel ratio turns those into real ones. Printing and filling
 * change only the image, so refresh() is needed to bring them into sight. A change of size or
 * scale starts an empty drawing.
 */
#include "picturebox.h"

#include <cmath>
#include <QFrame>
#include <QPainter>

namespace forms {

namespace {

// The box on the screen: the sunken border, and inside it the kept drawing, one pixel of the
// drawing to one pixel of the screen.
class Surface final : public QFrame {
  public:
    explicit Surface(QWidget* parent) : QFrame(parent) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setAutoFillBackground(true);
    }
    // Borrowed from the PictureBox, which sets it once the widget exists; while it is null only
    // the frame is painted.
    const QImage* drawing = nullptr;

  protected:
    void paintEvent(QPaintEvent* e) override {
        QFrame::paintEvent(e);
        if (!drawing || drawing->isNull()) return;
        QPainter p(this);
        const QRect area = contentsRect();
        p.setClipRect(area);
        // Divided by the screen's ratio alone, as the drawing's own ratio also holds the design's
        // scale: 300 pixels at a screen ratio of 1.5 cover 200 widget units, which are 300 screen
        // pixels.
        p.drawImage(QRectF(area.topLeft(), QSizeF(drawing->size()) / devicePixelRatioF()),
                    *drawing);
    }
};

QFont drawingFont(const Font& f) {
    QFont font(QString::fromUtf8(f.family.data(), qsizetype(f.family.size())));
    // The drawing counts 96 dots an inch, as the design does, whatever the screen claims.
    font.setPointSizeF(f.points > 0 ? f.points : 8.25);
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    return font;
}

} // namespace

PictureBox::PictureBox(const ControlDesign& d, QWidget* parent)
    : Control(d, new Surface(parent)), fore_(d.fore), back_(d.back), metrics_(QFont()) {
    // The address stays valid when newDrawing assigns another image to the same member.
    static_cast<Surface*>(widget())->drawing = &drawing_;
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, toQColor(back_));
    widget()->setPalette(p);
    newDrawing();
    fontChanged();
}

// Design pixels in one drawing unit: multiply by it to draw, divide by it to report a measure.
double PictureBox::unit() const {
    return mode_ == ScaleMode::Pixels ? 1.0 : 1.0 / TwipsPerPixel;
}

double PictureBox::scaleWidth() const {
    return (width() / TwipsPerPixel - 2 * Border) / unit();
}

double PictureBox::scaleHeight() const {
    return (height() / TwipsPerPixel - 2 * Border) / unit();
}

void PictureBox::newDrawing() {
    const double ratio = scale_.factor * widget()->devicePixelRatioF();
    // unit() cancels out here, so the scale mode does not affect the size: 200 design pixels at
    // factor 1.5 on a screen of ratio 2 give 600. At least one pixel is kept, since a painter
    // cannot draw on an empty image.
    const QSize size(std::max(1, int(std::lround(scaleWidth() * unit() * ratio))),
                     std::max(1, int(std::lround(scaleHeight() * unit() * ratio))));
    // An unchanged size and ratio keep what was drawn; past this line it is lost.
    if (drawing_.size() == size && drawing_.devicePixelRatio() == ratio) return;
    drawing_ = QImage(size, QImage::Format_RGB32);
    drawing_.setDevicePixelRatio(ratio);
    drawing_.fill(toQColor(back_));
    metrics_ = QFontMetricsF(drawFont_, &drawing_);
}

void PictureBox::applyScale(const Scale& s) {
    Control::applyScale(s);
    static_cast<Surface*>(widget())->setLineWidth(std::max(1, int(std::lround(Border * s.factor))));
    newDrawing();
}

void PictureBox::fontChanged() {
    drawFont_ = drawingFont(font_);
    metrics_ = QFontMetricsF(drawFont_, &drawing_);
}

void PictureBox::setBackColor(Colour c) {
    // Setting the same colour again leaves the drawing alone; a new one wipes it and sends the
    // print position back to the top left.
    if (c == back_) return;
    back_ = c;
    QPalette p = widget()->palette();
    p.setColor(QPalette::Window, toQColor(c));
    widget()->setPalette(p);
    drawing_.fill(toQColor(c));
    currentX_ = currentY_ = 0;
}

// The painter ends with the call, before the image can be shared or replaced.
template <class F> void PictureBox::paint(F&& f) {
    QPainter p(&drawing_);
    f(p);
}

double PictureBox::textWidth(const std::string& text) const {
    return metrics_.horizontalAdvance(QString::fromStdString(text)) / unit();
}

double PictureBox::textHeight() const {
    return metrics_.height() / unit();
}

void PictureBox::print(const std::string& text) {
    const double u = unit();
    paint([&](QPainter& p) {
        p.setFont(drawFont_);
        p.setPen(toQColor(fore_));
        // The print position is the top left of the text.
        p.drawText(QPointF(currentX_ * u, currentY_ * u + metrics_.ascent()),
                   QString::fromStdString(text));
    });
    currentX_ = 0;
    // Each print ends its line, and the step is in drawing units like the position itself: in
    // pixels, a font 13 high prints at 0, 13, 26.
    currentY_ += textHeight();
}

void PictureBox::fillBox(double x1, double y1, double x2, double y2, Colour c) {
    const double u = unit();
    paint([&](QPainter& p) {
        // The corners may come in either order. The far edge is not included: 0 to 10 in pixels
        // fills ten.
        p.fillRect(QRectF(QPointF(x1 * u, y1 * u), QPointF(x2 * u, y2 * u)).normalized(),
                   toQColor(c));
    });
}

void PictureBox::refresh() {
    widget()->update();
}

void PictureBox::copyFrom(const PictureBox& source) {
    if (source.drawing_.size() == drawing_.size() &&
        source.drawing_.format() == drawing_.format()) {
        drawing_ = source.drawing_; // shared until either is drawn on again
        return;
    }
    // A drawing of another size is laid at the top left, replacing pixels instead of blending;
    // what it does not reach keeps its old content.
    paint([&](QPainter& p) {
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawImage(QPointF(0, 0), source.drawing_);
    });
}

} // namespace forms
