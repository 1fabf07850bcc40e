// Worksheets made in process and read back with poppler's tools, as a teacher's printer and a
// PDF reader see them.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

#include <gtest/gtest.h>
#include <QGuiApplication>

#include "drill/antwoorden.h"
#include "drill/oefening.h"
#include "drill/reeks.h"
#include "drill/weergave.h"
#include "lees.h"
#include "tijdelijk.h"
#include "verwachtfout.h"
#include "voer.h"
#include "volleschijf.h"
#include "werkblad/werkblad.h"

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

const std::string kGoedeSet = PRIJSLAB_FIXTURES "/goed";
const std::string kGoed = kGoedeSet + "/Data/prijslab.txt";
const std::string kFouten = PRIJSLAB_FIXTURES "/fouten/Data/prijslab.txt";
const std::string kGeleverdeSet = PRIJSLAB_DATA_DIR;

std::string Uitvoer(const std::string& opdracht) {
    return VoerRegel(opdracht).uit;
}

std::vector<std::string> Regels(const std::string& tekst) {
    std::vector<std::string> regels;
    std::istringstream in(tekst);
    for (std::string r; std::getline(in, r);)
        regels.push_back(r);
    return regels;
}

std::vector<std::string> Woorden(const std::string& regel) {
    std::vector<std::string> woorden;
    std::istringstream in(regel);
    for (std::string w; in >> w;)
        woorden.push_back(w);
    return woorden;
}

// The series on a sheet: line after line from the start, line 1 after line 40, and every third
// exercise a bonus exercise.
std::vector<Reeksstap> Verwacht(int aantal, int start) {
    std::vector<Reeksstap> reeks;
    for (int i = 0; i < aantal; ++i)
        reeks.push_back({(start - 1 + i) % 40 + 1, (i + 1) % 3 == 0});
    return reeks;
}

// Pages split at the form feed pdftotext puts after each.
std::vector<std::string> Paginas(const std::string& pdf, bool opmaak) {
    const std::string tekst =
        Uitvoer(std::string("pdftotext ") + (opmaak ? "-layout " : "") + "'" + pdf + "' -");
    std::vector<std::string> paginas;
    std::size_t begin = 0;
    for (std::size_t p; (p = tekst.find('\f', begin)) != std::string::npos; begin = p + 1)
        paginas.push_back(tekst.substr(begin, p - begin));
    return paginas;
}

} // namespace

// Every exercise of the sheet, in order, is the one the schedule gives a pupil who answers all
// right: its line, its kind and its question lines; after line 40 the sheet goes on at line 1.
TEST(Werkblad, DeReeksVanHetProgramma) {
    struct Geval {
        std::int16_t niveau;
        int aantal, start;
    };
    for (const Geval& g : {Geval{1, 10, 1}, Geval{2, 20, 7}, Geval{2, 30, 25}, Geval{1, 30, 40}}) {
        SCOPED_TRACE("niveau " + std::to_string(g.niveau) + ", " + std::to_string(g.aantal) +
                     " vanaf " + std::to_string(g.start));
        TijdelijkeMap map;
        const std::string pdf = map.Pad() + "/blad.pdf";
        MaakWerkblad(kGoed, {kGoedeSet}, {g.niveau, g.aantal, g.start, "goed"}, pdf);

        const std::vector<Reeksstap> reeks = Verwacht(g.aantal, g.start);
        ASSERT_EQ(reeks.size(), std::size_t(g.aantal));
        EXPECT_EQ(reeks.front().regel, g.start);

        // The text of all exercise pages, cut at each "Oefening N" heading.
        std::string alles;
        for (const std::string& pagina : Paginas(pdf, false))
            alles += pagina;
        std::vector<std::size_t> koppen;
        for (int n = 1; n <= g.aantal; ++n) {
            const std::string kop = "Oefening " + std::to_string(n) + "\n";
            koppen.push_back(alles.find(kop, koppen.empty() ? 0 : koppen.back()));
            ASSERT_NE(koppen.back(), std::string::npos) << kop;
        }
        koppen.push_back(alles.find("Antwoorden: goed"));
        std::vector<std::string> blokken;
        for (std::size_t i = 0; i + 1 < koppen.size(); ++i)
            blokken.push_back(alles.substr(koppen[i], koppen[i + 1] - koppen[i]));
        ASSERT_EQ(blokken.size(), reeks.size());

        for (std::size_t i = 0; i < reeks.size(); ++i) {
            SCOPED_TRACE("oefening " + std::to_string(i + 1));
            const Oefening o = LeesOefening(kGoed, reeks[i].regel);
            const std::vector<std::string> regels = Regels(blokken[i]);
            for (const std::string& vraag : Vraagregels(o, g.niveau, reeks[i].bonus))
                EXPECT_NE(std::find(regels.begin(), regels.end(), vraag), regels.end()) << vraag;
            const bool bonus =
                blokken[i].find("Er is een speciale aanbieding !") != std::string::npos;
            EXPECT_EQ(bonus, reeks[i].bonus);
            EXPECT_EQ(blokken[i].find("BONUS : EXTRA PUNTEN !") != std::string::npos, bonus);
        }
    }
}

