#include "geluidsmodule.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>

namespace prijslab::geluidsmodule {

namespace {

// The module sits beside the program itself (in the package, lib/prijslab), wherever the
// program was started from.
std::string ModulePad() {
    std::error_code fout;
    const std::filesystem::path programma = std::filesystem::read_symlink("/proc/self/exe", fout);
    return (programma.parent_path() / GeluidsModuleBestand).string();
}

const GeluidsModule* Laad() {
    const std::string pad = ModulePad();
    // Never closed again: SDL's audio thread runs in it until the program ends.
    void* module = dlopen(pad.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string reden;
    const GeluidsModule* tabel = nullptr;
    if (!module) {
        const char* fout = dlerror();
        reden = fout ? fout : pad;
    } else if (auto* ingang = reinterpret_cast<const GeluidsModule* (*)()>(
                   dlsym(module, "prijslab_geluidsmodule"));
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

std::once_flag begonnen;
std::shared_future<const GeluidsModule*> lading;

void Begin(std::launch hoe, const GeluidsModule* (*laad)()) {
    std::call_once(begonnen, [hoe, laad] { lading = std::async(hoe, laad).share(); });
}

// Waits for a load under way; loads here if none was started.
const GeluidsModule* Module() {
    Begin(std::launch::deferred, Laad);
    return lading.get();
}

// Forwards to the module's player, made on the first operation.
class ModuleSpeler : public Speler {
  public:
    void KiesBestand(const std::string& pad) override {
        if (Speler* s = Echte()) s->KiesBestand(pad);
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
        if (Speler* s = Echte()) s->ZetAantalKeer(keer);
    }

  private:
    Speler* Echte() {
        if (!gezocht_) {
            gezocht_ = true;
            if (const GeluidsModule* m = Module()) {
                const std::lock_guard slot(klaarslot);
                echte_ = klaarstaand ? std::move(klaarstaand)
                                     : std::unique_ptr<Speler>(m->maakSpeler(false));
            }
        }
        return echte_.get();
    }
    bool gezocht_ = false;
    std::unique_ptr<Speler> echte_;
};

} // namespace

void LaadVooruit() {
    Begin(std::launch::async, LaadEnBereidVoor);
}

void SpeelGeluid(const Geluidsfragment& clip) {
    // An empty clip plays nothing, so it need not load anything either.
    if (clip.empty()) return;
    if (const GeluidsModule* m = Module()) m->speelGeluid(clip);
}

std::unique_ptr<Speler> MaakSpeler() {
    return std::make_unique<ModuleSpeler>();
}

} // namespace prijslab::geluidsmodule
