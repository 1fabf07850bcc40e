#pragma once
// An exercise table as the window for making sets holds it: every line as its own bytes with its
// own line end, so that a table opened and saved unchanged is the same file, lines after 40 and
// fields after the seventh included. A changed line is written in the file's encoding.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace prijslab {

enum class Codering { Utf8, Windows1252 };

struct Tabelregel {
    std::string bytes; // as in the file, without the line end (and without a byte order mark)
    std::string einde; // "\r\n", "\n", "\r", or "" for a last line without one
    bool operator==(const Tabelregel&) const = default;
};

class Tabelbestand {
  public:
    // The table in these bytes: UTF-8 when all of it is valid UTF-8, else Windows-1252; lines
    // end as the program reads them (CR LF, LF or CR).
    static Tabelbestand Lees(std::string_view bytes);
    std::string Bytes() const;

    Codering codering() const { return codering_; }
    std::string Beschrijving() const; // "UTF-8, CR LF" as the window shows it

    std::size_t AantalRegels() const { return regels_.size(); }
    // Line i (0-based) as UTF-8, as the program reads it; empty past the end.
    std::string Tekst(std::size_t i) const;
    // Line i becomes this UTF-8 text in the file's encoding; missing lines before it are added
    // empty. Throws Fout when the file is Windows-1252 and a character has no place in it.
    void ZetTekst(std::size_t i, std::string_view tekst);
    // UTF-8 text as this file's bytes for a line. Throws Fout when the file is Windows-1252 and a
    // character has no place in it.
    std::string Codeer(std::string_view tekst) const;
    // What replacing the aantal lines from van on with nieuw changes, with sound line ends: every
    // line but the last ends, and an empty line after a lone CR ends in CR LF. The span may start
    // a line earlier (the line before gets an end) and holds the old lines it replaces.
    struct Vervanging {
        std::size_t van = 0;
        std::vector<Tabelregel> oud, nieuw;
    };
    Vervanging MetRegels(std::size_t van, std::size_t aantal, std::vector<Tabelregel> nieuw) const;
    // What ZetTekst changes, without changing anything.
    Vervanging MetTekst(std::size_t i, std::string_view tekst) const;
    // The aantal lines from van on become nieuw.
    void Vervang(std::size_t van, std::size_t aantal, std::vector<Tabelregel> nieuw);

    const std::vector<Tabelregel>& Regels() const { return regels_; }

  private:
    Codering codering_ = Codering::Utf8;
    bool bom_ = false;
    std::string einde_ = "\n";
    std::vector<Tabelregel> regels_;
};

// All fields of a line split at every "|" (an empty line is one empty field).
std::vector<std::string> AlleVelden(std::string_view tekst);

// Why a field cannot hold this text, in Dutch, or empty when it can: a "|" would start a new
// field, and a tab, CR or LF would end the line or be lost.
std::string VeldFout(std::string_view waarde);

// The text without the line ends, tabs and zero-width no-break spaces at its edges that a copy from
// a spreadsheet or a document brings along.
std::string_view ZonderRanden(std::string_view waarde);

// The line with field `veld` (0-based) replaced; a line with fewer fields gets empty ones up to
// it. Everything else, fields after the seventh included, stays as it was. Throws Fout with
// VeldFout's reason when the value cannot be a field.
std::string MetVeld(std::string_view tekst, std::size_t veld, std::string_view waarde);

} // namespace prijslab
