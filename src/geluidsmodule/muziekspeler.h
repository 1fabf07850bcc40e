#pragma once
// The music host's player: MIDI tunes rendered by FluidSynth and fed into SDL2_mixer's music
// stream, on the audio device that the sound clips share.
#include "media/speler.h"

#include <memory>
#include <string>

namespace prijslab {

// The General MIDI soundfont of Debian's timgm6mb-soundfont.
inline constexpr const char* Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Beside the program: the presets of that soundfont that the shipped tunes use, and nothing
// else (made by tools/maak_soundfont.py; the build names it the same in src/geluidsmodule).
inline constexpr const char* KleineSoundfontBestand = "Geluid/TimGM6mb-deuntjes.sf2";

// KleineSoundfontBestand in the running program's own folder; empty when that is unknown.
std::string KleineSoundfont();

// A tune plays with the small soundfont when that holds every preset the tune's notes use, so
// the synthesizer keeps a tenth of the full font's instrument tables; any other tune (a
// teacher's own, with other instruments or drums), and every tune when the small font is
// missing or damaged, plays with the full soundfont, as it sounds the same there.
class MuziekSpeler : public Speler {
  public:
    explicit MuziekSpeler(std::string soundfont = Soundfont,
                          std::string kleineSoundfont = KleineSoundfont());
    ~MuziekSpeler() override;
    MuziekSpeler(const MuziekSpeler&) = delete;
    MuziekSpeler& operator=(const MuziekSpeler&) = delete;

    // Opens the audio device and reads the small soundfont (or, without it, the full one) now,
    // so that the first play starts at once; a play does this itself when it has not been done.
    void BereidVoor();

    void KiesBestand(const std::string& pad) override;
    void Speel() override;
    void Stop() override;
    int Toestand() override;
    void ZetAantalKeer(int keer) override;

    // The soundfont the synthesizer holds now; empty when none.
    std::string GeladenSoundfont() const;

  private:
    struct Binnen;
    std::unique_ptr<Binnen> binnen_;
};

} // namespace prijslab