// Without a start line the sheet draws one and names it, so that the sheet can be made again.
TEST(Werkblad, GetrokkenStartregel) {
    TijdelijkeMap map;
    const std::string pdf = map.Pad() + "/blad.pdf";
    MaakWerkblad(kGoed, {kGoedeSet}, {1, 10, std::nullopt, "goed"}, pdf);
    const std::string eerste = Paginas(pdf, false).at(0);
    const std::size_t p = eerste.find("vanaf regel ");
    ASSERT_NE(p, std::string::npos);
    const int start = std::stoi(eerste.substr(p + 12));
    EXPECT_GE(start, 1);
    EXPECT_LE(start, 40);
    const std::string vraag = Vraagregels(LeesOefening(kGoed, start), 1, false).front();
    EXPECT_NE(eerste.find("Oefening 1\n" + vraag + "\n"), std::string::npos) << vraag;
}

// The key page: a row for each exercise with its number (a star for a bonus exercise), its line
// and the five answers as the program checks them, with the decimal comma.
TEST(Werkblad, Antwoordenblad) {
    TijdelijkeMap map;
    const std::string pdf = map.Pad() + "/blad.pdf";
    const int start = 35;
    MaakWerkblad(kGoed, {kGoedeSet}, {2, 10, start, "goed"}, pdf);
    const std::vector<std::string> paginas = Paginas(pdf, true);
    ASSERT_FALSE(paginas.empty());
    const std::string& sleutel = paginas.back();
    ASSERT_NE(sleutel.find("Antwoorden: goed"), std::string::npos);

    const std::vector<Reeksstap> reeks = Verwacht(10, start);
    std::vector<std::vector<std::string>> rijen;
    for (const std::string& regel : Regels(sleutel)) {
        const std::vector<std::string> w = Woorden(regel);
        if (w.size() >= 8 && std::isdigit(static_cast<unsigned char>(w[0][0])) &&
            std::isdigit(static_cast<unsigned char>(w[1][0])))
            rijen.push_back(w);
    }
    ASSERT_EQ(rijen.size(), reeks.size());
    bool kommaGezien = false;
    for (std::size_t i = 0; i < reeks.size(); ++i) {
        SCOPED_TRACE("oefening " + std::to_string(i + 1));
        const Oefening o = LeesOefening(kGoed, reeks[i].regel);
        const Antwoorden a =
            BerekenAntwoorden(GetoondePrijs(o, 2), o.Kortingsbon(), o.Aantal(), o.ExtraKorting());
        const std::vector<std::string>& w = rijen[i];
        EXPECT_EQ(w[0], std::to_string(i + 1) + (reeks[i].bonus ? "*" : ""));
        EXPECT_EQ(w[1], std::to_string(reeks[i].regel));
        EXPECT_EQ(std::vector<std::string>(w.end() - 5, w.end()),
                  (std::vector<std::string>{a.Korting1, a.Netto1, a.Prijs2, a.Korting2, a.Netto2}));
        for (const std::string& antwoord : {a.Korting1, a.Netto1, a.Prijs2, a.Korting2, a.Netto2}) {
            EXPECT_EQ(antwoord.find('.'), std::string::npos) << antwoord;
            kommaGezien = kommaGezien || antwoord.find(',') != std::string::npos;
        }
    }
    EXPECT_TRUE(kommaGezien); // the fixture has answers with decimals
}

