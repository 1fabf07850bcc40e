// The table file of the window for making sets and the files of a set: bytes kept, encoding and
// line ends kept, pictures taken in, the set copied, saving that fails leaving the old file.
#include <gtest/gtest.h>

#include "bestand/afbeelding.h"
#include "bestand/fout.h"
#include "drill/getallen.h"
#include "oefeningen/setbeheer.h"
#include "oefeningen/tabelbestand.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "lees.h"
#include "tijdelijk.h"
#include "volleschijf.h"

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

std::string Regels(int aantal, const std::string& einde, const std::string& artikel = "Fiets") {
    std::string t;
    for (int n = 1; n <= aantal; ++n)
        t += "Beeld/fiets.png|" + artikel + " " + std::to_string(n) + "|80|79|25|2|10" + einde;
    return t;
}

struct Bytesgeval {
    const char* naam;
    std::string bytes;
    Codering codering;
    const char* beschrijving;
};

// Test names say enough; the case itself is no readable byte dump.
void PrintTo(const Bytesgeval& g, std::ostream* uit) {
    *uit << g.naam;
}

class ZelfdeBytes : public ::testing::TestWithParam<Bytesgeval> {};

// Opened and saved unchanged, a table is the same file.
TEST_P(ZelfdeBytes, OngewijzigdBlijftHetBestandGelijk) {
    const Tabelbestand t = Tabelbestand::Lees(GetParam().bytes);
    EXPECT_EQ(t.Bytes(), GetParam().bytes);
    EXPECT_EQ(t.codering(), GetParam().codering);
    EXPECT_EQ(t.Beschrijving(), GetParam().beschrijving);
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, ZelfdeBytes,
    ::testing::Values(
        Bytesgeval{"Utf8Lf", Regels(40, "\n", "Crème brûlée"), Codering::Utf8, "UTF-8, LF"},
        Bytesgeval{"Windows1252CrLfNa40", Regels(45, "\r\n", "Cr\xE8me \x80") + "los\x81",
                   Codering::Windows1252, "Windows-1252, CR LF"},
        Bytesgeval{"BomEnCr", "\xEF\xBB\xBF" + Regels(3, "\r"), Codering::Utf8,
                   "UTF-8 met BOM, CR"},
        Bytesgeval{"GemengdeEinden", "a|b\r\nc\nd\re\r\n", Codering::Utf8, "UTF-8, CR LF"},
        Bytesgeval{"VeldenNaZevenEnLegeRegels", "x|1|2|3|4|5|6|7|acht||\n\n\n|||", Codering::Utf8,
                   "UTF-8, LF"},
        Bytesgeval{"Leeg", "", Codering::Utf8, "UTF-8, LF"}),
    [](const auto& geval) { return std::string(geval.param.naam); });

TEST(Tabelbestand, EenGewijzigdeRegelInDeCoderingVanHetBestand) {
    Tabelbestand t = Tabelbestand::Lees("a|\xE9\xE9n\r\nb\r\nc");
    ASSERT_EQ(t.codering(), Codering::Windows1252);
    EXPECT_EQ(t.Tekst(0), "a|één");
    t.ZetTekst(1, "€ 5|crème");
    EXPECT_EQ(t.Bytes(), "a|\xE9\xE9n\r\n\x80 5|cr\xE8me\r\nc");
    // A new line after a last line without an end: the file's own line end between them.
    t.ZetTekst(4, "nieuw");
    EXPECT_EQ(t.Bytes(), "a|\xE9\xE9n\r\n\x80 5|cr\xE8me\r\nc\r\n\r\nnieuw");
    try {
        t.ZetTekst(0, "漢字");
        FAIL() << "geen fout";
    } catch (const Fout& f) {
        EXPECT_NE(f.wat().find("Windows-1252"), std::string::npos) << f.wat();
    }
    EXPECT_EQ(t.Tekst(0), "a|één"); // unchanged after the refusal
}

