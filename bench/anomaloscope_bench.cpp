#include <benchmark/benchmark.h>

#include <QStringList>

#include "anomaloscope/matching_log.h"
#include "anomaloscope/results_file.h"

namespace {

using namespace tessaline::anomaloscope;

// One "OK" press: the HSL line of a match (two HSL conversions and the text).
void BM_HslLogLine(benchmark::State& state) {
    int gap = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hsl_log_line(gap++ % 171, 12632256, 15780518,
                                              QStringLiteral("0.804"), QStringLiteral("0.710"),
                                              QStringLiteral("0.796")));
    }
}
BENCHMARK(BM_HslLogLine);

// The bytes of a results file for lists of the given length in each section (a whole year of
// classes logs a few thousand matches).
void BM_ResultsFileBytes(benchmark::State& state) {
    const auto n = static_cast<qsizetype>(state.range(0));
    const QStringList hsl(n, hsl_log_line(16, 12632256, 15780518, QStringLiteral("0.804"),
                                          QStringLiteral("0.710"), QStringLiteral("0.796")));
    const QStringList rgb(n, rgb_log_line(16, 12632256, 15780518, QStringLiteral("166"),
                                          QStringLiteral("202"), QStringLiteral("240")));
    for (auto _ : state) benchmark::DoNotOptimize(results_file_bytes(hsl, rgb));
    state.counters["lines/s"] =
        benchmark::Counter(2.0 * static_cast<double>(n) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ResultsFileBytes)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
