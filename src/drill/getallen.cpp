/*
 * Turns number texts into doubles and back, and judges what a teacher types. LeesGetal gathers the
 * characters it accepts into a bare string and lets from_chars convert it; GetalTekst goes the
 * other way through Rond15, which gives a sign, a digit string and an exponent. LeesGetypt works
 * on the text itself: it peels signs, euro and percent marks off the edges, then sorts what is
 * left by its points and commas. No function keeps state between calls.
 */
#include "getallen.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace prijslab {

// Blanks may stand between digits, so "1 250" reads as 1250, but a carriage return is not skipped
// and ends the number. A lone sign or point has no digit and gives 0.
double LeesGetal(std::string_view tekst, std::size_t* gelezen) {
    if (gelezen) *gelezen = 0;
    // Gather the characters of the number, blanks left out, in the form from_chars reads.
    std::string getal;
    bool negatief = false;
    std::size_t i = 0;
    auto overslaan = [&] {
        while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t' || tekst[i] == '\n'))
            ++i;
    };
    auto cijfer = [&] { return i < tekst.size() && tekst[i] >= '0' && tekst[i] <= '9'; };

    overslaan();
    if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-')) negatief = tekst[i++] == '-';
    bool punt = false, mantisse = false;
    // These counts place the first significant digit for the range check at the end: "12.5" has 2
    // digits before the point, "0.005" has none and 2 zeros after it.
    int cijfersVoorPunt = 0, nullenNaPunt = 0;
    bool nietNul = false;
    for (;; ++i) {
        overslaan();
        if (cijfer()) {
            mantisse = true;
            if (tekst[i] != '0') nietNul = true;
            if (!punt && nietNul) ++cijfersVoorPunt;
            if (punt && !nietNul) ++nullenNaPunt;
            getal += tekst[i];
        } else if (i < tekst.size() && tekst[i] == '.' && !punt) {
            punt = true;
            getal += '.';
        } else {
            break;
        }
    }
    if (!mantisse) return 0.0;
    long exponent = 0;
    if (i < tekst.size() && (tekst[i] == 'E' || tekst[i] == 'e')) {
        // An E without digits after it is not part of the number: "12E+" goes back to the E and
        // reads as 12, with gelezen 2.
        std::size_t terug = i;
        ++i;
        overslaan();
        bool expNegatief = false;
        if (i < tekst.size() && (tekst[i] == '+' || tekst[i] == '-'))
            expNegatief = tekst[i++] == '-';
        // The exponent's digits are read whole, leading zeros included; one of more than seven
        // digits after them can only overflow or underflow, whatever the mantissa (a line holds
        // far fewer digits), so it is held as 9999999.
        std::string exp;
        bool expCijfers = false;
        for (;; ++i) {
            overslaan();
            if (!cijfer()) break;
            expCijfers = true;
            // Leading zeros are not stored, so they use up none of the seven places; expCijfers
            // remembers them, and "E000" is exponent 0.
            if (exp.empty() && tekst[i] == '0') continue;
            if (exp.size() < 7)
                exp += tekst[i];
            else
                exp = "9999999";
        }
        if (!expCijfers) {
            i = terug;
        } else {
            exponent = exp.empty() ? 0 : std::stol(exp);
            if (expNegatief) exponent = -exponent;
            getal += 'e' + std::to_string(exponent);
        }
    }
    if (gelezen) {
        overslaan();
        *gelezen = i;
    }
    // A mantissa of only zeros is zero whatever its exponent; in the range check below "0E999"
    // would have orde 999 and count as too large.
    if (!nietNul) return negatief ? -0.0 : 0.0;
    double waarde = 0;
    auto [ptr, ec] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    // from_chars gives the same code for too large and too small and leaves waarde unchanged.
    // "12E400" has orde 402 and throws; "0.005E-400" has -402 and reads as 0.
    if (ec == std::errc::result_out_of_range) {
        // Where the first significant digit stands decides: too large, or too small for a double.
        const long orde = exponent + (cijfersVoorPunt > 0 ? cijfersVoorPunt : -nullenNaPunt);
        if (orde > 0) throw std::overflow_error("Het getal is te groot.");
        waarde = 0.0;
    } else if (ec != std::errc()) {
        waarde = 0.0;
    }
    return negatief ? -waarde : waarde;
}

