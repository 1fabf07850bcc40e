#pragma once
// What the window tests share: dialogs answered without a modal loop, and a program folder with
// an exercise table of the test's own.
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/runtime.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

struct Bericht {
    std::string tekst, titel;
    forms::Icon icoon;
};

class NepDialogen : public forms::Dialogs {
  public:
    NepDialogen() { forms::setDialogs(this); }
    ~NepDialogen() override { forms::setDialogs(nullptr); }
    void messageBox(const std::string& tekst, const std::string& titel,
                    forms::Icon icoon) override {
        berichten.push_back({tekst, titel, icoon});
    }
    std::string inputBox(const std::string& vraag, const std::string& titel) override {
        vragen.push_back({vraag, titel, forms::Icon::Information});
        if (bijVraag) bijVraag();
        if (antwoorden.empty()) return {};
        std::string a = antwoorden.front();
        antwoorden.pop_front();
        return a;
    }
    std::vector<std::string> titels() const {
        std::vector<std::string> t;
        for (const Bericht& b : berichten)
            t.push_back(b.titel);
        return t;
    }
    std::vector<Bericht> berichten, vragen;
    std::deque<std::string> antwoorden;
    std::function<void()> bijVraag; // runs while a name box is open
};

// A program folder that is also the current directory: the calculator picture from the shipped
// data, no sound clips (they play silently and at once), and the given exercise table.
class Programmamap {
  public:
    explicit Programmamap(const std::vector<std::string>& regels) {
        const std::string map = dir_.path().toStdString();
        std::filesystem::create_directories(map + "/Beeld");
        std::filesystem::create_directories(map + "/Data");
        std::filesystem::copy_file(PRIJSLAB_DATA_DIR "/Beeld/rekenmachine.gif",
                                   map + "/Beeld/rekenmachine.gif");
        schrijfTabel(regels);
        vorige_ = std::filesystem::current_path();
        std::filesystem::current_path(map);
        forms::setProgramFolder(map);
    }
    ~Programmamap() {
        std::filesystem::current_path(vorige_);
        forms::setProgramFolder({});
    }
    void schrijfTabel(const std::vector<std::string>& regels) const {
        std::ofstream uit(pad() + "/Data/prijslab.txt", std::ios::binary);
        for (const std::string& r : regels)
            uit << r << "\r\n";
    }
    std::string pad() const { return dir_.path().toStdString(); }

  private:
    QTemporaryDir dir_;
    std::filesystem::path vorige_;
};

// Forty lines that differ, so a test sees which line is on screen: line n costs 76 + 4n at level
// 1 and 75 + 4n at level 2, with a coupon of 25 %, 2 pieces and 10 % extra. Line 1 is the worked
// example 80 / 79.
inline std::vector<std::string> GewoneTabel() {
    std::vector<std::string> regels;
    for (int n = 1; n <= 40; ++n)
        regels.push_back("|Artikel " + std::to_string(n) + "|" + std::to_string(76 + 4 * n) + "|" +
                         std::to_string(75 + 4 * n) + "|25|2|10");
    return regels;
}
