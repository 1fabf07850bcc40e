#pragma once
// The sound module: everything that talks to SDL2_mixer and FluidSynth is built as
// modules/libprijslab-geluid.so beside the program and loaded only when sound is first needed, so
// the program starts without the sound libraries and their memory. Without the module the program
// stays silent, and so it does without loading anything on a machine where nothing can be heard
// (no sound card, no sound server): there the first clip or tune after one appears loads it.
#include "geluid.h"
#include "geluidsuitgang.h"
#include "speler.h"

#include <memory>

namespace prijslab {

// Beside the program; what it holds is src/geluidsmodule.
inline constexpr const char* GeluidsModuleBestand = "modules/libprijslab-geluid.so";

namespace geluidsmodule {

// Starts loading the module on a worker thread, once, and there also prepares the player that
// the first MaakSpeler gets, so that the first clip or tune does not wait for the libraries,
// the device or the soundfont. Without this the module loads on first use.
void LaadVooruit();

// Plays the clip through the module and returns when it has ended; at once without module.
void SpeelGeluid(const Geluidsfragment& clip);

// A music player whose first operation loads the module. Without module it plays nothing and
// reports Gestopt.
std::unique_ptr<Speler> MaakSpeler();

// Tests: where to look for a sound card or server, in place of this process's environment.
void GebruikOmgeving(const Geluidsomgeving& omgeving);

} // namespace geluidsmodule

} // namespace prijslab
