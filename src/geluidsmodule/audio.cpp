#include "audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace prijslab {

namespace {

enum class Toestand { Onbekend, Open, Afwezig };
Toestand toestand = Toestand::Onbekend;

} // namespace

bool OpenAudio() {
    if (toestand == Toestand::Onbekend) {
        // SDL must leave Ctrl+C and termination to the window runtime.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        bool open = SDL_Init(SDL_INIT_AUDIO) == 0;
        // 2048 frames a buffer (46 ms): half the wake-ups of 1024 for the synthesizer's thread, a
        // fifth less of its time while a tune plays, and still no delay a pupil hears in a clip.
        if (open && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            open = false;
        }
        toestand = open ? Toestand::Open : Toestand::Afwezig;
    }
    return toestand == Toestand::Open;
}

void CloseAudio() {
    if (toestand == Toestand::Open) Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
    toestand = Toestand::Onbekend;
}

} // namespace prijslab
