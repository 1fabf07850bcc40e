/*
 * Loads sound clips by name from the Geluid folder below a given program folder and compares the
 * returned bytes with what each case expects. Each case describes a folder on disk; the loop
 * builds it afresh, asks for goed.wav and then fout.wav, and lets the folder's destructor remove
 * it again. A clip that can't be read must come back as an empty fragment, without an exception or
 * a hang, and must not spoil the loading of the other.
 */
#include "media/geluid.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using prijslab::Geluidsfragment;
using prijslab::LaadGeluid;

namespace {

// A program folder of its own in the temp dir, removed afterwards.
class Programmamap {
  public:
    // The process id and the test's name keep parallel runs apart. Clearing first matters, as a
    // killed run may have left files under the same name. Geluid is not made here, so that a case
    // can do without it.
    Programmamap() {
        pad_ = fs::temp_directory_path() /
               ("prijslab_geluid_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(pad_);
        fs::create_directories(pad_);
    }
    // The overload with an error code is used because an exception leaving a destructor would end
    // the whole test program.
    ~Programmamap() {
        std::error_code fout;
        fs::remove_all(pad_, fout);
    }
    std::string Pad() const { return pad_.string(); }
    void Schrijf(const std::string& naam, const Geluidsfragment& inhoud) const {
        fs::create_directories(pad_ / "Geluid");
        std::ofstream uit(pad_ / "Geluid" / naam, std::ios::binary);
        uit.write(reinterpret_cast<const char*>(inhoud.data()), std::streamsize(inhoud.size()));
    }

  private:
    fs::path pad_;
};

// Bytes counting 1, 2, ... 250, 1, ...: no 0x20 among them at the ends, so nothing is trimmed,
// and a block read twice or skipped changes the content.
Geluidsfragment Reeks(std::size_t lengte) {
    // The length must be at least 1, as front() and back() need an element. Since 250 doesn't
    // divide 1024, blocks differ: byte 1024 of a 2048-byte run is 1 + 24 = 25, not the 1 that a
    // restarted count would give.
    Geluidsfragment bytes(lengte);
    for (std::size_t i = 0; i < lengte; ++i)
        bytes[i] = std::uint8_t(1 + i % 250);
    // Without this a length of 32 would end on 1 + 31 = 32, a space, and lose its last byte to the
    // trimming.
    bytes.front() = bytes.back() = 'x';
    return bytes;
}

// Text with NUL bytes needs a string_view with an explicit length; a bare literal would stop at
// the first NUL.
Geluidsfragment Bytes(std::string_view tekst) {
    return Geluidsfragment(tekst.begin(), tekst.end());
}

// Designated initializers must follow the order of these fields, so a new field also fixes its
// place in the table.
struct Laadgeval {
    const char* naam = "";
    std::optional<Geluidsfragment> goed = {}; // nullopt: no goed.wav
    std::optional<Geluidsfragment> fout = {}; // nullopt: no fout.wav
    bool zonderMap = false;                   // no Geluid folder at all
    bool goedIsMap = false;                   // a directory named goed.wav
    bool goedIsPijp = false;                  // a FIFO named goed.wav: must not block
    bool goedNaarNul = false;                 // goed.wav linked to /dev/zero: must not fill memory
    // Empty by default: a case that names no expected bytes expects an empty fragment.
    Geluidsfragment verwachtGoed = {};
    Geluidsfragment verwachtFout = {};
};

TEST(LaadGeluid, LeestHetBestandHeelEnKniptSpatiesAanDeRanden) {
    const Geluidsfragment midden = Bytes("a b");
    // Sizes of 1023, 1024, 1025 and 2048 bytes lie on and around multiples of 1024.
    std::vector<Laadgeval> gevallen = {
        {.naam = "leeg bestand", .goed = Geluidsfragment{}, .fout = Geluidsfragment{}},
        {.naam = "precies een blok",
         .goed = Reeks(1024),
         .fout = Reeks(2048),
         .verwachtGoed = Reeks(1024),
         .verwachtFout = Reeks(2048)},
        {.naam = "een byte in een tweede blok",
         .goed = Reeks(1025),
         .fout = Reeks(1023),
         .verwachtGoed = Reeks(1025),
         .verwachtFout = Reeks(1023)},
        {.naam = "spaties aan de randen weg, binnenin en andere bytes blijven",
         .goed = Bytes("   a b  "),
         .fout = Bytes(std::string_view("\0 a b \0\t\r\n", 10)),
         .verwachtGoed = midden,
         .verwachtFout = Bytes(std::string_view("\0 a b \0\t\r\n", 10))},
        {.naam = "nul-bytes binnen de spaties aan de randen blijven",
         .goed = Bytes(std::string_view(" \0x\0 ", 5)),
         .verwachtGoed = Bytes(std::string_view("\0x\0", 3))},
        {.naam = "alleen spaties", .goed = Bytes("    "), .fout = Bytes(" ")},
        {.naam = "geen map Geluid", .zonderMap = true},
        {.naam = "fout.wav ontbreekt naast goed.wav",
         .goed = Reeks(3000),
         .fout = std::nullopt,
         .verwachtGoed = Reeks(3000)},
        {.naam = "goed.wav is een map",
         .fout = Reeks(10),
         .goedIsMap = true,
         .verwachtFout = Reeks(10)},
        {.naam = "goed.wav is een pijp",
         .fout = Reeks(10),
         .goedIsPijp = true,
         .verwachtFout = Reeks(10)},
        {.naam = "goed.wav is /dev/zero",
         .fout = Reeks(10),
         .goedNaarNul = true,
         .verwachtFout = Reeks(10)},
    };
    for (const Laadgeval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        Programmamap map;
        if (!geval.zonderMap) {
            fs::create_directories(fs::path(map.Pad()) / "Geluid");
            if (geval.goed) map.Schrijf("goed.wav", *geval.goed);
            if (geval.fout) map.Schrijf("fout.wav", *geval.fout);
            // The three special kinds of goed.wav need a case without .goed: mkfifo, for one,
            // fails on a name that already exists.
            const fs::path goed = fs::path(map.Pad()) / "Geluid" / "goed.wav";
            if (geval.goedIsMap) fs::create_directories(goed);
            if (geval.goedIsPijp) {
                ASSERT_EQ(mkfifo(goed.c_str(), 0600), 0);
            }
            if (geval.goedNaarNul) fs::create_symlink("/dev/zero", goed);
        }
        EXPECT_EQ(LaadGeluid("goed.wav", map.Pad()), geval.verwachtGoed);
        EXPECT_EQ(LaadGeluid("fout.wav", map.Pad()), geval.verwachtFout);
    }
}

TEST(LaadGeluid, OnbestaandeProgrammamapGeeftLeegFragment) {
    EXPECT_TRUE(LaadGeluid("goed.wav", "/bestaat/niet/prijslab").empty());
    EXPECT_TRUE(LaadGeluid("goed.wav", "").empty());
}

} // namespace
