#include "helptekst.h"

#include "bestand/tekstbestand.h"

namespace prijslab {

std::vector<std::string> LeesHelptekst(const std::string& pad) {
    // The reader opens only a regular file: a pipe or a device is refused, never waited on.
    Tekstlezer lezer = Tekstlezer::OpenTextFile(pad);
    std::vector<std::string> regels;
    while (!lezer.AtEndOfStream()) {
        if (regels.size() == std::size_t(MaxHelpregels))
            throw Fout("De helptekst mag hoogstens " + std::to_string(MaxHelpregels) +
                               " regels hebben.",
                           pad, MaxHelpregels + 1);
        regels.push_back(lezer.ReadLine());
    }
    lezer.Close();
    return regels;
}

} // namespace prijslab
