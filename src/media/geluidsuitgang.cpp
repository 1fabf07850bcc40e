#include "geluidsuitgang.h"

#include <cstdlib>
#include <unistd.h>
#include <vector>

namespace prijslab {

namespace fs = std::filesystem;

namespace {

// An error other than "not there" is doubt, and doubt counts as yes.
bool Twijfel(const std::error_code& fout) {
    return fout != std::errc::no_such_file_or_directory && fout != std::errc::not_a_directory;
}

bool Bestaat(const fs::path& pad) {
    std::error_code fout;
    const fs::file_status status = fs::symlink_status(pad, fout);
    return fout ? Twijfel(fout) : fs::exists(status);
}

// Whether the folder holds an entry for which `past` holds; a folder that cannot be read
// counts as one that does.
template <typename Past> bool MapHeeft(const fs::path& map, Past past) {
    std::error_code fout;
    fs::directory_iterator it(map, fout);
    if (fout) return Twijfel(fout);
    while (it != fs::directory_iterator()) {
        if (past(it->path().filename().string())) return true;
        it.increment(fout);
        if (fout) return true;
    }
    return false;
}

// A system path below the root: "/dev/snd" under "/tmp/x" is "/tmp/x/dev/snd".
fs::path Onder(const fs::path& wortel, const char* pad) {
    return wortel / fs::path(pad).relative_path();
}

} // namespace

Geluidsomgeving EchteGeluidsomgeving() {
    Geluidsomgeving omgeving;
    omgeving.variabele = [](const char* naam) {
        const char* waarde = std::getenv(naam);
        return std::string(waarde ? waarde : "");
    };
    omgeving.gebruiker = static_cast<unsigned>(getuid());
    return omgeving;
}

bool GeluidsuitgangMogelijk(const Geluidsomgeving& omgeving) {
    const auto var = [&](const char* naam) { return omgeving.variabele(naam); };
    // A driver, device or server named outright: SDL's own choice, PulseAudio or PipeWire
    // elsewhere (a container, another machine), a JACK server.
    for (const char* naam : {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                             "JACK_DEFAULT_SERVER"}) {
        if (!var(naam).empty()) return true;
    }
    const fs::path& wortel = omgeving.wortel;
    // A sound card that plays.
    if (MapHeeft(Onder(wortel, "/dev/snd"), [](const std::string& naam) {
            return naam.starts_with("pcmC") && naam.ends_with("p");
        })) {
        return true;
    }
    // A sound server's socket: the user's, or PulseAudio's system-wide one.
    const std::string runtime = var("XDG_RUNTIME_DIR");
    const fs::path gebruikersmap =
        !runtime.empty() ? fs::path(runtime)
                         : Onder(wortel, "/run/user") / std::to_string(omgeving.gebruiker);
    for (const fs::path& socket :
         {gebruikersmap / "pulse/native", gebruikersmap / "pipewire-0",
          Onder(wortel, "/run/pulse/native"), Onder(wortel, "/var/run/pulse/native")}) {
        if (Bestaat(socket)) return true;
    }
    const std::string thuis = var("HOME");
    // PulseAudio without XDG_RUNTIME_DIR keeps its socket under ~/.config/pulse/<machine>-runtime.
    if (!thuis.empty() && MapHeeft(fs::path(thuis) / ".config/pulse", [&](const std::string& naam) {
            return naam.ends_with("-runtime") &&
                   Bestaat(fs::path(thuis) / ".config/pulse" / naam / "native");
        })) {
        return true;
    }
    // A JACK server's shared memory.
    if (MapHeeft(Onder(wortel, "/dev/shm"),
                 [](const std::string& naam) { return naam.starts_with("jack"); })) {
        return true;
    }
    // ALSA configured by hand may lead to a network, Bluetooth or another server.
    std::vector<fs::path> alsa = {Onder(wortel, "/etc/asound.conf")};
    if (!thuis.empty()) alsa.push_back(fs::path(thuis) / ".asoundrc");
    const std::string config = var("XDG_CONFIG_HOME");
    if (!config.empty()) {
        alsa.push_back(fs::path(config) / "alsa/asoundrc");
    } else if (!thuis.empty()) {
        alsa.push_back(fs::path(thuis) / ".config/alsa/asoundrc");
    }
    for (const fs::path& bestand : alsa) {
        if (Bestaat(bestand)) return true;
    }
    // Also what packages put there (BlueALSA, for a Bluetooth headset without a sound card).
    for (const char* map : {"/etc/alsa/conf.d", "/usr/etc/alsa/conf.d", "/var/lib/alsa/conf.d",
                            "/usr/share/alsa/alsa.conf.d"}) {
        if (MapHeeft(Onder(wortel, map),
                     [](const std::string& naam) { return naam.ends_with(".conf"); })) {
            return true;
        }
    }
    return false;
}

} // namespace prijslab
