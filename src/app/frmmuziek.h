#pragma once
// The music host: a window that is loaded hidden at start-up and never shown. It holds the media
// player and, in txtMuziek, the number of the chosen tune.
#include "forms/form.h"
#include "media/speler.h"

#include <functional>
#include <memory>

namespace prijslab {

class FrmPrijslab;

class FrmMuziek : public forms::Form {
  public:
    // Loading the host runs its load handler, which starts the music.
    explicit FrmMuziek(std::unique_ptr<Speler> speler);
    // Unloading runs the unload handler.
    ~FrmMuziek() override;

    void Form_Load();
    void Form_Unload();

    Speler& MediaPlayer1() { return *speler_; }
    // Muziekkeuze: the chosen tune's number as text.
    std::string Muziekkeuze() const { return textBox("txtMuziek").text(); }

  private:
    std::unique_ptr<Speler> speler_;
};

// The one music host; nullptr until the start-up sequence loads it.
FrmMuziek* MuziekHost();
// Unloads the host again (tests start each case without one).
void SluitMuziekHost();
// Where the host gets its player; tests put a recorder there. An empty function restores the
// real player.
void ZetSpelerbron(std::function<std::unique_ptr<Speler>()> bron);

// Loads the host once; the music procedures on the host's player, nothing without a host.
void LaadMuziekHost();
void StartMuziek();
// The state the toggle left the player in (Gestopt without a host).
int WisselMuziek();
// KiesMuziek on the host's player with the host's Muziekkeuze.
void KiesMuziek();

// The music controls on the main window.
// The toggle; the icon says on or off to a screen reader.
void imgMuziek_Click(FrmPrijslab& hoofdvenster);
void imgMuziek2_Click(FrmPrijslab& hoofdvenster);
void Option_Click(FrmPrijslab& hoofdvenster, int nummer); // Option1 .. Option7
void cmdMuziekKeuze_Click(FrmPrijslab& hoofdvenster);
// Connects the music icons, the seven options and "O.K." of the main window.
void VerbindMuziek(FrmPrijslab& hoofdvenster);

} // namespace prijslab
