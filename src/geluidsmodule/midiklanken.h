#pragma once
// Which presets a MIDI file's notes sound with, read from the file itself, so that the music
// player can choose the small soundfont of the tunes when it holds them all.
#include <compare>
#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace prijslab {

inline constexpr int DrumBank = 128;

struct Klank {
    int bank; // DrumBank for the drum kits of channel 10
    int programma;
    auto operator<=>(const Klank&) const = default;
};

// The presets of a Standard MIDI File's notes, as FluidSynth selects them with its default bank
// select: a program change takes the bank of the channel's last CC0 (CC32 is ignored), channel
// 10 always plays bank 128, and a channel plays the preset of a reset (program 0) until its
// first program change. Events are taken by tick, then by track; a note at the tick of its
// channel's first program change in another track may come first, so it also counts the reset
// preset. Nothing (std::nullopt) when the file cannot be read whole or holds a system-exclusive
// message, which may change how channels play: then only the full soundfont is sure to fit.
std::optional<std::set<Klank>> GebruikteKlanken(std::string_view midi);

// Whether a note may be heard through the chorus: the tune sets a chorus send (CC93) above 0,
// or the file cannot be read whole. The presets of the small soundfont send nothing to the
// chorus themselves.
bool StuurtNaarKoor(std::string_view midi);

// What a tune may hold. FluidSynth keeps every event of a file in memory and works through all
// notes of a moment at once, so a damaged or hostile file of a few megabytes could take a
// gigabyte and a whole core for as long as it plays. The shipped tunes are under 10 KB with 3
// tracks, 2000 events and 4 notes at one moment; a real tune stays far below every bound.
inline constexpr std::size_t MaxDeuntjeBytes = 1024 * 1024;
inline constexpr std::size_t MaxSporen = 256;
inline constexpr std::size_t MaxGebeurtenissen = 100000;
// Every key of every channel: more at one moment only strikes sounding notes again.
inline constexpr std::size_t MaxNotenTegelijk = 16 * 128;

// Why the file is more than a tune may hold, in Dutch ("het heeft meer dan 256 sporen"); empty
// when it stays within the bounds. A damaged part of a track counts as many events as its bytes
// could hold, so FluidSynth never reads more than was counted.
std::string DeuntjeTeGroot(std::string_view midi);

} // namespace prijslab
