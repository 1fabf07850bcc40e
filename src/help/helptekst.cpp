#include "helptekst.h"

#include "bestand/tekstbestand.h"

#include <algorithm>

namespace prijslab {

namespace {

std::size_t Tekens(const std::string& utf8) {
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

} // namespace

std::vector<std::string> LeesHelptekst(const std::string& pad) {
    // The reader opens only a regular file: a pipe or a device is refused, never waited on.
    Tekstlezer lezer = Tekstlezer::OpenTextFile(pad);
    const auto teGroot = [&] {
        return Fout("De helptekst mag hoogstens 1 MB (" + std::to_string(MaxHelptekstBytes) +
                        " bytes) groot zijn.",
                    pad);
    };
    const auto teLang = [&](long regel) {
        return Fout("Een regel van de helptekst mag hoogstens " +
                        std::to_string(MaxHelpregelTekens) + " tekens hebben.",
                    pad, regel);
    };
    if (lezer.Grootte() > MaxHelptekstBytes) throw teGroot();
    std::vector<std::string> regels;
    while (!lezer.AtEndOfStream()) {
        if (regels.size() == std::size_t(MaxHelpregels))
            throw Fout("De helptekst mag hoogstens " + std::to_string(MaxHelpregels) +
                           " regels hebben.",
                       pad, MaxHelpregels + 1);
        std::string regel;
        try {
            regel = lezer.ReadLine();
        } catch (const Fout&) {
            // The reader closes itself only on a line past its own, far larger, limit.
            if (lezer.IsOpen()) throw;
            throw teLang(lezer.Regelnummer() + 1);
        }
        if (lezer.Gelezen() > MaxHelptekstBytes) throw teGroot();
        if (Tekens(regel) > MaxHelpregelTekens) throw teLang(lezer.Regelnummer());
        regels.push_back(std::move(regel));
    }
    lezer.Close();
    return regels;
}

} // namespace prijslab
