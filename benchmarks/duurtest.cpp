// prijslab-duurtest [EXERCISES=10000]: drives the real main window through many exercises in one
// process (answers right and wrong, calculator keys, bonus exercises, restarts) and prints the
// memory at the start and after every thousand exercises. Run it from the program's folder on
// the offscreen platform; the sound clips are left out, so checking never waits for a clip.
#include "app/frmprijslab.h"
#include "forms/dialogs.h"
#include "forms/errors.h"
#include "forms/runtime.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <string>

using namespace prijslab;

namespace {

class StilleDialogen : public forms::Dialogs {
  public:
    void messageBox(const std::string&, const std::string&, forms::Icon) override { ++berichten; }
    std::string inputBox(const std::string&, const std::string&) override { return "Anna"; }
    long berichten = 0;
};

long StatusKb(const char* veld) {
    std::ifstream in("/proc/self/status");
    const std::string sleutel = std::string(veld) + ":";
    for (std::string regel; std::getline(in, regel);)
        if (regel.rfind(sleutel, 0) == 0) return std::atol(regel.c_str() + sleutel.size());
    return -1;
}

void Klik(forms::Control& c) {
    static_cast<QAbstractButton*>(c.widget())->click();
}

void Typ(FrmPrijslab& v, int vak, const std::string& tekst) {
    static_cast<QLineEdit*>(v.textBox("txtOplossing" + std::to_string(vak)).widget())
        ->setText(QString::fromStdString(tekst));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const long aantal = argc > 1 ? std::atol(argv[1]) : 10000;
    forms::setErrorHandler([](const std::string& tekst) {
        std::fprintf(stderr, "duurtest: %s\n", tekst.c_str());
        std::exit(1);
    });
    StilleDialogen dialogen;
    forms::setDialogs(&dialogen);

    // The program's folder without sound clips; table and pictures from the current directory.
    QTemporaryDir map;
    const std::string programma = map.path().toStdString();
    std::filesystem::create_directories(programma + "/Beeld");
    std::filesystem::copy_file("Beeld/rekenmachine.gif", programma + "/Beeld/rekenmachine.gif");
    forms::setProgramFolder(programma);

    auto venster = std::make_unique<FrmPrijslab>();
    venster->showAsDesigned();
    QApplication::processEvents();
    std::printf("oefeningen  VmRSS_kB  VmHWM_kB  bonus  herstarts\n");
    auto meld = [](long n, long bonus, long herstarts) {
        std::printf("%10ld  %8ld  %8ld  %5ld  %9ld\n", n, StatusKb("VmRSS"), StatusKb("VmHWM"),
                    bonus, herstarts);
        std::fflush(stdout);
    };
    long bonus = 0, herstarts = 0;
    meld(0, bonus, herstarts);
    const char* verwacht[] = {"txtKorting1", "txtNetto1", "txtPrijs2", "txtKorting2", "txtNetto2"};
    for (long n = 1; n <= aantal; ++n) {
        FrmPrijslab& v = *venster;
        const int vakken = v.textBox("txtOplossing5").visible() ? 5 : 2;
        bonus += vakken == 5;
        // Every third exercise has one wrong answer.
        for (int vak = 1; vak <= vakken; ++vak) {
            std::string antwoord = v.textBox(verwacht[vak - 1]).text();
            if (n % 3 == 0 && vak == vakken) antwoord += "1";
            Typ(v, vak, antwoord);
        }
        // The pupil works it out on the calculator: 79.95 x 15 : 100 =.
        for (const char* toets :
             {"cmdCijfer(7)", "cmdCijfer(9)", "cmdDecimaal", "cmdCijfer(9)", "cmdCijfer(5)",
              "cmdOperator(2)", "cmdCijfer(1)", "cmdCijfer(5)", "cmdOperator(3)", "cmdCijfer(1)",
              "cmdCijfer(0)", "cmdCijfer(0)", "cmdUitkomst"})
            Klik(v.button(toets));
        Klik(v.button("cmdControleer"));
        QApplication::processEvents();
        if (v.button("cmdVolgende").enabled()) {
            Klik(v.button("cmdVolgende"));
        } else {
            Klik(v.button("cmdStarten"));
            ++herstarts;
        }
        // Now and then the teacher changes the settings, which restarts the series too.
        if (n % 250 == 0) {
            v.imgInstellen_Click();
            Klik(v.option(n % 500 == 0 ? "optNiveau1" : "optNiveau2"));
            Klik(v.option(n % 750 == 0 ? "opt3" : "opt1"));
            Klik(v.button("cmdInstellen"));
            ++herstarts;
        }
        QApplication::processEvents();
        // Outside exec() deferred deletes wait for this call.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (n % 1000 == 0) meld(n, bonus, herstarts);
    }
    std::printf("berichten %ld\n", dialogen.berichten);
    venster.reset();
    forms::setDialogs(nullptr);
    return 0;
}