// For 23.7 to_chars writes "2.37000000000000e+01"; that leaves the digits "237", and exponent 1
// becomes 2 because the value is held as 0.237 x 10^2. Zero and values that are not finite both
// give empty cijfers, so GetalTekst tests for the latter first.
Decimaal Rond15(double waarde) {
    Decimaal d;
    if (waarde == 0 || !std::isfinite(waarde)) return d;
    d.negatief = waarde < 0;
    char buf[64];
    // Scientific notation with 14 digits after the point is the value rounded to 15 digits.
    auto [end, ec] =
        std::to_chars(buf, buf + sizeof buf, std::fabs(waarde), std::chars_format::scientific, 14);
    (void)ec;
    std::string_view s(buf, std::size_t(end - buf));
    const std::size_t e = s.find('e');
    for (char c : s.substr(0, e))
        if (c != '.') d.cijfers += c;
    while (!d.cijfers.empty() && d.cijfers.back() == '0')
        d.cijfers.pop_back();
    int exp10 = 0;
    // from_chars takes a minus sign but no plus, so the "+" of "e+01" is stepped over.
    std::from_chars(s.data() + e + 1 + (s[e + 1] == '+'), s.data() + s.size(), exp10);
    d.exponent = exp10 + 1;
    return d;
}

std::string GetalTekst(double waarde) {
    // Only absurd table numbers get here (a price of 1E+300 times a coupon of 1E+300).
    if (!std::isfinite(waarde)) throw std::overflow_error("Het bedrag is te groot.");
    const Decimaal d = Rond15(waarde);
    // Zero has no digits. Returning here also writes -0.0 as "0", without a sign.
    if (d.cijfers.empty()) return "0";
    std::string geheel, breuk;
    const int n = int(d.cijfers.size());
    // The exponent says where the comma falls. 0.05 is "5" with exponent -1, so one zero goes in
    // front: "0,05". 1200 is "12" with exponent 4 and gets two zeros behind it; 23.7 is "237" with
    // exponent 2 and is split after "23".
    if (d.exponent <= 0) {
        geheel = "0";
        breuk = std::string(std::size_t(-d.exponent), '0') + d.cijfers;
    } else if (d.exponent >= n) {
        geheel = d.cijfers + std::string(std::size_t(d.exponent - n), '0');
    } else {
        geheel = d.cijfers.substr(0, std::size_t(d.exponent));
        breuk = d.cijfers.substr(std::size_t(d.exponent));
    }
    std::string tekst = d.negatief ? "-" : "";
    tekst += geheel;
    if (!breuk.empty()) tekst += "," + breuk;
    return tekst;
}

std::string MetKomma(std::string_view getal) {
    std::string tekst(getal);
    // In a number text every point is a decimal point: the calculator's " 1.." is two presses of
    // its comma key.
    std::replace(tekst.begin(), tekst.end(), '.', ',');
    return tekst;
}

std::string MetPunt(std::string_view getal) {
    std::string tekst(getal);
    std::replace(tekst.begin(), tekst.end(), ',', '.');
    return tekst;
}

std::string MetPunt(double waarde) {
    return MetPunt(GetalTekst(waarde));
}

namespace {

// A price copied from a web page or a document brings (narrow) no-break spaces.
constexpr std::string_view blanco[] = {" ", "\t", "\r", "\n", "\xC2\xA0", "\xE2\x80\xAF"};

// The no-break spaces take several bytes in UTF-8, so blanks are stripped as strings. The result
// is a view into the caller's text.
std::string_view ZonderBlanco(std::string_view t) {
    // Stripping one kind can bring an earlier kind of the list to the edge, so the passes go on
    // until one finds nothing.
    for (bool verder = true; verder;) {
        verder = false;
        for (std::string_view b : blanco) {
            if (t.starts_with(b)) {
                t.remove_prefix(b.size());
                verder = true;
            }
            if (t.ends_with(b)) {
                t.remove_suffix(b.size());
                verder = true;
            }
        }
    }
    return t;
}

bool HeeftBlanco(std::string_view t) {
    return std::any_of(std::begin(blanco), std::end(blanco),
                       [&](std::string_view b) { return t.find(b) != std::string_view::npos; });
}

bool Cijfer(char c) {
    return c >= '0' && c <= '9';
}
bool Letter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool AlleenCijfers(std::string_view t) {
    return std::all_of(t.begin(), t.end(), Cijfer);
}

bool Gelijk(std::string_view a, std::string_view b) {
    auto klein = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return klein(x) == klein(y); });
}
bool BegintMet(std::string_view t, std::string_view w) {
    return t.size() >= w.size() && Gelijk(t.substr(0, w.size()), w);
}
bool EindigtOp(std::string_view t, std::string_view w) {
    return t.size() >= w.size() && Gelijk(t.substr(t.size() - w.size()), w);
}

