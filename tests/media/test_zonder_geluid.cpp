// A machine without a sound device: the clips load as usual, playing returns at once.
#include "media/audio.h"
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

} // namespace
