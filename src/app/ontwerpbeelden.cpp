/*
 * Both functions look the name up under one resource prefix: "logo.png" is read from
 * :/ontwerp/logo.png.
 */
#include "ontwerpbeelden.h"

#include "forms/runtime.h"

namespace prijslab {

forms::Picture ontwerpBeeld(const std::string& naam) {
    return forms::keptPicture(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam));
}

QImage ontwerpAfbeelding(const std::string& naam) {
    return forms::readPicture(QStringLiteral(":/ontwerp/") + QString::fromStdString(naam));
}

} // namespace prijslab
