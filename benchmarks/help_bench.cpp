// One tick of the help window (compose the frame, copy it to the visible box, show it), with
// 40 and with 3000 lines of text, at the design size and at the factor of a 1920 x 1080 screen.
// Also the reload at the end of a pass, which reads the text and draws the gradient again.
#include "forms/runtime.h"
#include "help/frmhelp.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <QApplication>
#include <QTemporaryDir>

using namespace prijslab;

namespace {

// A program folder with a help text of the given number of lines, like the shipped one.
class Helpmap {
  public:
    explicit Helpmap(int regels) {
        std::filesystem::create_directories(dir_.path().toStdString() + "/Data");
        std::ofstream uit(dir_.path().toStdString() + "/Data/Help.txt", std::ios::binary);
        for (int i = 0; i < regels; ++i)
            uit << (i % 8 == 7 ? "" : "Reken uit hoeveel korting je krijgt") << "\r\n";
        forms::setProgramFolder(dir_.path().toStdString());
    }
    ~Helpmap() { forms::setProgramFolder({}); }

  private:
    QTemporaryDir dir_;
};

void HelpTik(benchmark::State& state) {
    Helpmap map(int(state.range(0)));
    FrmHelp venster(double(state.range(1)) / 1000);
    venster.show();
    // Start with the box full of text.
    for (int i = 0; i < 300; ++i)
        venster.tmrVeld_Timer();
    QCoreApplication::processEvents();
    const bool tonen = state.range(2) != 0;
    for (auto _ : state) {
        venster.tmrVeld_Timer();
        // The frame reaches the screen.
        if (tonen) QCoreApplication::processEvents();
    }
}
// "tonen" 0 measures the handler alone, 1 also the repaint of the visible box.
BENCHMARK(HelpTik)
    ->ArgNames({"regels", "factor_x1000", "tonen"})
    ->ArgsProduct({{40, 3000}, {1000, 1875}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

void HelpHerladen(benchmark::State& state) {
    Helpmap map(int(state.range(0)));
    FrmHelp venster(double(state.range(1)) / 1000);
    for (auto _ : state)
        venster.Form_Load();
}
BENCHMARK(HelpHerladen)
    ->ArgNames({"regels", "factor_x1000"})
    ->Args({40, 1000})
    ->Args({3000, 1000})
    ->Args({3000, 1875})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
