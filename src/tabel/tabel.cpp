// prijslab-tabel [--niveau 1|2] [FILE | FOLDER]
// prijslab-tabel --werkblad FILE.pdf [--niveau 1|2] [--aantal 10|20|30] [--start N] [FILE | FOLDER]
// prijslab-tabel --deel SET.prijslab [--niveau 1|2] [FILE | FOLDER]
// prijslab-tabel --uitpakken SET.prijslab [--niveau 1|2] FOLDER
//
// Checks an exercise table the way the program reads it, and prints for lines 1 to 40 the shown
// price and the five expected answers. Problems go to stderr as FILE:LINE: message, warnings as
// FILE:LINE: waarschuwing: message; control characters are shown escaped, never sent to the
// terminal.
#include "opdrachtregel/argumenten.h"
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>

#include <QCommandLineParser>
#include <QStringList>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bestand/programmamap.h"
#include "bestand/sets.h"
#include "bestand/tekstbestand.h"
#include "delen/setbestand.h"
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/oefening.h"
#include "drill/uitwerking.h"
#include "regels/regels.h"
#include "tabel.h"
#include "werkblad/werkblad.h"

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

constexpr std::string_view kGebruik =
    "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]\n"
    "         prijslab-tabel --werkblad BLAD.pdf [--niveau 1|2] [--aantal 10|20|30]\n"
    "                        [--start REGEL] [BESTAND | MAP]\n"
    "         prijslab-tabel --deel SET.prijslab [--niveau 1|2] [BESTAND | MAP]\n"
    "         prijslab-tabel --uitpakken SET.prijslab [--niveau 1|2] MAP\n"
    "\n"
    "Zonder BESTAND controleert prijslab-tabel de oefenset die prijslab zou gebruiken\n"
    "(zie prijslab --help) en noemt de map ervan; met een MAP de set in die map\n"
    "(MAP/Data/prijslab.txt).\n"
    "\n"
    "Controleert een oefeningentabel (zoals Data/prijslab.txt) en toont voor de regels 1 tot 40\n"
    "het regelnummer, de prijs die het niveau toont en de vijf antwoorden die Prijslab verwacht\n"
    "(korting, nieuwe prijs, prijs van de stuks, extra korting, eindprijs), gescheiden door tabs.\n"
    "Zonder --niveau geldt niveau 1 (gemakkelijk).\n"
    "\n"
    "Fouten in de tabel komen op de foutuitvoer als BESTAND:REGEL: melding, waarschuwingen\n"
    "als BESTAND:REGEL: waarschuwing: melding. Stuurtekens worden getoond als \\xNN.\n"
    "\n"
    "Met --werkblad komt er geen lijst maar een werkblad: een reeks van --aantal oefeningen\n"
    "(zonder deze optie 10) zoals Prijslab ze vraagt, als PDF om af te drukken, met de\n"
    "antwoorden op een blad erachter. --start kiest de eerste regel (1 tot 40); zonder --start\n"
    "trekt het werkblad hem zoals het programma. Na regel 40 gaat het werkblad verder met\n"
    "regel 1. Een tabel met fouten geeft geen werkblad.\n"
    "\n"
    "Met --deel komt de set in een bestand om door te geven, SET.prijslab (een zip-bestand):\n"
    "de tabel, de eigen helptekst, de afbeeldingen die de tabel noemt (ook die uit de set van\n"
    "Prijslab zelf) en de deuntjes. De set wordt eerst gecontroleerd; een set met fouten wordt\n"
    "niet gedeeld. Met --uitpakken wordt SET.prijslab een nieuwe set in MAP, een nieuwe of lege\n"
    "map, die daarna gecontroleerd wordt zoals hierboven. Een bestand dat meer of iets anders\n"
    "bevat dan een set wordt geweigerd.\n"
    "\n"
    "Afsluitcode: 0 zonder fouten (waarschuwingen tellen niet), 1 met fouten, 2 als het\n"
    "bestand niet gelezen, het werkblad niet geschreven of de set niet gedeeld of uitgepakt\n"
    "kan worden of de opdracht niet klopt.\n";

