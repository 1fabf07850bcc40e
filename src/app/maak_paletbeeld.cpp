// Build tool: writes a picture of at most 256 colours as palette bytes, to be built into the
// program uncompressed (see forms::paletteBytes).
//     maak_paletbeeld IN.gif UIT.pixels
#include "forms/picture.h"

#include <cstdio>
#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QSaveFile>

int main(int argc, char* argv[]) {
    const QCoreApplication programma(argc, argv); // for the picture readers
    if (argc != 3) {
        std::fputs("gebruik: maak_paletbeeld IN UIT\n", stderr);
        return 2;
    }
    const QImage beeld = forms::compactPicture(
        QImage(QFile::decodeName(argv[1])).convertToFormat(QImage::Format_ARGB32));
    const QByteArray bytes = forms::paletteBytes(beeld);
    if (bytes.isEmpty()) {
        std::fprintf(stderr, "%s: geen beeld van ten hoogste 256 kleuren\n", argv[1]);
        return 1;
    }
    QSaveFile uit(QFile::decodeName(argv[2]));
    if (!uit.open(QIODevice::WriteOnly) || uit.write(bytes) != bytes.size() || !uit.commit()) {
        std::fprintf(stderr, "%s: %s\n", argv[2], qPrintable(uit.errorString()));
        return 1;
    }
    return 0;
}
