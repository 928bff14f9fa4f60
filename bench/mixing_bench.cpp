#include <benchmark/benchmark.h>

#include <QImage>

#include "mixing/additive_mixing.h"
#include "mixing/receptive_field.h"

namespace {

using namespace tessaline::mixing;

// One step of a mixing bar: the light's own region and its three mixtures refilled. The page
// shows the picture it was given, so each change also copies the picture away from it.
void BM_MixingBarChange(benchmark::State& state) {
    AdditiveMixing m;
    for (int light = 1; light <= 3; ++light) m.change_couleur(light, 40, 120, 200);
    QImage shown = m.picture();
    int step = 0;
    for (auto _ : state) {
        const int light = step % 3 + 1;
        m.change_couleur(light, step % 240, (step * 7) % 240, (step * 13) % 240);
        shown = m.picture();
        benchmark::DoNotOptimize(shown.constBits());
        ++step;
    }
}
BENCHMARK(BM_MixingBarChange)->Unit(benchmark::kMicrosecond);

// The receptive-field grid at its largest, 808 x 420 (the bar at the top).
void BM_GridAtLargest(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(grid_picture(grid_picture_size(0)));
}
BENCHMARK(BM_GridAtLargest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
