// The program's side of the sound module: the sound libraries come into the process only with
// the first clip or tune, through the module beside the program; without the module it is
// silent and says so once. Built three times: beside the module, in a folder without it, and
// beside it on a machine where nothing can be heard.
#include "media/geluidsmodule.h"
#include "tijdelijk.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace prijslab;

bool Geladen(const char* bibliotheek) {
    void* h = dlopen(bibliotheek, RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

const std::string Tune = std::string(PRIJSLAB_DATA_DIR) + "/Geluid/cooleys.mid";

#if defined(ZONDER_UITGANG)

TEST(GeluidsModule, ZonderUitgangNietsGeladenTotErEenKomt) {
    namespace fs = std::filesystem;
    const TijdelijkeMap machine("geen-uitgang");
    const fs::path wortel = machine.Pad();
    fs::create_directories(wortel / "dev/snd");
    Geluidsomgeving omgeving;
    omgeving.variabele = [](const char*) { return std::string(); };
    omgeving.wortel = wortel;
    geluidsmodule::GebruikOmgeving(omgeving);

    testing::internal::CaptureStderr();
    geluidsmodule::LaadVooruit();
    const std::unique_ptr<Speler> speler = geluidsmodule::MaakSpeler();
    speler->ZetAantalKeer(20);
    speler->KiesBestand(Tune);
    speler->Speel();
    EXPECT_EQ(speler->Toestand(), Gestopt);
    geluidsmodule::SpeelGeluid(LaadGeluid("goed.wav", PRIJSLAB_DATA_DIR));
    EXPECT_FALSE(Geladen("libSDL2_mixer-2.0.so.0"));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "prijslab: geen geluid: geen geluidskaart of geluidsserver gevonden\n");

    // A headset plugged in: the next operation finds it and plays the tune chosen before.
    std::ofstream(wortel / "dev/snd/pcmC1D0p").put('\n');
    speler->Speel();
    EXPECT_EQ(speler->Toestand(), Speelt);
    EXPECT_TRUE(Geladen("libSDL2_mixer-2.0.so.0"));
    speler->Stop();
}

#elif !defined(ZONDER_MODULE)

TEST(GeluidsModule, BibliothekenKomenPasMetHetEersteGeluid) {
    const std::unique_ptr<Speler> speler = geluidsmodule::MaakSpeler();
    EXPECT_FALSE(Geladen("libSDL2_mixer-2.0.so.0"));
    EXPECT_FALSE(Geladen("libfluidsynth.so.3"));
    speler->KiesBestand(Tune);
    speler->ZetAantalKeer(20);
    speler->Speel();
    EXPECT_EQ(speler->Toestand(), Speelt);
    speler->Stop();
    EXPECT_EQ(speler->Toestand(), Gestopt);
    EXPECT_TRUE(Geladen("libSDL2_mixer-2.0.so.0"));
    EXPECT_TRUE(Geladen("libfluidsynth.so.3"));
    // The clip shares the module and its device.
    geluidsmodule::SpeelGeluid(LaadGeluid("goed.wav", PRIJSLAB_DATA_DIR));
}

#else

TEST(GeluidsModule, ZonderModuleStilMetEenRegelOpStderr) {
    testing::internal::CaptureStderr();
    geluidsmodule::LaadVooruit();
    const std::unique_ptr<Speler> speler = geluidsmodule::MaakSpeler();
    speler->KiesBestand(Tune);
    speler->Speel();
    EXPECT_EQ(speler->Toestand(), Gestopt);
    speler->Stop();
    speler->Speel();
    EXPECT_EQ(speler->Toestand(), Gestopt);
    geluidsmodule::SpeelGeluid(LaadGeluid("goed.wav", PRIJSLAB_DATA_DIR));
    geluidsmodule::SpeelGeluid(LaadGeluid("fout.wav", PRIJSLAB_DATA_DIR));
    EXPECT_EQ(geluidsmodule::MaakSpeler()->Toestand(), Gestopt);
    EXPECT_FALSE(Geladen("libSDL2_mixer-2.0.so.0"));
    const std::string uit = testing::internal::GetCapturedStderr();
    EXPECT_EQ(uit.rfind("prijslab: geen geluid: ", 0), 0u) << uit;
    EXPECT_NE(uit.find("libprijslab-geluid.so"), std::string::npos) << uit;
    EXPECT_EQ(uit.find('\n'), uit.size() - 1) << uit;
}

#endif

} // namespace
