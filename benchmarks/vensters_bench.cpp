// Building the windows of the start-up: the start-up window, and the main window with its first
// exercise (what the start-up timer waits for). Runs on Qt's offscreen platform from the
// program's data folder, without sound clips.
#include "app/frmintro.h"
#include "app/frmprijslab.h"
#include "forms/runtime.h"
#include "vensterbench.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <memory>
#include <optional>
#include <QApplication>
#include <QImage>
#include <QTemporaryDir>

using namespace prijslab;

namespace {

void StartVenster(benchmark::State& state) {
    for (auto _ : state) {
        FrmIntro venster;
        benchmark::DoNotOptimize(&venster);
    }
}
BENCHMARK(StartVenster)->Unit(benchmark::kMillisecond);

void Hoofdvenster(benchmark::State& state) {
    for (auto _ : state) {
        FrmPrijslab venster;
        benchmark::DoNotOptimize(&venster);
    }
}
BENCHMARK(Hoofdvenster)->Unit(benchmark::kMillisecond);

// The main window as the start-up window builds it ahead: built and placed at the screen's size,
// not loaded.
void HoofdvensterVooraf(benchmark::State& state) {
    for (auto _ : state) {
        FrmPrijslab venster(NogNietGeladen{}, std::nullopt);
        venster.prepareAsDesigned();
        benchmark::DoNotOptimize(&venster);
    }
}
BENCHMARK(HoofdvensterVooraf)->Unit(benchmark::kMillisecond);

// What the start-up timer is left with for a main window built ahead: its load (the series start
// check, the first exercise, the calculator's picture) and showing it.
void HoofdvensterLadenEnTonen(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto venster = std::make_unique<FrmPrijslab>(NogNietGeladen{}, std::nullopt);
        venster->prepareAsDesigned();
        state.ResumeTiming();
        venster->Form_Load();
        venster->showAsDesigned();
        state.PauseTiming();
        venster.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(HoofdvensterLadenEnTonen)->Unit(benchmark::kMillisecond);

// The window's background with its framed copy for the margins, at the design's size.
void Achtergrond(benchmark::State& state) {
    FrmPrijslab venster;
    const QImage beeld(QStringLiteral(":/ontwerp/achtergrond.gif"));
    for (auto _ : state)
        venster.setBackgroundPicture(beeld);
}
BENCHMARK(Achtergrond)->Unit(benchmark::kMillisecond);

// A full repaint of the main window at the size of a 1280 x 800 screen, into an image of the
// format of an X backing store: the background scaled from the picture it keeps, the pictures
// from their shown copies, and every control.
void Herteken(benchmark::State& state) {
    FrmPrijslab venster;
    venster.resize(1280, 800);
    QImage doel(venster.size(), QImage::Format_RGB32);
    venster.render(&doel); // the shown copies are made here, once
    for (auto _ : state)
        venster.render(&doel);
}
BENCHMARK(Herteken)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return DraaiVensterbench(argc, argv);
}
