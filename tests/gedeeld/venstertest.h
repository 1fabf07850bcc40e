#pragma once
// What the window tests share: dialogs answered without a modal loop, a program folder with an
// exercise table of the test's own, and the main window over them.
#include "app/frmprijslab.h"
#include "drill/antwoorden.h"
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/runtime.h"
#include "media/geluidsmodule.h"
#include "tijdelijk.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <QDir>
#include <QFile>
#include <QObject>
#include <QTest>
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
        const std::string map = dir_.Pad();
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
    std::string pad() const { return dir_.Pad(); }
    void schrijfGeluid(const std::string& naam, const std::string& inhoud) const {
        std::filesystem::create_directories(pad() + "/Geluid");
        std::ofstream(pad() + "/Geluid/" + naam, std::ios::binary) << inhoud;
    }

  private:
    TijdelijkeMap dir_{"programma"};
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

// A message text's lines: message texts join them with CR LF.
inline std::vector<std::string> RegelsVan(const std::string& t) {
    std::vector<std::string> r;
    std::size_t begin = 0;
    for (std::size_t p; (p = t.find("\r\n", begin)) != std::string::npos; begin = p + 2)
        r.push_back(t.substr(begin, p - begin));
    r.push_back(t.substr(begin));
    return r;
}

// The main window of a test with its program folder and dialogs. An error report the test did
// not ask for fails it at the end. A test class calls begin() from its init() and end() from its
// cleanup().
class Hoofdvenstertest : public QObject {
  protected:
    std::unique_ptr<NepDialogen> dialogen;
    std::unique_ptr<Programmamap> map;
    std::unique_ptr<prijslab::FrmPrijslab> venster;
    std::vector<std::string> fouten;

    // The main window over the table, every random draw giving r.
    void maak(const std::vector<std::string>& tabel, float r) {
        map = std::make_unique<Programmamap>(tabel);
        forms::Random::setSource([r] { return r; });
        venster = std::make_unique<prijslab::FrmPrijslab>();
    }
    forms::TextBox& vak(int n) { return venster->textBox("txtOplossing" + std::to_string(n)); }
    void klik(const std::string& naam) {
        QTest::mouseClick(venster->button(naam).widget(), Qt::LeftButton);
    }
    void klikIcoon(const std::string& naam) {
        QTest::mouseClick(venster->image(naam).widget(), Qt::LeftButton);
    }

    // The pupil types into a box with the keys, so that its length limit and its change event
    // work as for real.
    void typ(int n, const std::string& t) {
        QWidget* e = vak(n).widget();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, QString::fromStdString(t));
    }
    // The right answers to the exercise on screen, worked out from the numbers of the question
    // as the pupil reads them: two, or five for a bonus exercise.
    std::vector<std::string> juisteAntwoorden() const {
        auto getal = [this](const char* naam) {
            std::string tekst = venster->label(naam).caption();
            std::replace(tekst.begin(), tekst.end(), ',', '.');
            return tekst;
        };
        const prijslab::Antwoorden a = prijslab::BerekenAntwoorden(
            getal("lblVraag2"), getal("lblVraag3"), getal("lblVraag4"), getal("lblVraag5"));
        std::vector<std::string> juist = {a.Korting1, a.Netto1, a.Prijs2, a.Korting2, a.Netto2};
        juist.resize(venster->textBox("txtOplossing5").visible() ? 5 : 2);
        return juist;
    }
    void vulIn(const std::vector<std::string>& antwoorden) {
        for (std::size_t i = 0; i < antwoorden.size(); ++i)
            typ(int(i) + 1, antwoorden[i]);
    }
    // The two ways a pupil answers: Enter after each box (in the last one it checks), or the
    // boxes filled and "Controleer" clicked.
    enum class Wijze { Klikken, Enter };
    void beantwoord(const std::vector<std::string>& antwoorden, Wijze wijze = Wijze::Klikken) {
        vulIn(antwoorden);
        if (wijze == Wijze::Klikken) return klik("cmdControleer");
        for (std::size_t i = 0; i < antwoorden.size(); ++i)
            QTest::keyClick(vak(int(i) + 1).widget(), Qt::Key_Return);
    }
    void beantwoordJuist(Wijze wijze = Wijze::Klikken) { beantwoord(juisteAntwoorden(), wijze); }

    void begin() {
        fouten.clear();
        forms::setErrorHandler([this](const std::string& t) { fouten.push_back(t); });
        dialogen = std::make_unique<NepDialogen>();
    }
    void end() {
        venster.reset();
        map.reset();
        dialogen.reset();
        forms::Random::setSource({});
        forms::setErrorHandler({});
        prijslab::geluidsmodule::VervangGeluidsweergave({});
        QVERIFY2(fouten.empty(),
                 fouten.empty() ? "" : ("unexpected error report: " + fouten.front()).c_str());
    }
};
