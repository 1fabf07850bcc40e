#pragma once
// The exercise table: one exercise a line, fields separated by "|", read afresh for every
// exercise.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace prijslab {

// The seven fields of a table line by name, in their order in the line.
enum class Veld : int {
    Afbeelding,
    Artikel,
    PrijsMakkelijk,
    PrijsMoeilijk,
    Kortingsbon,
    Aantal,
    ExtraKorting,
};

inline constexpr std::size_t kAantalVelden = 7;

// What a teacher calls each field: the heading of its column in the window for making sets, and
// the name every message about the table uses, so that the three programs name it alike.
inline constexpr std::array<const char*, kAantalVelden> kVeldnamen = {
    "Afbeelding",    "Artikel",      "Prijs niveau 1", "Prijs niveau 2",
    "Kortingsbon %", "Aantal stuks", "Extra korting %"};
inline const char* Veldnaam(Veld veld) {
    return kVeldnamen.at(std::size_t(veld));
}

// The seven fields of one table line, as they stand there (no trimming). Lines may hold more
// fields; the rest is ignored.
struct Oefening {
    std::vector<std::string> velden;

    const std::string& operator[](Veld veld) const { return velden.at(std::size_t(veld)); }

    const std::string& Afbeelding() const { return velden.at(0); }
    const std::string& Artikel() const { return velden.at(1); }
    const std::string& PrijsMakkelijk() const { return velden.at(2); }
    const std::string& PrijsMoeilijk() const { return velden.at(3); }
    const std::string& Kortingsbon() const { return velden.at(4); }
    const std::string& Aantal() const { return velden.at(5); }
    const std::string& ExtraKorting() const { return velden.at(6); }
};

inline constexpr std::int32_t kAantalRegels = 40; // a series uses lines 1 to 40 of the table

// The first `hoogstens` fields of a line split at every "|" (what follows them is not split, so
// a line of bars costs no more than seven fields): two bars in a row give an empty field, an
// empty line one empty field.
std::vector<std::string> SplitsRegel(std::string_view regel, std::size_t hoogstens);

// Why a line of the table holds no exercise: it is empty, or the table ends before it. The
// program, prijslab-tabel and the window for making sets say it in the same words; where the
// lines of the file are known (regelsInBestand) a sentence with their number follows.
std::string GeenOefening(std::optional<long> regelsInBestand = {});

// The exercise in one line of text; fewer than seven fields throws Fout naming the line and the
// columns it lacks.
Oefening MaakOefening(std::string_view tekst, const std::string& bestand, long regel);

// Line `regel` (1-based) of the table at datapad. Throws Fout when the table is missing, too
// short (as GeenOefening says), or the line has fewer than seven fields.
Oefening LeesOefening(const std::string& datapad, std::int32_t regel);

// The verb after the article: "kosten normaal" for an article that starts with a whole number of
// 2 or more ("3 Kinderboeken") and for the two other plural articles of the shipped table;
// "kost normaal" for every other.
std::string ZinWerkwoord(const std::string& artikel);

// The draw of KiesStartregel: volgende gives a value in [0, 1), herzaai seeds the generator anew.
std::int16_t TrekStartregel(const std::function<float()>& volgende,
                            const std::function<void()>& herzaai);

// The table beside the current directory: huidigeMap + "/Data/prijslab.txt".
std::string Datapad(const std::string& huidigeMap);

// Where the picture of field 0 is: "\" works as "/", a relative path counts from huidigeMap, an
// empty field gives an empty path (no picture).
std::string AfbeeldingPad(const std::string& veld, const std::string& huidigeMap);

// The picture of field 0 looked for in each folder in turn (a teacher's set, then the shipped
// set): the first path that exists, else the path in the first folder, which then says where it
// was looked for. An empty field, and a name that leaves the set (see BinnenSet), give an empty
// path.
std::string VindAfbeelding(const std::string& veld, const std::vector<std::string>& mappen);

} // namespace prijslab
