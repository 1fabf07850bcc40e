#include "controls.h"

#include "errors.h"

#include <cmath>
#include <limits>
#include <map>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>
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
    if (!d.toolTip.empty()) widget_->setToolTip(q(d.toolTip));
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
    widget_->setToolTip(QString::fromStdString(tip));
    if (namedByToolTip_) widget_->setAccessibleName(QString::fromStdString(tip));
}

void Control::nameAfter(std::vector<Label*> labels) {
    for (Label* l : nameLabels_)
        std::erase(l->names_, this);
    nameLabels_ = std::move(labels);
    for (Label* l : nameLabels_)
        l->names_.push_back(this);
    namedByToolTip_ = false;
    updateAccessibleName();
}

void Control::updateAccessibleName() {
    std::string naam;
    for (const Label* l : nameLabels_) {
        if (!naam.empty()) naam += ' ';
        naam += l->caption();
    }
    // "De korting is :" reads as "De korting is".
    while (!naam.empty() && (naam.back() == ' ' || naam.back() == ':'))
        naam.pop_back();
    widget_->setAccessibleName(QString::fromStdString(naam));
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

namespace {
// A label that can edge its letters in a dark colour, so that they stay readable where the label
// lies over a picture.
class LabelWidget final : public QLabel {
  public:
    LabelWidget(QWidget* parent, bool outlined) : QLabel(parent), outlined_(outlined) {}

  protected:
    void paintEvent(QPaintEvent* e) override {
        if (!outlined_) return QLabel::paintEvent(e);
        QPainter p(this);
        p.setFont(font());
        const QRect r = contentsRect();
        const int edge = std::max(1, font().pixelSize() / 14);
        p.setPen(QColor(0, 0, 64));
        for (int dx = -edge; dx <= edge; dx += edge)
            for (int dy = -edge; dy <= edge; dy += edge)
                if (dx || dy) p.drawText(r.translated(dx, dy), int(alignment()), text());
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(r, int(alignment()), text());
    }

  private:
    bool outlined_;
};
} // namespace

Label::Label(const ControlDesign& d, QWidget* parent)
    : Control(d, new LabelWidget(parent, d.flags & Outlined)), autoSize_(d.flags & AutoSize),
      wraps_(d.flags & WordWrap || (!autoSize_ && !(d.flags & OneLine))) {
    QLabel* l = label();
    l->setTextFormat(Qt::PlainText);
    // Labels write from their top edge; one that does not size itself wraps within its width,
    // unless it holds one line, which keeps to the middle of its height.
    const Qt::Alignment vertical = d.flags & OneLine ? Qt::AlignVCenter : Qt::AlignTop;
    l->setAlignment((qtAlign(d.align) & Qt::AlignHorizontal_Mask) | vertical);
    l->setWordWrap(wraps_);
    l->setIndent(0);
    rightAligned_ = d.align == Align::Right;
    if (d.flags & Border) l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setColours(l, d.fore, d.back, !(d.flags & Transparent));
    l->setMouseTracking(true);
    new MouseHook(l, [this](QEvent::Type t) {
        if (t == QEvent::MouseButtonRelease && enabled() && onClick) guarded(onClick);
    });
    // Placed, and its font fitted, when the window scales the controls it has made.
    caption_ = d.caption;
    l->setText(q(d.caption));
    if (autoSize_) sizeToCaption();
}

QLabel* Label::label() const {
    return static_cast<QLabel*>(widget());
}

void Label::setCaption(const std::string& text) {
    caption_ = text;
    label()->setText(QString::fromStdString(text));
    fit();
    for (Control* c : names_)
        c->updateAccessibleName();
}

void Label::fontChanged() {
    fit();
}

void Label::fit() {
    if (!autoSize_) return fitFont();
    sizeToCaption();
    applyScale(scale_); // places the label again, and fits its font there
}

void Label::sizeToCaption() {
    const double w = textWidthTwips(font_, caption_);
    // A right-aligned label keeps its right edge and grows to the left.
    if (rightAligned_) left_ += width_ - w;
    width_ = w;
}

double Label::captionRoom() const {
    // An auto-size label's room is the width the layout gave it, not the pixel rounded up.
    const double room = label()->contentsRect().width() - 2 * label()->margin();
    return autoSize_ ? std::min(room, scale_.px(width())) : room;
}

void Label::fitFont() {
    // A caption that does not wrap is shown whole: where it is wider than its label, the font
    // shrinks until it fits.
    if (wraps_ || font_.points <= 0) return;
    label()->setFont(fittedFont(screenFont(font_, scale_.factor), label()->text(), captionRoom()));
}

void Label::applyScale(const Scale& s) {
    Control::applyScale(s);
    QLabel* l = label();
    if (l->frameWidth() > 0)
        l->setMargin(int(std::lround(2 * s.factor))); // the text keeps clear of the border
    if (autoSize_) {
        // The text is at most the design width times the factor; the pixel that rounding may
        // take off is given back.
        QRect g = l->geometry();
        g.setWidth(int(std::ceil(s.px(width()) - 1e-6)));
        l->setGeometry(g);
    }
    fitFont();
    if (!autoSize_) {
        // Wrapped lines may take a few pixels more than the design allowed: the last one
        // stays whole.
        QRect g = l->geometry();
        if (const int need = l->heightForWidth(g.width()); need > g.height()) {
            g.setHeight(need);
            l->setGeometry(g);
        }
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
        // MaxLength is the validator's; the box itself holds a whole field of any length.
        line_->setMaxLength(std::numeric_limits<int>::max());
        line_->setText(q(d.caption));
        validator_ = new MaxLengthValidator(line_, maxLength_);
        line_->setValidator(validator_);
        QObject::connect(line_, &QLineEdit::textChanged, line_, [this] {
            if (onChange) guarded(onChange);
        });
        QObject::connect(line_, &QLineEdit::returnPressed, line_, [this] {
            if (onEnter) guarded(onEnter);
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

namespace {
// A push button that a pupil can also work with the keyboard.
class ButtonWidget final : public QPushButton {
  public:
    using QPushButton::QPushButton;
    int ring = 1; // the focus ring's width in pixels

    QRect contents() const {
        QStyleOptionButton o;
        initStyleOption(&o);
        return style()->subElementRect(QStyle::SE_PushButtonContents, &o, this);
    }

  protected:
    void keyPressEvent(QKeyEvent* e) override {
        // Enter presses the button that has the focus, as Space does.
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
            !(e->modifiers() & ~Qt::KeypadModifier)) {
            e->accept();
            click();
            return;
        }
        QPushButton::keyPressEvent(e);
    }
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        if (!hasFocus()) return;
        // A dotted ring inside the edge, in the caption's colour, as desktop buttons show it.
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::ButtonText), ring, Qt::DotLine));
        const int inset = std::max(3, std::min(width(), height()) / 10) + ring / 2;
        p.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
    }
};
} // namespace

