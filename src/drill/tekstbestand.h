#pragma once
// Reading the teachers' text files line by line, the way the exercise table is read: open, skip
// lines, read a line, close. Tables may be written on Windows (Windows-1252, CR LF) or as UTF-8.
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace prijslab {

// A fault in a data file, told so that a teacher can find it: which file, which line, what.
class DataFout : public std::runtime_error {
  public:
    DataFout(std::string wat, std::string bestand, long regel = 0);
    const std::string& wat() const { return wat_; }
    const std::string& bestand() const { return bestand_; }
    long regel() const { return regel_; } // 0 when the fault is not in one line

  private:
    std::string wat_;
    std::string bestand_;
    long regel_;
};

// Text as UTF-8: valid UTF-8 stays as it is (without a leading byte order mark), anything else is
// read as Windows-1252.
std::string DecodeerTekst(std::string_view bytes);

class Tekstlezer {
  public:
    // A missing or unreadable file throws DataFout.
    static Tekstlezer OpenTextFile(const std::string& pad);

    // Both throw DataFout past the end of the file, naming the missing line.
    void SkipLine();
    std::string ReadLine(); // without its line end (CR LF or LF), as UTF-8
    // True once every line has been read; a last line without a line end still counts.
    bool AtEndOfStream();

    void Close();
    long Regelnummer() const { return regelnummer_; } // the line read last; 0 before the first
    const std::string& Pad() const { return pad_; }

  private:
    explicit Tekstlezer(std::string pad) : pad_(std::move(pad)) {}
    std::string VolgendeRegel();

    std::string pad_;
    std::ifstream bestand_;
    long regelnummer_ = 0;
};

} // namespace prijslab
