#pragma once
// Playing a sound clip, inside the sound module; the program reaches it through
// geluidsmodule::SpeelGeluid (media/geluidsmodule.h).
#include "media/geluid.h"

namespace prijslab {

// Plays the clip from memory and returns when it has ended. An empty or undecodable clip, or a
// machine without audio, plays nothing and returns at once.
void SpeelGeluid(const Geluidsfragment& clip);

} // namespace prijslab
