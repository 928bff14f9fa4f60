// Speed of the retina computations that run on the user-interface thread.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "retina/ambiguity.h"
#include "retina/cone_model.h"
#include "retina/image_views.h"
#include "retina/response_table.h"

using namespace tessaline::retina;

namespace {

// Three bell-shaped curves of 97 points, the size of the default model.
ConeModel bell_model() {
    ConeModel m;
    const double peaks[3] = {75, 240, 275};
    const double widths[3] = {45, 80, 90};
    for (int c = 0; c < 3; ++c)
        for (int x = 0; x <= 480; x += 5) {
            const double d = (x - peaks[c]) / widths[c];
            m.add_point(c, {x, 300 - static_cast<int>(280 * std::exp(-d * d))});
        }
    return m;
}

// A photograph-like picture: smooth hue and lightness gradients with a little deterministic
// grain, so colours repeat locally but hundreds of thousands are distinct.
QImage photo_like(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    std::uint32_t seed = 12345;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const int grain = static_cast<int>(seed >> 29);  // 0..7
            const int r = (x * 255 / w + grain) & 255;
            const int g = (y * 255 / h + grain) & 255;
            const int b = ((x + y) * 255 / (w + h)) & 255;
            line[x] = qRgb(r, g, b);
        }
    }
    return img;
}

void BM_CurveValue(benchmark::State& state) {
    const ConeModel m = bell_model();
    for (auto _ : state) {
        double sum = 0;
        for (int c = 0; c < 3; ++c)
            for (int x = 0; x <= 480; ++x) sum += m.curve_value(c, x);
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_CurveValue);

void BM_Sweep(benchmark::State& state) {
    const ConeModel m = bell_model();
    for (auto _ : state) benchmark::DoNotOptimize(sweep(m, Gains{}));
}
BENCHMARK(BM_Sweep)->Unit(benchmark::kMicrosecond);

void BM_FindAmbiguities(benchmark::State& state) {
    const QStringList lines = sweep(bell_model(), Gains{}).memo_lines;
    for (auto _ : state) benchmark::DoNotOptimize(find_ambiguities(lines));
}
BENCHMARK(BM_FindAmbiguities)->Unit(benchmark::kMicrosecond);

void BM_ConeSheet1080p(benchmark::State& state) {
    const HueTable table = sweep(bell_model(), Gains{}).table_teintes;
    const QImage src = photo_like(1920, 1080);
    for (auto _ : state) benchmark::DoNotOptimize(calcul_nouvelle_image2(src, table));
    state.counters["MP/s"] =
        benchmark::Counter(1920.0 * 1080.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConeSheet1080p)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
