#include "tabelbestand.h"

#include "bestand/fout.h"
#include "bestand/tekstbestand.h"
#include "drill/oefening.h"

#include <limits>
#include <map>

namespace prijslab {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

} // namespace

Tabelbestand Tabelbestand::Lees(std::string_view bytes) {
    Tabelbestand t;
    t.bom_ = bytes.starts_with(kBom);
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
            const bool crlf =
                bytes[eind] == '\r' && eind + 1 < bytes.size() && bytes[eind + 1] == '\n';
            regel.einde = crlf ? "\r\n" : std::string(1, bytes[eind]);
            ++einden[regel.einde];
        }
        begin = eind + regel.einde.size();
        t.regels_.push_back(std::move(regel));
    }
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

void Tabelbestand::ZetTekst(std::size_t i, std::string_view tekst) {
    std::string bytes = codering_ == Codering::Utf8 ? std::string(tekst) : NaarWindows1252(tekst);
    while (regels_.size() <= i) {
        // The line before a new one needs an end of its own.
        if (!regels_.empty() && regels_.back().einde.empty()) regels_.back().einde = einde_;
        regels_.push_back({"", ""});
    }
    regels_[i].bytes = std::move(bytes);
}

std::vector<std::string> AlleVelden(std::string_view tekst) {
    return SplitsRegel(tekst, std::numeric_limits<std::size_t>::max());
}

std::string VeldFout(std::string_view waarde) {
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
    constexpr std::string_view rand = "\t\r\n";
    const std::size_t begin = waarde.find_first_not_of(rand);
    if (begin == std::string_view::npos) return {};
    return waarde.substr(begin, waarde.find_last_not_of(rand) - begin + 1);
}

std::string MetVeld(std::string_view tekst, std::size_t veld, std::string_view waarde) {
    if (std::string fout = VeldFout(waarde); !fout.empty()) throw Fout(fout);
    std::vector<std::string> velden = AlleVelden(tekst);
    if (velden.size() <= veld) velden.resize(veld + 1);
    velden[veld] = waarde;
    std::string uit;
    for (std::size_t i = 0; i < velden.size(); ++i)
        uit.append(i ? "|" : "").append(velden[i]);
    return uit;
}

std::string GetalVoorTabel(std::string_view getypt) {
    std::string uit(getypt);
    for (char& c : uit)
        if (c == ',') c = '.';
    return uit;
}

} // namespace prijslab
