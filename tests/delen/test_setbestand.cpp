// A set as one file: what is shared comes back byte for byte, and a stranger's archive that holds
// more or other than a set is refused with its reason, leaving nothing beside the target folder.
#include <algorithm>
#include <archive.h>
#include <archive_entry.h>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <tuple>
#include <vector>
#include <zlib.h>

#include <gtest/gtest.h>

#include "bestand/fout.h"
#include "delen/setbestand.h"
#include "lees.h"
#include "tijdelijk.h"
#include "verwachtfout.h"

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

const std::string kData = PRIJSLAB_DATA_DIR;

// Every file under map, relative, with its bytes.
std::map<std::string, std::string> Inhoud(const std::string& map) {
    std::map<std::string, std::string> uit;
    for (const auto& e : fs::recursive_directory_iterator(map))
        if (!e.is_directory())
            uit[fs::relative(e.path(), map).string()] =
                e.is_symlink() ? "->" + fs::read_symlink(e.path()).string() : Lees(e.path());
    return uit;
}

struct Stuk {
    std::string naam, bytes;
    unsigned soort = AE_IFREG;
    std::string koppeling = {}; // a symbolic link's target, or a hard link's name
};

// A zip archive as libarchive writes one.
std::string Zip(const std::vector<Stuk>& stukken) {
    archive* a = archive_write_new();
    std::string uit;
    archive_write_set_format_zip(a);
    archive_write_set_bytes_per_block(a, 0);
    archive_write_open(
        a, &uit, nullptr,
        [](archive*, void* tekst, const void* bytes, size_t n) {
            static_cast<std::string*>(tekst)->append(static_cast<const char*>(bytes), n);
            return la_ssize_t(n);
        },
        nullptr);
    for (const Stuk& s : stukken) {
        archive_entry* e = archive_entry_new();
        archive_entry_set_pathname_utf8(e, s.naam.c_str());
        archive_entry_set_filetype(e, s.soort);
        archive_entry_set_perm(e, 0644);
        if (s.soort == AE_IFLNK) archive_entry_set_symlink(e, s.koppeling.c_str());
        if (s.soort == AE_IFREG && !s.koppeling.empty())
            archive_entry_set_hardlink(e, s.koppeling.c_str());
        archive_entry_set_size(e, la_int64_t(s.bytes.size()));
        EXPECT_EQ(archive_write_header(a, e), ARCHIVE_OK) << s.naam;
        archive_write_data(a, s.bytes.data(), s.bytes.size());
        archive_entry_free(e);
    }
    archive_write_close(a);
    archive_write_free(a);
    return uit;
}

// The zip with the file naam made a pipe or a device in its central directory, where an
// unpacker on Unix reads the type (a zip writer refuses to write one).
std::string AlsSoort(std::string zip, const std::string& naam, std::uint16_t modus) {
    for (std::size_t i = zip.find("PK\1\2"); i != std::string::npos; i = zip.find("PK\1\2", i + 4))
        if (zip.compare(i + 46, naam.size(), naam) == 0) {
            zip[i + 40] = char(modus & 0xFF);
            zip[i + 41] = char(modus >> 8);
        }
    return zip;
}

// The zip with the file naam marked as encrypted, in its own header and the central directory.
std::string Versleuteld(std::string zip, const std::string& naam) {
    for (const auto& [merk, vlaggen, naamPlek] :
         {std::tuple{"PK\3\4", 6, 30}, std::tuple{"PK\1\2", 8, 46}})
        for (std::size_t i = zip.find(merk); i != std::string::npos; i = zip.find(merk, i + 4))
            if (zip.compare(i + naamPlek, naam.size(), naam) == 0) zip[i + vlaggen] |= 1;
    return zip;
}

void Le16(std::string& uit, std::uint32_t w) {
    uit += char(w & 0xFF);
    uit += char((w >> 8) & 0xFF);
}
void Le32(std::string& uit, std::uint32_t w) {
    Le16(uit, w & 0xFFFF);
    Le16(uit, w >> 16);
}

