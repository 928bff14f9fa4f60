#include <benchmark/benchmark.h>

#include <array>

#include "farnsworth/d15_scores.h"

namespace {

using namespace tessaline::farnsworth;

// The scores shown when "Résultats" is pressed: one D-15 arrangement (a protan-like order, so
// every vector is a long one; the work does not depend on the order).
void BM_D15Scores(benchmark::State& state) {
    const std::array<int, d15_cap_count> order = {15, 14, 1, 2, 13, 12, 3, 4,
                                                  11, 10, 5, 6, 9,  7,  8};
    for (auto _ : state) benchmark::DoNotOptimize(d15_scores(order));
}
BENCHMARK(BM_D15Scores)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
