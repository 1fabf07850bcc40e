#pragma once
// The design pictures built into the program: logo, icons, faces, hand and background.
#include "forms/picture.h"

#include <QImage>
#include <QPoint>
#include <string>

namespace prijslab {

// A design picture kept as the bytes of its file, for a control that shows it.
forms::Picture ontwerpBeeld(const std::string& naam);
// The same picture as read from its file; unlike a QPixmap it may be read on any thread.
QImage ontwerpAfbeelding(const std::string& naam);

// Where the hand picture's finger points: the hot spot of the hand cursor.
inline constexpr QPoint HandPunt{10, 0};

} // namespace prijslab
