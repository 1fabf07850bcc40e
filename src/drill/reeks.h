#pragma once
// A series of exercises: its state, the check of the answers, the schedule of bonus exercises and
// the end, and the texts of the messages that go with them.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "antwoorden.h"

namespace prijslab {

struct ReeksStatus {
    std::int16_t Niveau = 1; // 1 or 2, see NiveauNaam
    int Doelscore = 30;      // MaxScore at which the series ends
    int Score = 0;
    std::int16_t MaxScore = 0; // running maximum, also the progress of the series
    // The points the boxes checked so far could earn: what the pupil's score is measured
    // against. MaxScore runs ahead of it after some bonus exercises, as the schedule needs.
    int HaalbareScore = 0;
    std::int16_t Modus = 1; // 1 = normal exercise (two boxes), 2 = bonus exercise (five)
    int AantalJuist = 0;
    std::int16_t Startregel = 1;
    std::int32_t Regel = 1;
};

// 30, 60 or 100 for 10, 20 or 30 exercises (other counts count as 30), doubled above level 1.
// What a teacher and a pupil call a level: "gemakkelijk" (1) or "moeilijk" (2).
const char* NiveauNaam(std::int16_t niveau);

int DoelscoreVoor(int aantalOefeningen, std::int16_t niveau);

// The check: compares the boxes of the current kind of exercise with the expected texts (blanks
// before and after an answer do not count), adds the points, the points the boxes could earn
// and raises MaxScore. True when every box of this exercise is right (AantalJuist is exactly 2
// or 5, so a second check of the same exercise is never all right).
bool Beoordeel(ReeksStatus& status, const std::array<std::string, 5>& ingevuld,
               const Antwoorden& verwacht);

// The progress schedule of a level, as one table: how far MaxScore rises with a normal and a
// bonus exercise, after which MaxScores a bonus exercise comes, and at which MaxScores a bonus
// exercise's rise is made larger so that 10, 20 and 30 exercises land on the Doelscore.
struct Bijstelling {
    std::array<std::int16_t, 4> waarden; // unused places hold 0, which a rise never reaches
    std::int16_t extra;
};
struct Schema {
    std::int16_t stap;
    std::int16_t bonusStap;
    std::array<std::int16_t, 10> bonusNa;
    Bijstelling kleineBijstelling, groteBijstelling;
};
inline constexpr Schema kSchemaNiveau1 = {
    2, 5, {4, 13, 22, 32, 41, 50, 60, 71, 82, 93}, {{27, 55, 0, 0}, 1}, {{65, 76, 87, 98}, 2}};
inline constexpr Schema kSchemaNiveau2 = {4,
                                          10,
                                          {8, 26, 44, 64, 82, 100, 120, 142, 164, 186},
                                          {{54, 110, 0, 0}, 2},
                                          {{130, 152, 174, 196}, 4}};
const Schema& SchemaVoor(std::int16_t niveau);

// MaxScore after a bonus exercise; its steps make 10, 20 and 30 exercises land on the Doelscore.
std::int16_t VerhoogMaxBonus(std::int16_t maxScore, std::int16_t niveau);

// Whether the exercise after this MaxScore is a bonus exercise.
bool IsBonusMoment(std::int16_t maxScore, std::int16_t niveau);

// The kind of the exercise after a check: 2 (bonus) at a bonus moment, else 1. The check that
// ends the series announces no bonus exercise, since none would come.
std::int16_t VolgendeModus(const ReeksStatus& status);

// Whether the check just done ended the series.
bool ReeksKlaar(const ReeksStatus& status);

// One exercise of a series: the table line it is read from and whether it is a bonus exercise.
struct Reeksstap {
    std::int32_t regel = 1;
    bool bonus = false;

    friend bool operator==(const Reeksstap&, const Reeksstap&) = default;
};

// The exercises a pupil who answers every exercise right is asked, in order, for aantal (10, 20
// or 30) exercises at the level from the start line: the check, the choice of the next kind and
// the end test the main window runs, with "Volgende" moving one line on. A pass that passes line
// 40 goes on at the line nieuweStart gives (the program draws it with TrekStartregel).
std::vector<Reeksstap> Reeksverloop(int aantal, std::int16_t niveau, std::int16_t startregel,
                                    const std::function<std::int16_t()>& nieuweStart);

// "Je hebt 10 oefeningen gemaakt." and so on; nothing for a Doelscore the level does not know.
std::optional<std::string> EindeTelregel(int doelscore, std::int16_t niveau);

// A message box: title, its kind (the icon it shows) and text (lines joined by CR LF).
enum class Meldingsoort { Informatie, Uitroep };
struct Melding {
    std::string titel;
    Meldingsoort soort;
    std::string tekst;
};

// The captions of lblVraag2 to lblVraag5: shown price, coupon, Aantal, ExtraKorting.
struct Vraagteksten {
    std::string Vraag2, Vraag3, Vraag4, Vraag5;
};

// The feedback after a check, with the worked answer.
Melding UitslagMelding(bool bonus, bool allesJuist, const Vraagteksten& v, const Antwoorden& a);
Melding BonusMelding();
std::optional<Melding> EindeMelding(int doelscore, std::int16_t niveau);

// MaxLength of an answer box: 7, or more so that the expected text fits.
int MaxLengteVoor(const std::string& verwacht);

} // namespace prijslab
