// Whether sound can be heard here, over a folder that stands for the machine.
#include "media/geluidsuitgang.h"
#include "tijdelijk.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace {

using namespace prijslab;
namespace fs = std::filesystem;

// Each test gets its own folder as the root of a machine. A test puts files in it with Maak, sets
// variables in the map and asks Mogelijk for the verdict.
class Uitgang : public testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(wortel_ / "home/anna");
        variabelen_["HOME"] = (wortel_ / "home/anna").string();
    }

    // An empty file at a path below the machine's root.
    void Maak(const std::string& pad) {
        // The path must be relative: with a leading slash, operator/ would drop wortel_ and the
        // file would land on the real machine.
        const fs::path volledig = wortel_ / pad;
        fs::create_directories(volledig.parent_path());
        std::ofstream(volledig).put('\n');
    }

    bool Mogelijk() {
        Geluidsomgeving omgeving;
        // Variables come from the map, not from the process. One that isn't set reads as an empty
        // string, so unset and empty look the same to the code under test.
        omgeving.variabele = [this](const char* naam) {
            const auto it = variabelen_.find(naam);
            return it == variabelen_.end() ? std::string() : it->second;
        };
        omgeving.wortel = wortel_;
        // Matches the run/user/1000 paths in the tests; change both together.
        omgeving.gebruiker = 1000;
        return GeluidsuitgangMogelijk(omgeving);
    }

    // Must stay above wortel_, which is initialised from it: members are built in order of
    // declaration.
    const TijdelijkeMap machine_{"uitgang"};
    const fs::path wortel_ = machine_.Pad();
    std::map<std::string, std::string> variabelen_;
};

TEST_F(Uitgang, NietsOmTeHoren) {
    // What a server or container without sound has: a sound folder with only a control and a
    // microphone, shared memory of other programs, a runtime folder without servers.
    Maak("dev/snd/controlC0");
    // The final c marks a capture device. The same name ending in p is a playback device and does
    // count, as the table further down shows.
    Maak("dev/snd/pcmC0D0c");
    Maak("dev/shm/sem.qt");
    Maak("run/user/1000/bus");
    Maak("etc/alsa/conf.d/LEESMIJ");
    Maak("home/anna/.config/pulse/cookie");
    EXPECT_FALSE(Mogelijk());
}

TEST_F(Uitgang, EenVariabeleNoemtDriverApparaatOfServer) {
    // Each variable is tried alone, first empty and then with a value. An empty one counts as not
    // set; "x" is enough, so the value need not name anything that exists.
    for (const char* naam : {"SDL_AUDIODRIVER", "AUDIODEV", "PULSE_SERVER", "PIPEWIRE_REMOTE",
                             "JACK_DEFAULT_SERVER"}) {
        variabelen_[naam] = "";
        EXPECT_FALSE(Mogelijk()) << naam << " leeg";
        variabelen_[naam] = "x";
        EXPECT_TRUE(Mogelijk()) << naam;
        variabelen_.erase(naam);
    }
}

TEST_F(Uitgang, EenKaartEenServerOfEenAlsaInstelling) {
    const struct {
        const char* bestand;
        // True when the path lies in the folder that XDG_RUNTIME_DIR must point to.
        bool runtimeVariabele;
    } gevallen[] = {
        {"dev/snd/pcmC0D0p", false},
        {"dev/snd/pcmC1D3p", false},
        {"run/user/1000/pulse/native", false},
        {"run/user/1000/pipewire-0", false},
        {"xdg/pulse/native", true},
        {"xdg/pipewire-0", true},
        {"run/pulse/native", false},
        {"var/run/pulse/native", false},
        {"home/anna/.config/pulse/0a1b-runtime/native", false},
        {"dev/shm/jack_default_0_0", false},
        {"etc/asound.conf", false},
        {"home/anna/.asoundrc", false},
        {"home/anna/.config/alsa/asoundrc", false},
        {"etc/alsa/conf.d/20-bluealsa.conf", false},
        {"usr/etc/alsa/conf.d/50-net.conf", false},
        {"var/lib/alsa/conf.d/10-dmix.conf", false},
        {"usr/share/alsa/alsa.conf.d/20-bluealsa.conf", false},
    };
    for (const auto& geval : gevallen) {
        // Every row must be judged on its own file, so what earlier rows made goes first. A row
        // below a new top folder needs a line here too, or its file makes the next row's
        // EXPECT_FALSE fail.
        fs::remove_all(wortel_ / "dev");
        fs::remove_all(wortel_ / "run");
        fs::remove_all(wortel_ / "var");
        fs::remove_all(wortel_ / "etc");
        fs::remove_all(wortel_ / "usr");
        fs::remove_all(wortel_ / "xdg");
        fs::remove_all(wortel_ / "home/anna/.config");
        // Removed by itself because it lies directly in the home folder, which has to stay: HOME
        // points there.
        fs::remove(wortel_ / "home/anna/.asoundrc");
        variabelen_.erase("XDG_RUNTIME_DIR");
        if (geval.runtimeVariabele) {
            fs::create_directories(wortel_ / "xdg");
            variabelen_["XDG_RUNTIME_DIR"] = (wortel_ / "xdg").string();
        }
        // No before and yes after shows that this one file makes the difference, with the variable
        // and its folder already in place.
        EXPECT_FALSE(Mogelijk()) << geval.bestand << " nog niet";
        Maak(geval.bestand);
        EXPECT_TRUE(Mogelijk()) << geval.bestand;
    }
}

TEST_F(Uitgang, DeRuntimeMapUitDeVariabeleGaatVoor) {
    // With XDG_RUNTIME_DIR set, /run/user/<uid> belongs to nobody's session here.
    Maak("run/user/1000/pulse/native");
    // The folder exists but is empty, so the only server socket lies in the place that must be
    // ignored.
    fs::create_directories(wortel_ / "xdg");
    variabelen_["XDG_RUNTIME_DIR"] = (wortel_ / "xdg").string();
    EXPECT_FALSE(Mogelijk());
}

} // namespace
