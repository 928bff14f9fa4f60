/*
 * Times the conversion of all 16,777,216 24-bit colours to HSL and back in each iteration. The
 * results are summed and the sum is handed to DoNotOptimize, so the compiler cannot drop the loop.
 */
#include <benchmark/benchmark.h>

#include "colour/hsl.h"

namespace {

using namespace tessaline::colour;

// HSL conversion of every 24-bit colour, there and back.
void BM_HslRoundTripAllColours(benchmark::State& state) {
    for (auto _ : state) {
        ColourValue sum = 0;
        for (ColourValue c = 0; c <= white; ++c) {
            const Hsl x = couleur_vers_hsl(c);
            sum += hsl_vers_couleur(x.h, x.s, x.l);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["colours/s"] =
        benchmark::Counter(16777216.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_HslRoundTripAllColours)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
