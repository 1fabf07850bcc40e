// A set as one file: sharing the shipped set (its 40 pictures, help text and tunes read, checked
// and zipped, the file written through the one atomic write) and unpacking that file as a new
// set (every entry counted, checked and written, then renamed into place). Goal: 200 ms at most
// each. Counter: the file's size.
#include "delen/setbestand.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

using namespace prijslab;
namespace fs = std::filesystem;

namespace {

const std::string kSet = PRIJSLAB_DATA_DIR;

struct Werkmap {
    Werkmap() {
        std::string sjabloon = (fs::temp_directory_path() / "prijslab-delen-bench-XXXXXX").string();
        if (!::mkdtemp(sjabloon.data())) std::abort();
        pad = sjabloon;
    }
    ~Werkmap() {
        std::error_code f;
        fs::remove_all(pad, f);
    }
    std::string pad;
};

void DeelGeleverdeSet(benchmark::State& state) {
    const Werkmap map;
    const std::string bestand = map.pad + "/set.prijslab";
    for (auto _ : state)
        DeelSet(kSet, bestand, {kSet});
    state.counters["kB"] = double(fs::file_size(bestand)) / 1024;
}
BENCHMARK(DeelGeleverdeSet)->Unit(benchmark::kMillisecond);

void PakGeleverdeSetUit(benchmark::State& state) {
    const Werkmap map;
    const std::string bestand = map.pad + "/set.prijslab", nieuw = map.pad + "/nieuw";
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
