// The calculator's keys: every digit reads the number back and writes it again.
#include "calculator/rekenmachine.h"

#include <benchmark/benchmark.h>

using namespace prijslab;

namespace {

void Cijfertoets(benchmark::State& state) {
    Rekenmachine r;
    int n = 0;
    for (auto _ : state) {
        // Twelve digits, then start again, so the number stays the length a pupil types.
        if (++n == 12) {
            r.cmdWissen_Click();
            n = 0;
        }
        r.cmdCijfer_Click(n % 10);
        benchmark::DoNotOptimize(r.lblDisplay().data());
    }
}
BENCHMARK(Cijfertoets);

// 79.95 x 15 : 100 = as a pupil works out a discount.
void Kortingssom(benchmark::State& state) {
    Rekenmachine r;
    for (auto _ : state) {
        for (int c : {7, 9})
            r.cmdCijfer_Click(c);
        r.cmdDecimaal_Click();
        for (int c : {9, 5})
            r.cmdCijfer_Click(c);
        r.cmdOperator_Click(2);
        for (int c : {1, 5})
            r.cmdCijfer_Click(c);
        r.cmdOperator_Click(3);
        for (int c : {1, 0, 0})
            r.cmdCijfer_Click(c);
        r.cmdUitkomst_Click();
        benchmark::DoNotOptimize(r.lblDisplay().data());
    }
}
BENCHMARK(Kortingssom);

} // namespace

BENCHMARK_MAIN();
