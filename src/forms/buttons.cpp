// The controls a pupil presses or chooses: buttons, option buttons and the frames around them.
#include "controls.h"

#include "controlsupport.h"
#include "errors.h"

#include <cmath>
#include <map>
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionButton>

namespace forms {

using namespace detail;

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

} // namespace forms
