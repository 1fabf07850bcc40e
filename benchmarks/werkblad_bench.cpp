// Making a worksheet of the shipped set: the PDF of 10 and of 30 exercises with their pictures
// and the answer key, written to a file as prijslab-tabel --werkblad does. Counter: its size.
#include "werkblad/werkblad.h"

#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>
#include <QGuiApplication>

using namespace prijslab;

namespace {

const std::string kSet = PRIJSLAB_DATA_DIR;

void Werkblad(benchmark::State& state) {
    const int aantal = int(state.range(0));
    const std::string pdf =
        (std::filesystem::temp_directory_path() / "prijslab-werkblad-bench.pdf").string();
    for (auto _ : state)
        MaakWerkblad(kSet + "/Data/prijslab.txt", {kSet}, {1, aantal, 12, "Prijslab"}, pdf);
    state.counters["kB"] = double(std::filesystem::file_size(pdf)) / 1024;
    std::filesystem::remove(pdf);
}
BENCHMARK(Werkblad)->Arg(10)->Arg(30)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
