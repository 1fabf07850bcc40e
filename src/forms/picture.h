#pragma once
// Pictures as the windows keep them: as little as it takes to show them again at any size.
#include <QByteArray>
#include <QImage>
#include <QPixmap>

namespace forms {

// A picture of at most 256 colours as an 8-bit picture with those colours in its palette: the
// same pixels in a quarter of the memory. Any other picture comes back as it is.
QImage compactPicture(QImage image);

// A picture to show at whatever size its control has: the bytes of its file (a few kilobytes
// where the decoded picture takes hundreds), decoded again when it is shown at another size; or
// a picture already decoded. Copies share what they hold.
// An 8-bit picture as bytes that can be shown where they lie: a header (PLX8, width, height,
// number of colours), the palette and the pixel rows. Built into the program without compression,
// the bytes stay in the program file's pages, which every copy of the program shares.
QByteArray paletteBytes(const QImage& compact);
// The picture over those bytes, read-only and without a copy; null when they are no such picture.
// The bytes must outlive the picture.
QImage paletteView(const uchar* bytes, qsizetype size);

class Picture {
  public:
    Picture() = default;
    Picture(QImage image) : image_(std::move(image)), size_(image_.size()) {}
    Picture(const QPixmap& pixmap) : Picture(pixmap.toImage()) {}
    // The bytes of a picture file that has been read once, with its reader's name and its size.
    Picture(QByteArray bytes, QByteArray format, QSize size)
        : bytes_(std::move(bytes)), format_(std::move(format)), size_(size) {}
    // The same, with the picture as it was just decoded: the first copy to show is made from it,
    // so a picture that is shown at once is decoded only once.
    Picture(QByteArray bytes, QByteArray format, QImage decoded)
        : bytes_(std::move(bytes)), format_(std::move(format)), image_(std::move(decoded)),
          size_(image_.size()) {}

    bool isNull() const { return size_.isEmpty(); }
    QSize size() const { return size_; }
    // The picture itself: the bytes are decoded anew on every call once forgetDecoded was called.
    QImage image() const;
    // Keeps only the file's bytes (pictures read as bytes; a picture without bytes stays).
    void forgetDecoded() {
        if (!bytes_.isNull()) image_ = QImage();
    }
    QPixmap pixmap() const { return QPixmap::fromImage(image()); }
    // Equal for copies of one picture.
    qint64 cacheKey() const;

  private:
    QByteArray bytes_, format_;
    QImage image_;
    QSize size_;
};

// The copy of a picture that a stretched control shows at a size in device pixels: smoothly
// scaled, made as QLabel makes its scaled copy, so it gives the same pixels.
QPixmap scaledForShowing(const Picture& picture, QSize devicePixels);

} // namespace forms
