#pragma once
// A folder of its own for each test, removed afterwards.
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

#include <gtest/gtest.h>

class TijdelijkeMap {
  public:
    // soort tells apart two folders of one test.
    explicit TijdelijkeMap(std::string_view soort = "map") {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string naam = std::string("prijslab-") + info->test_suite_name() + "-" + info->name() +
                           "-" + std::string(soort) + "-" + std::to_string(::getpid());
        for (char& c : naam)
            if (c == '/') c = '_';
        pad_ = std::filesystem::temp_directory_path() / naam;
        std::filesystem::create_directories(pad_);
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
