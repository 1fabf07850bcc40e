#pragma once
// The media player as the music procedures reach it: these five operations and no others, so a
// test can put a recorder in its place.
#include <string>

namespace prijslab {

// Play states as the player reports them; any other value means it is between the two.
inline constexpr int Speelt = 2;
inline constexpr int Gestopt = 0;

class Speler {
  public:
    virtual ~Speler() = default;
    // Selects the file that the next play plays (a full path).
    virtual void KiesBestand(const std::string& pad) = 0;
    // Plays the selected file from its beginning and returns at once; it plays on by itself.
    virtual void Speel() = 0;
    virtual void Stop() = 0;
    // 2 playing, 0 stopped, anything else between states.
    virtual int Toestand() = 0;
    // How many times a tune plays through before it stops by itself.
    virtual void ZetAantalKeer(int keer) = 0;
};

} // namespace prijslab
