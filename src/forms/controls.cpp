// Fonts for the screen, what every control has in common, shapes and timers.
#include "controls.h"

#include "controlsupport.h"
#include "errors.h"

#include <cmath>
#include <QFontMetricsF>
#include <QTextDocument>

namespace forms {

using namespace detail;

namespace {

// A tooltip is rich text whenever Qt guesses so, and a text from a table could load any file as
// a picture: such a text goes as escaped rich text, which shows it as written.
QString plainToolTip(std::string_view tip) {
    const QString t = q(tip);
    return Qt::mightBeRichText(t) ? Qt::convertFromPlainText(t) : t;
}

} // namespace

QColor toQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

QFont screenFont(const Font& f, double factor) {
    // Designs name Windows's bitmap font; without it the fallback would be a much wider face,
    // and captions sized for it would be cut off. Liberation Sans keeps Arial's widths.
    static const bool vervangen = [] {
        QFont::insertSubstitution(QStringLiteral("MS Sans Serif"),
                                  QStringLiteral("Liberation Sans"));
        return true;
    }();
    (void)vervangen;
    // The font engine takes whole pixel sizes and rounds a fractional one, and hinting rounds
    // every letter's advance: both made scaled text wider than its scaled design, so that
    // captions wrapped or ran under their neighbours. Rounding down and leaving the letters
    // unhinted keeps a text within its design width times the factor.
    QFont font(q(f.family));
    font.setPixelSize(std::max(1, int(std::floor(f.points * 96.0 / 72.0 * factor + 1e-6))));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont fittedFont(QFont font, const QString& text, double roomPx) {
    for (;;) {
        const double need = QFontMetricsF(font).horizontalAdvance(text);
        const int size = font.pixelSize();
        if (need <= roomPx + 1e-6 || size <= 1) return font;
        font.setPixelSize(std::max(1, std::min(size - 1, int(size * roomPx / need))));
    }
}

double textWidthTwips(const Font& f, const std::string& text) {
    // Measured as the design was laid out: hinted letters at the design size. The unhinted text
    // of the screen is as a rule narrower than this width times the factor; where it is not,
    // the label's font shrinks.
    QFont font = screenFont(f, 1.0);
    font.setHintingPreference(QFont::PreferFullHinting);
    return QFontMetricsF(font).horizontalAdvance(QString::fromStdString(text)) * TwipsPerPixel;
}

void preloadFonts(std::span<const ControlDesign> controls, double factor) {
    for (const ControlDesign& d : controls) {
        if (d.font.points <= 0 || d.caption.empty()) continue;
        if (d.kind == Kind::Label && (d.flags & AutoSize))
            textWidthTwips(d.font, std::string(d.caption));
        QFontMetricsF(screenFont(d.font, factor)).horizontalAdvance(q(d.caption));
    }
}

// ---------------------------------------------------------------------------------------------

Control::Control(const ControlDesign& d, QWidget* widget)
    : font_(d.font), name_(d.name), kind_(d.kind), widget_(widget), left_(d.left), top_(d.top),
      width_(d.width), height_(d.height), visible_(!(d.flags & Hidden)),
      enabled_(!(d.flags & Disabled)) {
    widget_->setObjectName(q(d.name));
    // What happens over a control is the control's own: it never reaches the window's surface.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    // Placed before it is made visible, so Qt does not first size it to its contents (which
    // loads its font); the window scales it in place once all its controls are made.
    widget_->setGeometry(
        pixels(scale_.x(left_), scale_.y(top_), scale_.px(width_), scale_.px(height_)));
    widget_->setVisible(visible_);
    setEnabled(enabled_);
    if (!d.toolTip.empty()) widget_->setToolTip(plainToolTip(d.toolTip));
    // A screen reader reads a button, option or frame by its caption and an icon by its
    // tooltip. Labels read their own text; text boxes are named after the labels in front.
    if (kind_ == Kind::Button || kind_ == Kind::OptionButton || kind_ == Kind::Frame ||
        kind_ == Kind::Image) {
        namedByToolTip_ = d.caption.empty();
        widget_->setAccessibleName(q(namedByToolTip_ ? d.toolTip : d.caption));
    }
    if (font_.points > 0) widget_->setFont(screenFont(font_, 1.0));
}

void Control::setLeft(double t) {
    left_ = t;
    applyScale(scale_);
}

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    // A disabled image ignores clicks (see Image) but shows its picture as it is: Qt's own
    // disabling would grey it out.
    if (kind_ != Kind::Image) widget_->setEnabled(e);
}

void Control::setToolTip(const std::string& tip) {
    widget_->setToolTip(plainToolTip(tip));
    if (namedByToolTip_) widget_->setAccessibleName(QString::fromStdString(tip));
}

void Control::nameAfter(std::vector<Label*> labels, std::string before, std::string after) {
    for (Label* l : nameLabels_)
        std::erase(l->names_, this);
    nameLabels_ = std::move(labels);
    nameBefore_ = std::move(before);
    nameAfter_ = std::move(after);
    for (Label* l : nameLabels_)
        l->names_.push_back(this);
    namedByToolTip_ = false;
    updateAccessibleName();
}

void Control::updateAccessibleName() {
    std::string naam = nameBefore_;
    for (const Label* l : nameLabels_) {
        if (!naam.empty()) naam += ' ';
        naam += l->caption();
    }
    // "De korting is :" reads as "De korting is".
    while (!naam.empty() && (naam.back() == ' ' || naam.back() == ':'))
        naam.pop_back();
    if (!nameAfter_.empty()) naam += (naam.empty() ? "" : " ") + nameAfter_;
    widget_->setAccessibleName(QString::fromStdString(naam));
}

void Control::setDescription(const std::string& text) {
    widget_->setAccessibleDescription(QString::fromStdString(text));
}

void Control::setMouseCursor(const QCursor& cursor) {
    widget_->setCursor(cursor);
}
void Control::setFocus() {
    widget_->setFocus(Qt::OtherFocusReason);
}

void Control::setFontSize(double points) {
    font_.points = points;
    widget_->setFont(screenFont(font_, scale_.factor));
    fontChanged();
}

void Control::applyScale(const Scale& s) {
    scale_ = s;
    if (font_.points > 0) widget_->setFont(screenFont(font_, s.factor));
    widget_->setGeometry(pixels(s.x(left_), s.y(top_), s.px(width_), s.px(height_)));
}

// ---------------------------------------------------------------------------------------------

Shape::Shape(const ControlDesign& d, QWidget* parent) : Control(d, new QWidget(parent)) {
    setColours(widget(), d.fore, d.back, true);
    // Part of the window's surface: its mouse moves go on to the window.
    widget()->setAttribute(Qt::WA_NoMousePropagation, false);
    widget()->setMouseTracking(true);
}

void Shape::applyScale(const Scale& s) {
    if (kind() != Kind::Line) return Control::applyScale(s);
    // A line from (left, top) to (width, height), two pixels thick at the design size.
    const double thick = std::max(1.0, 2 * s.factor);
    const double x1 = s.x(left()), y1 = s.y(top()), x2 = s.x(width()), y2 = s.y(height());
    widget()->setGeometry(pixels(std::min(x1, x2), std::min(y1, y2),
                                 std::max(std::abs(x2 - x1), thick),
                                 std::max(std::abs(y2 - y1), thick)));
}

// ---------------------------------------------------------------------------------------------

Timer::Timer(int intervalMs, bool enabled) {
    // The designs give exact intervals: a coarse timer could fire up to 5 % early.
    timer_.setTimerType(Qt::PreciseTimer);
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] {
        if (onTimer) guarded(onTimer);
    });
    if (enabled) timer_.start();
}

void Timer::setEnabled(bool e) {
    if (e && !timer_.isActive()) timer_.start();
    if (!e) timer_.stop();
}

} // namespace forms
