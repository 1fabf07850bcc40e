// A set as one file: sharing the shipped set (its 40 pictures, help text and tunes read, checked
// and zipped, the file written through the one atomic write) and unpacking that file as a new
// set (every entry counted, checked and written, then renamed into place). Goal: 200 ms at most
// each. Counter: the file's size.
#include "delen/setbestand.h"
#include "tijdelijk.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

const std::string kSet = PRIJSLAB_DATA_DIR;

void DeelGeleverdeSet(benchmark::State& state) {
    const TijdelijkeMap map("delen-bench");
    const std::string bestand = map.Pad() + "/set.prijslab";
    for (auto _ : state)
        DeelSet(kSet, bestand, {kSet});
    state.counters["kB"] = double(fs::file_size(bestand)) / 1024;
}
BENCHMARK(DeelGeleverdeSet)->Unit(benchmark::kMillisecond);

void PakGeleverdeSetUit(benchmark::State& state) {
    const TijdelijkeMap map("delen-bench");
    const std::string bestand = map.Pad() + "/set.prijslab", nieuw = map.Pad() + "/nieuw";
    DeelSet(kSet, bestand, {kSet});
    for (auto _ : state) {
        PakUit(bestand, nieuw);
        state.PauseTiming();
        fs::remove_all(nieuw);
        state.ResumeTiming();
    }
    state.counters["kB"] = double(fs::file_size(bestand)) / 1024;
}
BENCHMARK(PakGeleverdeSetUit)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
