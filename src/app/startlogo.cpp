#include "startlogo.h"

#include "bestand/atomair.h"
#include "bestand/bestand.h"
#include "forms/picture.h"
#include "ontwerpbeelden.h"

#include <cstdint>
#include <cstring>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTimer>

namespace prijslab {

namespace {

const char* const LogoBron = ":/ontwerp/logo.png";

// The kept copy: a fixed header, then the image's own bytes, row by row as QImage holds them.
constexpr char Kenmerk[24] = "PRIJSLAB-STARTLOGO-1";
struct Kop {
    char kenmerk[sizeof Kenmerk];
    char sleutel[20];
    std::int32_t breedte, hoogte, formaat, regelbytes;
};
static_assert(sizeof(Kop) == 60, "the header has no padding");

// Larger than any screen shows the logo; a bigger file is not ours.
constexpr int GrootsteZijde = 8192;
constexpr std::size_t GrootsteBestand = 64u << 20;

QImage LeesBewaard(const QByteArray& sleutel) {
    std::string inhoud;
    try {
        inhoud = LeesGewoonBestand(StartLogoBewaarPad().toStdString(), GrootsteBestand);
    } catch (const Fout&) {
        return {}; // none kept yet, or not a file we can use
    }
    Kop kop;
    if (inhoud.size() < sizeof kop) return {};
    std::memcpy(&kop, inhoud.data(), sizeof kop);
    if (std::memcmp(kop.kenmerk, Kenmerk, sizeof Kenmerk) != 0 ||
        QByteArray(kop.sleutel, sizeof kop.sleutel) != sleutel)
        return {};
    if (kop.breedte < 1 || kop.hoogte < 1 || kop.breedte > GrootsteZijde ||
        kop.hoogte > GrootsteZijde || kop.formaat <= QImage::Format_Invalid ||
        kop.formaat >= QImage::NImageFormats)
        return {};
    QImage beeld(kop.breedte, kop.hoogte, QImage::Format(kop.formaat));
    // Only the colour formats a scaled picture comes in: no colour table to restore.
    if (beeld.isNull() || beeld.depth() != 32 || beeld.bytesPerLine() != kop.regelbytes ||
        inhoud.size() - sizeof kop != std::size_t(beeld.sizeInBytes()))
        return {};
    std::memcpy(beeld.bits(), inhoud.data() + sizeof kop, inhoud.size() - sizeof kop);
    return beeld;
}

// A copy that cannot be written only costs the next start its time.
void Bewaar(const QImage& beeld) {
    const QString pad = StartLogoBewaarPad();
    const QByteArray sleutel = StartLogoSleutel();
    if (pad.isEmpty() || sleutel.size() != 20 || beeld.depth() != 32 ||
        !QDir().mkpath(QFileInfo(pad).path()))
        return;
    Kop kop{};
    std::memcpy(kop.kenmerk, Kenmerk, sizeof Kenmerk);
    std::memcpy(kop.sleutel, sleutel.constData(), sizeof kop.sleutel);
    kop.breedte = beeld.width();
    kop.hoogte = beeld.height();
    kop.formaat = beeld.format();
    kop.regelbytes = int(beeld.bytesPerLine());
    std::string bytes(reinterpret_cast<const char*>(&kop), sizeof kop);
    bytes.append(reinterpret_cast<const char*>(beeld.constBits()),
                 std::size_t(beeld.sizeInBytes()));
    try {
        prijslab::SchrijfAtomair(pad.toStdString(), bytes);
    } catch (const std::exception&) {
    }
}

} // namespace

QString StartLogoBewaarPad() {
    const QString map = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return map.isEmpty() ? QString() : map + QStringLiteral("/prijslab/startlogo");
}

QByteArray StartLogoSleutel() {
    QFile bron(QString::fromLatin1(LogoBron));
    if (!bron.open(QIODevice::ReadOnly)) return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(bron.readAll());
    hash.addData(QByteArray(qVersion()));
    return hash.result();
}

StartLogo LeesStartLogo() {
    if (QImage bewaard = LeesBewaard(StartLogoSleutel()); !bewaard.isNull())
        return {std::move(bewaard), true};
    return {ontwerpAfbeelding("logo.png"), false};
}

QImage StartLogoOpMaat(const StartLogo& logo, QSize maat) {
    if (logo.bewaard && logo.beeld.size() == maat) return logo.beeld;
    const QImage heel = logo.bewaard ? ontwerpAfbeelding("logo.png") : logo.beeld;
    // The control would keep the whole picture and draw a smoothly scaled copy; this is that
    // copy, made as the control makes it.
    QImage klein = QPixmap::fromImage(heel).toImage().scaled(maat, Qt::IgnoreAspectRatio,
                                                             Qt::SmoothTransformation);
    if (!klein.isNull() && QCoreApplication::instance())
        QTimer::singleShot(1000, QCoreApplication::instance(), [klein] { Bewaar(klein); });
    return klein;
}

} // namespace prijslab
