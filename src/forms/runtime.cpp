#include "runtime.h"

#include "errors.h"

#include "bestand/afbeelding.h"
#include "bestand/bestand.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <random>

namespace forms {

namespace {
std::string& programFolderOverride() {
    static std::string folder;
    return folder;
}
} // namespace

void setProgramFolder(std::string folder) {
    programFolderOverride() = std::move(folder);
}

std::string programFolder() {
    if (!programFolderOverride().empty()) return programFolderOverride();
    std::string dir = QCoreApplication::applicationDirPath().toStdString();
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string currentDirectory() {
    std::error_code ec;
    std::string dir = std::filesystem::current_path(ec).string();
    if (ec)
        throw prijslab::Fout("De huidige map kan niet gelezen worden. " +
                             prijslab::Foutreden(ec.value()));
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string nativePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

namespace {

// Qt's own reasons are English: the teacher reads a Dutch one.
const char* reasonFor(QImageReader::ImageReaderError error) {
    if (error == QImageReader::UnsupportedFormatError)
        return "Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding.";
    if (error == QImageReader::InvalidDataError)
        return "De afbeelding is beschadigd of onvolledig.";
    return "Het bestand is geen afbeelding die gelezen kan worden.";
}

// A picture file's bytes, read through the one opener, as a device for Qt's image readers.
class PictureFile {
  public:
    explicit PictureFile(const std::string& p)
        : bytes_(prijslab::LeesGewoonBestand(p, prijslab::kMaxAfbeeldingBytes)),
          data_(QByteArray::fromRawData(bytes_.data(), qsizetype(bytes_.size()))), buffer_(&data_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    QBuffer& device() { return buffer_; }
    QByteArray bytes() const { return QByteArray(bytes_.data(), qsizetype(bytes_.size())); }

  private:
    std::string bytes_;
    QByteArray data_;
    QBuffer buffer_;
};

QByteArray formatByName(const QString& name) {
    return QFileInfo(name).suffix().toLower().toLatin1();
}

// The format its name says, read by that reader alone: asking every image plugin first would
// load them all. A picture whose name lies is read by looking at its content.
QImage readByName(QIODevice& device, const QString& name, QImageReader::ImageReaderError* error,
                  QString* why, QByteArray* format = nullptr) {
    QImageReader reader(&device, formatByName(name));
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (format) *format = reader.format();
    if (image.isNull()) {
        device.seek(0);
        QImageReader raden(&device);
        raden.setAutoTransform(true);
        image = raden.read();
        if (format) format->clear();
        if (image.isNull() && error) *error = raden.error();
        if (image.isNull() && why) *why = raden.errorString();
    }
    return image;
}

} // namespace

QImage readPicture(const QString& path, QString* error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = file.errorString();
        return {};
    }
    return readByName(file, path, nullptr, error);
}

Picture keptPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    const QByteArray format = formatByName(path);
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    QSize size = reader.size();
    if (reader.transformation() & QImageIOHandler::TransformationRotate90) size.transpose();
    if (!size.isValid()) return Picture(readPicture(path)); // its name lies: as it decodes
    return Picture(bytes, format, size);
}

Picture loadPicture(const std::string& path) {
    const std::string p = nativePath(path);
    // The one picture check first: the same verdict as the table's checker and the series start,
    // and no decoding of a picture too large to show.
    prijslab::ControleerAfbeelding(p);
    PictureFile file(p);
    QImageReader::ImageReaderError error = QImageReader::UnknownError;
    QByteArray format;
    // Decoded here, so that a damaged picture is told at once; the control that shows it makes
    // its copy from this decoding and then keeps only the file's bytes.
    QImage image = readByName(file.device(), QString::fromStdString(p), &error, nullptr, &format);
    if (image.isNull()) throw prijslab::Fout(reasonFor(error), p);
    return Picture(file.bytes(), format, std::move(image));
}

QImage loadThumbnail(const std::string& path, QSize box) {
    const std::string p = nativePath(path);
    prijslab::ControleerAfbeelding(p);
    PictureFile file(p);
    QImageReader reader(&file.device());
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isValid() && !size.isEmpty())
        reader.setScaledSize(size.scaled(box, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull()) throw prijslab::Fout(reasonFor(reader.error()), p);
    return image;
}

QCursor cursorFromPicture(const Picture& picture, QPoint hotSpot) {
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture.pixmap(), hotSpot.x(), hotSpot.y());
}

namespace {
std::mt19937& generator() {
    static std::mt19937 g{std::random_device{}()};
    return g;
}
std::function<float()>& source() {
    static std::function<float()> s;
    return s;
}
} // namespace

void Random::reseedFromClock() {
    static std::uint32_t calls = 0;
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq seq{std::uint32_t(now), std::uint32_t(now >> 32), ++calls};
    generator().seed(seq);
}

float Random::next() {
    if (source()) return source()();
    // 24 random bits make every float in [0, 1) on the grid 2^-24 equally likely, never 1.
    return float(generator()() >> 8) * (1.0f / 16777216.0f);
}

void Random::setSource(std::function<float()> s) {
    source() = std::move(s);
}

} // namespace forms
