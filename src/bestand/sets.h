#pragma once
// Exercise sets. A set is a plain folder: Data/prijslab.txt, the pictures its lines name (paths
// relative to the folder) and optionally Geluid/*.mid tunes. A tune, the help text or a picture
// that a teacher's set lacks comes from the shipped set.
#include <functional>
#include <string>
#include <vector>

namespace prijslab {

// Reads an environment variable; nullptr when it is not set. Tests pass their own.
using Omgeving = std::function<const char*(const char*)>;

// Where a set is looked for without --map, in order: $XDG_DATA_HOME/prijslab (default
// ~/.local/share/prijslab), then the prijslab folder of each entry of $XDG_DATA_DIRS (default
// /usr/local/share:/usr/share).
std::vector<std::string> SetMappen(const Omgeving& omgeving);

// The user's own set, where "Nieuwe set" makes one: the first of SetMappen, from $XDG_DATA_HOME
// or $HOME; empty when neither is a whole path.
std::string EigenSetMap(const Omgeving& omgeving);

// The set in use: the first of SetMappen that holds Data/prijslab.txt; empty when none does.
std::string SetInGebruik(const Omgeving& omgeving);

// True when the folder holds Data/prijslab.txt as a regular file.
bool IsSet(const std::string& map);

// Where the pictures of a set are looked for: the set first, then the shipped set (once, when
// both are the same folder).
std::vector<std::string> AfbeeldingMappen(const std::string& set, const std::string& geleverd);

// True when a name that a set gives (a picture in its table) stays inside the set: relative,
// without "..". A set may come from anyone, and a name such as /home/juf/foto.png or
// ../../foto.png would put a file the teacher did not choose on the screen or on paper.
bool BinnenSet(const std::string& relatief);

// The file at a path relative to a set (a picture, a tune): in the first of mappen that holds
// it, or else in the first (so that the message about it names the teacher's set). A name that
// is empty or not BinnenSet gives an empty path: nothing outside the sets is looked at.
std::string ZoekInSet(const std::string& relatief, const std::vector<std::string>& mappen);

// The process's own environment.
Omgeving EchteOmgeving();

// The shipped set for a program in programmaMap: that folder when it holds a set (the build's
// bin/, the package's lib/prijslab), else ../share/prijslab, else ../lib/prijslab (bin/ of the
// package); empty when none is a set.
std::string GeleverdeSet(const std::string& programmaMap);

// The name a set goes by on paper: its folder's name; empty for a folder called prijslab (every
// set in an XDG data folder) and for the shipped set, which then go by Prijslab's own name.
std::string SetNaam(const std::string& set);

// The set a program uses without --map: SetInGebruik, else the shipped set.
std::string SetVoorProgramma(const Omgeving& omgeving, const std::string& programmaMap);

} // namespace prijslab
