/*
 * Checks the lines of an exercise table and gathers what is wrong with them as findings, so that
 * one pass can report several. ControleerTabel reads the lines in order and hands them to
 * ControleerRegel, which parses a line and lets a Regelcontrole look at its picture, its numbers
 * and the answers worked out for both levels. Regelcontrole appends to the result vector of its
 * caller, so the order of the checks is the order of the findings. Warnings leave a table usable;
 * a problem makes Problemen true and WeigerBijProbleem throw.
 */
#include "regels.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "bestand/afbeelding.h"
#include "bestand/sets.h"
#include "bestand/tekstbestand.h"
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/uitwerking.h"

namespace prijslab {

namespace {

constexpr std::size_t kZichtbaar = 7; // what an answer box shows without scrolling

enum class Soort { Prijs, Procent, Stuks };
struct Getalveld {
    Veld veld;
    Soort soort;
};
// The order here is the order in which a line's number findings appear. The size must match the
// rows: a missing row would be filled with zero values and checked as a price.
constexpr std::array<Getalveld, 5> kGetalvelden = {{{Veld::PrijsMakkelijk, Soort::Prijs},
                                                    {Veld::PrijsMoeilijk, Soort::Prijs},
                                                    {Veld::Kortingsbon, Soort::Procent},
                                                    {Veld::Aantal, Soort::Stuks},
                                                    {Veld::ExtraKorting, Soort::Procent}}};

// Nothing when the value suits its field, else what is wrong with it.
std::optional<std::string> BuitenBereik(Soort soort, double waarde) {
    switch (soort) {
    case Soort::Prijs:
        if (waarde <= 0) return "een prijs moet groter zijn dan 0.";
        break;
    case Soort::Procent:
        // Both ends are allowed: 0 and 100 pass.
        if (waarde < 0 || waarde > 100) return "een percentage moet tussen 0 en 100 liggen.";
        break;
    case Soort::Stuks:
        // Rounding down changes a number with a fraction: 2.5 becomes 2, differs and is refused,
        // while 3 stays 3 and passes.
        if (waarde < 1 || waarde != std::floor(waarde))
            return "het aantal stuks moet een geheel getal zijn van minstens 1.";
        break;
    }
    return std::nullopt;
}

std::string Aanhalen(std::string_view tekst) {
    return "\"" + std::string(tekst) + "\"";
}

// Every message about a column starts alike, with the column as its heading names it.
std::string InKolom(const char* kolom) {
    return "In de kolom " + std::string(kolom) + " staat ";
}

// Collects the findings of one line. It keeps a reference to the caller's vector, which must
// outlive it.
class Regelcontrole {
  public:
    Regelcontrole(long regel, std::vector<Bevinding>& uit) : regel_(regel), uit_(uit) {}

    void Meld(std::optional<Veld> veld, std::string tekst) {
        uit_.push_back({regel_, veld, Ernst::Probleem, std::move(tekst)});
    }
    void Waarschuw(std::optional<Veld> veld, std::string tekst) {
        uit_.push_back({regel_, veld, Ernst::Waarschuwing, std::move(tekst)});
    }

    void Afbeelding(const std::string& veld, const std::vector<std::string>& mappen) {
        // A line without a picture is allowed and gives no finding.
        if (veld.empty()) return;
        const std::string wie = InKolom(Veldnaam(Veld::Afbeelding)) + Aanhalen(veld);
        // This test comes before the search, so a path that leaves the set is not looked up in the
        // folders.
        if (!BinnenSet(AfbeeldingPad(veld, {}))) {
            Meld(Veld::Afbeelding,
                 wie + ": die afbeelding ligt buiten de set. Een afbeelding staat in de map van "
                       "de set en heet zoals Beeld\\fiets.gif: zonder \"..\" en niet vanaf \"/\".");
            return;
        }
        const std::string pad = VindAfbeelding(veld, mappen);
        try {
            ControleerAfbeelding(pad);
        } catch (const Fout& fout) {
            // A missing file is recognised by its message text, so this branch depends on the
            // picture check wording ENOENT through Foutreden. Any other text gets the general
            // message, which includes the reason.
            if (fout.wat() == Foutreden(ENOENT))
                Meld(Veld::Afbeelding,
                     wie + ": die afbeelding bestaat niet (gezocht als " + pad + ").");
            else
                Meld(Veld::Afbeelding, wie + " (gevonden als " + pad + "). " + fout.wat());
        }
    }

