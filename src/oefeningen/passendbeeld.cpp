#include "passendbeeld.h"

#include "bestand/afbeelding.h"
#include "bestand/bestand.h"
#include "bestand/fout.h"
#include "forms/twips.h"
#include "setbeheer.h"
#include "zin/frmprijslab_ontwerp.h"

#include <cmath>
#include <filesystem>
#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

namespace prijslab {

namespace {

// The article picture of the main window.
constexpr std::string_view kVak = "imgVoorwerp";

// A reader of the checked bytes, by the kind the check found: no other image plugin guesses.
struct Lezer {
    QByteArray data;
    QBuffer buffer;
    QImageReader lezer;
    explicit Lezer(const GekozenFoto& foto)
        : data(QByteArray::fromRawData(foto.bytes.data(), qsizetype(foto.bytes.size()))),
          buffer(&data) {
        buffer.open(QIODevice::ReadOnly);
        lezer.setDevice(&buffer);
        lezer.setFormat(QByteArray::fromStdString(foto.soort).toLower());
        lezer.setAutoDetectImageFormat(false);
        lezer.setAutoTransform(true);
    }
    bool Gedraaid() { return lezer.transformation() & QImageIOHandler::TransformationRotate90; }
};

} // namespace

QSize PassendVak() {
    for (const forms::ControlDesign& rij : ontwerp::FrmPrijslabOntwerp)
        if (rij.name == kVak) {
            const forms::Scale ontwerpmaat; // the design size, one pixel to 15 twips
            return QSize(int(std::lround(ontwerpmaat.px(rij.width))),
                         int(std::lround(ontwerpmaat.px(rij.height)))) *
                   2;
        }
    throw Fout("Het hoofdvenster heeft geen vak voor de afbeelding.");
}

GekozenFoto LeesGekozenFoto(const std::string& pad) {
    GekozenFoto foto;
    foto.pad = pad;
    foto.bytes = LeesGewoonBestand(pad, kMaxAfbeeldingBytes, Koppeling::Weigeren);
    const Afbeeldingsinfo info =
        ControleerAfbeeldingsbytes(foto.bytes, pad, Afbeeldingsdoel::Verkleinen);
    foto.soort = info.soort;
    foto.grootte = QSize(info.breedte, info.hoogte);
    foto.teGroot = info.breedte > kMaxAfbeeldingZijde || info.hoogte > kMaxAfbeeldingZijde;
    Lezer lezer(foto);
    if (lezer.Gedraaid()) foto.grootte.transpose();
    return foto;
}

bool MoetPassen(QSize grootte, QSize vak) {
    if (grootte.width() > vak.width() || grootte.height() > vak.height()) return true;
    // A picture of vak's own shape stretches without distortion; any other would leave a pixel
    // or more of padding in a fitted copy.
    return grootte.scaled(vak, Qt::KeepAspectRatio) != vak;
}

QImage PassendBeeld(const GekozenFoto& foto, QSize vak) {
    Lezer lezer(foto);
    // JPEG scales while decoding (libjpeg's own scaling, then a smooth step); the quality asks
    // for the smooth one. Other kinds are decoded whole: never more pixels than the check lets
    // through, and within Qt's allocation limit (QImageReader::allocationLimit, left as Qt sets
    // it).
    lezer.lezer.setQuality(100);
    const QSize opgeslagen = lezer.lezer.size();
    if (!opgeslagen.isValid())
        throw Fout("De afbeelding is beschadigd: haar grootte kan niet gelezen worden.", foto.pad);
    const bool gedraaid = lezer.Gedraaid();
    QSize maat = (gedraaid ? opgeslagen.transposed() : opgeslagen)
                     .scaled(vak, Qt::KeepAspectRatio)
                     .expandedTo(QSize(1, 1));
    lezer.lezer.setScaledSize(gedraaid ? maat.transposed() : maat);
    QImage beeld = lezer.lezer.read();
    if (beeld.isNull())
        throw Fout("De afbeelding is beschadigd of onvolledig en kan niet gelezen worden.",
                   foto.pad);
    if (beeld.size() != maat)
        beeld = beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage passend(vak, QImage::Format_RGB32);
    passend.fill(Qt::white);
    QPainter schilder(&passend);
    schilder.drawImage(QPoint((vak.width() - maat.width()) / 2, (vak.height() - maat.height()) / 2),
                       beeld);
    schilder.end();
    return passend;
}

QString PassendVraag(const GekozenFoto& foto) {
    const bool vierkant = foto.grootte.width() == foto.grootte.height();
    QString tekst = QStringLiteral("Deze foto is %1 × %2 beeldpunten")
                        .arg(foto.grootte.width())
                        .arg(foto.grootte.height());
    if (!vierkant)
        tekst += QStringLiteral(" en niet vierkant. Prijslab toont hem in een vierkant vak.");
    else
        tekst += QStringLiteral(", groter dan het vak waarin Prijslab hem toont.");
    if (foto.teGroot)
        tekst += QStringLiteral(" Zo is hij te groot om te tonen (hoogstens %1 × %1).")
                     .arg(kMaxAfbeeldingZijde);
    return tekst +
           QStringLiteral("\n\nEen passende kopie maken? De foto zelf blijft zoals hij is.");
}

std::string NeemPassendeKopieOp(const GekozenFoto& foto, const std::string& set) {
    const QImage beeld = PassendBeeld(foto, PassendVak());
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter schrijver(&buffer, "jpeg");
    schrijver.setQuality(90);
    if (!schrijver.write(beeld)) throw Fout("De passende kopie kan niet gemaakt worden.", foto.pad);
    const std::filesystem::path naam =
        VeiligeNaam(std::filesystem::path(foto.pad).filename().string());
    return NeemKopieOp(std::string_view(bytes.constData(), std::size_t(bytes.size())),
                       naam.stem().string() + "-passend.jpg", set);
}

} // namespace prijslab
