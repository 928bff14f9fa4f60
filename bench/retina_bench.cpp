// Speed of the retina computations that run on the user-interface thread.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>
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

// A plasma fractal like ImageMagick's plasma:fractal, by midpoint displacement on a grid of
// 2^n + 1 points with the displacement halving at each level, then cropped, with a grain on
// every pixel: nearly every pixel a new colour, as in ImageMagick's, so no cache helps.
QImage plasma(int w, int h) {
    int size = 1;
    while (size < std::max(w, h)) size *= 2;
    const int n = size + 1;
    std::vector<double> grid(static_cast<std::size_t>(3) * n * n);
    std::uint32_t seed = 7;
    const auto noise = [&seed](double amplitude) {
        seed = seed * 1664525u + 1013904223u;
        return amplitude * ((seed >> 8) / double(1 << 24) - 0.5);
    };
    const auto at = [&](int c, int x, int y) -> double& { return grid[(c * n + y) * n + x]; };
    for (int c = 0; c < 3; ++c)
        for (int y : {0, size})
            for (int x : {0, size}) at(c, x, y) = 128 + noise(255);
    for (int step = size; step > 1; step /= 2) {
        const int half = step / 2;
        const double amplitude = 255.0 * step / size;
        for (int c = 0; c < 3; ++c) {
            for (int y = half; y < n; y += step)
                for (int x = half; x < n; x += step)
                    at(c, x, y) = (at(c, x - half, y - half) + at(c, x + half, y - half) +
                                   at(c, x - half, y + half) + at(c, x + half, y + half)) /
                                      4 +
                                  noise(amplitude);
            for (int y = 0; y < n; y += half)
                for (int x = (y / half) % 2 == 0 ? half : 0; x < n; x += step) {
                    double sum = 0;
                    int count = 0;
                    for (auto [dx, dy] : {std::pair{-half, 0}, {half, 0}, {0, -half}, {0, half}})
                        if (x + dx >= 0 && x + dx < n && y + dy >= 0 && y + dy < n) {
                            sum += at(c, x + dx, y + dy);
                            ++count;
                        }
                    at(c, x, y) = sum / count + noise(amplitude);
                }
        }
    }
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int v[3];
            for (int c = 0; c < 3; ++c)
                v[c] = std::clamp(static_cast<int>(at(c, x, y) + noise(24)), 0, 255);
            line[x] = qRgb(v[0], v[1], v[2]);
        }
    }
    return img;
}

// ImageMagick's own plasma when RECOLOUR_PICTURE names it (bench/compare-recolour makes one),
// else the one above.
QImage plasma_picture() {
    if (const char* file = std::getenv("RECOLOUR_PICTURE")) {
        QImage picture(QString::fromLocal8Bit(file));
        if (!picture.isNull()) return picture.convertToFormat(QImage::Format_RGB32);
    }
    return plasma(1920, 1080);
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
    for (auto _ : state) benchmark::DoNotOptimize(calcul_nouvelle_image2(src, table, {}, 1));
    state.counters["MP/s"] =
        benchmark::Counter(1920.0 * 1080.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConeSheet1080p)->Unit(benchmark::kMillisecond);

// The plasma: every pixel through the arithmetic. Argument: threads, 0 for one per core.
void BM_ConeSheetPlasma1080p(benchmark::State& state) {
    const HueTable table = sweep(bell_model(), Gains{}).table_teintes;
    const QImage src = plasma_picture();
    const int threads = static_cast<int>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(calcul_nouvelle_image2(src, table, SheetOptions{}, threads));
    state.counters["MP/s"] =
        benchmark::Counter(1920.0 * 1080.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConeSheetPlasma1080p)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through the HSL route, for comparison.
void BM_ConeSheetPlasma1080pReference(benchmark::State& state) {
    const HueTable table = sweep(bell_model(), Gains{}).table_teintes;
    const QImage src = plasma_picture();
    for (auto _ : state) benchmark::DoNotOptimize(calcul_nouvelle_image2_reference(src, table));
    state.counters["MP/s"] =
        benchmark::Counter(1920.0 * 1080.0 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_ConeSheetPlasma1080pReference)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
