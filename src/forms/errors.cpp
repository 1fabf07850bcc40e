#include "errors.h"

#include "dialogs.h"

#include "bestand/bestand.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace forms {

namespace {
ErrorHandler& handler() {
    static ErrorHandler h;
    return h;
}

} // namespace

std::string errorText(const std::exception& e) {
    // The standard library's file errors are English and may lack the file: say it in Dutch.
    if (const auto* f = dynamic_cast<const std::filesystem::filesystem_error*>(&e))
        return prijslab::FoutTekst(prijslab::Foutreden(f->code().value()), f->path1().string(), 0);
    // The program's own failures (of data files and pictures) say in Dutch what is wrong.
    if (dynamic_cast<const std::runtime_error*>(&e)) return e.what();
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "Er is niet genoeg geheugen.";
    return std::string("Onverwachte fout: ") + e.what();
}

void setErrorHandler(ErrorHandler h) {
    handler() = std::move(h);
}

void reportError(const std::string& text) {
    if (handler()) {
        handler()(text);
        throw prijslab::Fout(text);
    }
    std::fprintf(stderr, "prijslab: %s\n", text.c_str());
    std::fflush(stderr);
    dialogs().messageBox(text + "\n\nHet programma stopt nu.", "PRIJSLAB - FOUT", Icon::Critical);
    // End at once, as the runtime does: no further handler runs, no destructor touches a half
    // finished window.
    std::_Exit(1);
}

} // namespace forms
