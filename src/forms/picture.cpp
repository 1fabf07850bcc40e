/*
 * Keeps pictures in small forms and turns them back into pixels on demand. compactPicture trades
 * 32-bit pixels for palette indices, paletteBytes writes such a picture out as one block, and
 * paletteView checks a block of that same layout and lays a picture over it. A Picture that holds
 * file bytes decodes them in image(), which scaledForShowing calls to make the copy for the
 * screen.
 */
#include "picture.h"

#include <array>
#include <cstring>
#include <QBuffer>
#include <QImageReader>

namespace forms {

QImage compactPicture(QImage image) {
    // Only where the palette can hold the colours exactly: a premultiplied colour would change.
    if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)
        return image;
    QImage kort(image.size(), QImage::Format_Indexed8);
    // Null for an empty picture or when memory runs out; the caller then gets its own picture
    // back.
    if (kort.isNull()) return image;
    // An open table of twice the palette's size finds a colour's entry in a step or two.
    constexpr std::size_t Vakken = 512;
    std::array<QRgb, Vakken> kleur{};
    std::array<int, Vakken> plaats;
    plaats.fill(-1);
    QList<QRgb> palet;
    QRgb vorige = 0;
    uchar vorigeIndex = 0;
    // Black with zero alpha is also 0, the starting value of vorige. Without this flag such a
    // first pixel would take index 0 before the palette has an entry.
    bool eerste = true;
    for (int y = 0; y < image.height(); ++y) {
        const auto* rij = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* uit = kort.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = rij[x];
            // Pictures of few colours come in runs: a pixel like the one before needs no search.
            if (c == vorige && !eerste) {
                uit[x] = vorigeIndex;
                continue;
            }
            // The product wraps at 32 bits and its top 9 bits pick one of 512 places: colour 1
            // gives 2654435761 >> 23 = 316.
            std::size_t h = ((c * 2654435761u) >> 23) & (Vakken - 1);
            // At most 256 places are ever filled, so the search always meets an empty one.
            // Emptiness is read from plaats, since 0 in kleur can be a real colour.
            while (plaats[h] >= 0 && kleur[h] != c)
                h = (h + 1) & (Vakken - 1);
            if (plaats[h] < 0) {
                // The 257th colour ends the attempt, so an index never exceeds 255 and fits a
                // byte.
                if (palet.size() == 256) return image;
                kleur[h] = c;
                plaats[h] = int(palet.size());
                palet.push_back(c);
            }
            uit[x] = vorigeIndex = uchar(plaats[h]);
            vorige = c;
            eerste = false;
        }
    }
    kort.setColorTable(palet);
    kort.setDotsPerMeterX(image.dotsPerMeterX());
    kort.setDotsPerMeterY(image.dotsPerMeterY());
    kort.setDevicePixelRatio(image.devicePixelRatio());
    // A new image starts without these properties; Form places its background by this offset.
    kort.setOffset(image.offset());
    return kort;
}

namespace {
constexpr char PaletteMagic[4] = {'P', 'L', 'X', '8'};
constexpr qsizetype PaletteHeader = 16;

// Lowest byte first on every machine, as word() reads it back: 300 becomes 2C 01 00 00.
void putWord(QByteArray& out, quint32 w) {
    for (int i = 0; i < 4; ++i)
        out.append(char((w >> (8 * i)) & 0xFF));
}
quint32 word(const uchar* p) {
    return quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24;
}
} // namespace

QByteArray paletteBytes(const QImage& compact) {
    if (compact.format() != QImage::Format_Indexed8) return {};
    QByteArray out(PaletteMagic, 4);
    putWord(out, quint32(compact.width()));
    putWord(out, quint32(compact.height()));
    putWord(out, quint32(compact.colorCount()));
    for (QRgb c : compact.colorTable())
        putWord(out, c);
    // QImage pads its rows to 4 bytes, but only the pixels are stored: a width of 5 gives 5 bytes,
    // not 8.
    for (int y = 0; y < compact.height(); ++y)
        out.append(reinterpret_cast<const char*>(compact.constScanLine(y)), compact.width());
    return out;
}

QImage paletteView(const uchar* bytes, qsizetype size) {
    if (!bytes || size < PaletteHeader || std::memcmp(bytes, PaletteMagic, 4) != 0) return {};
    const quint32 w = word(bytes + 4), h = word(bytes + 8), colours = word(bytes + 12);
    // These limits come before the multiplication below, which then stays at or under 16384 *
    // 16384.
    if (w == 0 || h == 0 || w > 16384 || h > 16384 || colours == 0 || colours > 256) return {};
    const qsizetype pixels = PaletteHeader + 4 * qsizetype(colours);
    // The length must match exactly: 10 by 4 pixels with 3 colours take 16 + 12 + 40 = 68 bytes.
    if (size != pixels + qsizetype(w) * qsizetype(h)) return {};
    QList<QRgb> palette;
    for (quint32 i = 0; i < colours; ++i)
        palette.push_back(word(bytes + PaletteHeader + 4 * i));
    // The fourth argument is the row length; without it QImage would expect padded rows.
    QImage view(bytes + pixels, int(w), int(h), int(w), QImage::Format_Indexed8);
    view.setColorTable(palette);
    return view;
}

QImage Picture::image() const {
    if (bytes_.isNull() || !image_.isNull()) return image_;
    QBuffer buffer;
    buffer.setData(bytes_);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format_);
    reader.setAutoDetectImageFormat(format_.isEmpty());
    reader.setAutoTransform(true);
    return reader.read();
}

qint64 Picture::cacheKey() const {
    // Copies share one byte buffer, so its address identifies them, and forgetDecoded does not
    // change it.
    return bytes_.isNull() ? image_.cacheKey() : qint64(quintptr(bytes_.constData()));
}

QPixmap scaledForShowing(const Picture& picture, QSize devicePixels) {
    if (picture.isNull() || devicePixels.isEmpty()) return {};
    // QLabel scales the picture of its pixmap, that is after the conversion to the screen's
    // format, and in that order the copy takes the same pixels.
    return QPixmap::fromImage(
        QPixmap::fromImage(picture.image())
            .toImage()
            .scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace forms
