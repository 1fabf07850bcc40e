/*
 * Reads text files line by line and converts between UTF-8 and Windows-1252. OpenTextFile makes a
 * reader; SkipLine and ReadLine both go through VolgendeRegel, which finds the line end, enforces
 * the length limit and keeps the line and byte counts. ReadLine then passes the raw bytes to
 * DecodeerTekst, which chooses the encoding for that line alone. NaarWindows1252 goes the other
 * way with the same table, and Zichtbaar builds on DecodeerTekst to escape control characters.
 */
#include "bestand/tekstbestand.h"

#include <array>
#include <cstdio>
#include <sys/stat.h>

namespace prijslab {

// The argument is the number of lines that were read, not the line asked for: 3 gives "geen regel
// 4" and "maar 3 regels".
std::string GeenRegel(long aantal) {
    const std::string wat = "Het bestand heeft geen regel " + std::to_string(aantal + 1) + ": ";
    if (aantal == 0) return wat + "het is leeg.";
    if (aantal == 1) return wat + "het heeft maar 1 regel.";
    return wat + "het heeft maar " + std::to_string(aantal) + " regels.";
}

std::string RegelTeLang() {
    return "De regel is langer dan " + std::to_string(kMaxRegelLengte) +
           " tekens; zo lang is geen regel van dit bestand.";
}

namespace {

// Length of the UTF-8 sequence at the start of s, or 0 when it is not a valid one (overlong
// forms, surrogates and values above U+10FFFF count as invalid).
std::size_t Utf8Lengte(std::string_view s) {
    const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    // Reads the first byte unchecked, so s must not be empty; DecodeerTekst calls this only while
    // bytes remain.
    const unsigned char c = b(0);
    std::size_t n;
    char32_t cp;
    if (c < 0x80) return 1;
    // 0xC0 and 0xC1 could only begin overlong forms, so they are left out here and two-byte
    // sequences need no minimum check below.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07u;
    else
        return 0;
    if (s.size() < n) return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((b(i) & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (b(i) & 0x3Fu);
    }
    // Refuses a value that fits in fewer bytes: E0 80 80 decodes to 0, below the 0x800 where three
    // bytes begin.
    if ((n == 3 && cp < 0x800) || (n == 4 && cp < 0x10000) || cp > 0x10FFFF) return 0;
    if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
    return n;
}

// Writes at most three bytes, enough for code points up to 0xFFFF; the caller passes single byte
// values or table entries, the highest being 0x2122. The euro sign 0x20AC becomes E2 82 AC.
void VoegToe(std::string& uit, char32_t cp) {
    if (cp < 0x80) {
        uit += static_cast<char>(cp);
    } else if (cp < 0x800) {
        uit += static_cast<char>(0xC0 | (cp >> 6));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        uit += static_cast<char>(0xE0 | (cp >> 12));
        uit += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        uit += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Windows-1252 differs from Latin-1 only in 0x80 to 0x9F; its five unused bytes keep their value.
constexpr std::array<char16_t, 32> kWindows1252 = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The next code point of valid UTF-8.
char32_t VolgendTeken(std::string_view tekst, std::size_t& i) {
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    const unsigned char c = b(i);
    std::size_t n = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    // A sequence cut off by the end of the text is taken as a single byte, so nothing past the end
    // is read.
    if (i + n > tekst.size()) n = 1;
    char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
    for (std::size_t k = 1; k < n; ++k)
        cp = (cp << 6) | (b(i + k) & 0x3F);
    i += n;
    return cp;
}

} // namespace

std::string DecodeerTekst(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
    bool geldig = true;
    // One invalid sequence settles it for the whole text: a length of 0 ends the loop and every
    // byte is then read as Windows-1252.
    for (std::size_t i = 0; i < bytes.size() && geldig;) {
        const std::size_t n = Utf8Lengte(bytes.substr(i));
        geldig = n != 0;
        i += n;
    }
    if (geldig) return std::string(bytes);

    std::string uit;
    uit.reserve(bytes.size() * 2);
    for (const char ch : bytes) {
        const auto c = static_cast<unsigned char>(ch);
        VoegToe(uit, c >= 0x80 && c < 0xA0 ? kWindows1252[c - 0x80] : char32_t{c});
    }
    return uit;
}

std::string NaarWindows1252(std::string_view tekst) {
    std::string uit;
    for (std::size_t i = 0; i < tekst.size();) {
        const std::size_t begin = i;
        const char32_t cp = VolgendTeken(tekst, i);
        // These code points have the same value in Windows-1252. Those from 0x80 to 0x9F must go
        // through the table, since most of these bytes mean something else there.
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            uit += static_cast<char>(cp);
            continue;
        }
        std::size_t k = 0;
        // The index gives the byte: the right single quote 0x2019 is at 18, so it is written as
        // 0x92.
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

Tekstlezer Tekstlezer::OpenTextFile(const std::string& pad) {
    Tekstlezer lezer(pad);
    lezer.bestand_ = GewoonBestand::Open(pad);
    return lezer;
}

std::string Tekstlezer::VolgendeRegel() {
    if (!bestand_) throw Fout("Het bestand is niet (meer) geopend.", pad_);
    std::FILE* f = bestand_.get();
    int c = getc_unlocked(f);
    // End of file before the first byte means there is no further line. A line end that closes the
    // file therefore adds no empty last line.
    if (c == EOF) {
        if (std::ferror(f)) throw Fout("Het bestand kan niet gelezen worden.", pad_);
        throw Fout(GeenRegel(regelnummer_), pad_, regelnummer_ + 1);
    }
    std::string regel;
    for (; c != EOF && c != '\n' && c != '\r'; c = getc_unlocked(f)) {
        // Tested before the byte is added, so a line of exactly kMaxRegelLengte bytes is still
        // accepted.
        if (regel.size() == kMaxRegelLengte) {
            // Reading on to the line's end could take as long as the file is big.
            bestand_.Close();
            throw Fout(RegelTeLang(), pad_, regelnummer_ + 1);
        }
        regel += char(c);
    }
    // Counts the line end as one byte, and the LF of a CR LF pair is added below: "ab" with CR LF
    // gives 2 + 1 + 1 = 4.
    gelezen_ += regel.size() + (c != EOF);
    if (c == '\r') {
        // Only the next byte tells CR LF from a lone CR. Any other byte belongs to the following
        // line and is put back.
        const int volgende = getc_unlocked(f);
        if (volgende == '\n')
            ++gelezen_;
        else if (volgende != EOF)
            std::ungetc(volgende, f);
    }
    // Checked before the line number goes up, so a line broken off by a read error is neither
    // returned nor counted as a line.
    if (std::ferror(f)) throw Fout("Het bestand kan niet gelezen worden.", pad_);
    ++regelnummer_;
    return regel;
}

void Tekstlezer::SkipLine() {
    // The line is dropped undecoded, but the length limit and the counts apply as in ReadLine.
    VolgendeRegel();
}

std::string Tekstlezer::ReadLine() {
    return DecodeerTekst(VolgendeRegel());
}

bool Tekstlezer::AtEndOfStream() {
    // A closed reader counts as finished, so a loop on this test ends after the length limit has
    // closed the file.
    if (!bestand_) return true;
    std::FILE* f = bestand_.get();
    const int c = getc_unlocked(f);
    if (c == EOF) return true;
    std::ungetc(c, f);
    return false;
}

std::size_t Tekstlezer::Grootte() const {
    struct stat st {};
    // Asks the open file itself, not the path, which may by now lead to another file.
    if (!bestand_ || ::fstat(::fileno(bestand_.get()), &st) != 0)
        throw Fout("Het bestand kan niet gelezen worden.", pad_);
    return std::size_t(st.st_size);
}

void Tekstlezer::Close() {
    bestand_.Close();
}

std::string Zichtbaar(std::string_view bytes, bool alsCode) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const std::string gelezen = DecodeerTekst(bytes);
    // Decoding changes any text that is not valid UTF-8, so equality proves that the bytes were.
    const bool utf8 = gelezen == bytes;
    const std::string tekst = utf8 || alsCode ? std::string(bytes) : gelezen;
    const bool vreemd = !utf8 && alsCode;
    std::string uit;
    for (std::size_t i = 0; i < tekst.size(); ++i) {
        auto c = static_cast<unsigned char>(tekst[i]);
        // In UTF-8 the C1 controls are 0xC2 0x80 to 0xC2 0x9F.
        const bool c1 = !vreemd && c == 0xC2 && i + 1 < tekst.size() &&
                        static_cast<unsigned char>(tekst[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(tekst[i + 1]) <= 0x9F;
        // Skips the lead byte 0xC2, so that the pair C2 85 shows as the single code \x85.
        if (c1) c = static_cast<unsigned char>(tekst[++i]);
        if (c < 0x20 || c == 0x7F || c1 || (vreemd && c >= 0x80)) {
            uit += "\\x";
            uit += kHex[c >> 4];
            uit += kHex[c & 0xF];
        } else {
            uit += char(c);
        }
    }
    return uit;
}

} // namespace prijslab
