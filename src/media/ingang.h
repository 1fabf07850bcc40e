#pragma once
// What the sound module offers the program that loads it (media/geluidsmodule.cpp), through its
// one exported function prijslab_geluidsmodule(); both sides are built from this header.
#include "media/geluid.h"
#include "media/speler.h"

namespace prijslab {

struct GeluidsModule {
    int versie; // GeluidsModuleVersie of the build that made the module
    void (*speelGeluid)(const Geluidsfragment& clip);
    // The music player, MuziekSpeler; a prepared one has the device open and the soundfont read.
    Speler* (*maakSpeler)(bool voorbereid);
};
inline constexpr int GeluidsModuleVersie = 1;
inline constexpr const char* GeluidsModuleIngang = "prijslab_geluidsmodule";

} // namespace prijslab
