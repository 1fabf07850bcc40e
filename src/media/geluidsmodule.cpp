#include "geluidsmodule.h"
#include "geluidsuitgang.h"

#include "bestand/programmamap.h"
#include "ingang.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <future>
#include <mutex>
#include <optional>
#include <string>

namespace prijslab::geluidsmodule {

namespace {

const GeluidsModule* Laad() {
    // The module sits beside the program itself (in the package, lib/prijslab), wherever the
    // program was started from; never in the current folder.
    const std::string map = Programmamap();
    if (map.empty()) {
        std::fprintf(stderr, "prijslab: geen geluid: de map van het programma is onbekend\n");
        return nullptr;
    }
    const std::string pad = (std::filesystem::path(map) / GeluidsModuleBestand).string();
    // Never closed again: SDL's audio thread runs in it until the program ends.
    void* module = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string reden;
    const GeluidsModule* tabel = nullptr;
    if (!module) {
        const char* fout = dlerror();
        reden = fout ? fout : pad;
    } else if (auto* ingang =
                   reinterpret_cast<const GeluidsModule* (*)()>(dlsym(module, GeluidsModuleIngang));
               !ingang) {
        reden = pad + " is geen geluidsmodule van Prijslab";
    } else if (tabel = ingang(); !tabel || tabel->versie != GeluidsModuleVersie) {
        tabel = nullptr;
        reden = pad + " hoort bij een andere versie van Prijslab";
    }
    if (!tabel) std::fprintf(stderr, "prijslab: geen geluid: %s\n", reden.c_str());
    return tabel;
}

// The player that the worker prepared, until the first MaakSpeler's first operation takes it.
std::mutex klaarslot;
std::unique_ptr<Speler> klaarstaand;

const GeluidsModule* LaadEnBereidVoor() {
    const GeluidsModule* module = Laad();
    if (module) {
        std::unique_ptr<Speler> speler(module->maakSpeler(true));
        const std::lock_guard slot(klaarslot);
        klaarstaand = std::move(speler);
    }
    return module;
}

std::mutex ladingslot;
std::optional<std::shared_future<const GeluidsModule*>> lading;
Geluidsomgeving omgeving = EchteGeluidsomgeving();
bool zonderUitgangGemeld = false;

// Starts loading the module, once. Where nothing can be heard nothing is loaded and nothing
// begins, so that a later clip or tune looks again (a headset plugged in, a sound server started).
std::optional<std::shared_future<const GeluidsModule*>> Begin(std::launch hoe,
                                                              const GeluidsModule* (*laad)()) {
    const std::lock_guard slot(ladingslot);
    if (!lading) {
        if (!GeluidsuitgangMogelijk(omgeving)) {
            if (!zonderUitgangGemeld) {
                std::fprintf(stderr, "prijslab: geen geluid: geen geluidskaart of geluidsserver "
                                     "gevonden\n");
                zonderUitgangGemeld = true;
            }
            return std::nullopt;
        }
        lading = std::async(hoe, laad).share();
    }
    return lading;
}

// Waits for a load under way; loads here if none was started.
const GeluidsModule* Module() {
    const auto begonnen = Begin(std::launch::deferred, Laad);
    return begonnen ? begonnen->get() : nullptr;
}

// Forwards to the module's player, made on the first operation that finds the module. The file
// and the count chosen before there was a player are handed on to it.
class ModuleSpeler : public Speler {
  public:
    void KiesBestand(const std::string& pad) override {
        pad_ = pad;
        if (echte_) {
            echte_->KiesBestand(pad);
        } else {
            Echte();
        }
    }
    void Speel() override {
        if (Speler* s = Echte()) s->Speel();
    }
    void Stop() override {
        if (Speler* s = Echte()) s->Stop();
    }
    int Toestand() override {
        Speler* s = Echte();
        return s ? s->Toestand() : Gestopt;
    }
    void ZetAantalKeer(int keer) override {
        keer_ = keer;
        if (echte_) {
            echte_->ZetAantalKeer(keer);
        } else {
            Echte();
        }
    }

  private:
    Speler* Echte() {
        if (!echte_) {
            if (const GeluidsModule* m = Module()) {
                {
                    const std::lock_guard slot(klaarslot);
                    echte_ = klaarstaand ? std::move(klaarstaand)
                                         : std::unique_ptr<Speler>(m->maakSpeler(false));
                }
                if (echte_ && keer_) echte_->ZetAantalKeer(*keer_);
                if (echte_ && pad_) echte_->KiesBestand(*pad_);
            }
        }
        return echte_.get();
    }
    std::optional<std::string> pad_;
    std::optional<int> keer_;
    std::unique_ptr<Speler> echte_;
};

} // namespace

void LaadVooruit() {
    Begin(std::launch::async, LaadEnBereidVoor);
}

void GebruikOmgeving(const Geluidsomgeving& andere) {
    const std::lock_guard slot(ladingslot);
    omgeving = andere;
}

namespace {
std::function<void(const Geluidsfragment&)> vervangendeWeergave;
} // namespace

void VervangGeluidsweergave(std::function<void(const Geluidsfragment&)> speel) {
    vervangendeWeergave = std::move(speel);
}

void SpeelGeluid(const Geluidsfragment& clip) {
    // An empty clip plays nothing, so it need not load anything either.
    if (clip.empty()) return;
    if (vervangendeWeergave) return vervangendeWeergave(clip);
    if (const GeluidsModule* m = Module()) m->speelGeluid(clip);
}

std::unique_ptr<Speler> MaakSpeler() {
    return std::make_unique<ModuleSpeler>();
}

} // namespace prijslab::geluidsmodule
