#include "titelband.h"

#include <algorithm>
#include <QGuiApplication>
// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace prijslab {

namespace {

// Qt sends the new title to the X server in two requests, the second only on its next pass
// through the event loop; each brings back its own notice and wakes the program, twice a tick.
// Sent together, one wake-up serves both.
void StuurTitelMeteen() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* scherm = x11 ? x11->display() : nullptr) XFlush(scherm);
}

} // namespace

Titelband::Titelband(forms::Form& venster, std::string_view opschrift)
    : venster_(venster), opschrift_(opschrift), timer_(std::make_unique<forms::Timer>(600, true)) {
    timer_->onTimer = [this] { Schuif(); };
}

void Titelband::Begin() {
    tekst_ = std::string(30, ' ') + opschrift_;
}

void Titelband::Schuif() {
    if (tekst_.empty()) return;
    std::rotate(tekst_.begin(), tekst_.begin() + 1, tekst_.end());
    venster_.setCaption(tekst_);
    StuurTitelMeteen();
}

} // namespace prijslab