Button::Button(const ControlDesign& d, QWidget* parent)
    : Control(d, new ButtonWidget(q(d.caption), parent)), caption_(d.caption) {
    setColours(widget(), d.fore, d.back, false);
    auto* b = static_cast<QPushButton*>(widget());
    QObject::connect(b, &QPushButton::clicked, b, [this] {
        if (onClick) guarded(onClick);
    });
}

namespace {
// The caption's lines: words go on a line while it fits the width. "&" marks the access key
// and takes no room ("&&" is one "&").
QString wrapCaption(const QString& caption, const QFontMetricsF& m, double width) {
    auto room = [&](QString t) {
        return m.horizontalAdvance(t.replace(QLatin1String("&&"), QLatin1String("\x01"))
                                       .remove(QLatin1Char('&'))
                                       .replace(QLatin1Char('\x01'), QLatin1Char('&')));
    };
    QString lines, line;
    for (const QString& word : caption.split(QLatin1Char(' '))) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && room(longer) > width) {
            lines += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return lines + line;
}
} // namespace

double Button::captionRoom() const {
    return static_cast<ButtonWidget*>(widget())->contents().width();
}

void Button::applyScale(const Scale& s) {
    Control::applyScale(s);
    auto* b = static_cast<ButtonWidget*>(widget());
    b->ring = std::max(1, int(std::lround(s.factor)));
    const double room = captionRoom();
    QFont font = font_.points > 0 ? screenFont(font_, s.factor) : b->font();
    // A caption wider than the button is broken into lines at its spaces; a word that is still
    // too wide makes the font smaller.
    const QString text = wrapCaption(q(caption_), QFontMetricsF(font), room);
    if (font_.points > 0) {
        QString widest;
        const QFontMetricsF m(font);
        for (const QString& line : text.split(QLatin1Char('\n')))
            if (m.horizontalAdvance(line) > m.horizontalAdvance(widest)) widest = line;
        font = fittedFont(font, widest, room);
        b->setFont(font);
    }
    b->setText(text);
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

namespace {
// The application's style with the round mark of option buttons at a size of its own, placed as
// a style sheet would place it. One for each size, shared by the buttons of that size: a style
// sheet gives every button a style and rule cache of its own (14 KB each). It goes with the
// application.
class MarkStyle final : public QProxyStyle {
  public:
    explicit MarkStyle(int mark) : QProxyStyle(QApplication::style()->name()), mark_(mark) {
        setParent(qApp);
    }
    int pixelMetric(PixelMetric m, const QStyleOption* o, const QWidget* w) const override {
        if (m == PM_ExclusiveIndicatorWidth || m == PM_ExclusiveIndicatorHeight) return mark_;
        return QProxyStyle::pixelMetric(m, o, w);
    }
    void drawPrimitive(PrimitiveElement e, const QStyleOption* o, QPainter* p,
                       const QWidget* w) const override {
        if (e != PE_IndicatorRadioButton || !qobject_cast<const QRadioButton*>(w))
            return QProxyStyle::drawPrimitive(e, o, p, w);
        // Centred by the middles, as a style sheet centres it: half a pixel lower than the
        // style's own when the heights differ by an odd number.
        QStyleOption mid(*o);
        mid.rect.moveTop(w->height() / 2 - mark_ / 2);
        QProxyStyle::drawPrimitive(e, &mid, p, w);
    }

  private:
    int mark_;
};

QStyle* markStyle(int mark) {
    static std::map<int, QPointer<MarkStyle>> styles;
    QPointer<MarkStyle>& style = styles[mark];
    if (!style) style = new MarkStyle(mark);
    return style;
}
} // namespace

void OptionButton::applyScale(const Scale& s) {
    Control::applyScale(s);
    // The round mark grows with the text.
    radio()->setStyle(markStyle(int(std::lround(13 * s.factor))));
    if (font_.points > 0)
        radio()->setFont(fittedFont(screenFont(font_, s.factor), radio()->text(), captionRoom()));
}

double OptionButton::captionRoom() const {
    QStyleOptionButton o;
    o.initFrom(radio());
    o.text = radio()->text();
    return radio()->style()->subElementRect(QStyle::SE_RadioButtonContents, &o, radio()).width();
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

double Frame::captionRoom() const {
    // The caption stands on the border, a character's width in from the left corner.
    const QFontMetricsF m(screenFont(font_, scale_.factor));
    return widget()->width() - 2 * m.averageCharWidth() - 4;
}

void Frame::applyScale(const Scale& s) {
    Control::applyScale(s);
    auto* box = static_cast<QGroupBox*>(widget());
    if (font_.points > 0)
        box->setFont(fittedFont(screenFont(font_, s.factor), box->title(), captionRoom()));
    const Scale inner{s.factor, 0, 0};
    for (Control* c : children_)
        c->applyScale(inner);
}

// ---------------------------------------------------------------------------------------------

namespace {
class ImageWidget final : public QLabel {
  public:
    using QLabel::QLabel;
    Image* owner = nullptr; // gone before the widget when the window closes
    Picture picture;
    QPixmap shown;

    void setPicture(const Picture& p) {
        picture = p;
        shown = QPixmap();
        if (isVisible()) makeShown();
        update();
    }

  protected:
    // Made as the size becomes known, before the window's first paint: the decoded picture is
    // gone again before the window's surface is taken.
    void resizeEvent(QResizeEvent* e) override {
        QLabel::resizeEvent(e);
        makeShown();
    }
    void paintEvent(QPaintEvent* e) override {
        QLabel::paintEvent(e); // the border
        makeShown();
        if (shown.isNull()) return;
        // Drawn as QLabel draws a scaled pixmap: one pixel of the copy to one of the screen.
        QPainter p(this);
        style()->drawItemPixmap(&p, contentsRect(), int(alignment()), shown);
    }

  private:
    void makeShown() {
        const qreal ratio = devicePixelRatio();
        const QSize size = contentsRect().size() * ratio;
        if (picture.isNull() || size.isEmpty()) {
            shown = QPixmap();
            return;
        }
        if (shown.size() == size && shown.devicePixelRatio() == ratio) return;
        shown = QPixmap(); // the old copy goes before the new one is made
        shown = scaledForShowing(picture, size);
        shown.setDevicePixelRatio(ratio);
        picture.forgetDecoded();
    }
};
} // namespace

namespace {
class ImageAccessible final : public QAccessibleWidget {
  public:
    explicit ImageAccessible(ImageWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QAccessible::Role role() const override {
        const Image* image = owner();
        return image && image->onClick ? QAccessible::Button : QAccessible::Graphic;
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const Image* image = owner()) s.disabled = !image->enabled();
        return s;
    }
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (Image* image = owner(); image && action == pressAction()) image->click();
    }

  private:
    Image* owner() const { return static_cast<ImageWidget*>(widget())->owner; }
};

QAccessibleInterface* imageAccessible(const QString&, QObject* object) {
    if (auto* w = dynamic_cast<ImageWidget*>(object)) return new ImageAccessible(w);
    return nullptr;
}

// Screen readers ask for the widget's interface as soon as it is named, in Control's
// constructor: the factory must be there before.
ImageWidget* newImageWidget(QWidget* parent) {
    static const bool toegankelijk = (QAccessible::installFactory(imageAccessible), true);
    (void)toegankelijk;
    return new ImageWidget(parent);
}
} // namespace

Image::Image(const ControlDesign& d, QWidget* parent) : Control(d, newImageWidget(parent)) {
    auto* l = static_cast<ImageWidget*>(widget());
    l->owner = this;
    alive_ = l;
    if (d.flags & Border) l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setMouseTracking(true);
    // A disabled image ignores clicks; Qt's own disabling would grey the picture out.
    new MouseHook(l, [this](QEvent::Type t) {
        if (t == QEvent::MouseButtonRelease) click();
    });
}

Image::~Image() {
    // A window lets its widgets go first; a widget that outlives its image forgets it.
    if (alive_) static_cast<ImageWidget*>(alive_.data())->owner = nullptr;
}

void Image::click() {
    if (enabled() && onClick) guarded(onClick);
}

const Picture& Image::picture() const {
    return static_cast<const ImageWidget*>(widget())->picture;
}

const QPixmap& Image::shown() const {
    return static_cast<const ImageWidget*>(widget())->shown;
}

void Image::setPicture(const Picture& p) {
    static_cast<ImageWidget*>(widget())->setPicture(p);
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
