#pragma once
// The program's one error type: a failure told so that a teacher can act on it, in Dutch, with
// the file and the line where they are known. Data files, pictures, the table rules and the
// windows' error report all use it.
#include <stdexcept>
#include <string>

namespace prijslab {

class Fout : public std::runtime_error {
  public:
    // bestand may be empty; regel 0 means the fault is not in one line.
    Fout(std::string wat, std::string bestand = {}, long regel = 0);
    const std::string& wat() const { return wat_; }
    const std::string& bestand() const { return bestand_; }
    long regel() const { return regel_; }

  private:
    std::string wat_;
    std::string bestand_;
    long regel_;
};

// "Bestand: FILE, regel N" and the message below it; the message alone without a file. what()
// of a Fout is this text.
std::string FoutTekst(const std::string& wat, const std::string& bestand, long regel);

} // namespace prijslab
