#pragma once
// Opening the files the program reads beside itself (the exercise table, pictures, help text,
// sounds, tunes). Only a regular file is opened: a pipe would block the window for good and a
// device such as /dev/zero never ends. Anything else is a Dutch error that names the file.
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

#include "fout.h"

namespace prijslab {

// Why a file could not be used, in Dutch, for an errno value ("Het bestand bestaat niet.").
std::string Foutreden(int fout);
// Why a file could not be written, in Dutch, for an errno value ("De schijf is vol.").
std::string Schrijfreden(int fout);

// Whether a symbolic link is followed to what it points at. A copy into a set never follows
// one: the file behind it may be anyone's.
enum class Koppeling { Volgen, Weigeren };

// A regular file open for reading; closed when its owner goes.
class GewoonBestand {
  public:
    // Throws Fout naming the file when it is missing, unreadable, a folder, a pipe, a device
    // or anything else that is not a regular file, and with Koppeling::Weigeren when the name
    // itself is a symbolic link. Never blocks.
    static GewoonBestand Open(const std::string& pad, Koppeling koppeling = Koppeling::Volgen);

    std::FILE* get() const { return bestand_.get(); }
    explicit operator bool() const { return bool(bestand_); }
    void Close() { bestand_.reset(); }

  private:
    struct Sluit {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Sluit> bestand_;
};

// What a file is on disk, enough to notice that another program replaced or changed it: a save
// by a text editor gives a new file, a write in place a new time or size.
struct Bestandsstand {
    bool bestaat = false;
    unsigned long long apparaat = 0, inode = 0;
    long long grootte = 0, tijd = 0; // tijd: last change, in nanoseconds
    bool operator==(const Bestandsstand&) const = default;
};
Bestandsstand LeesBestandsstand(const std::string& pad);

// The whole file as bytes. A file larger than `grens` bytes is a Fout too.
std::string LeesGewoonBestand(const std::string& pad, std::size_t grens,
                              Koppeling koppeling = Koppeling::Volgen);

} // namespace prijslab
