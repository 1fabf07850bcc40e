#pragma once
// The one seam for message and input boxes. Real runs show Qt dialogs with Dutch buttons; tests
// install a fake that answers without a modal loop.
#include <QPoint>
#include <QRect>
#include <string>
#include <vector>

namespace forms {

enum class Icon { Information = 64, Exclamation = 48, Critical = 16 };

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // Modal, one OK button; the text's lines are separated by CR LF (or LF).
    virtual void messageBox(const std::string& text, const std::string& title, Icon icon) = 0;
    // Modal; the typed text, or the empty text when cancelled.
    virtual std::string inputBox(const std::string& prompt, const std::string& title) = 0;
};

Dialogs& dialogs();
// Installs a replacement (nullptr restores the real dialogs); the caller keeps ownership.
void setDialogs(Dialogs* replacement);

// Where a message box of the given size goes, in screen pixels: over as little as possible of the
// areas to keep clear (what the pupil must still see beside it), and among equal places the one
// whose middle lies nearest to `centre`. The box stays on the screen.
QPoint dialogPosition(QSize box, const QRect& screen, const std::vector<QRect>& keepClear,
                      QPoint centre);

} // namespace forms
