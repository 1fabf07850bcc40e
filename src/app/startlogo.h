#pragma once
// The start-up window's logo. The picture is stored large (the information window shows it six
// times the start-up window's size), so decoding and scaling it is most of the start-up window's
// own work. The copy at the size it was shown is kept in the user's cache folder; the next start
// shows that copy, the same pixels, without decoding the large picture.
#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace prijslab {

struct StartLogo {
    QImage beeld;
    // `beeld` is a kept copy at the size shown at an earlier start, not the whole picture.
    bool bewaard = false;
};

// Safe on a worker thread before the application exists: the kept copy when it belongs to this
// logo and this Qt, otherwise the whole picture.
StartLogo LeesStartLogo();

// The logo at `maat` device pixels, scaled as a stretched picture control scales it. When it had
// to be scaled, the copy is kept for the next start (written once the event loop runs).
QImage StartLogoOpMaat(const StartLogo& logo, QSize maat);

// Where the copy is kept, and what makes a copy belong: the logo's bytes and the Qt version,
// since the copy holds pixels of Qt's scaling.
QString StartLogoBewaarPad();
QByteArray StartLogoSleutel();

} // namespace prijslab
