#pragma once
// The one way the programs write a file: the table, a worksheet, a copied set, a picture taken
// into a set and the start-up logo's copy. The new bytes go to a new file beside the old one,
// which takes the old one's place only when every step succeeded and the bytes are on the disk.
// A crash, a power cut, a full disk or a quota leaves the old file or the new one, never a mix.
#include <string>
#include <string_view>

#include "fout.h"

namespace prijslab {

// Writes bytes to pad as one whole. Refuses a pad that is a symbolic link (also one that points
// nowhere), a folder, a pipe, a device or anything else that is no regular file: it is never
// written through or replaced. A file that is replaced keeps its permissions. On any failure
// nothing at pad has changed and Fout names pad and says why in Dutch.
void SchrijfAtomair(const std::string& pad, std::string_view bytes);

// Why pad cannot be written as a file of its own, or empty: a link, a folder, a pipe, a device.
// Nothing when pad does not exist yet.
std::string GeenDoelbestand(const std::string& pad);

// Makes the folder relatief (such as "Beeld" or "Data") and the folders above it inside map
// (made too when missing), without following a symbolic link inside map: a link where a folder
// should be is a Fout. Gives the folder's path.
std::string MaakMapInSet(const std::string& map, const std::string& relatief);

} // namespace prijslab
