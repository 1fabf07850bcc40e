#pragma once
// Paths, pictures and random numbers, as the program's windows expect them of their runtime.
#include "picture.h"

#include <cstddef>
#include <functional>
#include <QCursor>
#include <QImage>
#include <QPixmap>
#include <string>

namespace forms {

// The program's folder and the current directory, without a trailing separator.
std::string programFolder();
std::string currentDirectory();
// Tests run the windows against a program folder of their own; empty restores the real one.
void setProgramFolder(std::string folder);

// Paths in data files and designs may use "\" as separator (written on Windows); here it is "/".
std::string nativePath(std::string path);

// Reads a picture file or resource; a null image when it is none (error says why).
QImage readPicture(const QString& path, QString* error = nullptr);
// The same picture kept as the file's bytes, read up to its header; a null picture when it is
// none. For pictures that the program carries, which were checked when it was built.
Picture keptPicture(const QString& path);
// Loads a picture (GIF, JPEG, PNG, BMP) that passes the program's picture check
// (bestand/afbeelding.h); anything else is a Fout with a Dutch reason that names the file. The
// picture keeps the file's bytes.
Picture loadPicture(const std::string& path);
// The same check and opener, decoded at most as large as box (aspect kept): a thumbnail. A
// picture that fails the check is a Fout as with loadPicture.
QImage loadThumbnail(const std::string& path, QSize box);

// A mouse cursor made from a picture, with its hot spot in the picture's pixels.
QCursor cursorFromPicture(const Picture& picture, QPoint hotSpot);

// The random generator: reseeded from the clock, giving single-precision values in [0, 1).
class Random {
  public:
    static void reseedFromClock();
    static float next();
    // Tests draw from a source of their own; an empty function restores the generator.
    static void setSource(std::function<float()> source);
};

} // namespace forms
