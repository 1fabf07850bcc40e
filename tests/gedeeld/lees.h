#pragma once
// A file's bytes as they are, for comparing what a test wrote or a program saved.
#include <fstream>
#include <iterator>
#include <string>

inline std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
