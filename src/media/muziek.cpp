#include "muziek.h"

#include "bestand/programmamap.h"
#include "bestand/sets.h"

#include <charconv>
#include <filesystem>

namespace prijslab {

std::string DeuntjePad(int nummer) {
    for (const Deuntje& d : Deuntjes)
        if (d.nummer == nummer) {
            // The set in the current directory, and the shipped set beside the program for a
            // tune the set lacks; a folder that cannot be read gives a path that does not
            // exist, and the player reports that.
            std::error_code fout;
            const std::string map = std::filesystem::current_path(fout).string();
            return ZoekInSet("Geluid/" + std::string(d.bestand),
                             AfbeeldingMappen(map, Programmamap()));
        }
    return {};
}

void StartMuziek(Speler& speler) {
    speler.KiesBestand(DeuntjePad(StartDeuntje));
    speler.Speel();
}

int WisselMuziek(Speler& speler) {
    if (speler.Toestand() == Speelt) {
        speler.Stop();
        return Gestopt;
    }
    const int toestand = speler.Toestand();
    if (toestand != Gestopt) return toestand;
    speler.Speel();
    return Speelt;
}

void KiesMuziek(Speler& speler, std::string_view muziekkeuze) {
    speler.Stop();
    int nummer = 0;
    std::from_chars(muziekkeuze.data(), muziekkeuze.data() + muziekkeuze.size(), nummer);
    // A number outside the table keeps the file selected before.
    const std::string pad = DeuntjePad(nummer);
    if (!pad.empty()) speler.KiesBestand(pad);
    // The player's repeat count: a chosen tune plays 20 times through, so it goes on for a long
    // while; the start tune is never given a count and plays once.
    speler.ZetAantalKeer(20);
    speler.Speel();
}

} // namespace prijslab
