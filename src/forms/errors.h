#pragma once
// A failure that no handler catches ends the program with an error report: a Dutch message box
// naming the file, the line where known, and what is wrong; the same text on stderr; exit 1.
#include <functional>
#include <string>

#include "bestand/fout.h"

namespace forms {

// The report's text for any exception.
std::string errorText(const std::exception& e);

// Shows the report and ends the process with status 1. Tests replace the ending.
[[noreturn]] void reportError(const std::string& text);
using ErrorHandler = std::function<void(const std::string&)>;
// The handler runs instead of the message box and the exit; if it returns, reportError
// throws the text as a prijslab::Fout so the failing handler still stops where it failed.
void setErrorHandler(ErrorHandler handler);

// Runs an event handler; a failure that leaves it is reported. Qt must never see an exception.
template <class F> void guarded(F&& f) noexcept {
    try {
        f();
    } catch (const std::exception& e) {
        try {
            reportError(errorText(e));
        } catch (...) {
        }
    } catch (...) {
        try {
            reportError("Onbekende fout.");
        } catch (...) {
        }
    }
}

} // namespace forms
