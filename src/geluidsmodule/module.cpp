// The sound module's one entry point; see ingang.h.
#include "media/ingang.h"
#include "muziekspeler.h"
#include "speelgeluid.h"

namespace {

void SpeelGeluidUitModule(const prijslab::Geluidsfragment& clip) {
    prijslab::SpeelGeluid(clip);
}

// Nothing here keeps the pointer, so the caller must delete the player. A failed preparation is
// not reported: the player comes back all the same and Speel tries again.
prijslab::Speler* MaakSpelerUitModule(bool voorbereid) {
    auto* speler = new prijslab::MuziekSpeler();
    if (voorbereid) speler->BereidVoor();
    return speler;
}

constexpr prijslab::GeluidsModule Tabel{prijslab::GeluidsModuleVersie, &SpeelGeluidUitModule,
                                        &MaakSpelerUitModule};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up as plain text.
extern "C" __attribute__((visibility("default"))) const prijslab::GeluidsModule*
prijslab_geluidsmodule() {
    return &Tabel;
}
