#pragma once
// What the fuzz targets check against: the C library's strtod as the reference reader, the form
// of an amount text, and a table file of the fuzzer's own.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>

#define VERWACHT(voorwaarde, ...)                                                                  \
    do {                                                                                           \
        if (!(voorwaarde)) {                                                                       \
            std::fprintf(stderr, "%s:%d: %s\n", __FILE__, __LINE__, #voorwaarde);                  \
            std::fprintf(stderr, __VA_ARGS__);                                                     \
            std::fputc('\n', stderr);                                                              \
            std::abort();                                                                          \
        }                                                                                          \
    } while (0)

namespace orakel {

// The number at the start of a text as the program should read it, through strtod: blanks,
// tabs and line feeds left out, then the longest [+-]digits[.digits][E[+-]digits] prefix.
// Nothing means too large for a double; too small gives 0 (or the subnormal strtod gives).
struct Gelezen {
    bool teGroot = false;
    double waarde = 0, ofWel = 0; // ofWel: a second acceptable value (underflow)
};

inline Gelezen Lees(std::string_view tekst) {
    std::string s;
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\n') s += c;
    std::size_t i = 0;
    auto cijfers = [&] {
        const std::size_t begin = i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9')
            ++i;
        return i - begin;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t mantisse = cijfers();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantisse += cijfers();
    }
    Gelezen g;
    if (mantisse == 0) return g;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        const std::size_t terug = i++;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (cijfers() == 0) i = terug;
    }
    const std::string getal = s.substr(0, i);
    errno = 0;
    g.waarde = g.ofWel = std::strtod(getal.c_str(), nullptr);
    if (errno == ERANGE) {
        if (std::isinf(g.waarde))
            g.teGroot = true;
        else
            g.waarde = 0;
    }
    return g;
}

// A value rounded to 15 significant digits, or nothing when that no longer fits a double.
inline std::optional<double> Rond15(double x) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", x);
    errno = 0;
    const double r = std::strtod(buf, nullptr);
    if (std::isinf(r)) return std::nullopt;
    return r;
}

// The form GetalTekst promises: "-"?, integer digits without a leading zero (or one "0"),
// ","digits without a trailing zero, at most 15 significant digits.
inline bool IsBedrag(std::string_view t) {
    std::string_view s = t;
    if (!s.empty() && s[0] == '-') s.remove_prefix(1);
    const std::size_t komma = s.find(',');
    const std::string_view geheel = s.substr(0, komma);
    const std::string_view breuk = komma == s.npos ? "" : s.substr(komma + 1);
    if (geheel.empty() || (geheel.size() > 1 && geheel[0] == '0')) return false;
    if (komma != s.npos && (breuk.empty() || breuk.back() == '0')) return false;
    std::string cijfers = std::string(geheel) + std::string(breuk);
    for (char c : cijfers)
        if (c < '0' || c > '9') return false;
    const std::size_t eerste = cijfers.find_first_not_of('0');
    if (eerste == std::string::npos) return t == "0";
    return cijfers.find_last_not_of('0') - eerste + 1 <= 15;
}

// An amount text read back with strtod (its comma as the point).
inline double Waarde(std::string t) {
    for (char& c : t)
        if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
}

inline bool IsUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        const std::size_t n = c < 0x80         ? 1
                              : (c >> 5) == 6  ? 2
                              : (c >> 4) == 14 ? 3
                              : (c >> 3) == 30 ? 4
                                               : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        i += n;
    }
    return true;
}

// A folder of this process with Data/prijslab.txt, and Beeld/ pointing at the shipped pictures.
class Tabelmap {
  public:
    Tabelmap() {
        map_ = std::filesystem::temp_directory_path() /
               ("prijslab-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(map_ / "Data");
        std::error_code fout;
        std::filesystem::create_directory_symlink(PRIJSLAB_DATA_DIR "/Beeld", map_ / "Beeld", fout);
    }
    std::string Schrijf(const std::uint8_t* data, std::size_t size) const {
        const std::string pad = (map_ / "Data" / "prijslab.txt").string();
        std::ofstream(pad, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(data), std::streamsize(size));
        return pad;
    }

  private:
    std::filesystem::path map_;
};

} // namespace orakel
