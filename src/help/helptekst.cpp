#include "helptekst.h"

#include "drill/tekstbestand.h"

#include <filesystem>

namespace prijslab {

std::vector<std::string> LeesHelptekst(const std::string& pad) {
    // Opening a pipe waits for a writer and a device never ends: only a regular file will do.
    std::error_code fout;
    const auto soort = std::filesystem::status(pad, fout).type();
    if (soort != std::filesystem::file_type::regular &&
        soort != std::filesystem::file_type::not_found && !fout)
        throw DataFout("Dit is geen gewoon tekstbestand (maar een map, pijp of apparaat).", pad);

    Tekstlezer lezer = Tekstlezer::OpenTextFile(pad);
    std::vector<std::string> regels;
    while (!lezer.AtEndOfStream()) {
        if (regels.size() == std::size_t(MaxHelpregels))
            throw DataFout("De helptekst mag hoogstens " + std::to_string(MaxHelpregels) +
                               " regels hebben.",
                           pad, MaxHelpregels + 1);
        regels.push_back(lezer.ReadLine());
    }
    lezer.Close();
    return regels;
}

} // namespace prijslab
