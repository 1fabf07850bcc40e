#pragma once
// Sound clips: a waveform-audio file read whole into memory, and played from there.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace prijslab {

// The bytes of a .wav file image, header included, exactly as the player takes them. May be empty.
using Geluidsfragment = std::vector<std::uint8_t>;

// Reads programmamap + "/Geluid/" + naam whole, then strips space bytes (0x20) from both ends;
// every other byte stays. A missing folder or file, one that cannot be read, anything but a
// regular file (a pipe, a device) or a file above 64 MB gives an empty clip without any report.
Geluidsfragment LaadGeluid(std::string_view naam, const std::string& programmamap) noexcept;

// Plays the clip from memory and returns when it has ended. Part of the sound module
// (speelgeluid.cpp); the program reaches it through geluidsmodule::SpeelGeluid. An empty or
// undecodable clip, or a machine without audio, plays nothing and returns at once.
void SpeelGeluid(const Geluidsfragment& clip);

} // namespace prijslab
