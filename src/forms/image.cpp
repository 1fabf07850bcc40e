// The picture control, which a screen reader also finds as a button when it has a click handler.
#include "controls.h"

#include "controlsupport.h"
#include "errors.h"

#include <algorithm>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace forms {

using namespace detail;

namespace {
class ImageWidget final : public QLabel {
  public:
    // It shows pictures only: never a text read as markup.
    explicit ImageWidget(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    Image* owner = nullptr; // gone before the widget when the window closes
    Picture picture;
    QPixmap shown;

    void setPicture(const Picture& p) {
        picture = p;
        shown = QPixmap();
        if (isVisible()) makeShown();
        update();
    }
    // The copy for a window about to be shown at the size it has been given.
    void prepare() {
        if (!isHidden()) makeShown();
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
        QPainter p(this);
        // Drawn as QLabel draws a scaled pixmap: one pixel of the copy to one of the screen.
        if (!shown.isNull()) style()->drawItemPixmap(&p, contentsRect(), int(alignment()), shown);
        // The keyboard's place: a dotted ring inside the edge, as the buttons show it. Only once
        // the keyboard has moved the focus, as the style does for its own controls: focus that
        // lands here as another control hides shows a mouse user nothing.
        if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange)) return;
        const int dik = std::max(2, std::min(width(), height()) / 20);
        p.setPen(QPen(Qt::black, dik, Qt::DotLine));
        p.drawRect(rect().adjusted(dik / 2, dik / 2, -dik / 2 - 1, -dik / 2 - 1));
    }
    void keyPressEvent(QKeyEvent* e) override {
        const bool drukt =
            e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Space;
        if (!drukt || (e->modifiers() & ~Qt::KeypadModifier) || !owner)
            return QLabel::keyPressEvent(e);
        e->accept();
        owner->click();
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
        if (const Image* image = owner()) {
            s.disabled = !image->enabled();
            s.checkable = image->checkable();
            s.checked = image->checkable() && image->checked();
        }
        return s;
    }
    QStringList actionNames() const override {
        return role() == QAccessible::Button ? QStringList{pressAction()} : QStringList{};
    }
    void doAction(const QString& action) override {
        if (action != pressAction() || !owner()) return;
        // The screen reader waits for this call to return: a click that opens a message box
        // would hold it for as long as the box is open. The click runs on the next turn of the
        // event loop, if the picture is still there.
        QTimer::singleShot(0, widget(), [w = static_cast<ImageWidget*>(widget())] {
            if (w->owner) w->owner->click();
        });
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

void Image::setTabStop(bool on) {
    widget()->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

void Image::setCheckable(bool on) {
    checkable_ = on;
}

void Image::setChecked(bool on) {
    if (checked_ == on) return;
    checked_ = on;
    QAccessible::State veranderd;
    veranderd.checked = true;
    QAccessibleStateChangeEvent e(widget(), veranderd);
    QAccessible::updateAccessibility(&e);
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

void Image::prepareShowing() {
    static_cast<ImageWidget*>(widget())->prepare();
}

} // namespace forms