struct Euroteken {
    std::string_view tekst;
    const char* naam;
};
// "euro" before "eur", or "euro 12" would leave an "o".
constexpr Euroteken eurotekens[] = {
    {"€", "het euroteken"}, {"euro", "het woord euro"}, {"eur", "de afkorting EUR"}};

// Groups of three digits after a first group of one to three, split by `scheiding`.
bool InGroepen(std::string_view t, char scheiding) {
    // "1.250.000" passes; "12.50" fails on its group of two, "0.125" on its leading zero and
    // "1.250." on the empty last group. One to three digits without a separator pass too, so
    // callers look for a separator first.
    std::size_t eind = t.find(scheiding);
    std::string_view eerste = t.substr(0, eind);
    if (eerste.empty() || eerste.size() > 3 || eerste[0] == '0' || !AlleenCijfers(eerste))
        return false;
    while (eind != std::string_view::npos) {
        const std::size_t begin = eind + 1;
        eind = t.find(scheiding, begin);
        std::string_view groep =
            t.substr(begin, eind == std::string_view::npos ? eind : eind - begin);
        if (groep.size() != 3 || !AlleenCijfers(groep)) return false;
    }
    return true;
}

std::string ZonderTeken(std::string_view t, char teken) {
    std::string uit;
    for (char c : t)
        if (c != teken) uit += c;
    return uit;
}

// Takes n below 1000, or the index into tot20 could run past its end. 0 gives an empty text.
std::string OnderDuizendInWoorden(unsigned n) {
    static constexpr const char* tot20[] = {
        "",         "een",      "twee",    "drie",      "vier",     "vijf",     "zes",
        "zeven",    "acht",     "negen",   "tien",      "elf",      "twaalf",   "dertien",
        "veertien", "vijftien", "zestien", "zeventien", "achttien", "negentien"};
    static constexpr const char* tientallen[] = {"",        "",        "twintig", "dertig",
                                                 "veertig", "vijftig", "zestig",  "zeventig",
                                                 "tachtig", "negentig"};
    std::string w;
    if (n >= 100) w = std::string(n >= 200 ? tot20[n / 100] : "") + "honderd";
    n %= 100;
    if (n < 20) return w + tot20[n];
    // Dutch puts the units before the tens: 45 is "vijf" + "en" + "veertig". After twee and drie
    // the joining word has a diaeresis.
    if (n % 10) w += std::string(tot20[n % 10]) + (n % 10 == 2 || n % 10 == 3 ? "ën" : "en");
    return w + tientallen[n / 10];
}

// As a teacher reads it out, 1 to 999999 ("twaalfduizend vijfhonderd").
std::string InWoorden(unsigned n) {
    if (n < 1000) return OnderDuizendInWoorden(n);
    // From 1000 to 1999 nothing goes before "duizend": 1250 gives "duizend tweehonderdvijftig".
    std::string w = (n >= 2000 ? OnderDuizendInWoorden(n / 1000) : "") + "duizend";
    if (n % 1000) w += " " + OnderDuizendInWoorden(n % 1000);
    return w;
}

Getypt Geweigerd(std::string melding) {
    Getypt uit;
    uit.soort = Getypt::Soort::Geweigerd;
    uit.melding = std::move(melding);
    return uit;
}

// Matches "1e3" and "2,5E-4". "12e" has no exponent digits, so it falls to the test for letters in
// GeenGetal.
bool MetExponent(std::string_view t) {
    const std::size_t e = t.find_first_of("eE");
    if (e == std::string_view::npos) return false;
    std::string_view mantisse = t.substr(0, e), exponent = t.substr(e + 1);
    if (!exponent.empty() && (exponent[0] == '+' || exponent[0] == '-')) exponent.remove_prefix(1);
    return std::any_of(mantisse.begin(), mantisse.end(), Cijfer) &&
           mantisse.find_first_not_of("0123456789.,") == std::string_view::npos &&
           !exponent.empty() && AlleenCijfers(exponent);
}

