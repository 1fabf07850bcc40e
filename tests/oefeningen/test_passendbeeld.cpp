// The fitted copy of a chosen photo: which pictures are offered one, the copy square at twice
// the main window's picture box with the photo centred and not stretched, the photo untouched,
// and a stranger's file refused before it is decoded.
#include <gtest/gtest.h>

#include "bestand/afbeelding.h"
#include "bestand/fout.h"
#include "oefeningen/passendbeeld.h"

#include <filesystem>
#include <QBuffer>
#include <QImageWriter>
#include <QPainter>

#include "lees.h"
#include "tijdelijk.h"

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

// A red photo with a blue square in its middle: a stretch would make the square a rectangle.
std::string Foto(QSize maat, const char* soort) {
    QImage beeld(maat, QImage::Format_RGB32);
    beeld.fill(Qt::red);
    const int zijde = std::min(maat.width(), maat.height()) / 3;
    QPainter(&beeld).fillRect(
        QRect(QPoint(), QSize(zijde, zijde))
            .translated((maat.width() - zijde) / 2, (maat.height() - zijde) / 2),
        Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, soort).write(beeld);
    return bytes.toStdString();
}

// Where the picture has pixels that pass the test (a JPEG's colours are near, not exact).
template <class Test> QRect Vlak(const QImage& beeld, Test test) {
    QRect vlak;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (test(QColor(beeld.pixel(x, y)))) vlak |= QRect(x, y, 1, 1);
    return vlak;
}

} // namespace

// 3255 twips of the design table through the one conversion, twice for sharp screens: the
// size of the shipped pictures.
TEST(PassendBeeld, TweemaalHetVakVanHetHoofdvenster) {
    EXPECT_EQ(PassendVak(), QSize(434, 434));
}

TEST(PassendBeeld, WelkeFotoKrijgtEenAanbod) {
    struct Geval {
        QSize grootte;
        bool aanbod;
    };
    const QSize vak = PassendVak();
    for (const auto& [grootte, aanbod] :
         {Geval{{434, 434}, false}, Geval{{100, 100}, false}, Geval{{435, 435}, true},
          Geval{{4000, 3000}, true}, Geval{{3000, 4000}, true}, Geval{{300, 200}, true},
          Geval{{200, 400}, true}})
        EXPECT_EQ(MoetPassen(grootte, vak), aanbod) << grootte.width() << "x" << grootte.height();
}

TEST(PassendBeeld, VierkantGecentreerdEnNietUitgerekt) {
    struct Geval {
        QSize foto;
        const char* soort;
        bool teGroot;
    };
    // Landscape beyond the sides the program shows (a camera's 6000 x 4000), and tall, each kind
    // its own way of reading: JPEG scaled while decoding, PNG decoded whole.
    for (const auto& [maat, soort, teGroot] :
         {Geval{{6000, 4000}, "jpeg", true}, Geval{{3000, 4000}, "png", false}}) {
        SCOPED_TRACE(soort);
        TijdelijkeMap map("passend");
        const std::string origineel = Foto(maat, soort);
        const std::string bron = map.Schrijf(std::string("Mijn Foto.") + soort, origineel);

        const GekozenFoto foto = LeesGekozenFoto(bron);
        EXPECT_EQ(foto.grootte, maat);
        EXPECT_EQ(foto.teGroot, teGroot);
        EXPECT_TRUE(MoetPassen(foto.grootte, PassendVak()));
        const std::string set = map.Pad() + "/set";
        ASSERT_EQ(NeemPassendeKopieOp(foto, set), "Beeld/mijn_foto-passend.jpg");
        const std::string kopie = set + "/Beeld/mijn_foto-passend.jpg";
        EXPECT_EQ(Lees(bron), origineel);
        const Afbeeldingsinfo info = ControleerAfbeelding(kopie); // as the program checks it
        EXPECT_EQ(info.soort, "JPEG");

        const QImage beeld(QString::fromStdString(kopie));
        ASSERT_EQ(beeld.size(), QSize(434, 434));
        const QSize getoond = maat.scaled(434, 434, Qt::KeepAspectRatio);
        const QRect fotovlak = Vlak(beeld, [](QColor c) { return c.lightness() < 230; });
        EXPECT_NEAR(fotovlak.width(), getoond.width(), 1);
        EXPECT_NEAR(fotovlak.height(), getoond.height(), 1);
        EXPECT_NEAR(fotovlak.center().x(), 217, 1);
        EXPECT_NEAR(fotovlak.center().y(), 217, 1);
        // Around the photo white, as the shipped pictures and the paper of a worksheet.
        EXPECT_EQ(QColor(beeld.pixel(0, 0)).lightness(), 255);
        EXPECT_EQ(QColor(beeld.pixel(433, 433)).lightness(), 255);
        const QRect blauw =
            Vlak(beeld, [](QColor c) { return c.blue() > 160 && c.red() < 90 && c.green() < 90; });
        EXPECT_NEAR(blauw.width(), blauw.height(), 2);
        EXPECT_NEAR(blauw.width(), std::min(getoond.width(), getoond.height()) / 3, 2);
        EXPECT_NEAR(blauw.center().x(), 217, 1);
        EXPECT_NEAR(blauw.center().y(), 217, 1);

        // The same photo again: the copy already there.
        EXPECT_EQ(NeemPassendeKopieOp(LeesGekozenFoto(bron), set), "Beeld/mijn_foto-passend.jpg");
        EXPECT_FALSE(fs::exists(set + "/Beeld/mijn_foto-passend-2.jpg"));
    }
}

// Refused before decoding: a link, and a header that claims more pixels than a photo has. A
// file that passes the check but does not decode gives a Fout, no picture.
TEST(PassendBeeld, VreemdeBestanden) {
    TijdelijkeMap map("vreemd");
    const std::string png = Lees(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png");
    auto metMaat = [&png](std::uint32_t breedte, std::uint32_t hoogte) {
        std::string b = png;
        for (int k = 0; k < 4; ++k) {
            b[std::size_t(16 + k)] = char(breedte >> (8 * (3 - k)));
            b[std::size_t(20 + k)] = char(hoogte >> (8 * (3 - k)));
        }
        return b;
    };
    const std::string echt = map.Schrijf("echt.png", png);
    fs::create_symlink(echt, map.Pad() + "/link.png");
    EXPECT_THROW(LeesGekozenFoto(map.Pad() + "/link.png"), Fout);
    EXPECT_THROW(LeesGekozenFoto(map.Schrijf("bom.png", metMaat(30000, 30000))), Fout);

    const GekozenFoto kapot = LeesGekozenFoto(map.Schrijf("kapot.png", metMaat(4000, 3000)));
    EXPECT_EQ(kapot.grootte, QSize(4000, 3000));
    EXPECT_THROW(PassendBeeld(kapot, PassendVak()), Fout);
    EXPECT_THROW(NeemPassendeKopieOp(kapot, map.Pad() + "/set"), Fout);
    EXPECT_FALSE(fs::exists(map.Pad() + "/set/Beeld/kapot-passend.jpg"));
}
