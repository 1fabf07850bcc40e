#pragma once
// Making a set and filling it: copying the set in use, taking in a picture, writing the table.
// Every file is written through the one atomic write; a copy never follows a symbolic link and
// never writes through one.
#include <string>
#include <string_view>
#include <vector>

namespace prijslab {

// Copies the table of the set in bron and the pictures its lines name (found in
// afbeeldingMappen, names inside the set only) into doel, which is made when missing. A picture
// that is a link or fails the picture check is left out. A doel that already holds a table is
// refused: a teacher's work is never overwritten. Throws Fout.
void KopieerSet(const std::string& bron, const std::string& doel,
                const std::vector<std::string>& afbeeldingMappen);

// A file name that every system and the table's "|" accept: letters and digits lowercase, every
// other character "_", the extension kept (".jpeg" stays ".jpeg").
std::string VeiligeNaam(std::string_view naam);

// Checks the picture with the program's own picture check (a Fout with the same reason when
// the program would refuse it) and copies it into the set's Beeld/ under a safe name; the same
// picture already there is used again, another one with that name gets "-2", "-3", ... Gives
// the path for the table, relative to the set ("Beeld/fiets.png").
std::string NeemAfbeeldingOp(const std::string& bron, const std::string& set);

// The same for a picture the window made (a fitted copy): its bytes pass the picture check and
// go into Beeld/ under naam, made safe, in the same way.
std::string NeemKopieOp(std::string_view bytes, std::string_view naam, const std::string& set);

// Writes the bytes to pad atomically: on any failure, a full disk, a read-only folder or a
// file-size limit, the old file stays as it was and Fout tells why in Dutch.
void Bewaar(const std::string& pad, const std::string& bytes);

} // namespace prijslab
