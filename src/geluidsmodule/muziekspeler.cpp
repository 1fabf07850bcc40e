#include "muziekspeler.h"

#include "audio.h"
#include "bestand/bestand.h"
#include "bestand/programmamap.h"
#include "midiklanken.h"

#include <fluidsynth.h>
#include <glib.h>
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace prijslab {

namespace {

// FluidSynth's own messages would be a second report beside ours.
void StilLog(int, const char*, void*) {}
void StilGlibLog(const gchar*, GLogLevelFlags, const gchar*, gpointer) {}

std::set<Klank> PresetsVan(fluid_sfont_t* sfont) {
    std::set<Klank> uit;
    if (!sfont) return uit;
    fluid_sfont_iteration_start(sfont);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(sfont))
        uit.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
    return uit;
}

} // namespace

std::string KleineSoundfont() {
    // Without the program's folder there is no small font: every tune takes the full one.
    const std::string map = Programmamap();
    return map.empty() ? std::string()
                       : (std::filesystem::path(map) / KleineSoundfontBestand).string();
}

// SDL_mixer's own MIDI path loads the whole soundfont at full polyphony for every tune (about
// 19 MB more at its peak, half a second to load); driving FluidSynth here reads only the
// instruments a tune uses, at a modest polyphony. FluidSynth keeps the tables of every preset of
// a soundfont it reads: with the full soundfont a playing tune adds about 9 MB, with the small
// soundfont of the tunes under 3 MB.
struct MuziekSpeler::Binnen {
    enum class Font { Geen, Klein, Vol };

    std::string soundfont;
    std::string kleineSoundfont;
    std::string gekozen; // the selected file
    std::string gemeld;  // the last file reported as unplayable: one line per file
    int aantalKeer = 1;
    fluid_settings_t* instellingen = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* speler = nullptr;
    bool gehaakt = false;
    // The one soundfont the synthesizer holds.
    Font geladen = Font::Geen;
    int sfontId = FLUID_FAILED;
    // The presets of the small soundfont, read when it first loaded; kleinKapot once it failed.
    std::optional<std::set<Klank>> kleinHeeft;
    bool kleinKapot = false;
    // The device's format, read when the synthesizer is made.
    int kanalen = 2;
    Uint16 formaat = AUDIO_S16SYS;
    std::vector<float> links, rechts;

    ~Binnen() {
        Ontkoppel();
        if (speler) delete_fluid_player(speler);
        Weg();
    }

    void Meld(const std::string& reden) {
        if (gemeld == gekozen) return;
        gemeld = gekozen;
        std::fprintf(stderr, "prijslab: muziek %s speelt niet: %s\n", gekozen.c_str(),
                     reden.c_str());
    }

    // After this the audio thread no longer touches the synthesizer: SDL_mixer swaps the hook
    // under its audio lock.
    void Ontkoppel() {
        if (gehaakt) Mix_HookMusic(nullptr, nullptr);
        gehaakt = false;
    }
    void Koppel() {
        Mix_HookMusic(&Binnen::Vul, this);
        gehaakt = true;
    }