// Why a text with more than digits, points and commas is no number.
Getypt GeenGetal(std::string_view t) {
    // Goes before the test for letters, which would catch the e as well and give the less precise
    // message.
    if (MetExponent(t))
        return Geweigerd("Een getal met een e erin, zoals 1e3 voor 1000, kan hier niet. Typ het "
                         "getal voluit in cijfers, bijvoorbeeld 1000.");
    if (std::any_of(t.begin(), t.end(), Letter))
        return Geweigerd("Er staan letters in. Typ het getal in cijfers, met een komma voor de "
                         "decimalen, bijvoorbeeld 12,50.");
    // If only digits, points and commas are left once the blanks are out, the blanks were the only
    // trouble, as in "1 250".
    std::string zonder(t);
    for (std::string_view b : blanco) {
        std::size_t i = zonder.find(b);
        while (i != std::string::npos) {
            zonder.erase(i, b.size());
            i = zonder.find(b, i);
        }
    }
    if (HeeftBlanco(t) && zonder.find_first_not_of("0123456789.,") == std::string::npos)
        return Geweigerd("Er staat een spatie midden in het getal. Typ het zonder spaties, "
                         "bijvoorbeeld 1250 of 12,50.");
    return Geweigerd("Dit is geen getal. Typ alleen cijfers, met een komma voor de decimalen, "
                     "bijvoorbeeld 12,50.");
}

// A point after a comma: "1,250.00" is the English way of writing 1250,00.
Getypt Engels(std::string_view t) {
    // The caller has found a point after a comma. "1,250.00" splits into "1,250" and "00", and the
    // message proposes "1250,00"; "1,25.00" has no proper groups and gets the general message.
    const std::size_t punt = t.find('.');
    std::string_view geheel = t.substr(0, punt), breuk = t.substr(punt + 1);
    if (geheel.find(',') != std::string_view::npos && InGroepen(geheel, ',') && !breuk.empty() &&
        AlleenCijfers(breuk))
        return Geweigerd("Dit is de Engelse schrijfwijze, met een punt voor de decimalen. Typ in "
                         "het Nederlands een komma voor de decimalen en geen punten: " +
                         ZonderTeken(geheel, ',') + "," + std::string(breuk) + ".");
    return Geweigerd("Er staat een punt na de komma. Typ een komma voor de decimalen en geen "
                     "punten, bijvoorbeeld 1250,50.");
}

} // namespace

