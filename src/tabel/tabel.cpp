// prijslab-tabel [--niveau 1|2] FILE
//
// Checks an exercise table the way the program reads it, and prints for lines 1 to 40 the shown
// price and the five expected answers. Problems go to stderr as FILE:LINE: message, warnings as
// FILE:LINE: waarschuwing: message; control characters are shown escaped, never sent to the
// terminal.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "bestand/sets.h"
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/oefening.h"
#include "drill/tekstbestand.h"
#include "tabel.h"

namespace fs = std::filesystem;
using namespace prijslab;

namespace {

constexpr std::string_view kGebruik =
    "Gebruik: prijslab-tabel [--niveau 1|2] [BESTAND | MAP]\n"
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
    "Afsluitcode: 0 zonder fouten (waarschuwingen tellen niet), 1 met fouten, 2 als het\n"
    "bestand niet gelezen kan worden of de opdracht niet klopt.\n";

constexpr std::size_t kZichtbaar = 7; // what an answer box shows without scrolling

enum class Soort { Prijs, Procent, Stuks };
struct Veld {
    std::size_t index;
    const char* naam;
    Soort soort;
};
constexpr std::array<Veld, 5> kGetalvelden = {{{2, "prijs gemakkelijk", Soort::Prijs},
                                               {3, "prijs moeilijk", Soort::Prijs},
                                               {4, "kortingsbon", Soort::Procent},
                                               {5, "aantal stuks", Soort::Stuks},
                                               {6, "extra korting", Soort::Procent}}};

// Nothing when the value suits its field, else what is wrong with it.
std::optional<std::string> BuitenBereik(Soort soort, double waarde) {
    switch (soort) {
    case Soort::Prijs:
        if (waarde <= 0) return "een prijs moet groter zijn dan 0.";
        break;
    case Soort::Procent:
        if (waarde < 0 || waarde > 100) return "een percentage moet tussen 0 en 100 liggen.";
        break;
    case Soort::Stuks:
        if (waarde < 1 || waarde != std::floor(waarde))
            return "het aantal stuks moet een geheel getal zijn van minstens 1.";
        break;
    }
    return std::nullopt;
}

// Text safe for a terminal: bytes that are no UTF-8 (a file name given on the command line) are
// read as Windows-1252, and control characters (C0, DEL and C1) are written as \xNN.
std::string Zichtbaar(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string tekst = DecodeerTekst(bytes);
    std::string uit;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        auto c = static_cast<unsigned char>(tekst[i]);
        const bool c1 = c == 0xC2 && i + 1 < tekst.size() &&
                        static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(tekst[i + 1]) <= 0x9F;
        if (c1) c = static_cast<unsigned char>(tekst[++i]);
        if (c < 0x20 || c == 0x7F || c1) {
            uit += "\\x";
            uit += kHex[c >> 4];
            uit += kHex[c & 0xF];
        } else {
            uit += char(c);
        }
    }
    return uit;
}

constexpr std::array<std::pair<const char*, const char*>, 5> kAntwoordnamen = {{
    {"txtKorting1", "de korting"},
    {"txtNetto1", "de nieuwe prijs"},
    {"txtPrijs2", "de prijs van de stuks"},
    {"txtKorting2", "de extra korting"},
    {"txtNetto2", "de eindprijs"},
}};

std::string Aanhalen(std::string_view tekst) {
    return "\"" + std::string(tekst) + "\"";
}

// Whether LeesGetal takes the whole text as its number: blanks anywhere, a sign, digits with at
// most one point, an optional exponent, and nothing after it.
bool LeestVolledig(std::string_view tekst) {
    std::string zonderBlanco;
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\n') zonderBlanco += c;
    std::string_view s = zonderBlanco;
    auto cijfers = [&s] {
        std::size_t n = 0;
        while (n < s.size() && s[n] >= '0' && s[n] <= '9')
            ++n;
        s.remove_prefix(n);
        return n;
    };
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
    std::size_t mantisse = cijfers();
    if (!s.empty() && s[0] == '.') {
        s.remove_prefix(1);
        mantisse += cijfers();
    }
    if (mantisse == 0) return false;
    if (!s.empty() && (s[0] == 'E' || s[0] == 'e')) {
        s.remove_prefix(1);
        if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
        if (cijfers() == 0) return false;
    }
    return s.empty();
}

