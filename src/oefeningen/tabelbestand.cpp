/*
 * Splits a table's bytes into lines that each keep their own bytes and line end, and joins them
 * back into the same bytes. Lees settles the byte order mark, the encoding and the commonest line
 * end; Codeer and MetRegels use the last two for lines that change. MetTekst and MetRegels only
 * work out a replacement, so an undo command can hold both sides before Vervang puts it in. The
 * free functions at the end work on the decoded text of one line.
 */
#include "tabelbestand.h"

#include "bestand/fout.h"
#include "bestand/tekstbestand.h"
#include "drill/oefening.h"

#include <algorithm>
#include <limits>
#include <map>

namespace prijslab {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

} // namespace

Tabelbestand Tabelbestand::Lees(std::string_view bytes) {
    Tabelbestand t;
    t.bom_ = bytes.starts_with(kBom);
    // The mark is kept in bom_ alone, so the first field does not start with it; Bytes puts it
    // back.
    if (t.bom_) bytes.remove_prefix(kBom.size());
    // The whole file valid UTF-8: DecodeerTekst leaves such text as it is.
    t.codering_ = DecodeerTekst(bytes) == bytes ? Codering::Utf8 : Codering::Windows1252;
    std::map<std::string, std::size_t> einden;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        std::size_t eind = begin;
        while (eind < bytes.size() && bytes[eind] != '\n' && bytes[eind] != '\r')
            ++eind;
        Tabelregel regel{std::string(bytes.substr(begin, eind - begin)), ""};
        if (eind < bytes.size()) {
            // A CR as the last byte is a lone CR. "a\r\nb" gives "a" with CR LF and "b" without an
            // end; "a\n" gives one line, not an empty second one.
            const bool crlf =
                bytes[eind] == '\r' && eind + 1 < bytes.size() && bytes[eind + 1] == '\n';
            regel.einde = crlf ? "\r\n" : std::string(1, bytes[eind]);
            ++einden[regel.einde];
        }
        begin = eind + regel.einde.size();
        t.regels_.push_back(std::move(regel));
    }
    // The map runs in the order LF, CR, CR LF, and only a higher count wins: two LF and two CR LF
    // give LF. Without a line end einde_ keeps its default, LF.
    std::size_t meeste = 0;
    for (const auto& [einde, aantal] : einden)
        if (aantal > meeste) {
            meeste = aantal;
            t.einde_ = einde;
        }
    return t;
}

std::string Tabelbestand::Bytes() const {
    std::string uit(bom_ ? kBom : "");
    for (const Tabelregel& r : regels_)
        uit.append(r.bytes).append(r.einde);
    return uit;
}

std::string Tabelbestand::Beschrijving() const {
    const std::string soort =
        codering_ == Codering::Utf8 ? (bom_ ? "UTF-8 met BOM" : "UTF-8") : "Windows-1252";
    const std::string einde = einde_ == "\r\n" ? "CR LF" : einde_ == "\r" ? "CR" : "LF";
    return soort + ", " + einde;
}

std::string Tabelbestand::Tekst(std::size_t i) const {
    return i < regels_.size() ? DecodeerTekst(regels_[i].bytes) : std::string();
}

std::string Tabelbestand::Codeer(std::string_view tekst) const {
    if (codering_ == Codering::Utf8) return std::string(tekst);
    std::string bytes = NaarWindows1252(tekst);
    // Each line is read as UTF-8 when it is valid UTF-8: Windows-1252 bytes that happen to be
    // valid UTF-8 ("É’" is C9 92) would read back as other text. Such a line is written as UTF-8,
    // which reads back as it was typed.
    return DecodeerTekst(bytes) == tekst ? bytes : std::string(tekst);
}

Tabelbestand::Vervanging Tabelbestand::MetTekst(std::size_t i, std::string_view tekst) const {
    if (i < regels_.size()) return MetRegels(i, 1, {{Codeer(tekst), regels_[i].einde}});
    // Past the end: empty lines up to line i.
    std::vector<Tabelregel> nieuw(i - regels_.size());
    nieuw.push_back({Codeer(tekst), ""});
    return MetRegels(regels_.size(), 0, std::move(nieuw));
}

