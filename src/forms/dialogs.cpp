#include "dialogs.h"

#include "form.h"

#include <algorithm>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace forms {

namespace {

QString shown(const std::string& text) {
    // Qt lays lines out by LF; CR LF is the message's own line break.
    return QString::fromUtf8(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QWidget* owner() {
    if (QWidget* w = QApplication::activeWindow()) return w;
    // Without a window manager no window is active: the largest window shown stands in.
    QWidget* largest = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && dynamic_cast<Form*>(w) &&
            (!largest || w->width() * w->height() > largest->width() * largest->height()))
            largest = w;
    return largest;
}

// A message box that, once it knows its size, moves clear of what its window wants in sight.
class PlacedMessageBox final : public QMessageBox {
  public:
    explicit PlacedMessageBox(QWidget* parent) : QMessageBox(parent) {}

  protected:
    void showEvent(QShowEvent* e) override {
        QMessageBox::showEvent(e);
        const auto* form = dynamic_cast<const Form*>(parentWidget());
        if (!form) return;
        const QScreen* screen = form->screen();
        if (!screen) return;
        std::vector<QRect> clear;
        for (const QRect& r : form->dialogKeepClear())
            clear.emplace_back(form->mapToGlobal(r.topLeft()), r.size());
        // A window manager frames the box as it framed the window, after the box is placed:
        // the place is found for the box with such a frame, and the box goes inside it, so that
        // its title bar does not come over what lies just above. A window moves by the top left
        // corner of its frame, or of itself while it has none.
        const QRect outer = form->frameGeometry(), inner = form->geometry();
        const QMargins windowFrame(inner.left() - outer.left(), inner.top() - outer.top(),
                                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
        const QMargins frame = frameGeometry() == geometry() ? windowFrame : QMargins();
        const QPoint centre = form->mapToGlobal(form->rect().center());
        const QPoint place = dialogPosition(frameGeometry().size().grownBy(frame),
                                            screen->availableGeometry(), clear, centre);
        move(place + QPoint(frame.left(), frame.top()));
    }
};

class QtDialogs final : public Dialogs {
  public:
    void messageBox(const std::string& text, const std::string& title, Icon icon) override {
        PlacedMessageBox box(owner());
        box.setWindowTitle(shown(title));
        // A message may quote a table field or a folder name: as rich text an <img> in it would
        // load any file as a picture.
        box.setTextFormat(Qt::PlainText);
        box.setText(shown(text));
        box.setIcon(icon == Icon::Information   ? QMessageBox::Information
                    : icon == Icon::Exclamation ? QMessageBox::Warning
                                                : QMessageBox::Critical);
        box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
        box.exec();
    }

    std::string inputBox(const std::string& prompt, const std::string& title) override {
        QInputDialog box(owner());
        box.setWindowTitle(shown(title));
        // The dialog makes its label on the first text; it is plain before it holds the prompt.
        box.setLabelText(QString());
        if (auto* label = box.findChild<QLabel*>()) label->setTextFormat(Qt::PlainText);
        box.setLabelText(shown(prompt));
        box.setTextValue(QString());
        box.setOkButtonText(QStringLiteral("OK"));
        box.setCancelButtonText(QStringLiteral("Annuleren"));
        box.setWindowModality(Qt::ApplicationModal);
        if (box.exec() != QDialog::Accepted) return {};
        return box.textValue().toStdString();
    }
};

QtDialogs& real() {
    static QtDialogs d;
    return d;
}
Dialogs* current = nullptr;

} // namespace

Dialogs& dialogs() {
    return current ? *current : real();
}
void setDialogs(Dialogs* replacement) {
    current = replacement;
}

QPoint dialogPosition(QSize box, const QRect& screen, const std::vector<QRect>& keepClear,
                      QPoint centre) {
    constexpr int gap = 8;
    // Candidate edges: the screen's, the centre, and just beside each area to keep clear.
    std::vector<int> xs = {screen.left(), screen.right() + 1 - box.width(),
                           centre.x() - box.width() / 2};
    std::vector<int> ys = {screen.top(), screen.bottom() + 1 - box.height(),
                           centre.y() - box.height() / 2};
    for (const QRect& r : keepClear) {
        xs.push_back(r.right() + 1 + gap);
        xs.push_back(r.left() - gap - box.width());
        ys.push_back(r.bottom() + 1 + gap);
        ys.push_back(r.top() - gap - box.height());
    }
    auto onScreen = [](int v, int low, int high) { return std::max(low, std::min(v, high)); };
    QPoint best;
    long long bestCover = -1, bestDistance = 0;
    for (int x : xs)
        for (int y : ys) {
            const QRect place(onScreen(x, screen.left(), screen.right() + 1 - box.width()),
                              onScreen(y, screen.top(), screen.bottom() + 1 - box.height()),
                              box.width(), box.height());
            long long cover = 0;
            for (const QRect& r : keepClear) {
                const QRect both = place.intersected(r);
                cover += (long long)both.width() * both.height();
            }
            const QPoint d = place.center() - centre;
            const long long distance = (long long)d.x() * d.x() + (long long)d.y() * d.y();
            if (bestCover < 0 || cover < bestCover ||
                (cover == bestCover && distance < bestDistance)) {
                best = place.topLeft();
                bestCover = cover;
                bestDistance = distance;
            }
        }
    return best;
}

} // namespace forms