// A problem with the picture file, or nothing when it looks like a picture that loads.
std::optional<std::string> AfbeeldingProbleem(const std::string& veld, const std::string& pad) {
    const std::string wie = "De afbeelding " + Aanhalen(veld);
    std::string inhoud;
    try {
        // The bound of the program's own picture loader.
        inhoud = LeesGewoonBestand(pad, 64 * 1024 * 1024);
    } catch (const DataFout& fout) {
        if (fout.wat() == Foutreden(ENOENT))
            return wie + " bestaat niet (gezocht als " + pad + ").";
        return wie + " kan niet gelezen worden (" + pad + "). " + fout.wat();
    }

    // Each kind has an end mark, or a size in its header, that a cut-off file lacks.
    const std::string_view b = inhoud;
    const std::string_view staart = b.substr(b.size() > 64 ? b.size() - 64 : 0);
    bool volledig;
    if (b.starts_with("GIF87a") || b.starts_with("GIF89a")) {
        const std::size_t laatste = b.find_last_not_of('\0');
        volledig = b.size() >= 14 && laatste != std::string_view::npos && b[laatste] == ';';
    } else if (b.starts_with("\xFF\xD8\xFF")) {
        volledig = b.size() >= 4 && staart.find("\xFF\xD9") != std::string_view::npos;
    } else if (b.starts_with("\x89PNG\r\n\x1A\n")) {
        volledig = staart.find("IEND") != std::string_view::npos;
    } else if (b.starts_with("BM")) {
        std::uint32_t grootte = 0;
        for (std::size_t i = 0; i < 4 && 2 + i < b.size(); ++i)
            grootte |= std::uint32_t(static_cast<unsigned char>(b[2 + i])) << (8 * i);
        volledig = b.size() >= 26 && grootte <= b.size();
    } else {
        return wie + " is geen GIF-, JPEG-, PNG- of BMP-afbeelding (" + pad + ").";
    }
    if (!volledig) return wie + " is onvolledig; het bestand is afgebroken (" + pad + ").";
    return std::nullopt;
}

struct Opdracht {
    std::int16_t niveau = 1;
    std::string bestand;
};

// The command line, or nothing when it is wrong; --help is answered here.
std::optional<Opdracht> LeesOpdracht(int argc, char** argv, bool& hulp) {
    Opdracht opdracht;
    bool bestandGezien = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            hulp = true;
            return std::nullopt;
        }
        std::string_view niveau;
        if (arg == "--niveau") {
            if (++i == argc) return std::nullopt;
            niveau = argv[i];
        } else if (arg.starts_with("--niveau=")) {
            niveau = arg.substr(9);
        } else if (arg.size() > 1 && arg[0] == '-') {
            return std::nullopt;
        } else {
            if (bestandGezien) return std::nullopt;
            opdracht.bestand = arg;
            bestandGezien = true;
            continue;
        }
        if (niveau != "1" && niveau != "2") return std::nullopt;
        opdracht.niveau = niveau == "1" ? 1 : 2;
    }
    // No file: the set the program would use, and a folder: the set in it.
    std::error_code fout;
    if (!bestandGezien) {
        const std::string set = SetVoorProgramma(EchteOmgeving(), ProgrammaMap());
        if (set.empty()) return std::nullopt;
        opdracht.bestand = Datapad(set);
        std::cerr << "prijslab-tabel: de oefenset in " << set << '\n';
    } else if (fs::is_directory(opdracht.bestand, fout)) {
        opdracht.bestand = Datapad(opdracht.bestand);
    }
    return opdracht;
}

class Controle {
  public:
    explicit Controle(const Opdracht& opdracht)
        : opdracht_(opdracht),
          // Pictures are found from the folder that holds Data/, the program's current directory.
          basis_(fs::absolute(opdracht.bestand).lexically_normal().parent_path().parent_path()) {}

    bool Problemen() const { return problemen_; }

    void Regel(long nummer, const std::string& tekst) {
        Oefening oefening;
        try {
            oefening = MaakOefening(tekst, opdracht_.bestand, nummer);
        } catch (const DataFout& fout) {
            Meld(nummer, fout.wat());
            return;
        }
        const std::string& afbeelding = oefening.Afbeelding();
        if (!afbeelding.empty()) {
            const std::string pad = AfbeeldingPad(afbeelding, basis_.string());
            if (auto probleem = AfbeeldingProbleem(afbeelding, pad)) Meld(nummer, *probleem);
        }
        for (const Veld& veld : kGetalvelden)
            ControleerGetal(nummer, oefening, veld);

        std::optional<Antwoorden> getoond;
        for (std::int16_t niveau : {1, 2}) {
            auto antwoorden = Bereken(nummer, oefening, niveau);
            if (!antwoorden) continue;
            ControleerLengte(nummer, niveau, *antwoorden);
            if (niveau == opdracht_.niveau) getoond = antwoorden;
        }
        if (!getoond) return;
        std::cout << nummer << '\t' << Zichtbaar(GetoondePrijs(oefening, opdracht_.niveau)) << '\t'
                  << getoond->Korting1 << '\t' << getoond->Netto1 << '\t' << getoond->Prijs2 << '\t'
                  << getoond->Korting2 << '\t' << getoond->Netto2 << '\n';
    }