    // Reports at most one finding for a field. The tests run from worst to mildest: too large, no
    // number at all, out of range, and last a warning for text left after a usable number.
    void Getal(const Oefening& oefening, const Getalveld& veld) {
        const std::string& tekst = oefening[veld.veld];
        const std::string wie = InKolom(Veldnaam(veld.veld)) + Aanhalen(tekst);
        double waarde;
        std::size_t gelezen = 0;
        try {
            waarde = LeesGetal(tekst, &gelezen);
        } catch (const std::overflow_error&) {
            Meld(veld.veld, wie + ": dat getal is te groot om mee te rekenen.");
            return;
        }
        if (gelezen == 0) {
            // An empty or blank field is told apart from unreadable text just for the wording;
            // both are problems.
            const bool leeg = tekst.find_first_not_of(" \t") == std::string::npos;
            Meld(veld.veld, (leeg ? InKolom(Veldnaam(veld.veld)) + "niets"
                                  : wie + ": dat is geen getal zoals Prijslab het leest") +
                                "; het wordt gelezen als " + MetPunt(waarde) + ".");
            return;
        }
        // The range is judged on the part that was read, before any leftover text: a price of
        // "0,50" counts as 0 up to the comma and is refused here, without the hint about the
        // point.
        if (auto probleem = BuitenBereik(veld.soort, waarde)) {
            Meld(veld.veld, wie + ": " + *probleem);
            return;
        }
        if (gelezen < tekst.size()) {
            // The program reads up to the first character that cannot go on with the number.
            const char stop = tekst[gelezen];
            std::string melding =
                wie + ": dat telt als " + MetPunt(waarde) + ", want Prijslab leest een getal tot ";
            if (stop == ',') {
                std::string metPunt = tekst;
                metPunt[gelezen] = '.';
                std::size_t heel = 0;
                // The text is read again with a point in place of the comma, and the hint is given
                // only if that reads to the end. "12,50" stops at 2, and "12.50" is read in full,
                // so it is suggested; "12,50 euro" gets no suggestion.
                LeesGetal(metPunt, &heel);
                melding += "de komma.";
                if (heel == metPunt.size()) melding += " Schrijf een punt: " + metPunt + ".";
            } else {
                melding += Aanhalen(std::string(1, stop)) + ".";
            }
            Waarschuw(veld.veld, melding);
        }
    }

    // Nothing when a number of the level is too large to compute with (reported here).
    std::optional<Uitwerking> Bereken(const Oefening& oefening, std::int16_t niveau) {
        try {
            return WerkUit(oefening, niveau);
        } catch (const std::overflow_error& e) {
            // No column is named, since the failure arises in the calculation. The caller still
            // tries the other level.
            Meld(std::nullopt, "Niveau " + std::to_string(niveau) +
                                   ": de antwoorden kunnen niet berekend worden. " + e.what());
            return std::nullopt;
        }
    }

    // Answers and kAntwoordvakken are matched by index, so both must keep the same order. One
    // answer can get both warnings: "1234,567" has 8 characters and 3 decimals.
    void Antwoordteksten(std::int16_t niveau, const Antwoorden& a) {
        const auto teksten = InVolgorde(a);
        for (std::size_t i = 0; i < teksten.size(); ++i) {
            const std::string& tekst = *teksten[i];
            const std::string wie = InKolom(kAntwoordvakken[i].kop) + "op niveau " +
                                    std::to_string(niveau) + " het antwoord " + tekst +
                                    ": dat heeft ";
            // The box takes the whole answer, but the pupil no longer sees all of it.
            if (tekst.size() > kZichtbaar)
                Waarschuw(std::nullopt,
                          wie + std::to_string(tekst.size()) +
                              " tekens en past niet zichtbaar in het vakje van de leerling.");
            // Pupils work out a discount in cents; the bonus steps at level 2 to a tenth of one.
            const std::size_t komma = tekst.find(',');
            // Counts what follows the comma: "12,345" has 6 characters with the comma at 2, so 6 -
            // 2 - 1 = 3.
            const std::size_t decimalen = komma == std::string::npos ? 0 : tekst.size() - komma - 1;
            // The condition groups as (i < 2 || niveau == 1): the first two answers get 2 decimals
            // at either level, the others 3 at level 2.
            const std::size_t grens = i < 2 || niveau == 1 ? 2 : 3;
            if (decimalen > grens)
                Waarschuw(std::nullopt,
                          wie + std::to_string(decimalen) +
                              " cijfers na de komma; op dit niveau rekent een leerling met "
                              "hoogstens " +
                              std::to_string(grens) + ".");
        }
    }

