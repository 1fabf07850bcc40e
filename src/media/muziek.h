#pragma once
// The background music: the tune table and the three procedures that drive the music host's
// player.
#include "speler.h"

#include <array>
#include <string>
#include <string_view>

namespace prijslab {

struct Deuntje {
    int nummer;
    std::string_view optie;      // the option button that chooses it; empty for the start tune
    std::string_view bijschrift; // that button's caption
    std::string_view bestand;    // the file in the folder Geluid
};

inline constexpr std::array<Deuntje, 8> Deuntjes{{
    {1, "Option1", "Iers deuntje 1", "wilucome.mid"},
    {2, "Option2", "kleine symfonie", "ballet.mid"},
    {3, "Option3", "Iers deuntje 3", "highreel.mid"},
    {4, "Option4", "piano-muziek", "furelise2.mid"},
    {5, "Option5", "even dansen ?", "duits.mid"},
    {6, "Option6", "regendansje", "singingrain.mid"},
    {7, "Option7", "Iers deuntje 2", "pipeswed.mid"},
    {8, "", "", "cooleys.mid"},
}};
inline constexpr int StartDeuntje = 8;

// The full path of a tune: Geluid/ and the file in the set in the current directory at this
// moment, or in the program's own folder (the shipped set) when the set lacks it. An unknown
// number gives the empty text.
std::string DeuntjePad(int nummer);

// Selects the start tune and plays it.
void StartMuziek(Speler& speler);
// The on/off toggle: stops a playing tune, plays a stopped one, leaves a player between states
// alone. Returns the state it left the player in: Speelt, Gestopt, or the one between it read.
int WisselMuziek(Speler& speler);
// Stops, then plays the tune whose number `muziekkeuze` holds as text, 20 times through.
void KiesMuziek(Speler& speler, std::string_view muziekkeuze);

} // namespace prijslab
