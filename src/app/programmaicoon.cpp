#include "programmaicoon.h"

#include "forms/picture.h"
#include "forms/runtime.h"

#include <QPixmap>

namespace prijslab {

QIcon ProgrammaIcoon() {
    // Added as pictures read by their format: QIcon::addFile asks every image plugin whether it
    // knows the file, which loads them all (and libjpeg) before the first window shows.
    QIcon eigen;
    for (const char* maat : {"48x48", "64x64"})
        eigen.addPixmap(QPixmap::fromImage(forms::readPicture(
            QStringLiteral(":/icoon/%1/prijslab.png").arg(QLatin1String(maat)))));
    return QIcon::fromTheme(QStringLiteral("prijslab"), eigen);
}

} // namespace prijslab