// The shipped set at its largest: A4, fonts embedded, pictures at 300 dpi, well under 5 MB, no
// exercise over two pages (each page break falls between two boxes), the key on its own page.
TEST(Werkblad, DertigOefeningenOpPapier) {
    TijdelijkeMap map;
    const std::string pdf = map.Pad() + "/blad.pdf";
    MaakWerkblad(kGeleverdeSet + "/Data/prijslab.txt", {kGeleverdeSet}, {1, 30, 12, "Prijslab"},
                 pdf);
    EXPECT_LT(fs::file_size(pdf), 5u * 1024 * 1024);
    const std::string info = Uitvoer("pdfinfo '" + pdf + "'");
    EXPECT_NE(info.find("595 x 842 pts (A4)"), std::string::npos) << info;

    const std::vector<std::string> fonts = Regels(Uitvoer("pdffonts '" + pdf + "'"));
    ASSERT_GT(fonts.size(), 2u);
    for (std::size_t i = 2; i < fonts.size(); ++i) {
        EXPECT_NE(fonts[i].find("LiberationSans"), std::string::npos) << fonts[i];
        EXPECT_EQ(Woorden(fonts[i]).end()[-5], "yes") << "not embedded: " << fonts[i];
    }

    const std::vector<std::string> beelden = Regels(Uitvoer("pdfimages -list '" + pdf + "'"));
    EXPECT_EQ(beelden.size(), 2u + 30u); // a picture for each exercise
    for (std::size_t i = 2; i < beelden.size(); ++i) {
        const std::vector<std::string> w = Woorden(beelden[i]);
        ASSERT_GE(w.size(), 14u);
        EXPECT_EQ(w[12], "300") << beelden[i]; // x-ppi
    }

    // Each box whole on its page: from its heading to the next (or the page's end) stand all its
    // question and answer lines.
    const std::vector<std::string> paginas = Paginas(pdf, false);
    int gezien = 0;
    for (std::size_t p = 0; p + 1 < paginas.size(); ++p) {
        const std::string& pagina = paginas[p];
        EXPECT_EQ(pagina.find("Antwoorden:"), std::string::npos);
        std::vector<std::size_t> koppen;
        for (std::size_t k = 0; (k = pagina.find("Oefening ", k)) != std::string::npos; ++k)
            koppen.push_back(k);
        koppen.push_back(pagina.size());
        for (std::size_t i = 0; i + 1 < koppen.size(); ++i) {
            ++gezien;
            const std::string blok = pagina.substr(koppen[i], koppen[i + 1] - koppen[i]);
            const bool bonus = blok.find("Er is een speciale aanbieding !") != std::string::npos;
            std::size_t nieuw = 0;
            for (std::size_t k = 0; (k = blok.find("De nieuwe prijs is :", k)) != std::string::npos;
                 ++k)
                ++nieuw;
            EXPECT_EQ(nieuw, bonus ? 2u : 1u) << blok;
            EXPECT_NE(blok.find("Welk is de nieuwe prijs ?"), std::string::npos) << blok;
        }
    }
    EXPECT_EQ(gezien, 30);
    // Nothing is drawn past the bottom margin, where a printer would cut it off.
    const std::string woorden = Uitvoer("pdftotext -bbox '" + pdf + "' -");
    const double onderrand = 842 - 15 * 72 / 25.4;
    int aantalWoorden = 0;
    for (std::size_t k = 0; (k = woorden.find("yMax=\"", k)) != std::string::npos; ++k) {
        ++aantalWoorden;
        EXPECT_LE(std::stod(woorden.substr(k + 6)), onderrand + 0.5);
    }
    EXPECT_GT(aantalWoorden, 1000);
    EXPECT_NE(paginas.back().find("Antwoorden: Prijslab"), std::string::npos);
}

TEST(Werkblad, KapotteTabelGeeftGeenBlad) {
    TijdelijkeMap map;
    const std::string pdf = map.Schrijf("blad.pdf", "het vorige blad");
    EXPECT_TRUE(GeeftFout(
        [&] {
            MaakWerkblad(kFouten, {PRIJSLAB_FIXTURES "/fouten"}, {1, 10, 1, "fouten"}, pdf);
        },
        "De regel heeft maar 6 van de 7 kolommen; de kolom Extra korting % ontbreekt.", kFouten,
        2));
    EXPECT_EQ(Lees(pdf), "het vorige blad");
    EXPECT_EQ(std::distance(fs::directory_iterator(map.Pad()), fs::directory_iterator()), 1);
}

