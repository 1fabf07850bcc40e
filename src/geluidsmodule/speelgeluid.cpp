#include "speelgeluid.h"

#include "audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <climits>

namespace prijslab {

namespace {

// How long the chunk lasts at the device's own rate, in milliseconds.
Uint64 DuurMs(const Mix_Chunk& chunk) {
    int frequentie = 0, kanalen = 0;
    Uint16 formaat = 0;
    if (Mix_QuerySpec(&frequentie, &formaat, &kanalen) == 0) return 0;
    const Uint64 bytesPerSeconde =
        Uint64(frequentie) * Uint64(kanalen) * Uint64(SDL_AUDIO_BITSIZE(formaat) / 8);
    return bytesPerSeconde == 0 ? 0 : Uint64(chunk.alen) * 1000 / bytesPerSeconde;
}

} // namespace

void SpeelGeluid(const Geluidsfragment& clip) {
    if (clip.empty() || clip.size() > std::size_t(INT_MAX) || !OpenAudio()) return;
    // The memory reader is bounded by the clip, so a header that promises more data than the
    // clip holds cannot make the decoder read past its end.
    SDL_RWops* bron = SDL_RWFromConstMem(clip.data(), int(clip.size()));
    if (!bron) return;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(bron, 1);
    if (!chunk) return;
    const int kanaal = Mix_PlayChannel(-1, chunk, 0);
    if (kanaal != -1) {
        // A device that stops pulling data must not hang the window: wait at most the clip's
        // length and half again, plus a second for the device's buffers.
        const Uint64 duur = DuurMs(*chunk);
        const Uint64 uiterlijk = SDL_GetTicks64() + duur + duur / 2 + 1000;
        while (Mix_Playing(kanaal)) {
            if (SDL_GetTicks64() > uiterlijk) {
                Mix_HaltChannel(kanaal);
                break;
            }
            SDL_Delay(5);
        }
    }
    Mix_FreeChunk(chunk);
}

} // namespace prijslab