// A zip of one file of mib MiB of zeros, deflated, whose headers promise `belooft` bytes: a
// zip bomb. Deflate blocks after a full flush stand alone, so one block of a MiB is compressed
// once and repeated: two gigabytes take a moment to make and some 2 MB on disk.
std::string Nullenbom(const std::string& naam, std::uint32_t mib, std::uint32_t belooft) {
    const std::string nullen(1 << 20, '\0');
    z_stream z{};
    deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
    std::string blok(deflateBound(&z, nullen.size()) + 64, '\0'), slot(64, '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(nullen.data()));
    z.avail_in = uInt(nullen.size());
    z.next_out = reinterpret_cast<Bytef*>(blok.data());
    z.avail_out = uInt(blok.size());
    deflate(&z, Z_FULL_FLUSH);
    blok.resize(blok.size() - z.avail_out);
    z.next_out = reinterpret_cast<Bytef*>(slot.data());
    z.avail_out = uInt(slot.size());
    deflate(&z, Z_FINISH);
    slot.resize(slot.size() - z.avail_out);
    deflateEnd(&z);

    const uLong crcBlok = crc32(0, reinterpret_cast<const Bytef*>(nullen.data()), uInt(1 << 20));
    uLong crc = 0;
    for (std::uint32_t i = 0; i < mib; ++i)
        crc = crc32_combine(crc, crcBlok, 1 << 20);
    const std::uint32_t gepakt = std::uint32_t(blok.size() * mib + slot.size());

    std::string kop;
    Le16(kop, 20); // version needed
    Le16(kop, 0);  // flags
    Le16(kop, 8);  // deflate
    Le32(kop, 0);  // time and date
    Le32(kop, std::uint32_t(crc));
    Le32(kop, gepakt);
    Le32(kop, belooft);
    Le16(kop, std::uint16_t(naam.size()));
    Le16(kop, 0); // extra field

    std::string zip = "PK\3\4" + kop + naam;
    zip.reserve(zip.size() + gepakt + 200);
    for (std::uint32_t i = 0; i < mib; ++i)
        zip += blok;
    zip += slot;
    const std::uint32_t centraal = std::uint32_t(zip.size());
    zip += "PK\1\2";
    Le16(zip, 0x031E); // made by Unix
    zip += kop;
    Le16(zip, 0);                                   // comment
    Le16(zip, 0);                                   // disk
    Le16(zip, 0);                                   // internal attributes
    Le32(zip, std::uint32_t(S_IFREG | 0644) << 16); // external attributes
    Le32(zip, 0);                                   // local header
    zip += naam;
    const std::uint32_t lengte = std::uint32_t(zip.size()) - centraal;
    zip += "PK\5\6";
    Le32(zip, 0);
    Le16(zip, 1);
    Le16(zip, 1);
    Le32(zip, lengte);
    Le32(zip, centraal);
    Le16(zip, 0);
    return zip;
}

class Setbestand : public ::testing::Test {
  protected:
    const std::string tabel = Lees(kData + "/Data/prijslab.txt");
    const std::string fiets = Lees(kData + "/Beeld/art_fiets.png");
    const std::string deuntje = Lees(kData + "/Geluid/ballet.mid");
    TijdelijkeMap map{"delen"};
};

// A set that takes one picture from the shipped set and has its own help text, pictures (one in
// a folder of Beeld, one with a name outside ASCII) and tune: shared and unpacked, every file
// comes back as it was, and what Prijslab would refuse stays behind.
TEST_F(Setbestand, HeenEnTerug) {
    const std::string set = map.Pad() + "/set";
    map.Schrijf("set/Data/prijslab.txt", "Beeld\\art_fiets.png|1 Fiets|400|449.95|20|2|5\r\n"
                                         "Beeld/eigen.png|Eigen|10|10|10|1|0\r\n"
                                         "Beeld//map/crème.png|Crème|10|10|10|1|0\r\n"
                                         "Beeld\\eigen.png|Nog eens|10|10|10|1|0\r\n"
                                         "Beeld/kapot.png|Kapot|10|10|10|1|0\r\n"
                                         "Beeld/link.png|Koppeling|10|10|10|1|0\r\n"
                                         "../buiten.png|Buiten|10|10|10|1|0\r\n"
                                         "|Zonder afbeelding|10|10|10|1|0\r\n");
    map.Schrijf("set/Data/Help.txt", "Eigen hulp\r\n");
    map.Schrijf("set/Beeld/eigen.png", Lees(kData + "/Beeld/art_bed.png"));
    map.Schrijf("set/Beeld/map/crème.png", Lees(kData + "/Beeld/art_pet.png"));
    map.Schrijf("set/Beeld/kapot.png", "geen afbeelding");
    fs::create_symlink(kData + "/Beeld/art_kaas.png", set + "/Beeld/link.png");
    map.Schrijf("set/Geluid/eigen.mid", deuntje);
    map.Schrijf("set/Geluid/kapot.mid", "geen deuntje");
    map.Schrijf("set/Geluid/klik.wav", "RIFF");
    map.Schrijf("buiten.png", fiets);

    const std::string bestand = map.Pad() + "/set.prijslab";
    DeelSet(set, bestand, {set, kData});
    // Unpacked twice: into a new folder, and into an empty one, which keeps its rights.
    const std::string nieuw = map.Pad() + "/nieuw", leeg = map.Pad() + "/leeg";
    ASSERT_EQ(::mkdir(leeg.c_str(), 0750), 0);
    PakUit(bestand, nieuw);
    PakUit(bestand, leeg + "/");

    const std::map<std::string, std::string> verwacht = {
        {"Data/prijslab.txt", Lees(set + "/Data/prijslab.txt")},
        {"Data/Help.txt", "Eigen hulp\r\n"},
        {"Beeld/art_fiets.png", fiets},
        {"Beeld/eigen.png", Lees(kData + "/Beeld/art_bed.png")},
        {"Beeld/map/crème.png", Lees(kData + "/Beeld/art_pet.png")},
        {"Geluid/eigen.mid", deuntje},
    };
    EXPECT_EQ(Inhoud(nieuw), verwacht);
    EXPECT_EQ(Inhoud(leeg), verwacht);
    struct stat st {};
    ASSERT_EQ(::stat(leeg.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0750u);
    EXPECT_EQ(Namen(map.Pad()),
              (std::vector<std::string>{"buiten.png", "leeg", "nieuw", "set", "set.prijslab"}));
}

// Sharing refuses what would not work on the other side, and never writes over a file of a set.
TEST_F(Setbestand, DelenWeigert) {
    const std::string set = map.Pad() + "/set";
    map.Schrijf("set/Data/prijslab.txt", "plaatjes\\fiets.png|1 Fiets|400|449.95|20|2|5\r\n");
    map.Schrijf("set/plaatjes/fiets.png", fiets);
    EXPECT_TRUE(GeeftFout([&] { DeelSet(set, map.Pad() + "/x.prijslab", {set}); },
                          "De afbeelding plaatjes/fiets.png staat niet in de map Beeld van de "
                          "set. Een gedeelde set neemt alleen afbeeldingen uit Beeld mee: zet "
                          "haar in Beeld en pas de tabel aan.",
                          set + "/Data/prijslab.txt", 1));
    const std::string inSet = set + "/Data/prijslab.txt";
    EXPECT_TRUE(GeeftFout([&] { DeelSet(set, inSet, {set}); },
                          "Dit is een bestand van de set zelf; kies een plek buiten Data, Beeld "
                          "en Geluid.",
                          inSet));
    EXPECT_TRUE(GeeftFout([&] { DeelSet(map.Pad() + "/geen", map.Pad() + "/x.prijslab", {}); },
                          "Het bestand bestaat niet.", map.Pad() + "/geen/Data/prijslab.txt"));
    EXPECT_EQ(Namen(map.Pad()), std::vector<std::string>{"set"});
}

// Archives a stranger could send, each refused with its reason and nothing left beside the
// target folder: no half set, no temporary folder.
TEST_F(Setbestand, VreemdeArchievenGeweigerd) {
    const Stuk goedeTabel{"Data/prijslab.txt", tabel};
    const std::string plaatje = fiets;
    const std::string lang(20000, 'x');
    struct Geval {
        std::string wat;
        std::function<std::string()> bestand; // the .prijslab file's bytes
        std::string melding;
        Setbestandgrenzen grenzen = {};
        bool doelNietLeeg = false;
    };
    const auto zip = [](std::vector<Stuk> stukken) { return [=] { return Zip(stukken); }; };
    const std::vector<Geval> gevallen = {
        {"naam met ..", zip({goedeTabel, {"Beeld/../../x.png", plaatje}}),
         "In de set staat Beeld/../../x.png, een naam buiten de set: die neemt Prijslab niet "
         "over."},
        {"naam vanaf /", zip({goedeTabel, {"/tmp/x.png", plaatje}}),
         "In de set staat /tmp/x.png, een naam buiten de set: die neemt Prijslab niet over."},
        {"lege map in de naam", zip({goedeTabel, {"Beeld//x.png", plaatje}}),
         "In de set staat een bestand met de naam Beeld//x.png: zo'n naam neemt Prijslab niet "
         "over."},
        {"schuine streep terug", zip({goedeTabel, {"Beeld/a\\x.png", plaatje}}),
         "In de set staat een bestand met de naam Beeld/a\\x.png: zo'n naam neemt Prijslab niet "
         "over."},
        {"stuurteken", zip({goedeTabel, {"Beeld/a\nb.png", plaatje}}),
         "In de set staat een bestand met de naam Beeld/a\\x0Ab.png: zo'n naam neemt Prijslab "
         "niet over."},
        {"symbolische koppeling", zip({goedeTabel, {"Beeld/x.png", "", AE_IFLNK, "/etc/passwd"}}),
         "In de set staat een koppeling (Beeld/x.png): die neemt Prijslab niet over."},
        // A zip holds no hard link: the writer leaves an empty file, no picture.
        {"harde koppeling", zip({goedeTabel, {"Beeld/x.png", "", AE_IFREG, "Data/prijslab.txt"}}),
         "In de set staat de afbeelding Beeld/x.png: Het bestand is geen GIF-, JPEG-, PNG- of "
         "BMP-afbeelding."},
        // libarchive reads a pipe as a file (Info-ZIP stores one so): never made, always checked.
        {"pijp",
         [&] {
             return AlsSoort(Zip({goedeTabel, {"Beeld/x.png", ""}}), "Beeld/x.png", 0x11A4);
         },
         "In de set staat de afbeelding Beeld/x.png: Het bestand is geen GIF-, JPEG-, PNG- of "
         "BMP-afbeelding."},
        {"apparaat",
         [&] {
             return AlsSoort(Zip({goedeTabel, {"Beeld/x.png", plaatje}}), "Beeld/x.png", 0x21A4);
         },
         "In de set staat Beeld/x.png, een apparaat of pijp en geen gewoon bestand: dat neemt "
         "Prijslab niet over."},
        {"met een wachtwoord",
         [&] {
             return Versleuteld(Zip({goedeTabel, {"Beeld/x.png", plaatje}}), "Beeld/x.png");
         },
         "In de set staat Beeld/x.png met een wachtwoord: dat kan Prijslab niet lezen."},
        {"buiten Data, Beeld en Geluid", zip({goedeTabel, {"start.sh", "#!/bin/sh\n"}}),
         "In de set staat start.sh, buiten Data, Beeld en Geluid: dat neemt Prijslab niet over."},
        {"ander bestand in Data", zip({goedeTabel, {"Data/instellingen.ini", "x"}}),
         "In de set staat Data/instellingen.ini: in Data neemt Prijslab alleen prijslab.txt en "
         "Help.txt over."},
        {"geen deuntje in Geluid", zip({goedeTabel, {"Geluid/klik.wav", "RIFF"}}),
         "In de set staat Geluid/klik.wav: in Geluid neemt Prijslab alleen deuntjes (.mid) over."},
        {"afbeelding die de controle niet haalt", zip({goedeTabel, {"Beeld/x.png", "\x89PNG"}}),
         "In de set staat de afbeelding Beeld/x.png: Het bestand is geen GIF-, JPEG-, PNG- of "
         "BMP-afbeelding."},
        {"deuntje dat geen MIDI is", zip({goedeTabel, {"Geluid/x.mid", "hallo"}}),
         "In de set staat het deuntje Geluid/x.mid: dat is geen MIDI-bestand."},
        {"deuntje met 300 sporen",
         zip({goedeTabel, {"Geluid/x.mid", std::string("MThd\0\0\0\6\0\1\1\x2C\0\x60", 14)}}),
         "In de set staat het deuntje Geluid/x.mid: het heeft meer dan 256 sporen."},
        {"helptekst met een te lange regel", zip({goedeTabel, {"Data/Help.txt", lang}}),
         "In de set staat een helptekst (Data/Help.txt) die Prijslab niet toont (regel 1): Een "
         "regel van de helptekst mag hoogstens 10000 tekens hebben."},
        {"twee keer", zip({goedeTabel, {"Beeld/x.png", plaatje}, {"Beeld/x.png", plaatje}}),
         "In de set staat Beeld/x.png twee keer."},
        {"bestand en map", zip({goedeTabel, {"Beeld/x", plaatje}, {"Beeld/x/y.png", plaatje}}),
         "In de set is Beeld/x/y.png zowel een bestand als een map."},
        {"geen tabel", zip({{"Beeld/x.png", plaatje}}),
         "In de set staat geen oefeningentabel (Data/prijslab.txt)."},
        {"leeg zip-bestand", zip({}), "In de set staat geen oefeningentabel (Data/prijslab.txt)."},
        {"te veel bestanden",
         zip({goedeTabel,
              {"Beeld/a.png", plaatje},
              {"Beeld/b.png", plaatje},
              {"Beeld/c.png", plaatje}}),
         "De set heeft meer dan 3 bestanden.",
         {.aantalBestanden = 3}},
        {"uitgepakt te groot",
         zip({goedeTabel, {"Beeld/a.png", plaatje}}),
         "De set is uitgepakt groter dan 50000 bytes.",
         {.uitgepaktBytes = 50000}},
        {"bestand te groot",
         zip({goedeTabel}),
         "Het bestand is groter dan 100 bytes; zo groot is een Prijslab-set nooit.",
         {.bestandBytes = 100}},
        // Two gigabytes of zeros, as its headers say and behind headers that promise 100 bytes.
        {"zip-bom", [] { return Nullenbom("Beeld/x.png", 2048, 2048u << 20); },
         "In de set staat Beeld/x.png, groter dan 64 MB: zo groot is dat bestand in een set "
         "nooit."},
        {"verborgen zip-bom", [] { return Nullenbom("Beeld/x.png", 2048, 100); },
         "In de set staat Beeld/x.png, groter dan 64 MB: zo groot is dat bestand in een set "
         "nooit."},
        {"verborgen zip-bom, de hele set",
         [] { return Nullenbom("Beeld/x.png", 2048, 100); },
         "De set is uitgepakt groter dan 32 MB.",
         {.uitgepaktBytes = 32u << 20}},
        {"tekstbestand", [&] { return tabel; }, "Dit is geen Prijslab-set (geen zip-bestand)."},
        {"leeg bestand", [] { return std::string(); },
         "Dit is geen Prijslab-set (geen zip-bestand)."},
        {"afgebroken",
         [&] {
             const std::string heel = Zip({goedeTabel, {"Beeld/x.png", plaatje}});
             return heel.substr(0, heel.size() / 2);
         },
         "Het bestand is afgebroken of beschadigd."},
        {"beschadigd",
         [&] {
             std::string heel = Zip({goedeTabel, {"Beeld/x.png", plaatje}});
             for (std::size_t i = 200; i < 400; ++i)
                 heel[i] = char(~heel[i]);
             return heel;
         },
         "Het bestand is afgebroken of beschadigd."},
        {"doel niet leeg", zip({goedeTabel}), "", {}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        TijdelijkeMap plek("uitpakken");
        const std::string bron = plek.Schrijf("set.prijslab", g.bestand());
        const std::string doel = plek.Pad() + "/nieuw";
        if (g.doelNietLeeg) plek.Schrijf("nieuw/Data/prijslab.txt", tabel);
        const std::string melding =
            g.doelNietLeeg ? "De map " + doel + " bestaat al en is niet leeg." : g.melding;
        EXPECT_TRUE(
            GeeftFout([&] { PakUit(bron, doel, g.grenzen); }, melding, g.doelNietLeeg ? "" : bron));
        // Nothing beside the target: no half set, no temporary folder.
        EXPECT_EQ(Namen(plek.Pad()), g.doelNietLeeg
                                         ? (std::vector<std::string>{"nieuw", "set.prijslab"})
                                         : std::vector<std::string>{"set.prijslab"});
        if (g.doelNietLeeg) {
            EXPECT_EQ(Inhoud(doel).size(), 1u);
        }
    }
}

// The file must be a file of its own, and the set's place a new or empty folder: each is looked
// at before anything is unpacked.
TEST_F(Setbestand, BronEnDoel) {
    const std::string bron = map.Schrijf("set.prijslab", Zip({{"Data/prijslab.txt", tabel}}));
    const std::string pijp = map.Pad() + "/pijp.prijslab", bestand = map.Schrijf("bestand", "x");
    ASSERT_EQ(::mkfifo(pijp.c_str(), 0600), 0);
    fs::create_symlink(map.Pad(), map.Pad() + "/koppeling");
    EXPECT_TRUE(GeeftFout(
        [&] { PakUit(pijp, map.Pad() + "/nieuw"); },
        "Dit is een pijp (FIFO), geen gewoon bestand; die kan niet gelezen worden.", pijp));
    EXPECT_TRUE(GeeftFout([&] { PakUit(bron, bestand); },
                          "Op de plek van " + bestand +
                              " staat al een bestand; kies voor de set een nieuwe of een lege map.",
                          ""));
    EXPECT_TRUE(GeeftFout([&] { PakUit(bron, map.Pad() + "/koppeling"); },
                          map.Pad() + "/koppeling is een koppeling (symbolische link); kies voor "
                                      "de set een nieuwe of een lege map.",
                          ""));
    EXPECT_TRUE(GeeftFout([&] { PakUit(bron, map.Pad() + "/weg/nieuw"); },
                          "De map " + map.Pad() + "/weg bestaat niet.", ""));
    EXPECT_EQ(Namen(map.Pad()),
              (std::vector<std::string>{"bestand", "koppeling", "pijp.prijslab", "set.prijslab"}));
}

} // namespace
