#pragma once
// The music host's player: MIDI tunes rendered by FluidSynth and fed into SDL2_mixer's music
// stream, on the audio device that the sound clips share.
#include "speler.h"

#include <memory>
#include <string>

namespace prijslab {

// The General MIDI soundfont of Debian's timgm6mb-soundfont.
inline constexpr const char* Soundfont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

class MuziekSpeler : public Speler {
  public:
    explicit MuziekSpeler(std::string soundfont = Soundfont);
    ~MuziekSpeler() override;
    MuziekSpeler(const MuziekSpeler&) = delete;
    MuziekSpeler& operator=(const MuziekSpeler&) = delete;

    // Opens the audio device and reads the soundfont now, so that the first play starts at
    // once; a play does this itself when it has not been done.
    void BereidVoor();

    void KiesBestand(const std::string& pad) override;
    void Speel() override;
    void Stop() override;
    int Toestand() override;
    void ZetAantalKeer(int keer) override;

  private:
    struct Binnen;
    std::unique_ptr<Binnen> binnen_;
};

} // namespace prijslab
