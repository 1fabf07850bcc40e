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
// The sound module plays it (geluidsmodule::SpeelGeluid).
Geluidsfragment LaadGeluid(std::string_view naam, const std::string& programmamap) noexcept;

} // namespace prijslab