struct Opdracht {
    std::int16_t niveau = 1;
    std::string bestand;
    std::optional<std::string> werkblad;        // the PDF to make instead of the list
    std::optional<std::string> deel, uitpakken; // the .prijslab file to write, or to unpack
    std::string nieuweSet;                      // where --uitpakken puts the set
    std::optional<int> aantal, start;
};

std::optional<int> Geheel(std::string_view tekst, int van, int tot) {
    int waarde = 0;
    if (tekst.empty() || tekst.size() > 2) return std::nullopt;
    for (char c : tekst) {
        if (c < '0' || c > '9') return std::nullopt;
        waarde = waarde * 10 + (c - '0');
    }
    if (waarde < van || waarde > tot) return std::nullopt;
    return waarde;
}

// The command line, or nothing when it is wrong; --help is answered here.
std::optional<Opdracht> LeesOpdracht(int argc, char** argv, bool& hulp) {
    QCommandLineParser lezer;
    const QCommandLineOption hulpOptie(QStringList{QStringLiteral("h"), QStringLiteral("help")}),
        niveauOptie(QStringLiteral("niveau"), QString(), QStringLiteral("1|2")),
        werkbladOptie(QStringLiteral("werkblad"), QString(), QStringLiteral("BLAD.pdf")),
        aantalOptie(QStringLiteral("aantal"), QString(), QStringLiteral("10|20|30")),
        startOptie(QStringLiteral("start"), QString(), QStringLiteral("REGEL")),
        deelOptie(QStringLiteral("deel"), QString(), QStringLiteral("SET.prijslab")),
        uitpakOptie(QStringLiteral("uitpakken"), QString(), QStringLiteral("SET.prijslab"));
    lezer.addOptions(
        {hulpOptie, niveauOptie, werkbladOptie, aantalOptie, startOptie, deelOptie, uitpakOptie});
    QStringList argumenten = Argumenten(argc, argv);
    // Nothing after the first --help is read, so what comes before it decides between help and
    // a wrong command line: the shortest start of the line that asks for help.
    lezer.parse(argumenten);
    if (lezer.isSet(hulpOptie)) {
        qsizetype tot = 1;
        do
            lezer.parse(argumenten.first(++tot));
        while (!lezer.isSet(hulpOptie));
        argumenten = argumenten.first(tot);
    }
    if (!lezer.parse(argumenten) || lezer.positionalArguments().size() > 1) return std::nullopt;

    Opdracht opdracht;
    for (const QString& niveau : lezer.values(niveauOptie)) {
        if (niveau != u"1" && niveau != u"2") return std::nullopt;
        opdracht.niveau = niveau == u"1" ? 1 : 2;
    }
    for (const QString& pdf : lezer.values(werkbladOptie)) {
        if (pdf.isEmpty()) return std::nullopt;
        opdracht.werkblad = Bytes(pdf);
    }
    for (const QString& aantal : lezer.values(aantalOptie)) {
        opdracht.aantal = Geheel(Bytes(aantal), 10, 30);
        if (opdracht.aantal != 10 && opdracht.aantal != 20 && opdracht.aantal != 30)
            return std::nullopt;
    }
    for (const QString& start : lezer.values(startOptie)) {
        opdracht.start = Geheel(Bytes(start), 1, kAantalRegels);
        if (!opdracht.start) return std::nullopt;
    }
    for (const auto& [optie, bestand] :
         {std::pair{&deelOptie, &opdracht.deel}, std::pair{&uitpakOptie, &opdracht.uitpakken}})
        for (const QString& naam : lezer.values(*optie)) {
            if (naam.isEmpty()) return std::nullopt;
            *bestand = Bytes(naam);
        }
    // One thing at a time: a list, a worksheet, a shared set or an unpacked one.
    if ((opdracht.werkblad ? 1 : 0) + (opdracht.deel ? 1 : 0) + (opdracht.uitpakken ? 1 : 0) > 1)
        return std::nullopt;
    if (lezer.isSet(hulpOptie)) {
        // Only as itself: --h, -hh and -xh are no way of asking.
        hulp = argumenten.back() == u"--help" || argumenten.back() == u"-h";
        return std::nullopt;
    }
    const bool bestandGezien = !lezer.positionalArguments().isEmpty();
    if (bestandGezien) opdracht.bestand = Bytes(lezer.positionalArguments().front());
    // The new set's folder; its table is there once the file is unpacked.
    if (opdracht.uitpakken) {
        if (!bestandGezien || opdracht.aantal || opdracht.start) return std::nullopt;
        opdracht.nieuweSet = opdracht.bestand;
        opdracht.bestand = Datapad(opdracht.nieuweSet);
        return opdracht;
    }
    // No file: the set the program would use, and a folder: the set in it.
    std::error_code fout;
    if (!bestandGezien) {
        const std::string set = SetVoorProgramma(EchteOmgeving(), Programmamap());
        if (set.empty()) return std::nullopt;
        opdracht.bestand = Datapad(set);
        std::cerr << "prijslab-tabel: de oefenset in " << set << '\n';
    } else if (fs::is_directory(opdracht.bestand, fout)) {
        opdracht.bestand = Datapad(opdracht.bestand);
    }
    // The count and the start line only mean something on a worksheet.
    if (!opdracht.werkblad && (opdracht.aantal || opdracht.start)) return std::nullopt;
    return opdracht;
}