TEST(Tabelbestand, VeldenEnGetallen) {
    struct Geval {
        std::string regel;
        std::size_t veld;
        std::string waarde, uit;
    };
    const Geval gevallen[] = {
        {"a|b|c|d|e|f|g|h|i", 2, "12.5", "a|b|12.5|d|e|f|g|h|i"}, // fields after 7 kept
        {"a|b", 4, "25", "a|b|||25"},                             // padded with empty fields
        {"", 0, "Beeld/x.png", "Beeld/x.png"},
        {"a|b|c|d|e|f|g", 6, "", "a|b|c|d|e|f|"},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(MetVeld(g.regel, g.veld, g.waarde), g.uit) << g.regel;
    EXPECT_EQ(MetPunt("12,50"), "12.50");
    EXPECT_EQ(MetPunt("1,5,0"), "1.5.0");
    EXPECT_EQ(AlleVelden("a||b").size(), 3u);
}

TEST(VeiligeNaam, AlleenWatElkSysteemAanneemt) {
    const std::pair<const char*, const char*> gevallen[] = {
        {"Fiets.PNG", "fiets.png"},  {"Mijn fiets (2).jpeg", "mijn_fiets__2_.jpeg"},
        {"a|b.gif", "a_b.gif"},      {".verborgen.png", "afbeelding.verborgen.png"},
        {"Crème.bmp", "cr__me.bmp"},
    };
    for (const auto& [in, uit] : gevallen)
        EXPECT_EQ(VeiligeNaam(in), uit) << in;
}

TEST(NeemAfbeeldingOp, KopieertNaarBeeldOnderEenVeiligeNaam) {
    TijdelijkeMap set("set"), elders("elders");
    const std::string fiets = PRIJSLAB_DATA_DIR "/Beeld/art_fiets.png";
    const std::string kopie = elders.Pad() + "/Mijn Fiets.PNG";
    fs::copy_file(fiets, kopie);
    EXPECT_EQ(NeemAfbeeldingOp(kopie, set.Pad()), "Beeld/mijn_fiets.png");
    EXPECT_EQ(Lees(set.Pad() + "/Beeld/mijn_fiets.png"), Lees(fiets));
    // The same picture again: no second copy. Another one under that name: a name of its own.
    EXPECT_EQ(NeemAfbeeldingOp(kopie, set.Pad()), "Beeld/mijn_fiets.png");
    fs::copy_file(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png", kopie,
                  fs::copy_options::overwrite_existing);
    EXPECT_EQ(NeemAfbeeldingOp(kopie, set.Pad()), "Beeld/mijn_fiets-2.png");

    // What the program refuses is refused here, with the picture check's own reason.
    for (const std::string& slecht :
         {elders.Schrijf("geen.png", "dit is tekst"), elders.Pad() + "/weg.png"}) {
        std::string reden;
        try {
            ControleerAfbeelding(slecht);
        } catch (const Fout& f) {
            reden = f.wat();
        }
        ASSERT_FALSE(reden.empty()) << slecht;
        try {
            NeemAfbeeldingOp(slecht, set.Pad());
            ADD_FAILURE() << slecht;
        } catch (const Fout& f) {
            EXPECT_EQ(f.wat(), reden);
        }
    }
    EXPECT_FALSE(fs::exists(set.Pad() + "/Beeld/geen.png"));
}

TEST(KopieerSet, TabelEnDeAfbeeldingenDieDeRegelsNoemen) {
    TijdelijkeMap bron("bron"), geleverd("geleverd"), doel("doel");
    bron.Schrijf("Data/prijslab.txt",
                 "Beeld\\eigen.png|A|1|1|1|1|1\r\nBeeld/fiets.png|B|1|1|1|1|1\r\n"
                 "../buiten.png|C|1|1|1|1|1\r\n|D|1|1|1|1|1\r\n");
    const std::string eigen = Lees(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png"),
                      fiets = Lees(PRIJSLAB_DATA_DIR "/Beeld/art_fiets.png");
    bron.Schrijf("Beeld/eigen.png", eigen);
    bron.Schrijf("Beeld/ongebruikt.png", eigen);
    geleverd.Schrijf("Beeld/fiets.png", fiets);
    const std::string nieuw = doel.Pad() + "/nieuw";
    KopieerSet(bron.Pad(), nieuw, {bron.Pad(), geleverd.Pad()});
    EXPECT_EQ(Lees(nieuw + "/Data/prijslab.txt"), Lees(bron.Pad() + "/Data/prijslab.txt"));
    EXPECT_EQ(Lees(nieuw + "/Beeld/eigen.png"), eigen);
    EXPECT_EQ(Lees(nieuw + "/Beeld/fiets.png"), fiets);
    EXPECT_FALSE(fs::exists(nieuw + "/Beeld/ongebruikt.png"));
    EXPECT_FALSE(fs::exists(doel.Pad() + "/buiten.png"));
    // A teacher's set is never overwritten.
    EXPECT_THROW(KopieerSet(bron.Pad(), nieuw, {bron.Pad()}), Fout);
}

// A set may come from anyone: what a link points at, and what is no picture the program would
// show, stays out of the copy; a link in the new set is never written through.
TEST(KopieerSet, VolgtGeenKoppelingEnNeemtAlleenAfbeeldingen) {
    TijdelijkeMap bron("bron"), prive("prive"), doel("doel");
    const std::string foto =
        prive.Schrijf("foto.png", Lees(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png"));
    bron.Schrijf("Data/prijslab.txt", "Beeld/a.png|A|1|1|1|1|1\nBeeld/b.png|B|1|1|1|1|1\n"
                                      "Beeld/c.png|C|1|1|1|1|1\nBeeld/d.png|D|1|1|1|1|1\n");
    fs::create_directories(bron.Pad() + "/Beeld");
    fs::create_symlink(foto, bron.Pad() + "/Beeld/a.png");
    fs::create_symlink(foto, bron.Pad() + "/Beeld/b.png");
    bron.Schrijf("Beeld/c.png", "geen afbeelding");
    ASSERT_EQ(::mkfifo((bron.Pad() + "/Beeld/d.png").c_str(), 0600), 0);
    KopieerSet(bron.Pad(), doel.Pad() + "/nieuw", {bron.Pad()});
    EXPECT_TRUE(fs::exists(doel.Pad() + "/nieuw/Data/prijslab.txt"));
    EXPECT_FALSE(fs::exists(doel.Pad() + "/nieuw/Beeld"));

    // Beeld of the new set a link to elsewhere: refused, nothing written there.
    const std::string goed =
        bron.Schrijf("Beeld/c.png", Lees(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png"));
    fs::create_directories(doel.Pad() + "/val");
    fs::create_directory_symlink(prive.Pad(), doel.Pad() + "/val/Beeld");
    EXPECT_THROW(KopieerSet(bron.Pad(), doel.Pad() + "/val", {bron.Pad()}), Fout);
    EXPECT_EQ(std::distance(fs::directory_iterator(prive.Pad()), fs::directory_iterator()), 1);
}

// A write that fails half-way (here at a file-size limit) leaves the old file and tells why in
// Dutch. In a child process: the limit and the signal setting are the process's own.
TEST(Bewaar, MisluktHalverwegeLaatHetOudeBestand) {
    TijdelijkeMap map;
    const std::string pad = map.Schrijf("Data/prijslab.txt", Regels(40, "\r\n"));
    const std::string melding = map.Pad() + "/melding";
    const pid_t kind = fork();
    ASSERT_NE(kind, -1);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grens{1024, 1024};
        setrlimit(RLIMIT_FSIZE, &grens);
        int code = 1;
        try {
            Bewaar(pad, std::string(64 * 1024, 'x'));
        } catch (const Fout& f) {
            std::ofstream(melding) << f.wat();
            code = 0;
        }
        _exit(code);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(Lees(pad), Regels(40, "\r\n"));
    EXPECT_EQ(Lees(melding), "Het bestand kan niet bewaard worden. Het bestand zou groter worden "
                             "dan hier mag. Het bestand is niet veranderd.");
    // Nothing left behind beside the table.
    EXPECT_EQ(std::distance(fs::directory_iterator(map.Pad() + "/Data"), fs::directory_iterator()),
              1);
}

TEST(Bewaar, EenMapDieNietBestaat) {
    TijdelijkeMap map;
    try {
        Bewaar(map.Pad() + "/weg/Data/prijslab.txt", "x");
        FAIL();
    } catch (const Fout& f) {
        EXPECT_EQ(f.wat(), "Het bestand kan niet bewaard worden. De map " + map.Pad() +
                               "/weg/Data bestaat niet. Het bestand is niet veranderd.");
    }
}

// A 2 KB table on a full disk: the save is refused and the table stays whole.
TEST(Bewaar, VolleSchijfLaatDeTabelHeel) {
    TijdelijkeMap map;
    VolleSchijf schijf(map.Pad() + "/schijf");
    if (!schijf.Beschikbaar()) GTEST_SKIP() << "geen eigen schijf te maken (geen root)";
    const std::string tabel = Regels(60, "\r\n").substr(0, 2048);
    ASSERT_EQ(tabel.size(), 2048u);
    fs::create_directories(schijf.Pad() + "/Data");
    const std::string pad = schijf.Pad() + "/Data/prijslab.txt";
    Bewaar(pad, tabel);
    schijf.Vul();
    try {
        Bewaar(pad, Regels(40, "\r\n", "Fietsbel"));
        ADD_FAILURE() << "bewaard op een volle schijf";
    } catch (const Fout& f) {
        EXPECT_EQ(f.wat(), "Het bestand kan niet bewaard worden. De schijf is vol. Het bestand is "
                           "niet veranderd.");
    }
    EXPECT_EQ(Lees(pad), tabel);
}

// A picture is taken in only as the file itself, and never written through a link in Beeld/.
TEST(NeemAfbeeldingOp, VolgtGeenKoppeling) {
    TijdelijkeMap set("set"), elders("elders");
    const std::string fiets = Lees(PRIJSLAB_DATA_DIR "/Beeld/art_fiets.png");
    const std::string echt = elders.Schrijf("fiets.png", fiets);
    fs::create_symlink(echt, elders.Pad() + "/link.png");
    EXPECT_THROW(NeemAfbeeldingOp(elders.Pad() + "/link.png", set.Pad()), Fout);
    // A link in Beeld/ that points nowhere: another name, and nothing outside the set.
    fs::create_directories(set.Pad() + "/Beeld");
    fs::create_symlink(elders.Pad() + "/buiten.png", set.Pad() + "/Beeld/fiets.png");
    EXPECT_EQ(NeemAfbeeldingOp(echt, set.Pad()), "Beeld/fiets-2.png");
    EXPECT_FALSE(fs::exists(elders.Pad() + "/buiten.png"));
    EXPECT_TRUE(fs::is_symlink(set.Pad() + "/Beeld/fiets.png"));
    // Beeld/ itself a link: refused.
    TijdelijkeMap set2("set2");
    fs::create_directory_symlink(elders.Pad(), set2.Pad() + "/Beeld");
    EXPECT_THROW(NeemAfbeeldingOp(echt, set2.Pad()), Fout);
    EXPECT_EQ(std::distance(fs::directory_iterator(elders.Pad()), fs::directory_iterator()), 2);
}

// No field is ever written holding what would split or end its line.
TEST(MetVeld, WeigertWatEenRegelZouSplitsen) {
    for (const char* slecht : {"Jas | blauw", "a\tb", "Fiets\r\n", "regel\nregel"}) {
        EXPECT_NE(VeldFout(slecht), "") << slecht;
        EXPECT_THROW(MetVeld("a|b|c|d|e|f|g", 1, slecht), Fout) << slecht;
    }
    EXPECT_EQ(ZonderRanden("\tFiets\r\n"), "Fiets");
    EXPECT_EQ(ZonderRanden(" Jas  blauw "), " Jas  blauw ");
    EXPECT_EQ(ZonderRanden("\r\n"), "");
}

// Copying a set or taking in a picture on a full disk, or from a pipe: a Dutch reason, no
// picture cut off, no wait.
TEST(KopieerSet, VolleSchijfOfPijp) {
    TijdelijkeMap bron("bron"), map("map");
    VolleSchijf schijf(map.Pad() + "/schijf", 1024 * 1024);
    if (!schijf.Beschikbaar()) GTEST_SKIP() << "geen eigen schijf te maken (geen root)";
    const std::string pet = Lees(PRIJSLAB_DATA_DIR "/Beeld/art_pet.png");
    bron.Schrijf("Data/prijslab.txt", Regels(40, "\n"));
    bron.Schrijf("Beeld/fiets.png", pet);
    const std::string pijp = bron.Pad() + "/pijp.png";
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    schijf.Vul(pet.size() / 2);
    const std::string vol = "De schijf is vol.";
    try {
        KopieerSet(bron.Pad(), schijf.Pad() + "/nieuw", {bron.Pad()});
        ADD_FAILURE() << "gekopieerd op een volle schijf";
    } catch (const Fout& f) {
        EXPECT_NE(f.wat().find(vol), std::string::npos) << f.wat();
    }
    EXPECT_FALSE(fs::exists(schijf.Pad() + "/nieuw/Beeld/fiets.png"));
    EXPECT_FALSE(fs::exists(schijf.Pad() + "/nieuw/Data/prijslab.txt"));
    fs::create_directories(schijf.Pad() + "/set");
    try {
        NeemAfbeeldingOp(bron.Pad() + "/Beeld/fiets.png", schijf.Pad() + "/set");
        ADD_FAILURE() << "opgenomen op een volle schijf";
    } catch (const Fout& f) {
        EXPECT_NE(f.wat().find(vol), std::string::npos) << f.wat();
    }
    EXPECT_TRUE(fs::is_empty(schijf.Pad() + "/set/Beeld"));
    EXPECT_THROW(NeemAfbeeldingOp(pijp, schijf.Pad() + "/set"), Fout);
}

// What the window writes reads back as it was typed, line for line (cases the fuzzer found).
TEST(Tabelbestand, GeschrevenWordtGelezenZoalsGetypt) {
    struct Geval {
        const char* naam;
        std::string tabel;
        std::size_t regel;
        std::string tekst;
    };
    const Geval gevallen[] = {
        {"laatste regel zonder einde wordt leeg", "a|b\nx", 1, ""},
        {"regel na een losse CR", "a\nb\nc\r", 4, "d"},
        {"lege regel na een losse CR", "a\nb\rc\n", 2, ""},
        {"Windows-1252 dat ook UTF-8 is", "Cr\xE8me\r\nx\r\n", 1, "CAF\xC3\x89\xE2\x80\x99S"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        Tabelbestand t = Tabelbestand::Lees(g.tabel);
        const std::size_t aantal = std::max(t.AantalRegels(), g.regel + 1);
        t.ZetTekst(g.regel, g.tekst);
        const Tabelbestand terug = Tabelbestand::Lees(t.Bytes());
        ASSERT_EQ(terug.AantalRegels(), aantal);
        EXPECT_EQ(terug.Tekst(g.regel), g.tekst);
    }
    // A zero-width no-break space at a cell's edge would read as a byte order mark.
    EXPECT_EQ(ZonderRanden("\xEF\xBB\xBF"
                           "Fiets"),
              "Fiets");
}

} // namespace
