// A machine without a sound device: the clips load as usual, playing returns at once; the music
// is silent and every operation returns at once.
#include "geluidsmodule/audio.h"
#include "geluidsmodule/muziekspeler.h"
#include "geluidsmodule/speelgeluid.h"
#include "media/geluid.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(ZonderGeluid, SpeelGeluidKeertMeteenTerug) {
    // Before anything opens the device, which is tried only once.
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "bestaat_niet", 1), 0);
    EXPECT_FALSE(prijslab::OpenAudio());
    const prijslab::Geluidsfragment clip = prijslab::LaadGeluid("goed.wav", PRIJSLAB_DATA_DIR);
    ASSERT_FALSE(clip.empty());
    prijslab::SpeelGeluid(clip);
    prijslab::SpeelGeluid(clip);
    EXPECT_FALSE(prijslab::OpenAudio());
    prijslab::CloseAudio();
}

TEST(ZonderGeluid, MuziekBlijftStilEnKeertMeteenTerug) {
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "bestaat_niet", 1), 0);
    prijslab::MuziekSpeler speler;
    speler.KiesBestand(PRIJSLAB_DATA_DIR "/Geluid/cooleys.mid");
    speler.ZetAantalKeer(20);
    speler.Speel();
    EXPECT_EQ(speler.Toestand(), prijslab::Gestopt);
    speler.Stop();
    speler.Speel();
    EXPECT_EQ(speler.Toestand(), prijslab::Gestopt);
    prijslab::CloseAudio();
}

} // namespace
