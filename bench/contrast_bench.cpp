// What the user waits for on the chromatic contrast page: the sorted honeycomb redrawn after a
// slider change, "Aleat" (copy, 1000 swaps, redraw of the second honeycomb), and one move of the
// mouse over the colour chart while all hexagons of a honeycomb follow it.
#include <benchmark/benchmark.h>

#include "contrast/contrast_page.h"
#include "contrast/honeycomb.h"
#include "core/app_state.h"

using namespace tessaline;
using namespace tessaline::contrast;

namespace {

void BM_SortedHoneycombRedraw(benchmark::State& st) {
    Honeycomb h;
    for (auto _ : st) {
        h.fill_sorted();
        QImage image = h.draw(h.alveoles);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_SortedHoneycombRedraw)->Unit(benchmark::kMillisecond);

struct PageFixture {
    PageFixture() : page(state) {
        page.resize(1040, 690);
        page.startup();
        page.btn_triClick();
    }
    core::AppState state;
    ContrastPage page;
};

void BM_Aleat(benchmark::State& st) {
    PageFixture f;
    for (auto _ : st) f.page.Speed_aleatClick();
}
BENCHMARK(BM_Aleat)->Unit(benchmark::kMillisecond);

// One hundred hexagons on the second honeycomb, the chart opened for all of them.
void BM_ChartHoverOverHundredHexagons(benchmark::State& st) {
    PageFixture f;
    for (int i = 0; i < 100; ++i) f.page.Nouvelhexagone1Click({545 + 4 * i, 30 + 4 * i});
    f.page.hexaMouseDown(1, 5, 5);
    f.page.hexaMouseUp(1);
    f.page.Changerlacouleurdeshexagonescres1Click();
    int y = 0;
    for (auto _ : st) {
        f.page.Ima_hgMouseMove(19, y);
        y = (y + 7) % 94;
    }
}
BENCHMARK(BM_ChartHoverOverHundredHexagons)->Unit(benchmark::kMillisecond);

}  // namespace
