// The controls that show and take text: labels and text boxes.
#include "controls.h"

#include "controlsupport.h"
#include "errors.h"

#include <cmath>
#include <limits>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QValidator>

namespace forms {

using namespace detail;

namespace {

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

} // namespace forms
