/*
 * Reads one exercise from the table and supplies the small rules around it. LeesOefening walks to
 * the wanted line, and MaakOefening splits it on "|" and refuses an empty or short one with a Fout
 * that names file and line. The other functions stand apart from that path: they choose the verb
 * for an article, draw a starting line and build the paths of the table and its pictures.
 */
#include "oefening.h"

#include <algorithm>
#include <cmath>

#include "bestand/sets.h"
#include "bestand/tekstbestand.h"

namespace prijslab {

// Fields past hoogstens are dropped: "a|b|c" with 2 gives "a" and "b". An empty field counts, also
// after a last bar, and an empty line gives one empty field.
std::vector<std::string> SplitsRegel(std::string_view regel, std::size_t hoogstens) {
    std::vector<std::string> velden;
    while (velden.size() < hoogstens) {
        const std::size_t bar = regel.find('|');
        velden.emplace_back(regel.substr(0, bar));
        if (bar == std::string_view::npos) return velden;
        regel.remove_prefix(bar + 1);
    }
    return velden;
}

std::string GeenOefening(std::optional<long> regelsInBestand) {
    std::string tekst = "De regel is leeg; de reeks heeft op elke regel van 1 tot " +
                        std::to_string(kAantalRegels) + " een oefening nodig.";
    if (!regelsInBestand) return tekst;
    const long n = *regelsInBestand;
    if (n == 0) return tekst + " Het bestand is leeg.";
    return tekst + " Het bestand heeft maar " + std::to_string(n) +
           (n == 1 ? " regel." : " regels.");
}

Oefening MaakOefening(std::string_view tekst, const std::string& bestand, long regel) {
    // Must come before the split, which would make one empty field of it and have it reported as a
    // line with missing columns.
    if (tekst.empty()) throw Fout(GeenOefening(), bestand, regel);
    Oefening oefening{SplitsRegel(tekst, kAantalVelden)};
    const std::size_t n = oefening.velden.size();
    if (n < kAantalVelden) {
        // The columns a short line lacks are its last ones: that is how the line is read.
        std::string ontbreekt = kVeldnamen[n];
        for (std::size_t i = n + 1; i < kAantalVelden; ++i)
            ontbreekt += (i + 1 == kAantalVelden ? " en " : ", ") + std::string(kVeldnamen[i]);
        throw Fout("De regel heeft maar " + std::to_string(n) + " van de " +
                       std::to_string(kAantalVelden) + " kolommen; " +
                       (n + 1 == kAantalVelden ? "de kolom " + ontbreekt + " ontbreekt."
                                               : "de kolommen " + ontbreekt + " ontbreken."),
                   bestand, regel);
    }
    return oefening;
}

Oefening LeesOefening(const std::string& datapad, std::int32_t regel) {
    Tekstlezer lezer = Tekstlezer::OpenTextFile(datapad);
    std::string tekst;
    try {
        // Lines count from 1, so regel - 1 lines are skipped; 1 or less reads the first line.
        for (std::int32_t overslaan = regel; overslaan > 1; --overslaan)
            lezer.SkipLine();
        tekst = lezer.ReadLine();
    } catch (const Fout& fout) {
        // Past the end the reader stays open; a line too long closes it.
        if (fout.regel() == 0 || !lezer.IsOpen()) throw;
        throw Fout(GeenOefening(lezer.Regelnummer()), datapad, lezer.Regelnummer() + 1);
    }
    // Stays outside the try: a Fout from here carries a line number while the reader is open, so
    // the catch would report it as the end of the file.
    Oefening oefening = MaakOefening(tekst, datapad, lezer.Regelnummer());
    lezer.Close();
    return oefening;
}

namespace {

// "4 Boeken", "12 potloden": a whole number of 2 or more, then a space. "1 Paar" is one thing,
// and "2,5 kilo kaas" or "2.5 kg" one amount.
bool BegintMetAantal(std::string_view artikel) {
    std::size_t i = artikel.find_first_not_of(' ');
    if (i == std::string_view::npos) return false;
    const std::size_t begin = i;
    while (i < artikel.size() && artikel[i] >= '0' && artikel[i] <= '9')
        ++i;
    if (i == begin || i == artikel.size() || (artikel[i] != ' ' && artikel[i] != '\t'))
        return false;
    const std::string_view cijfers = artikel.substr(begin, i - begin);
    // Leading zeros do not count: "02 boeken" is plural, "01 paar" is not, and a number of only
    // zeros is not either.
    const std::size_t eerste = cijfers.find_first_not_of('0');
    return eerste != std::string_view::npos &&
           (cijfers.size() - eerste > 1 || cijfers[eerste] >= '2');
}

} // namespace

std::string ZinWerkwoord(const std::string& artikel) {
    // "Deze 6 handdoeken" starts with a word, so BegintMetAantal does not see its number.
    const bool meervoud =
        artikel == "2 Overhemden" || artikel == "Deze 6 handdoeken" || BegintMetAantal(artikel);
    return meervoud ? "kosten normaal" : "kost normaal";
}

std::int16_t TrekStartregel(const std::function<float()>& volgende,
                            const std::function<void()>& herzaai) {
    double regel;
    do {
        herzaai();
        const float r = volgende();
        // A draw from 0 up to but not including 1 gives 1 to 40: 0.5 gives 21. A draw of exactly 1
        // gives 41 and is repeated, after a new herzaai.
        regel = std::floor(double(r) * double(40.0f) + double(1.0f));
    } while (!(regel <= 40)); // a value that is no number is drawn again too
    // The lower bound keeps a far negative draw within what the cast can hold.
    return static_cast<std::int16_t>(std::max(regel, -32768.0));
}

std::string Datapad(const std::string& huidigeMap) {
    const bool schuin = !huidigeMap.empty() && huidigeMap.back() == '/';
    return huidigeMap + (schuin ? "Data/prijslab.txt" : "/Data/prijslab.txt");
}

std::string AfbeeldingPad(const std::string& veld, const std::string& huidigeMap) {
    // Also keeps pad.front() below from being called on an empty string.
    if (veld.empty()) return {};
    std::string pad = veld;
    std::replace(pad.begin(), pad.end(), '\\', '/');
    if (pad.front() == '/' || huidigeMap.empty()) return pad;
    return huidigeMap + (huidigeMap.back() == '/' ? "" : "/") + pad;
}

std::string VindAfbeelding(const std::string& veld, const std::vector<std::string>& mappen) {
    // The empty folder makes AfbeeldingPad only turn "\" into "/", so "Beeld\fiets.png" stays
    // relative for the search through mappen.
    return ZoekInSet(AfbeeldingPad(veld, {}), mappen);
}

} // namespace prijslab
