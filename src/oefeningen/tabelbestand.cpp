#include "tabelbestand.h"

#include "bestand/fout.h"
#include "bestand/tekstbestand.h"

#include <array>
#include <map>

namespace prijslab {

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Windows-1252 in 0x80 to 0x9F; its five unused bytes keep their value, as the reader has it.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The next code point of valid UTF-8 (the text comes from the window, always valid).
char32_t VolgendTeken(std::string_view tekst, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    const unsigned char c = b(i);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    if (i + n > tekst.size()) n = 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (b(i + k) & 0x3F);
    i += n;
    return cp;
}

std::string NaarWindows1252(std::string_view tekst) {
    std::string uit;
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t begin = i;
        const char32_t cp = VolgendTeken(tekst, i);
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            uit += static_cast<char>(cp);
            continue;
        }
        std::size_t k = 0;
        while (k < kWindows1252.size() && kWindows1252[k] != cp)
            ++k;
        if (k == kWindows1252.size())
            throw Fout("Het teken \"" + std::string(tekst.substr(begin, i - begin)) +
                       "\" past niet in de tekenset van deze tabel (Windows-1252). Laat het weg "
                       "of kies een ander teken.");
        uit += static_cast<char>(0x80 + k);
    }
    return uit;
}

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
    std::vector<std::string> velden;
    for (;;) {
        const std::size_t bar = tekst.find('|');
        velden.emplace_back(tekst.substr(0, bar));
        if (bar == std::string_view::npos) return velden;
        tekst.remove_prefix(bar + 1);
    }
}

std::string MetVeld(std::string_view tekst, std::size_t veld, std::string_view waarde) {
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
