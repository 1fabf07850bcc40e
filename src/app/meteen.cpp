#include "meteen.h"

#include <QGuiApplication>
// Last: Xlib's macros would clash with Qt's names.
#include <X11/Xlib.h>

namespace prijslab {

void StuurMeteen() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (Display* scherm = x11 ? x11->display() : nullptr) XFlush(scherm);
}

} // namespace prijslab
