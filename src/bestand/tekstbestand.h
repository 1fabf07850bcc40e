#pragma once
// Reading the teachers' text files line by line, the way the exercise table is read: open, skip
// lines, read a line, close. Tables may be written on Windows (Windows-1252, CR LF) or as UTF-8.
#include <cstddef>
#include <string>
#include <string_view>

#include "bestand.h"

namespace prijslab {

// No line of a teacher's file comes near this; a longer one is refused, so that a broken file
// cannot fill the memory.
inline constexpr std::size_t kMaxRegelLengte = 100000;
// Why a line longer than that is refused, in Dutch; the reader and the table's rules both say it.
std::string RegelTeLang();
// Why line aantal + 1 cannot be read from a file of aantal lines, in Dutch.
std::string GeenRegel(long aantal);

// Text as UTF-8: valid UTF-8 stays as it is (without a leading byte order mark), anything else is
// read as Windows-1252.
std::string DecodeerTekst(std::string_view bytes);

// Text safe for a terminal or a message: control characters (C0, DEL and C1) as \xNN, so that a
// stranger's name cannot garble what shows it. Bytes that are no UTF-8 are read as Windows-1252
// (a file name typed on a command line), or with alsCode shown as \xNN too (a name from a
// stranger's archive, which no one typed).
std::string Zichtbaar(std::string_view bytes, bool alsCode = false);

// UTF-8 text (valid, as a window gives it) as Windows-1252 bytes, for writing a file in that
// encoding. A character Windows-1252 cannot hold throws Fout naming it.
std::string NaarWindows1252(std::string_view tekst);

class Tekstlezer {
  public:
    // Only a regular file opens; anything else, or a missing or unreadable file, throws Fout.
    static Tekstlezer OpenTextFile(const std::string& pad);

    // Both throw Fout past the end of the file, naming the missing line, and for a line
    // longer than kMaxRegelLengte bytes, naming that line; the reader is closed after the latter.
    // A line ends with CR LF, LF or CR alone (old Mac files).
    void SkipLine();
    std::string ReadLine(); // without its line end, as UTF-8
    // True once every line has been read; a last line without a line end still counts.
    bool AtEndOfStream();

    void Close();
    bool IsOpen() const { return bool(bestand_); }
    long Regelnummer() const { return regelnummer_; } // the line read last; 0 before the first
    // The size of the open file in bytes, as it is now.
    std::size_t Grootte() const;
    // The bytes taken from the file so far, line ends included: a file that grows while it is
    // read passes its first size.
    std::size_t Gelezen() const { return gelezen_; }
    const std::string& Pad() const { return pad_; }

  private:
    explicit Tekstlezer(std::string pad) : pad_(std::move(pad)) {}
    std::string VolgendeRegel();

    std::string pad_;
    GewoonBestand bestand_;
    long regelnummer_ = 0;
    std::size_t gelezen_ = 0;
};

} // namespace prijslab
