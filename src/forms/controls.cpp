#include "controls.h"

#include "errors.h"

#include <cmath>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QValidator>

namespace forms {

namespace {

// Passes mouse events of one widget to the control's callbacks.
class MouseHook final : public QObject {
  public:
    MouseHook(QWidget* w, std::function<void(QEvent::Type)> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::MouseMove ||
            (e->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton))
            f_(e->type());
        return false;
    }

  private:
    std::function<void(QEvent::Type)> f_;
};

} // namespace

// MaxLength limits what the pupil types; a text the program sets may be longer.
class MaxLengthValidator final : public QValidator {
  public:
    MaxLengthValidator(QObject* parent, int maxLength) : QValidator(parent), max(maxLength) {}
    State validate(QString& input, int&) const override {
        return max <= 0 || input.size() <= max ? Acceptable : Invalid;
    }
    int max;
};

namespace {

double dpiCorrection() {
    // Design points are meant at 96 dots an inch; the screen may claim another density.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? 96.0 / dpi : 1.0;
}

QRect pixels(double x, double y, double w, double h) {
    return QRect(int(std::lround(x)), int(std::lround(y)), std::max(0, int(std::lround(w))),
                 std::max(0, int(std::lround(h))));
}

void setColours(QWidget* w, Colour fore, Colour back, bool fill) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, toQColor(fore));
    p.setColor(QPalette::Window, toQColor(back));
    p.setColor(QPalette::ButtonText, toQColor(fore));
    p.setColor(QPalette::Button, toQColor(back));
    p.setColor(QPalette::Text, toQColor(fore));
    p.setColor(QPalette::Base, toQColor(back));
    w->setPalette(p);
    w->setAutoFillBackground(fill);
}

