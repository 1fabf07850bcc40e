#pragma once
// Which presets a MIDI file's notes sound with, read from the file itself, so that the music
// player can choose the small soundfont of the tunes when it holds them all.
#include <compare>
#include <optional>
#include <set>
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

} // namespace prijslab