TEST(Werkblad, OnschrijfbaarPad) {
    TijdelijkeMap map;
    const std::string bestand = map.Schrijf("bestand", "");
    struct Geval {
        std::string pdf, reden;
    };
    const Geval gevallen[] = {
        {map.Pad() + "/weg/blad.pdf", "De map " + map.Pad() + "/weg bestaat niet."},
        {bestand + "/blad.pdf", bestand + " is geen map."},
        {map.Pad(), "Er staat al een map met die naam. Kies een andere naam voor het werkblad."},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.pdf);
        EXPECT_TRUE(GeeftFout(
            [&] {
                MaakWerkblad(kGoed, {kGoedeSet}, {1, 10, 1, "goed"}, g.pdf);
            },
            "Het werkblad kan niet geschreven worden. " + g.reden, g.pdf));
    }
}

// A sheet replaces only a file of its own: never a file of the set, nor what a name links to,
// nor a pipe or a device.
TEST(Werkblad, VervangtAlleenEenEigenBestand) {
    TijdelijkeMap set("set"), elders("elders");
    fs::copy(kGoedeSet, set.Pad(), fs::copy_options::recursive);
    const std::string tabel = set.Pad() + "/Data/prijslab.txt";
    const std::string inhoud = Lees(tabel);
    const std::string prive = elders.Schrijf("prive.pdf", "van een ander");
    fs::create_symlink(prive, elders.Pad() + "/link.pdf");
    fs::create_symlink(tabel, elders.Pad() + "/tabel.pdf");
    fs::create_hard_link(tabel, elders.Pad() + "/hard.pdf");
    ASSERT_EQ(::mkfifo((elders.Pad() + "/pijp.pdf").c_str(), 0600), 0);
    const std::string link =
        "Dit is een koppeling (symbolische link) naar een ander bestand; Prijslab schrijft daar "
        "niet doorheen.";
    const std::pair<std::string, std::string> gevallen[] = {
        {tabel, "Dit is een bestand van de set zelf."},
        {set.Pad() + "/Data/blad.pdf", "Dit is een bestand van de set zelf."},
        {set.Pad() + "/Beeld/klein.png", "Dit is een bestand van de set zelf."},
        {elders.Pad() + "/hard.pdf", "Dit is de tabel van de set zelf."},
        {elders.Pad() + "/link.pdf", link},
        {elders.Pad() + "/tabel.pdf", link},
        {elders.Pad() + "/pijp.pdf", "Dit is een pijp (FIFO), geen gewoon bestand."},
        {"/dev/null", "Dit is een apparaat, geen gewoon bestand."},
    };
    for (const auto& [pdf, reden] : gevallen)
        EXPECT_TRUE(GeeftFout(
            [&] {
                MaakWerkblad(tabel, {set.Pad()}, {1, 10, 1, "set"}, pdf);
            },
            "Het werkblad kan niet geschreven worden. " + reden +
                " Kies een andere naam voor het werkblad.",
            pdf));
    EXPECT_EQ(Lees(tabel), inhoud);
    EXPECT_EQ(Lees(prive), "van een ander");
    EXPECT_FALSE(fs::exists(set.Pad() + "/Data/blad.pdf"));
}

// On a nearly full disk the new sheet does not fit: the old one stays whole.
TEST(Werkblad, VolleSchijfLaatHetVorigeBlad) {
    TijdelijkeMap map;
    VolleSchijf schijf(map.Pad() + "/schijf", 8 * 1024 * 1024);
    if (!schijf.Beschikbaar()) GTEST_SKIP() << "geen eigen schijf te maken (geen root)";
    const std::string pdf = schijf.Pad() + "/blad.pdf";
    MaakWerkblad(kGoed, {kGoedeSet}, {1, 10, 1, "goed"}, pdf);
    const std::string blad = Lees(pdf);
    ASSERT_TRUE(blad.starts_with("%PDF-"));
    ASSERT_GT(blad.size(), 16u * 1024);
    schijf.Vul(16 * 1024);
    EXPECT_TRUE(GeeftFout(
        [&] {
            MaakWerkblad(kGoed, {kGoedeSet}, {2, 30, 5, "goed"}, pdf);
        },
        "Het werkblad kan niet geschreven worden. De schijf is vol.", pdf));
    EXPECT_EQ(Lees(pdf), blad);
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
