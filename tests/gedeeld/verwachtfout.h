#pragma once
// "Expect this Dutch error": runs the code and requires a prijslab::Fout with exactly this text,
// and with this file and line where they are given.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "bestand/fout.h"

template <class F>
::testing::AssertionResult GeeftFout(F&& f, const std::string& wat,
                                     const std::optional<std::string>& bestand = {},
                                     std::optional<long> regel = {}) {
    try {
        f();
    } catch (const prijslab::Fout& fout) {
        if (fout.wat() != wat)
            return ::testing::AssertionFailure()
                   << "Fout \"" << fout.wat() << "\", expected \"" << wat << "\"";
        if (bestand && fout.bestand() != *bestand)
            return ::testing::AssertionFailure()
                   << "file " << fout.bestand() << ", expected " << *bestand;
        if (regel && fout.regel() != *regel)
            return ::testing::AssertionFailure()
                   << "line " << fout.regel() << ", expected " << *regel;
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no Fout, expected \"" << wat << "\"";
}
