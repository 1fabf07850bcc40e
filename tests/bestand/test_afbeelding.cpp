// The one picture check, on small pictures of each kind: whole, cut off, and with a header that
// states a size too large to show.
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "bestand/afbeelding.h"
#include "lees.h"
#include "tijdelijk.h"
#include "verwachtfout.h"

using namespace prijslab;

namespace {

// The path ends in a slash, so a file name can be put straight behind it.
const std::string kBeeld = PRIJSLAB_FIXTURES "/goed/Beeld/";

// Writes the lowest n bytes of waarde over b[i] up to b[i + n - 1], the highest byte first when
// groot is true. 5000 is 0x1388, so with n = 2 that gives 13 88, and 88 13 when groot is false.
// The string never grows and the index is not checked, so i + n must lie within b; a value too
// large for n bytes loses its high part.
void Zet(std::string& b, std::size_t i, std::uint32_t waarde, int n, bool groot) {
    for (int k = 0; k < n; ++k)
        b[i + std::size_t(k)] = char(waarde >> (8 * (groot ? n - 1 - k : k)));
}

// One row per kind of picture. The test also uses bestand to name its temporary copies, and naam
// must equal the soort that the check reports.
struct Soort {
    const char* bestand;
    const char* naam;
    // Writes the size into a copy of the picture's header.
    void (*maat)(std::string&, std::uint32_t);
};

const Soort kSoorten[] = {
    {"klein.png", "PNG",
     [](std::string& b, std::uint32_t n) {
         // A PNG starts with an 8-byte signature, then the length and type of its first chunk, 4
         // bytes each, which puts the width at 16 and the height at 20. The chunk's checksum is
         // not recomputed, so the case of 5000 passes only while the check does not insist on it.
         Zet(b, 16, n, 4, true);
         Zet(b, 20, n, 4, true);
     }},
    {"klein.gif", "GIF",
     [](std::string& b, std::uint32_t n) {
         // A GIF has its size right behind the 6-byte signature, in two bytes a side, so 65535 is
         // the largest side it can state.
         Zet(b, 6, n, 2, false);
         Zet(b, 8, n, 2, false);
     }},
    {"klein.bmp", "BMP",
     [](std::string& b, std::uint32_t n) {
         // The BMP file header takes 14 bytes and the info header opens with its own 4-byte
         // length, hence 18 and 22.
         Zet(b, 18, n, 4, false);
         Zet(b, 22, n, 4, false);
     }},
    {"klein.jpg", "JPEG",
     [](std::string& b, std::uint32_t n) {
         // A JPEG has no fixed place for its size, so the baseline frame marker is searched for.
         // Behind its two bytes come a length of 2 and a precision of 1, then the height at 5 and
         // the width at 7.
         const std::size_t sof = b.find("\xFF\xC0");
         // Without this stop, npos + 5 would wrap round to 4 and the size would land in the start
         // of the file.
         ASSERT_NE(sof, std::string::npos);
         Zet(b, sof + 5, n, 2, true);
         Zet(b, sof + 7, n, 2, true);
     }},
};

TEST(ControleerAfbeelding, ElkeSoortHeelAfgebrokenEnTeGroot) {
    TijdelijkeMap map;
    for (const Soort& s : kSoorten) {
        SCOPED_TRACE(s.bestand);
        const std::string bytes = Lees(kBeeld + s.bestand);
        const Afbeeldingsinfo info = ControleerAfbeelding(kBeeld + s.bestand);
        EXPECT_EQ(info.soort, s.naam);
        EXPECT_GT(info.breedte, 0);
        EXPECT_GT(info.hoogte, 0);

        // Half the file must still hold the header: the expected reason is the missing end, not an
        // unreadable size.
        const std::string afgebroken =
            map.Schrijf(std::string("af_") + s.bestand, bytes.substr(0, bytes.size() / 2));
        EXPECT_TRUE(GeeftFout([&] { ControleerAfbeelding(afgebroken); },
                              "De afbeelding is onvolledig: het bestand is afgebroken.",
                              afgebroken));

        // 5000 is the last side allowed and 5001 the first refused; 30000 is far over, yet still
        // fits the two-byte fields of GIF and JPEG.
        for (std::uint32_t zijde : {5000u, 5001u, 30000u}) {
            std::string groot = bytes;
            s.maat(groot, zijde);
            const std::string pad = map.Schrijf(std::string("groot_") + s.bestand, groot);
            if (zijde == 5000) {
                EXPECT_EQ(ControleerAfbeelding(pad).breedte, 5000);
                continue;
            }
            const std::string n = std::to_string(zijde);
            EXPECT_TRUE(GeeftFout([&] { ControleerAfbeelding(pad); },
                                  "De afbeelding is te groot om te tonen: " + n + " x " + n +
                                      " beeldpunten. Een afbeelding mag hoogstens 5000 x 5000 "
                                      "beeldpunten groot zijn."));
        }
    }
}

// A photo only made smaller may have longer sides, never more pixels than 5000 x 5000.
TEST(ControleerAfbeelding, VerkleinenTeltDeBeeldpunten) {
    // tonen says whether the default purpose accepts the size, where each side counts; verkleinen
    // whether Afbeeldingsdoel::Verkleinen does, where only the product counts.
    struct Geval {
        std::uint32_t breedte, hoogte;
        bool tonen, verkleinen;
    };
    // 6000 x 4000 is 24,000,000 and passes for making smaller; 5001 x 5000 is 25,005,000 and does
    // not, while 25,000,000 x 1 lies exactly on the bound. The last two rows guard the arithmetic:
    // 65535 squared no longer fits a signed 32-bit number, nor 4,000,000,000 squared a signed
    // 64-bit one.
    const Geval gevallen[] = {
        {4000, 3000, true, true},     {5000, 5000, true, true},
        {6000, 4000, false, true},    {3000, 6000, false, true},
        {25'000'000, 1, false, true}, {6000, 4200, false, false},
        {5001, 5000, false, false},   {30000, 30000, false, false},
        {65535, 65535, false, false}, {4'000'000'000u, 4'000'000'000u, false, false},
    };
    // PNG serves here because its four-byte fields can hold every size in the table. The same
    // bytes are reused: each round overwrites both fields, so nothing of the previous row remains.
    std::string bytes = Lees(kBeeld + "klein.png");
    for (const Geval& g : gevallen) {
        const std::string maat = std::to_string(g.breedte) + " x " + std::to_string(g.hoogte);
        SCOPED_TRACE(maat);
        Zet(bytes, 16, g.breedte, 4, true);
        Zet(bytes, 20, g.hoogte, 4, true);
        if (g.tonen)
            EXPECT_EQ(ControleerAfbeeldingsbytes(bytes, "p").breedte, int(g.breedte));
        else
            EXPECT_THROW(ControleerAfbeeldingsbytes(bytes, "p"), Fout);
        if (g.verkleinen) {
            const Afbeeldingsinfo info =
                ControleerAfbeeldingsbytes(bytes, "p", Afbeeldingsdoel::Verkleinen);
            EXPECT_EQ(info.breedte, int(g.breedte));
            EXPECT_EQ(info.hoogte, int(g.hoogte));
        } else {
            EXPECT_TRUE(GeeftFout(
                [&] { ControleerAfbeeldingsbytes(bytes, "p", Afbeeldingsdoel::Verkleinen); },
                "De afbeelding is te groot: " + maat +
                    " beeldpunten. Een foto mag hoogstens 25 miljoen beeldpunten hebben (zoals "
                    "6000 x 4000).",
                "p"));
        }
    }
}

TEST(ControleerAfbeelding, GeenAfbeeldingOfGeenMaat) {
    TijdelijkeMap map;
    struct Geval {
        const char* naam;
        std::string bytes, reden;
    };
    // The lengths of 8 are given because the JPEG bytes contain a zero, which would otherwise end
    // the string early. In the PNG, IEND stands where the type of the first chunk belongs; in the
    // JPEG, the scan marker FF DA comes before any frame.
    const Geval gevallen[] = {
        {"tekst", "Dit is tekst.", "Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding."},
        {"leeg", "", "Het bestand is geen GIF-, JPEG-, PNG- of BMP-afbeelding."},
        {"png zonder IHDR", std::string("\x89PNG\r\n\x1A\n", 8) + "xxxxIEND",
         "De afbeelding is beschadigd: haar grootte kan niet gelezen worden."},
        {"jpeg zonder frame", std::string("\xFF\xD8\xFF\xDA\x00\x02\xFF\xD9", 8),
         "De afbeelding is beschadigd: haar grootte kan niet gelezen worden."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        // Every case is written under the same bare name, so only the contents can tell the kind.
        const std::string pad = map.Schrijf("b", g.bytes);
        EXPECT_TRUE(GeeftFout([&] { ControleerAfbeelding(pad); }, g.reden, pad));
    }
}

} // namespace
