#pragma once
// Whether this machine has anywhere to play sound. Without a sound card and without a sound
// server nothing can be heard, and the sound libraries (several megabytes, and ALSA's own
// complaints on stderr) need not come into the process at all.
#include <filesystem>
#include <functional>
#include <string>

namespace prijslab {

struct Geluidsomgeving {
    // The value of an environment variable, empty when it is not set.
    std::function<std::string(const char*)> variabele;
    // Where the fixed system folders (/dev, /run, /etc) are looked up; tests use a folder.
    std::filesystem::path wortel = "/";
    unsigned gebruiker = 0; // for /run/user/<uid> when XDG_RUNTIME_DIR is not set
};

// The environment of this process.
Geluidsomgeving EchteGeluidsomgeving();

// True when sound may be heard: a sound device (/dev/snd/pcm*), a running sound server
// (PulseAudio, PipeWire, JACK), an ALSA configuration that may lead elsewhere, or a variable
// that names a driver, device or server (SDL_AUDIODRIVER=dummy included). Doubt counts as yes.
bool GeluidsuitgangMogelijk(const Geluidsomgeving& omgeving);

} // namespace prijslab
