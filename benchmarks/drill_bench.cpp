// The road of one exercise without the window: reading a table line and computing the five
// expected answers, and the number rules they use.
#include "drill/antwoorden.h"
#include "drill/getallen.h"
#include "drill/oefening.h"

#include <benchmark/benchmark.h>

using namespace prijslab;

namespace {

const std::string kTabel = PRIJSLAB_DATA_DIR "/Data/prijslab.txt";

// The table is opened afresh for every exercise; a late line skips the most.
void LaadOefening(benchmark::State& state) {
    const auto regel = std::int32_t(state.range(0));
    for (auto _ : state) {
        const Oefening o = LeesOefening(kTabel, regel);
        benchmark::DoNotOptimize(
            BerekenAntwoorden(GetoondePrijs(o, 2), o.Kortingsbon(), o.Aantal(), o.ExtraKorting()));
    }
}
BENCHMARK(LaadOefening)->Arg(1)->Arg(40);

void LeesGetalBench(benchmark::State& state) {
    const char* teksten[] = {"79.95", " 1 234.5E-2", "12,5", "abc"};
    for (auto _ : state)
        for (const char* t : teksten)
            benchmark::DoNotOptimize(LeesGetal(t));
}
BENCHMARK(LeesGetalBench)->Name("LeesGetal");

void GetalTekstBench(benchmark::State& state) {
    const double waarden[] = {20, 23.7, 0.1 + 0.2, 71.955, 1e20};
    for (auto _ : state)
        for (double w : waarden)
            benchmark::DoNotOptimize(GetalTekst(w));
}
BENCHMARK(GetalTekstBench)->Name("GetalTekst");

} // namespace

BENCHMARK_MAIN();
