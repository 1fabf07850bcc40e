// The help text read as the help window reads it, against the file's own lines split here: at
// most 1 MB, 3000 lines and 10000 characters a line, each line as UTF-8 when it is that and byte
// for byte as Windows-1252 when not, or a fault naming the file and the line where reading
// stopped (none for a file too big).
#include "bestand/fout.h"
#include "help/helptekst.h"
#include "orakel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace prijslab;

namespace {

// The file's lines: each ends at CR LF, LF or CR; a last line without an end still counts.
std::vector<std::string_view> Regels(std::string_view bytes) {
    std::vector<std::string_view> regels;
    std::size_t begin = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\n' && bytes[i] != '\r') continue;
        regels.push_back(bytes.substr(begin, i - begin));
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        begin = i + 1;
    }
    if (begin < bytes.size()) regels.push_back(bytes.substr(begin));
    return regels;
}

// Code points of a strict UTF-8 text (no overlong forms, surrogates or values past U+10FFFF),
// or nothing when it is not one.
std::optional<std::u32string> Utf8(std::string_view s) {
    std::u32string uit;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80   ? 1
                              : c < 0xC0 ? 0
                              : c < 0xE0 ? 2
                              : c < 0xF0 ? 3
                              : c < 0xF8 ? 4
                                         : 0;
        if (n == 0 || i + n > s.size()) return std::nullopt;
        char32_t cp = n == 1 ? c : c & (0x7Fu >> n);
        for (std::size_t k = 1; k < n; ++k) {
            const auto v = static_cast<unsigned char>(s[i + k]);
            if ((v & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (v & 0x3Fu);
        }
        constexpr char32_t kleinste[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kleinste[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        uit += cp;
        i += n;
    }
    return uit;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orakel::Tabelmap map;
    const std::string pad = map.Schrijf(data, size);
    const std::vector<std::string_view> regels =
        Regels({reinterpret_cast<const char*>(data), size});

    // Where reading must stop: the first line over 10000 characters (one a byte when it is no
    // UTF-8; a line over the reader's own bound is far over that), or line 3001.
    std::size_t stop = regels.size();
    for (std::size_t i = 0; i < regels.size() && i < stop; ++i) {
        std::string_view ruw = regels[i];
        if (ruw.starts_with("\xEF\xBB\xBF")) ruw.remove_prefix(3);
        const std::optional<std::u32string> tekens = Utf8(ruw);
        if ((tekens ? tekens->size() : ruw.size()) > MaxHelpregelTekens) stop = i;
    }
    if (stop > std::size_t(MaxHelpregels)) stop = MaxHelpregels;

    std::vector<std::string> gelezen;
    try {
        gelezen = LeesHelptekst(pad);
    } catch (const Fout& fout) {
        if (size > MaxHelptekstBytes) {
            VERWACHT(fout.bestand() == pad && fout.regel() == 0 && !fout.wat().empty(),
                     "fault \"%s\" at line %ld for a file of %zu bytes", fout.wat().c_str(),
                     fout.regel(), size);
            return 0;
        }
        VERWACHT(stop < regels.size(), "fault \"%s\" for a text of %zu good lines",
                 fout.wat().c_str(), regels.size());
        VERWACHT(fout.bestand() == pad && fout.regel() == long(stop) + 1 && !fout.wat().empty(),
                 "fault \"%s\" at line %ld, expected line %zu", fout.wat().c_str(), fout.regel(),
                 stop + 1);
        return 0;
    }
    VERWACHT(size <= MaxHelptekstBytes, "a file of %zu bytes read", size);
    VERWACHT(stop == regels.size() && gelezen.size() == regels.size(), "%zu lines read of %zu",
             gelezen.size(), regels.size());
    for (std::size_t i = 0; i < regels.size(); ++i) {
        std::string_view ruw = regels[i];
        if (ruw.starts_with("\xEF\xBB\xBF")) ruw.remove_prefix(3);
        const std::optional<std::u32string> tekens = Utf8(gelezen[i]);
        VERWACHT(tekens, "line %zu is no UTF-8", i + 1);
        if (Utf8(ruw)) {
            VERWACHT(gelezen[i] == ruw, "UTF-8 line %zu changed", i + 1);
            continue;
        }
        // Windows-1252: one character a byte; only 0x80 to 0x9F differ from their own value.
        VERWACHT(tekens->size() == ruw.size(), "line %zu: %zu characters for %zu bytes", i + 1,
                 tekens->size(), ruw.size());
        for (std::size_t k = 0; k < ruw.size(); ++k) {
            const auto b = static_cast<unsigned char>(ruw[k]);
            VERWACHT((b >= 0x80 && b < 0xA0) || (*tekens)[k] == b,
                     "line %zu, byte %zu: 0x%02X read as U+%04X", i + 1, k, unsigned(b),
                     unsigned((*tekens)[k]));
        }
    }
    return 0;
}
