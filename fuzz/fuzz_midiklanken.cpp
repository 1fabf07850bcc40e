// The presets of a MIDI file: never a crash, only presets a synthesizer can have, and bytes after
// the tracks that the header promises change nothing. The bounds of a tune: never a crash.
#include "geluidsmodule/midiklanken.h"
#include "orakel.h"

#include <cstdint>
#include <string>

using namespace prijslab;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string midi(reinterpret_cast<const char*>(data), size);
    const std::string teGroot = DeuntjeTeGroot(midi);
    VERWACHT(teGroot.empty() || teGroot.ends_with("MB") || teGroot.ends_with("sporen") ||
                 teGroot.ends_with("gebeurtenissen") || teGroot.ends_with("tegelijk aan"),
             "reason %s", teGroot.c_str());
    const auto klanken = GebruikteKlanken(midi);
    if (!klanken) return 0;
    for (const Klank& k : *klanken) {
        VERWACHT((k.bank >= 0 && k.bank < 128) || k.bank == DrumBank, "bank %d", k.bank);
        VERWACHT(k.programma >= 0 && k.programma < 128, "program %d", k.programma);
    }
    VERWACHT(GebruikteKlanken(midi + "MTrk\xF0") == klanken, "trailing bytes change the result");
    return 0;
}