    bool MaakSynth() {
        if (synth) return true;
        for (int niveau : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(niveau, StilLog, nullptr);
        int frequentie = 44100;
        if (Mix_QuerySpec(&frequentie, &formaat, &kanalen) == 0) return false;
        instellingen = new_fluid_settings();
        if (!instellingen) return false;
        fluid_settings_setnum(instellingen, "synth.sample-rate", frequentie);
        // Only the instruments that a tune selects are read from the soundfont.
        fluid_settings_setint(instellingen, "synth.dynamic-sample-loading", 1);
        // The 24 voices that General MIDI asks of a player: each tune renders to the same bytes
        // with them as with 256, and a voice costs about 12 KB (its state and its share of the
        // event queue).
        fluid_settings_setint(instellingen, "synth.polyphony", 24);
        fluid_settings_setint(instellingen, "synth.lock-memory", 0);
        fluid_settings_setint(instellingen, "synth.cpu-cores", 1);
        fluid_settings_setnum(instellingen, "synth.gain", 0.5);
        synth = new_fluid_synth(instellingen);
        if (!synth) Weg();
        return synth != nullptr;
    }

    void Weg() {
        if (synth) delete_fluid_synth(synth);
        synth = nullptr;
        if (instellingen) delete_fluid_settings(instellingen);
        instellingen = nullptr;
        geladen = Font::Geen;
    }

    // Replaces the soundfont the synthesizer holds, so that the two are never held together.
    bool Laad(Font font) {
        if (geladen == font) return true;
        if (geladen != Font::Geen) fluid_synth_sfunload(synth, sfontId, 1);
        geladen = Font::Geen;
        const std::string& pad = font == Font::Klein ? kleineSoundfont : soundfont;
        if (pad.empty() || !fluid_is_soundfont(pad.c_str())) return false;
        // A damaged soundfont also goes to FluidSynth's DLS loader, which complains through
        // GLib; we report the failure ourselves.
        const GLogFunc vorige = g_log_set_default_handler(StilGlibLog, nullptr);
        const int id = fluid_synth_sfload(synth, pad.c_str(), 1);
        g_log_set_default_handler(vorige, nullptr);
        if (id == FLUID_FAILED) return false;
        sfontId = id;
        geladen = font;
        return true;
    }

    // The synthesizer with the soundfont for a tune that needs `nodig` (nothing: not known), or
    // for the tunes to come (nullptr): the small one when it serves, otherwise the full one.
    bool KiesSoundfont(const std::optional<std::set<Klank>>* nodig) {
        if (!MaakSynth()) return false;
        const auto past = [&] {
            return !nodig || (*nodig && std::includes(kleinHeeft->begin(), kleinHeeft->end(),
                                                      (*nodig)->begin(), (*nodig)->end()));
        };
        // Until the small font has been read it is worth a try whenever the tune is known.
        if (!kleinKapot && (!nodig || *nodig) && (!kleinHeeft || past())) {
            if (!Laad(Font::Klein)) {
                kleinKapot = true;
            } else {
                if (!kleinHeeft)
                    kleinHeeft = PresetsVan(fluid_synth_get_sfont_by_id(synth, sfontId));
                if (past()) return true;
            }
        }
        if (Laad(Font::Vol)) return true;
        Weg();
        return false;
    }

    // SDL's audio thread: the synthesizer writes straight into the music stream.
    static void Vul(void* gebruiker, Uint8* stroom, int lengte) {
        auto& b = *static_cast<Binnen*>(gebruiker);
        const int bytesPerMonster = SDL_AUDIO_BITSIZE(b.formaat) / 8;
        const int frames = lengte / (bytesPerMonster * b.kanalen);
        const bool klinkt =
            b.speler && (fluid_player_get_status(b.speler) == FLUID_PLAYER_PLAYING ||
                         fluid_synth_get_active_voice_count(b.synth) > 0);
        if (!klinkt || frames <= 0 || (b.formaat != AUDIO_S16SYS && b.formaat != AUDIO_F32SYS)) {
            SDL_memset(stroom, 0, std::size_t(lengte));
            return;
        }
        b.links.resize(std::size_t(frames));
        b.rechts.resize(std::size_t(frames));
        fluid_synth_write_float(b.synth, frames, b.links.data(), 0, 1, b.rechts.data(), 0, 1);
        for (int f = 0; f < frames; ++f) {
            const float l = std::clamp(b.links[std::size_t(f)], -1.0f, 1.0f);
            const float r = std::clamp(b.rechts[std::size_t(f)], -1.0f, 1.0f);
            for (int k = 0; k < b.kanalen; ++k) {
                const float waarde = b.kanalen == 1 ? (l + r) / 2 : k == 0 ? l : k == 1 ? r : 0;
                const int i = f * b.kanalen + k;
                if (b.formaat == AUDIO_F32SYS)
                    reinterpret_cast<float*>(stroom)[i] = waarde;
                else
                    reinterpret_cast<Sint16*>(stroom)[i] = Sint16(waarde * 32767.0f);
            }
        }
    }

    void Halt() {
        Ontkoppel();
        if (speler) {
            fluid_player_stop(speler);
            delete_fluid_player(speler);
            speler = nullptr;
        }
        if (synth) fluid_synth_system_reset(synth);
    }
};

MuziekSpeler::MuziekSpeler(std::string soundfont, std::string kleineSoundfont)
    : binnen_(std::make_unique<Binnen>()) {
    binnen_->soundfont = std::move(soundfont);
    binnen_->kleineSoundfont = std::move(kleineSoundfont);
}

MuziekSpeler::~MuziekSpeler() = default;

void MuziekSpeler::BereidVoor() {
    if (OpenAudio()) binnen_->KiesSoundfont(nullptr);
}

void MuziekSpeler::KiesBestand(const std::string& pad) {
    binnen_->gekozen = pad;
}

void MuziekSpeler::Speel() {
    Binnen& b = *binnen_;
    if (!OpenAudio()) return;
    // A play always starts the tune from its beginning, with a fresh file player.
    b.Halt();
    std::error_code fout;
    // Only a plain MIDI file: a directory or a pipe must not block the window. It is read once,
    // and the player plays what was checked.
    if (!std::filesystem::is_regular_file(b.gekozen, fout)) return b.Meld("het bestand ontbreekt");
    if (const auto grootte = std::filesystem::file_size(b.gekozen, fout);
        !fout && grootte > MaxDeuntjeBytes)
        return b.Meld("het bestand is groter dan 1 MB");
    std::string midi;
    try {
        midi = LeesGewoonBestand(b.gekozen, MaxDeuntjeBytes);
    } catch (const Fout&) {
        return b.Meld("het bestand kan niet gelezen worden");
    }
    if (!midi.starts_with("MThd")) return b.Meld("het is geen MIDI-bestand");
    // FluidSynth gets nothing that could take the memory or the processor.
    if (const std::string teGroot = DeuntjeTeGroot(midi); !teGroot.empty()) return b.Meld(teGroot);
    const std::optional<std::set<Klank>> nodig = GebruikteKlanken(midi);
    if (!b.KiesSoundfont(&nodig))
        return b.Meld("de soundfont " + b.soundfont + " kan niet gelezen worden");
    // The chorus takes an eighth of the synthesizer's time. The small soundfont's presets send
    // nothing to it, so there it is silent unless the tune itself sends to it.
    fluid_synth_chorus_on(b.synth, -1, b.geladen == Binnen::Font::Vol || StuurtNaarKoor(midi));
    b.speler = new_fluid_player(b.synth);
    if (!b.speler || fluid_player_add_mem(b.speler, midi.data(), midi.size()) != FLUID_OK) {
        b.Halt();
        return b.Meld("het bestand kan niet gelezen worden");
    }
    fluid_player_set_loop(b.speler, b.aantalKeer);
    fluid_player_play(b.speler);
    b.Koppel();
}

void MuziekSpeler::Stop() {
    binnen_->Halt();
}

int MuziekSpeler::Toestand() {
    const Binnen& b = *binnen_;
    if (!b.speler) return Gestopt;
    switch (fluid_player_get_status(b.speler)) {
    case FLUID_PLAYER_PLAYING:
        return Speelt;
    case FLUID_PLAYER_DONE:
        return Gestopt;
    default:
        return 1; // ready or stopping: between the two
    }
}

void MuziekSpeler::ZetAantalKeer(int keer) {
    binnen_->aantalKeer = keer;
}

std::string MuziekSpeler::GeladenSoundfont() const {
    const Binnen& b = *binnen_;
    switch (b.geladen) {
    case Binnen::Font::Klein:
        return b.kleineSoundfont;
    case Binnen::Font::Vol:
        return b.soundfont;
    default:
        return {};
    }
}

} // namespace prijslab
