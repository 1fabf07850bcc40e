#pragma once
// A folder of its own for each test, removed afterwards. mkdtemp makes the name unique, so two
// folders of one test, and two test programs run at once, never share one; it needs neither test
// framework, so GoogleTest and Qt Test tests use the same folder.
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

class TijdelijkeMap {
  public:
    // soort goes into the name (prijslab-soort-XXXXXX), to tell a folder left behind.
    explicit TijdelijkeMap(std::string_view soort = "map") {
        std::string naam = "prijslab-" + std::string(soort) + "-XXXXXX";
        for (char& c : naam)
            if (c == '/') c = '_';
        std::string sjabloon = (std::filesystem::temp_directory_path() / naam).string();
        if (!::mkdtemp(sjabloon.data()))
            throw std::filesystem::filesystem_error(
                "mkdtemp", sjabloon, std::error_code(errno, std::generic_category()));
        pad_ = sjabloon;
    }
    ~TijdelijkeMap() {
        std::error_code fout;
        std::filesystem::remove_all(pad_, fout);
    }
    TijdelijkeMap(const TijdelijkeMap&) = delete;
    TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

    // Writes the bytes as they are (no line end translation) and gives the file's path.
    std::string Schrijf(const std::string& naam, std::string_view bytes) const {
        const auto bestand = pad_ / naam;
        std::filesystem::create_directories(bestand.parent_path());
        std::ofstream(bestand, std::ios::binary) << bytes;
        return bestand.string();
    }
    std::string Pad() const { return pad_.string(); }

  private:
    std::filesystem::path pad_;
};