// A finding as FILE:LINE: message, on the error output.
void Meld(const Opdracht& opdracht, const Bevinding& b) {
    std::cerr << Zichtbaar(opdracht.bestand) << ':' << b.regel << ": "
              << (b.ernst == Ernst::Waarschuwing ? "waarschuwing: " : "") << Zichtbaar(b.tekst)
              << '\n';
}

// The report of one line: its findings on stderr, its shown price and answers on stdout.
void Rapporteer(const Opdracht& opdracht, long nummer, const std::string& tekst,
                const std::vector<Bevinding>& bevindingen) {
    for (const Bevinding& b : bevindingen)
        if (b.regel == nummer) Meld(opdracht, b);
    try {
        const Uitwerking u =
            WerkUit(MaakOefening(tekst, opdracht.bestand, nummer), opdracht.niveau);
        std::cout << nummer << '\t' << Zichtbaar(u.prijs);
        for (const std::string* antwoord : InVolgorde(u.antwoorden))
            std::cout << '\t' << *antwoord;
        std::cout << '\n';
    } catch (const Fout&) {
    } catch (const std::overflow_error&) {
        // Both are findings of the line, reported above.
    }
}

// The set of the table: the folder that holds Data/, the program's current directory.
std::string SetVan(const Opdracht& opdracht) {
    return fs::absolute(opdracht.bestand).lexically_normal().parent_path().parent_path().string();
}

// Where its pictures are found: in the set, and one the set lacks in the shipped set, as the
// program finds them.
std::vector<std::string> Mappen(const Opdracht& opdracht) {
    return AfbeeldingMappen(SetVan(opdracht), GeleverdeSet(Programmamap()));
}

// The check itself; a failure that is not a problem of one line leaves as an exception.
int Controleer(const Opdracht& opdracht) {
    Tabeluitslag uitslag;
    try {
        uitslag = ControleerTabel(opdracht.bestand, Mappen(opdracht));
    } catch (const Fout& fout) {
        std::cerr << Zichtbaar(opdracht.bestand) << ": " << Zichtbaar(fout.wat()) << '\n';
        return 2;
    }
    for (std::size_t i = 0; i < uitslag.regels.size(); ++i)
        Rapporteer(opdracht, long(i + 1), uitslag.regels[i], uitslag.bevindingen);
    // A line that could not be read has its finding only.
    for (const Bevinding& b : uitslag.bevindingen)
        if (b.regel > long(uitslag.regels.size())) Meld(opdracht, b);
    return uitslag.Problemen() ? 1 : 0;
}

