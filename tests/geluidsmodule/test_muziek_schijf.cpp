// The real player's output, written by SDL's disk driver: a tune must sound, not only report
// that it plays.
#include "geluidsmodule/audio.h"
#include "geluidsmodule/muziekspeler.h"
#include "tijdelijk.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

TEST(MuziekOpSchijf, HetStartdeuntjeKlinkt) {
    const TijdelijkeMap map("muziek");
    const std::string uit = map.Pad() + "/muziek.raw";
    ASSERT_EQ(setenv("SDL_AUDIODRIVER", "disk", 1), 0);
    ASSERT_EQ(setenv("SDL_DISKAUDIOFILE", uit.c_str(), 1), 0);
    ASSERT_TRUE(prijslab::OpenAudio());
    {
        prijslab::MuziekSpeler speler;
        speler.KiesBestand(PRIJSLAB_DATA_DIR "/Geluid/cooleys.mid");
        speler.Speel();
        // The disk driver writes at the pace of a real device.
        SDL_Delay(1500);
        EXPECT_EQ(speler.Toestand(), prijslab::Speelt);
        speler.Stop();
    }
    prijslab::CloseAudio();

    std::ifstream in(uit, std::ios::binary);
    std::vector<std::int16_t> monsters;
    for (std::int16_t m; in.read(reinterpret_cast<char*>(&m), sizeof m);)
        monsters.push_back(m);
    ASSERT_GT(monsters.size(), 44100u); // half a second of stereo at least
    double som = 0;
    int piek = 0;
    for (std::int16_t m : monsters) {
        som += double(m) * m;
        piek = std::max(piek, std::abs(int(m)));
    }
    const double rms = std::sqrt(som / double(monsters.size()));
    EXPECT_GT(rms, 100.0) << "the music is (nearly) silent";
    EXPECT_LT(piek, 32767) << "the music clips";
}

} // namespace