// Works from the outside in: endings, then sign and euro in front, then the digits, points and
// commas. A refusal returns at once, so later steps can rely on the earlier tests.
Getypt LeesGetypt(std::string_view tekst) {
    Getypt uit;
    std::string_view t = ZonderBlanco(tekst);
    if (t.empty()) return uit;

    // What is dropped, in the order it stood, for the message.
    std::vector<std::string> voor, na;
    bool procent = false, euro = false, streepje = false;
    // Endings can be combined, so the loop runs until a pass drops nothing; each kind goes once,
    // and a second "%" stays and is refused below. For "12,- euro" the euro goes first and the
    // dash second, so inserting at the front of na restores the typed order.
    for (bool verder = true; verder;) {
        verder = false;
        if (!procent && (t.ends_with('%') || EindigtOp(t, "procent"))) {
            procent = verder = true;
            const bool procentteken = t.ends_with('%');
            t.remove_suffix(procentteken ? 1 : 7);
            na.insert(na.begin(), procentteken ? "het procentteken" : "het woord procent");
        } else if (!streepje && (t.ends_with(",-") || t.ends_with(",--"))) {
            // "12,-" is how a Dutch price tag writes a whole euro amount.
            streepje = verder = true;
            t.remove_suffix(t.ends_with(",--") ? 3 : 2);
            na.insert(na.begin(), "het streepje na de komma");
        } else {
            for (const Euroteken& e : eurotekens)
                if (!euro && EindigtOp(t, e.tekst)) {
                    euro = verder = true;
                    t.remove_suffix(e.tekst.size());
                    na.insert(na.begin(), e.naam);
                }
        }
        t = ZonderBlanco(t);
    }

    // The sign may stand before the euro sign or after it ("-€ 5", "€ -5").
    bool teken = false, negatief = false;
    // Takes one sign at most over both calls: in "-€ -5" the second stays in t and the text is
    // refused. A plus is reported as dropped; a minus lives on in negatief and is put before the
    // stored text.
    auto leesTeken = [&] {
        if (teken || t.empty() || (t[0] != '-' && t[0] != '+')) return;
        teken = true;
        negatief = t[0] == '-';
        if (!negatief) voor.push_back("het plusteken");
        t = ZonderBlanco(t.substr(1));
    };
    leesTeken();
    for (const Euroteken& e : eurotekens)
        if (BegintMet(t, e.tekst)) {
            // "€ 12 euro" names it twice; the message names it once.
            if (std::find(na.begin(), na.end(), e.naam) == na.end()) voor.push_back(e.naam);
            euro = true;
            t = ZonderBlanco(t.substr(e.tekst.size()));
            break;
        }
    leesTeken();

    if (euro && procent)
        return Geweigerd(
            "Een getal is een bedrag in euro of een percentage, niet allebei. Laat het "
            "euroteken of het procentteken weg.");
    // Past this line t holds only digits, points and commas.
    if (t.find_first_not_of("0123456789.,") != std::string_view::npos) return GeenGetal(t);
    if (t.find_first_of("0123456789") == std::string_view::npos)
        return Geweigerd("Hier staat geen getal. Typ een getal in cijfers, bijvoorbeeld 12,50.");
    const std::size_t komma = t.find(',');
    // After this test and the next there is at most one comma and no point behind it, so whatever
    // follows the comma is digits only.
    if (komma != std::string_view::npos && t.find('.', komma) != std::string_view::npos)
        return Engels(t);
    if (std::count(t.begin(), t.end(), ',') > 1)
        return Geweigerd("Er staat meer dan één komma in. Een getal heeft hooguit één komma, voor "
                         "de decimalen, bijvoorbeeld 12,50.");

    std::string_view geheel = t.substr(0, komma);
    std::string_view breuk = komma == std::string_view::npos ? "" : t.substr(komma + 1);
    const std::string min = negatief ? "-" : "";
    if (komma == std::string_view::npos && std::count(t.begin(), t.end(), '.') == 1) {
        const std::size_t punt = t.find('.');
        std::string_view links = t.substr(0, punt), rechts = t.substr(punt + 1);
        // "0.125", ".500" and "1250.500" cannot be thousands, because of the zero, the missing
        // first group and the four digits in front; their point is a decimal point without asking.
        if (rechts.size() == 3 && !links.empty() && links.size() <= 3 && links[0] != '0') {
            // 12.500: a thousands point or a decimal point, as likely the one as the other.
            uit.soort = Getypt::Soort::Vraag;
            uit.alsDuizendtallen = min + std::string(links) + std::string(rechts);
            // "500" becomes "5". For "000" find_last_not_of gives npos, and npos + 1 is 0, so
            // nothing is left and "12.000" is offered as 12.
            rechts = rechts.substr(0, rechts.find_last_not_of('0') + 1);
            uit.alsDecimalen =
                min + std::string(links) + (rechts.empty() ? "" : ".") + std::string(rechts);
            // The minus is cut off before stoul. At most six digits remain, so the number stays
            // within the 999999 that InWoorden can say.
            uit.melding = "Bedoel je " + uit.alsDuizendtallen + " (" + (negatief ? "min " : "") +
                          InWoorden(unsigned(std::stoul(uit.alsDuizendtallen.substr(min.size())))) +
                          ") of " + MetKomma(uit.alsDecimalen) + "?";
            return uit;
        }
        geheel = links;
        breuk = rechts;
    }

    std::vector<std::string> weg = voor;
    std::string cijfers(geheel);
    // A single decimal point was already taken out by the split above, so points still here must
    // mark thousands: "1.250,50" gives "1250", "1.25,50" is refused.
    if (geheel.find('.') != std::string_view::npos) {
        if (!InGroepen(geheel, '.'))
            return Geweigerd("Punten in een getal horen tussen groepen van drie cijfers, zoals in "
                             "1.250.000. Typ het getal zonder punten, met een komma voor de "
                             "decimalen, bijvoorbeeld 1250,50.");
        weg.push_back(std::count(geheel.begin(), geheel.end(), '.') == 1
                          ? "de punt tussen de duizendtallen"
                          : "de punten tussen de duizendtallen");
        cijfers = ZonderTeken(geheel, '.');
    }
    weg.insert(weg.end(), na.begin(), na.end());

    // ",5" is 0,5, as a spreadsheet reads it; a comma without decimals ("12,") is the whole number.
    uit.opslag =
        min + (cijfers.empty() ? "0" : cijfers) + (breuk.empty() ? "" : ".") + std::string(breuk);
    // A comma turned into a point is not something dropped, so "12,50" stays Goed without a
    // message.
    if (weg.empty()) return uit;
    uit.soort = Getypt::Soort::Opgeschoond;
    std::string lijst;
    for (std::size_t i = 0; i < weg.size(); ++i)
        lijst += (i == 0 ? "" : i + 1 == weg.size() ? " en " : ", ") + weg[i];
    // Relies on every name starting with a lower-case ASCII letter, as "het" and "de" do.
    lijst[0] = char(lijst[0] - 'a' + 'A');
    const bool meervoud = weg.size() > 1 || weg[0].starts_with("de punten");
    uit.melding = lijst + (meervoud ? " zijn" : " is") + " weggelaten; opgeslagen als " +
                  MetKomma(uit.opslag) + ".";
    return uit;
}

} // namespace prijslab
