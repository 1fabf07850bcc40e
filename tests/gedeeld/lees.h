#pragma once
// A file's bytes as they are, for comparing what a test wrote or a program saved.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

inline std::string Lees(const std::string& pad) {
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names in a folder, sorted: what a test expects to find there, and nothing else.
inline std::vector<std::string> Namen(const std::string& map) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(map))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}