// The table checked before something is made of it, its findings reported as the check reports
// them; nothing when it has problems.
std::optional<Tabeluitslag> ZonderProblemen(const Opdracht& opdracht,
                                            const std::vector<std::string>& mappen) {
    Tabeluitslag uitslag = ControleerTabel(opdracht.bestand, mappen);
    for (const Bevinding& b : uitslag.bevindingen)
        Meld(opdracht, b);
    if (uitslag.Problemen()) return std::nullopt;
    return uitslag;
}

// The worksheet of the table; a table with problems gives no sheet. A sheet that cannot be
// written leaves as a Fout.
int Werkblad(const Opdracht& opdracht) {
    const std::vector<std::string> mappen = Mappen(opdracht);
    const auto uitslag = ZonderProblemen(opdracht, mappen);
    if (!uitslag) return 1;
    const Werkbladkeuze keuze{opdracht.niveau, opdracht.aantal.value_or(10), opdracht.start,
                              SetNaam(SetVan(opdracht))};
    MaakWerkbladZonderScherm(*uitslag, opdracht.bestand, mappen, keuze, *opdracht.werkblad);
    return 0;
}

// The set shared as one file, after the check: a set with problems stays unshared.
int Deel(const Opdracht& opdracht) {
    const std::vector<std::string> mappen = Mappen(opdracht);
    if (!ZonderProblemen(opdracht, mappen)) return 1;
    DeelSet(SetVan(opdracht), *opdracht.deel, mappen);
    return 0;
}

// A new set from a .prijslab file, then checked as any set. A file that is refused, or a folder
// that cannot take the set, says why and gives 2.
int PakUitEnControleer(const Opdracht& opdracht) {
    try {
        PakUit(*opdracht.uitpakken, opdracht.nieuweSet);
    } catch (const Fout& fout) {
        std::cerr << (fout.bestand().empty() ? "prijslab-tabel" : Zichtbaar(fout.bestand())) << ": "
                  << Zichtbaar(fout.wat()) << '\n';
        return 2;
    }
    std::cerr << "prijslab-tabel: de nieuwe oefenset in " << Zichtbaar(opdracht.nieuweSet) << '\n';
    return Controleer(opdracht);
}

} // namespace

int prijslab::TabelControle(int argc, char** argv) {
    bool hulp = false;
    const std::optional<Opdracht> opdracht = LeesOpdracht(argc, argv, hulp);
    if (hulp) {
        std::cout << kGebruik;
        return 0;
    }
    if (!opdracht) {
        std::cerr << kGebruik;
        return 2;
    }
    // Every failure ends in exit status 2 with a Dutch message, never in an abort.
    try {
        if (opdracht->werkblad) return Werkblad(*opdracht);
        if (opdracht->deel) return Deel(*opdracht);
        if (opdracht->uitpakken) return PakUitEnControleer(*opdracht);
        return Controleer(*opdracht);
    } catch (const Fout& fout) {
        std::cerr << Zichtbaar(fout.bestand()) << ": " << Zichtbaar(fout.wat()) << '\n';
    } catch (const fs::filesystem_error& fout) {
        std::cerr << Zichtbaar(fout.path1().string()) << ": " << Foutreden(fout.code().value())
                  << '\n';
    } catch (const std::bad_alloc&) {
        std::cerr << Zichtbaar(opdracht->bestand) << ": Er is niet genoeg geheugen.\n";
    } catch (const std::exception&) {
        std::cerr << Zichtbaar(opdracht->bestand) << ": De controle is onverwacht mislukt.\n";
    }
    return 2;
}
