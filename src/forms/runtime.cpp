#include "runtime.h"

#include "errors.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <QCoreApplication>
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
    if (ec) throw Fout("De huidige map kan niet gelezen worden: " + ec.message());
    while (dir.size() > 1 && dir.back() == '/')
        dir.pop_back();
    return dir;
}

std::string nativePath(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

QImage readPicture(const QString& path, QString* error) {
    // The format its name says, read by that reader alone: asking every image plugin first
    // would load them all. A picture whose name lies is read by looking at its content.
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(true);
    QImage image = reader.read();
    if (image.isNull()) {
        QImageReader raden(path);
        raden.setAutoTransform(true);
        image = raden.read();
        if (image.isNull() && error) *error = raden.errorString();
    }
    return image;
}

QPixmap loadPicture(const std::string& path) {
    const std::string p = nativePath(path);
    if (!std::filesystem::exists(p)) throw Fout("De afbeelding bestaat niet.", p);
    QString error;
    const QImage image = readPicture(QString::fromStdString(p), &error);
    if (image.isNull())
        throw Fout("Het bestand is geen afbeelding die gelezen kan worden (" + error.toStdString() +
                       ").",
                   p);
    return QPixmap::fromImage(image);
}

QCursor cursorFromPicture(const QPixmap& picture, QPoint hotSpot) {
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, hotSpot.x(), hotSpot.y());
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
