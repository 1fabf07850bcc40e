#pragma once
// Worksheets: one series of a set on paper, as a PDF, with an answer key.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "regels/regels.h"

namespace prijslab {

struct Werkbladkeuze {
    std::int16_t niveau = 1;  // 1 or 2
    int aantal = 10;          // 10, 20 or 30 exercises
    std::optional<int> start; // the start line 1..40; drawn as the program draws it when empty
    std::string titel;        // the set's name, shown in the title
};

// Writes the worksheet of the table at datapad (pictures looked for in afbeeldingMappen in turn)
// to pdfPad. A table the program would refuse throws Fout with the first problem and writes
// nothing; a file that cannot be written throws Fout naming it, and leaves any old file as it
// was. Needs a QGuiApplication (the offscreen platform will do).
void MaakWerkblad(const std::string& datapad, const std::vector<std::string>& afbeeldingMappen,
                  const Werkbladkeuze& keuze, const std::string& pdfPad);

// The same for a table its caller has checked already (ControleerTabel on datapad with the same
// folders): the sheet is made from the lines as they were read then.
void MaakWerkblad(const Tabeluitslag& uitslag, const std::string& datapad,
                  const std::vector<std::string>& afbeeldingMappen, const Werkbladkeuze& keuze,
                  const std::string& pdfPad);

// That, for a program without windows (prijslab-tabel): without a QGuiApplication it runs one of
// its own for the while, on the offscreen platform (after the one QT_QPA_PLATFORM names, if it
// names one), so no display is needed.
void MaakWerkbladZonderScherm(const Tabeluitslag& uitslag, const std::string& datapad,
                              const std::vector<std::string>& afbeeldingMappen,
                              const Werkbladkeuze& keuze, const std::string& pdfPad);

} // namespace prijslab