Tabelbestand::Vervanging Tabelbestand::MetRegels(std::size_t van, std::size_t aantal,
                                                 std::vector<Tabelregel> nieuw) const {
    van = std::min(van, regels_.size());
    // van is limited first: past the end, the subtraction would wrap round.
    aantal = std::min(aantal, regels_.size() - van);
    // Still holds after the step below, which moves van back by one and makes aantal one larger.
    const bool totHetEind = van + aantal == regels_.size();
    // The line before the span ends now that lines come after it.
    if (van > 0 && regels_[van - 1].einde.empty() && !nieuw.empty()) {
        // Adding "c" after "a\n" and "b" without an end gives van = 1, with "b" in oud and "b\n",
        // "c" in nieuw, so undo also takes back the end "b" was given.
        --van;
        ++aantal;
        nieuw.insert(nieuw.begin(), regels_[van]);
        nieuw.front().einde = einde_;
    }
    for (std::size_t k = 0; k < nieuw.size(); ++k) {
        const bool laatste = totHetEind && k + 1 == nieuw.size();
        if (nieuw[k].einde.empty() && !laatste) nieuw[k].einde = einde_;
        // An empty last line without an end would be no line at all.
        if (laatste && nieuw[k].einde.empty() && nieuw[k].bytes.empty()) nieuw[k].einde = einde_;
        // Ends are filled in front to back, so vorige is the final end of the line before. A lone
        // CR followed by an empty line with LF would be read back as one CR LF, and a line would
        // be lost.
        const std::string& vorige = k ? nieuw[k - 1].einde : van ? regels_[van - 1].einde : "";
        if (vorige == "\r" && nieuw[k].bytes.empty() && nieuw[k].einde == "\n")
            nieuw[k].einde = "\r\n";
    }
    Vervanging v;
    v.van = van;
    v.oud.assign(regels_.begin() + std::ptrdiff_t(van),
                 regels_.begin() + std::ptrdiff_t(van + aantal));
    v.nieuw = std::move(nieuw);
    return v;
}

void Tabelbestand::ZetTekst(std::size_t i, std::string_view tekst) {
    Vervanging v = MetTekst(i, tekst);
    // Uses v.van and the size of v.oud, not i and 1: the span can start a line earlier, or replace
    // no line at all when i is past the end.
    Vervang(v.van, v.oud.size(), std::move(v.nieuw));
}

// Puts the lines in as they are, without mending line ends; that is the work of MetRegels, whose
// result belongs here.
void Tabelbestand::Vervang(std::size_t van, std::size_t aantal, std::vector<Tabelregel> nieuw) {
    van = std::min(van, regels_.size());
    aantal = std::min(aantal, regels_.size() - van);
    const auto begin = regels_.begin() + std::ptrdiff_t(van);
    // erase makes begin invalid; the iterator it returns marks the same place for the insert.
    regels_.insert(regels_.erase(begin, begin + std::ptrdiff_t(aantal)),
                   std::make_move_iterator(nieuw.begin()), std::make_move_iterator(nieuw.end()));
}

std::vector<std::string> AlleVelden(std::string_view tekst) {
    return SplitsRegel(tekst, std::numeric_limits<std::size_t>::max());
}

std::string VeldFout(std::string_view waarde) {
    // Going byte by byte is enough: in UTF-8 the bytes of a character outside ASCII are 0x80 or
    // higher, so none can look like one of these signs.
    for (const char c : waarde) {
        if (c == '|')
            return "Een vakje mag geen \"|\" bevatten: dat teken scheidt in de tabel de vakjes "
                   "van een regel.";
        if (c == '\t') return "Een vakje mag geen tab bevatten.";
        if (c == '\r' || c == '\n')
            return "Een vakje mag geen regeleinde bevatten: elke regel van de tabel is een "
                   "oefening.";
    }
    return {};
}

std::string_view ZonderRanden(std::string_view waarde) {
    // A zero-width no-break space (U+FEFF) at the start of a line would read as a byte order mark.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    // Repeats until a round removes nothing, since taking one sign away can bare another: in
    // "\n\tx" the first round removes the LF and the second the tab. Spaces stay. The result is a
    // view into the caller's text.
    for (bool weg = true; weg;) {
        weg = false;
        for (const std::string_view rand :
             {std::string_view("\t"), std::string_view("\r"), std::string_view("\n"), bom}) {
            if (waarde.starts_with(rand)) waarde.remove_prefix(rand.size()), weg = true;
            if (waarde.ends_with(rand)) waarde.remove_suffix(rand.size()), weg = true;
        }
    }
    return waarde;
}

std::string MetVeld(std::string_view tekst, std::size_t veld, std::string_view waarde) {
    if (std::string fout = VeldFout(waarde); !fout.empty()) throw Fout(fout);
    std::vector<std::string> velden = AlleVelden(tekst);
    // Field 3 of "a|b" set to "x" gives "a|b||x".
    if (velden.size() <= veld) velden.resize(veld + 1);
    velden[veld] = waarde;
    std::string uit;
    for (std::size_t i = 0; i < velden.size(); ++i)
        uit.append(i ? "|" : "").append(velden[i]);
    return uit;
}

} // namespace prijslab
