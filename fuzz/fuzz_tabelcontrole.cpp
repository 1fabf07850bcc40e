// The teachers' table checker, whole, in process: it always ends with 0, 1 or 2, prints forty
// lines for a table without problems, and reports every problem as FILE:LINE: message (and
// every warning as FILE:LINE: waarschuwing: message, without changing the status).
#include "orakel.h"
#include "tabel/tabel.h"

#include <cstdint>
#include <iostream>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const orakel::Tabelmap map;
    if (size == 0) return 0;
    // The first byte picks the level, the rest is the table.
    std::string niveau = data[0] % 2 ? "2" : "1";
    std::string pad = map.Schrijf(data + 1, size - 1);
    std::string naam = "prijslab-tabel", optie = "--niveau";
    char* argv[] = {naam.data(), optie.data(), niveau.data(), pad.data(), nullptr};

    std::ostringstream uit, fout;
    auto* oudUit = std::cout.rdbuf(uit.rdbuf());
    auto* oudFout = std::cerr.rdbuf(fout.rdbuf());
    const int code = prijslab::TabelControle(4, argv);
    std::cout.rdbuf(oudUit);
    std::cerr.rdbuf(oudFout);

    VERWACHT(code >= 0 && code <= 2, "exit status %d", code);
    VERWACHT(code != 2, "the written table could not be read:\n%s", fout.str().c_str());
    std::istringstream meldingen(fout.str());
    // Warnings (an answer too long to show whole) are reported too, but are no problem.
    std::size_t problemen = 0;
    for (std::string regel; std::getline(meldingen, regel);) {
        VERWACHT(regel.rfind(pad + ":", 0) == 0, "report line \"%s\"", regel.c_str());
        if (regel.find(": waarschuwing: ") == std::string::npos) ++problemen;
    }
    VERWACHT((code == 0) == (problemen == 0), "status %d with %zu problems", code, problemen);
    if (code == 0) {
        std::size_t regels = 0;
        for (char c : uit.str())
            regels += c == '\n';
        VERWACHT(regels == 40, "%zu lines of answers for a table without problems", regels);
    }
    return 0;
}
