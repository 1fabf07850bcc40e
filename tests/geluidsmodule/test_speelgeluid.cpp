// Playing a clip from memory on SDL's dummy driver: what cannot play returns at once, what
// can plays to its end and never past the clip.
#include "geluidsmodule/audio.h"
#include "geluidsmodule/speelgeluid.h"
#include "media/geluid.h"

#include <gtest/gtest.h>
#include <SDL_mixer.h>

#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

using prijslab::Geluidsfragment;
using prijslab::LaadGeluid;
using prijslab::SpeelGeluid;

namespace {

Geluidsfragment Bytes(std::string_view tekst) {
    return Geluidsfragment(tekst.begin(), tekst.end());
}

// A 16-bit mono PCM file image; `gemeld` is the data size its header declares.
Geluidsfragment Wav(std::uint32_t samples, std::uint32_t gemeld) {
    Geluidsfragment wav;
    auto tekst = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            wav.push_back(std::uint8_t(t[i]));
    };
    auto getal = [&](std::uint32_t waarde, int bytes) {
        for (int i = 0; i < bytes; ++i)
            wav.push_back(std::uint8_t(waarde >> (8 * i)));
    };
    tekst("RIFF");
    getal(36 + gemeld, 4);
    tekst("WAVE");
    tekst("fmt ");
    getal(16, 4);
    getal(1, 2);         // PCM
    getal(1, 2);         // mono
    getal(22050, 4);     // samples a second
    getal(22050 * 2, 4); // bytes a second
    getal(2, 2);         // bytes a frame
    getal(16, 2);        // bits a sample
    tekst("data");
    getal(gemeld, 4);
    for (std::uint32_t i = 0; i < samples; ++i)
        getal(i % 64 < 32 ? 0x1000 : 0xF000, 2);
    return wav;
}

// Counts the channels that finished, so a test can see that a clip reached the player.
int klaar = 0;
void KanaalKlaar(int) {
    ++klaar;
}

class SpeelGeluidTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ASSERT_TRUE(prijslab::OpenAudio()) << "the dummy audio driver should always open";
        Mix_ChannelFinished(KanaalKlaar);
    }
    static void TearDownTestSuite() { prijslab::CloseAudio(); }
    void SetUp() override { klaar = 0; }
    void TearDown() override { EXPECT_EQ(Mix_Playing(-1), 0) << "a clip still plays"; }
};

TEST_F(SpeelGeluidTest, OnbruikbareFragmentenSpelenNietsEnKerenTerug) {
    Geluidsfragment kopRiffZonderFmt = Bytes("RIFF\x04\0\0\0WAVE");
    struct Geval {
        const char* naam;
        Geluidsfragment clip;
    };
    const std::vector<Geval> gevallen = {
        {"leeg", {}},
        {"geen geluid", Bytes("dit is geen geluid, maar tekst van een leraar")},
        {"alleen RIFF-kop", kopRiffZonderFmt},
        {"alleen kop tot aan de data", Wav(0, 0)},
    };
    for (const Geval& geval : gevallen) {
        SCOPED_TRACE(geval.naam);
        const Geluidsfragment voor = geval.clip;
        SpeelGeluid(geval.clip);
        EXPECT_EQ(geval.clip, voor);
        EXPECT_EQ(klaar, 0);
    }
}

TEST_F(SpeelGeluidTest, AfgekaptBestandWordtNietVoorbijHetEindeGelezen) {
    // The header promises a second of sound, the clip holds 100 samples; the sanitizer build
    // catches any read past the clip's own allocation.
    Geluidsfragment clip = Wav(100, 22050 * 2);
    clip.shrink_to_fit();
    SpeelGeluid(clip);
    // What the clip holds is played, to its end.
    EXPECT_EQ(klaar, 1);
    // A clip cut inside its last sample, as trimming a trailing space can leave it.
    Geluidsfragment oneven = Wav(100, 200);
    oneven.pop_back();
    oneven.shrink_to_fit();
    SpeelGeluid(oneven);
    EXPECT_EQ(klaar, 2);
}

TEST_F(SpeelGeluidTest, GeldigFragmentSpeeltTotHetEinde) {
    const Geluidsfragment clip = Wav(2205, 2205 * 2);
    SpeelGeluid(clip);
    EXPECT_EQ(klaar, 1);
    SpeelGeluid(clip);
    EXPECT_EQ(klaar, 2);
}

TEST_F(SpeelGeluidTest, DeTweeAntwoordgeluidenSpelen) {
    for (const char* naam : {"goed.wav", "fout.wav"}) {
        SCOPED_TRACE(naam);
        const Geluidsfragment clip = LaadGeluid(naam, PRIJSLAB_DATA_DIR);
        ASSERT_GT(clip.size(), 1000u);
        EXPECT_EQ(std::memcmp(clip.data(), "RIFF", 4), 0);
        klaar = 0;
        SpeelGeluid(clip);
        EXPECT_EQ(klaar, 1);
    }
}

} // namespace
