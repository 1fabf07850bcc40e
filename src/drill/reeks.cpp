/*
 * Scores the exercises of a series, decides whether a bonus exercise or the end follows, and
 * builds the messages that go with them. Progress sits in a ReeksStatus: Beoordeel raises its
 * MaxScore, and from that number come both the next kind of exercise and the end of the series.
 * VolgendeModus must therefore run after the check, and AantalJuist must be back at 0 before the
 * next one. Reeksverloop plays this loop with right answers only, to list the exercises of a
 * series.
 */
#include "reeks.h"

#include "weergave.h"

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <string_view>

namespace prijslab {

namespace {

// MaxScore is 16 bits wide; only endless checks of the same exercise could carry it further.
std::int16_t Begrensd(int waarde) {
    // The sum arrives as an int, so the limit is applied before narrowing: 32767 + 5 stays 32767
    // instead of wrapping to a negative score.
    return static_cast<std::int16_t>(
        std::min<int>(waarde, std::numeric_limits<std::int16_t>::max()));
}

// A pupil cannot see a blank before or after a number in the box.
std::string_view ZonderRandblanco(std::string_view tekst) {
    // A box with only spaces and tabs gives an empty view. Otherwise both searches find something:
    // " 12 " has begin 1 and last 2, so length 2. The result points into tekst and must not
    // outlive it.
    const std::size_t begin = tekst.find_first_not_of(" \t");
    if (begin == std::string_view::npos) return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

template <std::size_t N> bool EenVan(int waarde, const std::array<std::int16_t, N>& lijst) {
    return std::find(lijst.begin(), lijst.end(), waarde) != lijst.end();
}

} // namespace

int DoelscoreVoor(int aantalOefeningen, std::int16_t niveau) {
    const int doel = aantalOefeningen == 10 ? 30 : aantalOefeningen == 20 ? 60 : 100;
    return niveau == 1 ? doel : doel * 2;
}

bool Beoordeel(ReeksStatus& status, const std::array<std::string, 5>& ingevuld,
               const Antwoorden& verwacht) {
    const auto juist = InVolgorde(verwacht);
    const bool bonus = status.Modus == 2;
    // Any other Modus leaves the status untouched and counts as not right.
    if (status.Modus != 1 && !bonus) return false;
    const std::size_t vakjes = bonus ? 5 : 2;
    const int punten = status.Niveau == 1 ? 1 : 2;
    for (std::size_t i = 0; i < vakjes; ++i) {
        // Texts are compared, not numbers, so apart from outer blanks an answer must match
        // character for character.
        if (ZonderRandblanco(ingevuld[i]) == *juist[i]) {
            ++status.AantalJuist;
            status.Score += punten;
        }
    }
    // Grows by the full points, right or wrong: a level 2 bonus exercise with four boxes right
    // adds 8 to Score and 10 here.
    status.HaalbareScore += int(vakjes) * punten;
    if (bonus)
        status.MaxScore = VerhoogMaxBonus(status.MaxScore, status.Niveau);
    else
        status.MaxScore = Begrensd(status.MaxScore + SchemaVoor(status.Niveau).stap);
    return status.AantalJuist == int(vakjes);
}

// Every level but 1 takes the second schedule, the same split as in DoelscoreVoor, so steps and
// goal stay on one scale.
const Schema& SchemaVoor(std::int16_t niveau) {
    return niveau == 1 ? kSchemaNiveau1 : kSchemaNiveau2;
}

std::int16_t VerhoogMaxBonus(std::int16_t maxScore, std::int16_t niveau) {
    const Schema& schema = SchemaVoor(niveau);
    int nieuw = maxScore + schema.bonusStap;
    // The lists hold the sum before correction. At level 1, 22 + 5 = 27 becomes 28, and the next
    // normal exercise lands on 30; 93 + 5 = 98 becomes 100.
    if (EenVan(nieuw, schema.kleineBijstelling.waarden))
        nieuw += schema.kleineBijstelling.extra;
    else if (EenVan(nieuw, schema.groteBijstelling.waarden))
        nieuw += schema.groteBijstelling.extra;
    return Begrensd(nieuw);
}

bool IsBonusMoment(std::int16_t maxScore, std::int16_t niveau) {
    return EenVan(maxScore, SchemaVoor(niveau).bonusNa);
}

std::int16_t VolgendeModus(const ReeksStatus& status) {
    // At level 1 a MaxScore of 60 is a bonus moment in a series of 30 exercises but the end of a
    // series of 20, hence the second test.
    const bool bonus = IsBonusMoment(status.MaxScore, status.Niveau) && !ReeksKlaar(status);
    return bonus ? 2 : 1;
}

bool ReeksKlaar(const ReeksStatus& status) {
    // An exact match, so a changed step or correction in the schedule must still land on the
    // Doelscore; a MaxScore that jumps over it does not end the series.
    return status.MaxScore == status.Doelscore;
}

std::vector<Reeksstap> Reeksverloop(int aantal, std::int16_t niveau, std::int16_t startregel,
                                    const std::function<std::int16_t()>& nieuweStart) {
    ReeksStatus status;
    status.Niveau = niveau;
    status.Doelscore = DoelscoreVoor(aantal, niveau);
    status.Startregel = startregel;
    status.Regel = startregel;
    // Every box right: what is typed is what is expected.
    const Antwoorden verwacht{"1", "2", "3", "4", "5"};
    const std::array<std::string, 5> ingevuld{"1", "2", "3", "4", "5"};
    std::vector<Reeksstap> stappen;
    // Every Doelscore is reached by the 30th exercise; the bound is a guard.
    while (stappen.size() < 30) {
        // Recorded before the check, while Modus still tells the kind of this exercise and not of
        // the next.
        stappen.push_back({status.Regel, status.Modus == 2});
        Beoordeel(status, ingevuld, verwacht);
        status.Modus = VolgendeModus(status);
        if (ReeksKlaar(status)) break;
        status.AantalJuist = 0;
        status.Regel += 1;
        if (status.Regel > kAantalRegels) {
            status.Startregel = nieuweStart();
            status.Regel = status.Startregel;
        }
    }
    return stappen;
}

std::optional<std::string> EindeTelregel(int doelscore, std::int16_t niveau) {
    // The level is needed to read the goal back: 60 means 20 exercises at level 1 but 10 at level
    // 2.
    const int stap = niveau == 1 ? 1 : 2;
    if (doelscore == 30 * stap) return "Je hebt 10 oefeningen gemaakt.";
    if (doelscore == 60 * stap) return "Je hebt 20 oefeningen gemaakt.";
    if (doelscore == 100 * stap) return "Je hebt 30 oefeningen gemaakt.";
    return std::nullopt;
}

Melding UitslagMelding(bool bonus, bool allesJuist, const Vraagteksten& v, const Antwoorden& a) {
    const std::string lijnA = v.Vraag3 + " % van " + v.Vraag2 + " € is " + a.Korting1 + " €";
    const std::string lijnB = v.Vraag2 + " € min " + a.Korting1 + " € is " + a.Netto1 + " €";
    std::string uitwerking = Regels({"Het juiste antwoord is :", lijnA, lijnB});
    if (bonus) {
        // Regels puts no line end after its last line, so the bonus part brings its own.
        uitwerking +=
            "\r\n" + Regels({
                         v.Vraag4 + " € stuks maal " + a.Netto1 + " € is " + a.Prijs2 + " €",
                         v.Vraag5 + " % van " + a.Prijs2 + " € is " + a.Korting2 + " €",
                         a.Prijs2 + " € min " + a.Korting2 + " € is " + a.Netto2 + " €",
                     });
    }
    if (allesJuist) {
        return {"PRIMA ZO !", Meldingsoort::Informatie,
                Regels({"Je antwoorden waren allemaal JUIST.", "", uitwerking, "",
                        "Probeer de volgende oefening op te lossen."})};
    }
    return {"OEPS ! FOUT !", Meldingsoort::Uitroep,
            Regels({"Je hebt niet alles juist opgelost !", "Heb je alle vakjes ingevuld en",
                    "(eventueel) een komma gebruikt ?", "", uitwerking, "",
                    "Probeer de volgende oefening eens."})};
}

Melding BonusMelding() {
    return {"BONUS : EXTRA PUNTEN !", Meldingsoort::Informatie,
            Regels({"Met de volgende oefening kun je", "EXTRA punten verdienen.",
                    "Je dient dan 5 vakjes in te vullen."})};
}

std::optional<Melding> EindeMelding(int doelscore, std::int16_t niveau) {
    const std::optional<std::string> telregel = EindeTelregel(doelscore, niveau);
    if (!telregel) return std::nullopt;
    return Melding{"EINDE VAN DE OEFENING !", Meldingsoort::Informatie,
                   Regels({*telregel, "", "Klik op 'Starten' als je opnieuw wil beginnen."})};
}

int MaxLengteVoor(const std::string& verwacht) {
    // Characters, not bytes: continuation bytes of UTF-8 do not count.
    const auto tekens = std::count_if(verwacht.begin(), verwacht.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    // An expected "12345,67" has 8 characters and gives 8; shorter texts keep 7.
    return std::max(7, int(tekens));
}

const char* NiveauNaam(std::int16_t niveau) {
    return niveau == 1 ? "gemakkelijk" : "moeilijk";
}

} // namespace prijslab
