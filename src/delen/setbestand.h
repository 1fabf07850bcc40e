#pragma once
// A set as one file that travels: a zip archive (".prijslab") holding Data/prijslab.txt,
// Data/Help.txt when the set has its own, every picture its table names and the set's tunes.
// Such a file comes from strangers: unpacking takes only what a set holds, within fixed limits,
// and leaves nothing behind when it fails.
#include <cstddef>
#include <string>
#include <vector>

namespace prijslab {

// What an unpacked set may hold at most.
struct Setbestandgrenzen {
    std::size_t bestandBytes = 64u << 20;    // the .prijslab file itself
    std::size_t uitgepaktBytes = 128u << 20; // all entries together, unpacked
    std::size_t aantalBestanden = 1000;
};

// Writes the set in map as one .prijslab file at doel, through the one atomic write. Pictures the
// table names are looked for in afbeeldingMappen (the set's folder first, then the shipped set),
// so the file stands on its own; each goes in under the name the table gives it, with "/" for
// "\" (Beeld/fiets.png). A file that is itself a link is never read. What the other side would
// refuse stays out, as when a set is copied: a picture, tune or help text that is a link or fails
// its check. A picture outside Beeld, a doel among the files of a set and a set larger than
// Setbestandgrenzen allows are refused. Throws Fout with a Dutch reason.
void DeelSet(const std::string& map, const std::string& doel,
             const std::vector<std::string>& afbeeldingMappen);

// Unpacks the .prijslab file bron as a new set in doel, which must not exist or be an empty
// folder. Only regular files are taken, under plain relative names: Data/prijslab.txt (which must
// be there), Data/Help.txt within the help text's limits, pictures under Beeld/ that pass the
// picture check and tunes Geluid/NAME.mid that pass the tune check. Anything else (a link, a name
// with "..", a file elsewhere) refuses the whole file; the limits are counted while unpacking. The
// set is made in a temporary folder beside doel (.NAME.XXXXXX) and renamed into place at the end:
// on any failure nothing is left. Throws Fout with a Dutch reason; it names bron as its file when
// the .prijslab file is at fault. The table's own rules are not applied here: the caller checks
// the new set as prijslab-tabel does.
void PakUit(const std::string& bron, const std::string& doel,
            const Setbestandgrenzen& grenzen = {});

} // namespace prijslab