  private:
    long regel_;
    std::vector<Bevinding>& uit_;
};

} // namespace

std::vector<Bevinding> ControleerRegel(long regel, std::string_view tekst,
                                       const std::vector<std::string>& afbeeldingMappen,
                                       std::optional<std::size_t> lengteInBestand) {
    std::vector<Bevinding> uit;
    Regelcontrole controle(regel, uit);
    // Without a length from the file, the size of the text itself counts. A line of exactly
    // kMaxRegelLengte passes; a longer one is not parsed.
    if (lengteInBestand.value_or(tekst.size()) > kMaxRegelLengte) {
        controle.Meld(std::nullopt, RegelTeLang());
        return uit;
    }
    Oefening oefening;
    try {
        oefening = MaakOefening(tekst, {}, regel);
    } catch (const Fout& fout) {
        // Without a parsed exercise there are no fields to check, so this is the line's sole
        // finding.
        controle.Meld(std::nullopt, fout.wat());
        return uit;
    }
    controle.Afbeelding(oefening.Afbeelding(), afbeeldingMappen);
    for (const Getalveld& veld : kGetalvelden)
        controle.Getal(oefening, veld);
    // The answers are worked out even when a field already has a problem, so findings on both can
    // appear together.
    for (std::int16_t niveau : {1, 2})
        if (auto antwoorden = controle.Bereken(oefening, niveau))
            controle.Antwoordteksten(niveau, antwoorden->antwoorden);
    return uit;
}

Bevinding OntbrekendeRegel(long aantal) {
    return {aantal + 1, std::nullopt, Ernst::Probleem, GeenOefening(aantal)};
}

bool Tabeluitslag::Problemen() const {
    return std::any_of(bevindingen.begin(), bevindingen.end(),
                       [](const Bevinding& b) { return b.ernst == Ernst::Probleem; });
}

Tabeluitslag ControleerTabel(const std::string& datapad,
                             const std::vector<std::string>& afbeeldingMappen) {
    // Opening stands outside the try, so a Fout from it goes straight to the caller.
    Tekstlezer lezer = Tekstlezer::OpenTextFile(datapad);
    Tabeluitslag uitslag;
    try {
        for (long regel = 1; regel <= kAantalRegels; ++regel) {
            // The line is stored only once ReadLine has succeeded. After a failure regels is
            // therefore shorter, and the finding added below has a line number beyond its end.
            uitslag.regels.push_back(lezer.ReadLine());
            for (Bevinding& b : ControleerRegel(regel, uitslag.regels.back(), afbeeldingMappen))
                uitslag.bevindingen.push_back(std::move(b));
        }
    } catch (const Fout& fout) {
        if (fout.regel() == 0) throw; // the file itself fails, not one of its lines
        // A line too long closes the reader; a missing line leaves it at the end.
        uitslag.bevindingen.push_back(
            lezer.IsOpen() ? OntbrekendeRegel(fout.regel() - 1)
                           : Bevinding{fout.regel(), std::nullopt, Ernst::Probleem, fout.wat()});
    }
    lezer.Close();
    return uitslag;
}

void WeigerBijProbleem(const Tabeluitslag& uitslag, const std::string& datapad) {
    // Findings are stored in line order, so the one thrown belongs to the earliest line with a
    // problem; warnings are passed over.
    for (const Bevinding& b : uitslag.bevindingen)
        if (b.ernst == Ernst::Probleem) throw Fout(b.tekst, datapad, b.regel);
}

} // namespace prijslab
