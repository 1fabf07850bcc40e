/*
 * Lets a control watch its widget's mouse without subclassing it, and turns design values (scaled
 * positions, colours, UTF-8 text) into the types Qt's widgets take.
 */
#pragma once
// What the files of the controls share: not for the windows that use them.
#include "controls.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QWidget>
#include <string_view>

namespace forms::detail {

// Passes mouse events of one widget to the control's callbacks.
class MouseHook final : public QObject {
  public:
    // As the widget's child the hook is deleted with it, so whatever f captures must stay valid
    // until then.
    MouseHook(QWidget* w, std::function<void(QEvent::Type)> f) : QObject(w), f_(std::move(f)) {
        w->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override {
        // Without mouse tracking on the widget, moves arrive only while a button is held.
        if (e->type() == QEvent::MouseMove ||
            (e->type() == QEvent::MouseButtonRelease &&
             static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton))
            f_(e->type());
        // The widget still handles the event itself, after the callback.
        return false;
    }

  private:
    std::function<void(QEvent::Type)> f_;
};

inline QRect pixels(double x, double y, double w, double h) {
    // Position and size round separately: x 10.4 with w 10.4 ends at 20, not 21. A negative size
    // becomes 0.
    return QRect(int(std::lround(x)), int(std::lround(y)), std::max(0, int(std::lround(w))),
                 std::max(0, int(std::lround(h))));
}

// Labels, buttons and text boxes read different palette roles, so each pair is set.
inline void setColours(QWidget* w, Colour fore, Colour back, bool fill) {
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

inline QString q(std::string_view s) {
    // The length is passed because a view need not end in a null.
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

} // namespace forms::detail
