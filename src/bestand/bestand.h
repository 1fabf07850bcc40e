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

// A regular file open for reading; closed when its owner goes.
class GewoonBestand {
  public:
    // Throws Fout naming the file when it is missing, unreadable, a folder, a pipe, a device
    // or anything else that is not a regular file. Never blocks.
    static GewoonBestand Open(const std::string& pad);

    std::FILE* get() const { return bestand_.get(); }
    explicit operator bool() const { return bool(bestand_); }
    void Close() { bestand_.reset(); }

  private:
    struct Sluit {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, Sluit> bestand_;
};

// The whole file as bytes. A file larger than `grens` bytes is a Fout too.
std::string LeesGewoonBestand(const std::string& pad, std::size_t grens);

} // namespace prijslab