    // A problem: the table is not right as it is, and the exit status says so.
    void Meld(long nummer, const std::string& melding) {
        std::cerr << Zichtbaar(opdracht_.bestand) << ':' << nummer << ": " << Zichtbaar(melding)
                  << '\n';
        problemen_ = true;
    }
    // A warning: the program works with it, but the teacher may want to know.
    void Waarschuw(long nummer, const std::string& melding) {
        std::cerr << Zichtbaar(opdracht_.bestand) << ':' << nummer
                  << ": waarschuwing: " << Zichtbaar(melding) << '\n';
    }

  private:
    void ControleerGetal(long nummer, const Oefening& oefening, const Veld& veld) {
        const std::string& tekst = oefening.velden[veld.index];
        const std::string wie =
            "Veld " + std::to_string(veld.index + 1) + " (" + veld.naam + ") " + Aanhalen(tekst);
        double waarde;
        try {
            waarde = LeesGetal(tekst);
        } catch (const std::overflow_error&) {
            Meld(nummer, wie + ": het getal is te groot om mee te rekenen.");
            return;
        }
        if (!LeestVolledig(tekst)) {
            // Written with a point, as the table writes its numbers.
            std::string gelezen = GetalTekst(waarde);
            std::replace(gelezen.begin(), gelezen.end(), ',', '.');
            const bool leeg = tekst.find_first_not_of(" \t") == std::string::npos;
            Meld(nummer, wie + (leeg ? " is leeg" : " is geen getal zoals Prijslab het leest") +
                             "; het wordt gelezen als " + gelezen + ".");
        } else if (auto probleem = BuitenBereik(veld.soort, waarde)) {
            Meld(nummer, wie + ": " + *probleem);
        }
    }

    // Nothing when a number of the level is too large to compute with (reported here).
    std::optional<Antwoorden> Bereken(long nummer, const Oefening& oefening, std::int16_t niveau) {
        try {
            return BerekenAntwoorden(GetoondePrijs(oefening, niveau), oefening.Kortingsbon(),
                                     oefening.Aantal(), oefening.ExtraKorting());
        } catch (const std::overflow_error& e) {
            Meld(nummer, "Niveau " + std::to_string(niveau) +
                             ": de antwoorden kunnen niet berekend worden. " + e.what());
            return std::nullopt;
        }
    }

    void ControleerLengte(long nummer, std::int16_t niveau, const Antwoorden& a) {
        const std::array<const std::string*, 5> teksten = {&a.Korting1, &a.Netto1, &a.Prijs2,
                                                           &a.Korting2, &a.Netto2};
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const std::string& tekst = *teksten[i];
            if (tekst.size() <= kZichtbaar) continue;
            // The box takes the whole answer, but the pupil no longer sees all of it.
            Waarschuw(nummer, "Niveau " + std::to_string(niveau) + ": het antwoord voor " +
                                  kAntwoordnamen[i].second + " (" + kAntwoordnamen[i].first +
                                  "), " + tekst + ", heeft " + std::to_string(tekst.size()) +
                                  " tekens en past niet zichtbaar in het vakje.");
        }
    }

    Opdracht opdracht_;
    fs::path basis_;
    bool problemen_ = false;
};

// The check itself; a failure that is not a problem of one line leaves as an exception.
int Controleer(const Opdracht& opdracht) {
    std::optional<Tekstlezer> lezer;
    try {
        lezer.emplace(Tekstlezer::OpenTextFile(opdracht.bestand));
    } catch (const DataFout& fout) {
        std::cerr << Zichtbaar(opdracht.bestand) << ": " << Zichtbaar(fout.wat()) << '\n';
        return 2;
    }
    Controle controle(opdracht);
    try {
        for (long nummer = 1; nummer <= kAantalRegels; ++nummer)
            controle.Regel(nummer, lezer->ReadLine());
    } catch (const DataFout& fout) {
        if (fout.regel() == 0) throw; // the file itself fails, not one of its lines
        // A line too long closes the reader; a missing line leaves it at the end.
        controle.Meld(fout.regel(),
                      fout.wat() + (lezer->IsOpen()
                                        ? " Er zijn er " + std::to_string(kAantalRegels) + " nodig."
                                        : ""));
    }
    lezer->Close();
    return controle.Problemen() ? 1 : 0;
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
        return Controleer(*opdracht);
    } catch (const DataFout& fout) {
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