Qt::Alignment qtAlign(Align a) {
    switch (a) {
    case Align::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case Align::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

QString q(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace

QColor toQColor(Colour c) {
    return QColor(c.r, c.g, c.b);
}

QFont screenFont(const Font& f, double factor) {
    QFont font(q(f.family));
    font.setPointSizeF(std::max(1.0, f.points * factor * dpiCorrection()));
    font.setBold(f.bold);
    font.setUnderline(f.underline);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

double textWidthTwips(const Font& f, const std::string& text) {
    return QFontMetricsF(screenFont(f, 1.0)).horizontalAdvance(QString::fromStdString(text)) *
           TwipsPerPixel;
}

// ---------------------------------------------------------------------------------------------

Control::Control(const ControlDesign& d, QWidget* widget)
    : font_(d.font), name_(d.name), kind_(d.kind), widget_(widget), left_(d.left), top_(d.top),
      width_(d.width), height_(d.height), visible_(!(d.flags & Hidden)),
      enabled_(!(d.flags & Disabled)) {
    widget_->setObjectName(q(d.name));
    // What happens over a control is the control's own: it never reaches the window's surface.
    widget_->setAttribute(Qt::WA_NoMousePropagation);
    widget_->setVisible(visible_);
    widget_->setEnabled(enabled_);
    if (!d.toolTip.empty()) widget_->setToolTip(q(d.toolTip));
    if (font_.points > 0) widget_->setFont(screenFont(font_, 1.0));
}

void Control::setLeft(double t) {
    left_ = t;
    applyScale(scale_);
}
void Control::setTop(double t) {
    top_ = t;
    applyScale(scale_);
}
void Control::setWidth(double t) {
    width_ = t;
    applyScale(scale_);
}

void Control::setVisible(bool v) {
    visible_ = v;
    widget_->setVisible(v);
}

void Control::setEnabled(bool e) {
    enabled_ = e;
    widget_->setEnabled(e);
}

void Control::setToolTip(const std::string& tip) {
    widget_->setToolTip(QString::fromStdString(tip));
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

Label::Label(const ControlDesign& d, QWidget* parent)
    : Control(d, new QLabel(parent)), autoSize_(d.flags & AutoSize) {
    QLabel* l = label();
    l->setTextFormat(Qt::PlainText);
    // Labels write from their top edge; one that does not size itself wraps within its width.
    l->setAlignment((qtAlign(d.align) & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    l->setWordWrap(!autoSize_ || (d.flags & WordWrap));
    rightAligned_ = d.align == Align::Right;
    if (d.flags & Border) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setColours(l, d.fore, d.back, !(d.flags & Transparent));
    l->setMouseTracking(true);
    new MouseHook(l, [this](QEvent::Type t) {
        if (t == QEvent::MouseButtonRelease && enabled() && onClick) guarded(onClick);
    });
    setCaption(std::string(d.caption));
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

void Label::setCaption(const std::string& text) {
    caption_ = text;
    label()->setText(QString::fromStdString(text));
    fit();
}

void Label::fontChanged() {
    fit();
}

void Label::fit() {
    if (!autoSize_) return;
    const double w = textWidthTwips(font_, caption_);
    // A right-aligned label keeps its right edge and grows to the left.
    if (rightAligned_) setLeft(left() + width() - w);
    setWidth(w);
}

void Label::applyScale(const Scale& s) {
    Control::applyScale(s);
    if (autoSize_) {
        // At other sizes hinting may widen the text by a pixel; never cut it off.
        const double need = QFontMetricsF(label()->font()).horizontalAdvance(label()->text());
        QRect g = label()->geometry();
        if (g.width() < std::ceil(need)) g.setWidth(int(std::ceil(need)));
        label()->setGeometry(g);
    }
}

// ---------------------------------------------------------------------------------------------

namespace {
QWidget* makeTextWidget(const ControlDesign& d, QWidget* parent) {
    if (d.flags & MultiLine) return new QPlainTextEdit(parent);
    return new QLineEdit(parent);
}
} // namespace

TextBox::TextBox(const ControlDesign& d, QWidget* parent)
    : Control(d, makeTextWidget(d, parent)), maxLength_(d.maxLength) {
    setColours(widget(), d.fore, d.back, true);
    if (d.flags & MultiLine) {
        multi_ = static_cast<QPlainTextEdit*>(widget());
        multi_->setReadOnly(true);
        multi_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        multi_->setPlainText(q(d.caption));
        QObject::connect(multi_, &QPlainTextEdit::textChanged, multi_, [this] {
            if (onChange) guarded(onChange);
        });
    } else {
        line_ = static_cast<QLineEdit*>(widget());
        line_->setAlignment(qtAlign(d.align));
        line_->setText(q(d.caption));
        validator_ = new MaxLengthValidator(line_, maxLength_);
        line_->setValidator(validator_);
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
            if (onChange) guarded(onChange);
        });
    }
    widget()->setMouseTracking(true);
    new MouseHook(widget(), [this](QEvent::Type t) {
        if (t == QEvent::MouseMove && onMouseMove) guarded(onMouseMove);
    });
}

std::string TextBox::text() const {
    return (line_ ? line_->text() : multi_->toPlainText()).toStdString();
}

void TextBox::setText(const std::string& text) {
    const QString t = QString::fromStdString(text);
    if (line_) {
        if (line_->text() != t) line_->setText(t);
    } else if (multi_->toPlainText() != t) {
        multi_->setPlainText(t);
    }
}

void TextBox::setMaxLength(int characters) {
    maxLength_ = characters;
    if (validator_) validator_->max = characters;
}

// ---------------------------------------------------------------------------------------------

Button::Button(const ControlDesign& d, QWidget* parent)
    : Control(d, new QPushButton(q(d.caption), parent)) {
    setColours(widget(), d.fore, d.back, false);
    auto* b = static_cast<QPushButton*>(widget());
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (onClick) guarded(onClick);
    });
}

// ---------------------------------------------------------------------------------------------

OptionButton::OptionButton(const ControlDesign& d, QWidget* parent)
    : Control(d, new QRadioButton(q(d.caption), parent)) {
    setColours(widget(), d.fore, d.back, true);
    radio()->setChecked(d.flags & Chosen);
    QObject::connect(radio(), &QRadioButton::clicked, radio(), [this] {
        if (onClick) guarded(onClick);
    });
}

QRadioButton* OptionButton::radio() const {
    return static_cast<QRadioButton*>(widget());
}
bool OptionButton::value() const {
    return radio()->isChecked();
}
void OptionButton::setValue(bool chosen) {
    radio()->setChecked(chosen);
}

void OptionButton::applyScale(const Scale& s) {
    Control::applyScale(s);
    // The round mark grows with the text.
    const int mark = int(std::lround(13 * s.factor));
    radio()->setStyleSheet(
        QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(mark));
}

// ---------------------------------------------------------------------------------------------

namespace {
// A frame drawn as the design has it: its own colour inside an etched border, the caption on
// the border in the caption colour.
class FrameBox final : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor vlak = palette().color(QPalette::Window);
        p.fillRect(rect(), vlak);
        const QFontMetrics m(font());
        const int kop = title().isEmpty() ? 0 : m.height() / 2;
        const QRect rand = rect().adjusted(0, kop, -2, -2);
        p.setPen(vlak.darker(150));
        p.drawRect(rand);
        p.setPen(Qt::white);
        p.drawRect(rand.translated(1, 1));
        if (title().isEmpty()) return;
        const QRect tekst(m.averageCharWidth(), 0, m.horizontalAdvance(title()) + 4, m.height());
        p.fillRect(tekst, vlak);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(tekst, Qt::AlignCenter, title());
    }
};
} // namespace

Frame::Frame(const ControlDesign& d, QWidget* parent)
    : Control(d, new FrameBox(q(d.caption), parent)) {
    setColours(widget(), d.fore, d.back, true);
}

void Frame::applyScale(const Scale& s) {
    Control::applyScale(s);
    const Scale inner{s.factor, 0, 0};
    for (Control* c : children_)
        c->applyScale(inner);
}

// ---------------------------------------------------------------------------------------------

Image::Image(const ControlDesign& d, QWidget* parent) : Control(d, new QLabel(parent)) {
    auto* l = static_cast<QLabel*>(widget());
    l->setScaledContents(true);
    if (d.flags & Border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMouseTracking(true);
    // A disabled image ignores clicks; Qt's own disabling would grey the picture out.
    new MouseHook(l, [this](QEvent::Type t) {
        if (t == QEvent::MouseButtonRelease && enabled() && onClick) guarded(onClick);
    });
}

void Image::setPicture(const QPixmap& p) {
    picture_ = p;
    static_cast<QLabel*>(widget())->setPixmap(p);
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
    // On time to the millisecond: the start-up window's 3000 ms is what the pupil waits.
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
