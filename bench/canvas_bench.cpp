/*
 * Benchmarks the canvas routines: filling an open 1000 x 1000 area, decoding a generated
 * 2-megapixel JPEG, and labelling cap colours on the shipped CIE diagram. Each benchmark builds
 * its picture, bytes or cap list before the timed loop, so set-up stays outside the measured time.
 * The labelling benchmark also pauses timing to copy the diagram every round, because labelling
 * draws into the picture it is given.
 */
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <vector>

#include "canvas/colour_labels.h"
#include "canvas/flood_fill.h"
#include "canvas/fonts.h"
#include "canvas/jpeg_codec.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"

namespace {

using tessaline::canvas::flood_fill_border;
using tessaline::canvas::flood_fill_surface;
using tessaline::canvas::make_image;
using tessaline::colour::colour_value;

// One open 1000 x 1000 area, filled alternately in two colours so every run fills it all.
void BM_FloodFillSurface1000(benchmark::State& state) {
    QImage image = make_image(1000, 1000, colour_value(255, 255, 255));
    bool red = true;
    for (auto _ : state) {
        flood_fill_surface(image, 500, 500,
                           red ? colour_value(255, 0, 0) : colour_value(0, 0, 255));
        red = !red;
        benchmark::DoNotOptimize(image.constBits());
    }
    // Each fill covers the whole picture, so every iteration counts as 1,000,000 pixels.
    state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_FloodFillSurface1000)->Unit(benchmark::kMillisecond);

void BM_FloodFillBorder1000(benchmark::State& state) {
    QImage image = make_image(1000, 1000, colour_value(255, 255, 255));
    for (auto _ : state) {
        flood_fill_border(image, 500, 500, colour_value(0, 0, 255), colour_value(255, 0, 0));
        benchmark::DoNotOptimize(image.constBits());
    }
    state.SetItemsProcessed(state.iterations() * 1000 * 1000);
}
BENCHMARK(BM_FloodFillBorder1000)->Unit(benchmark::kMillisecond);

// A 2-megapixel photograph-like picture (smooth gradients with some detail), encoded once.
QByteArray two_megapixel_jpeg() {
    QImage image = make_image(1632, 1224, 0);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            // Red rises with x and green with y, reaching at most 254 (1631 * 255 / 1632 = 254).
            // Blue is the low byte of x XOR y, which adds detail that repeats every 256 pixels.
            row[x] = qRgb((x * 255) / image.width(), (y * 255) / image.height(), (x ^ y) & 255);
        }
    }
    return tessaline::canvas::encode_jpeg_bytes(image, 90);
}

void BM_DecodeJpeg2Megapixels(benchmark::State& state) {
    // The bytes are encoded once, before the timed loop, so only decoding is measured.
    const QByteArray bytes = two_megapixel_jpeg();
    for (auto _ : state) {
        QImage decoded = tessaline::canvas::decode_jpeg(bytes, QStringLiteral("bench.jpg"));
        benchmark::DoNotOptimize(decoded.constBits());
    }
    // The byte count is the compressed input, not the decoded pixels.
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_DecodeJpeg2Megapixels)->Unit(benchmark::kMillisecond);

// The cap test's result drawing: the shipped CIE diagram scanned for the sixteen shipped cap
// colours, each match labelled in "Small Fonts" 7, black on white. Run from the source tree
// (make bench) or with TESSALINE_DATA_DIR set.
void BM_LabelCapsOnCieDiagram(benchmark::State& state) {
    // Without TESSALINE_DATA_DIR the folder is the relative path "data", so it is resolved against
    // the working directory.
    const QDir data(qEnvironmentVariable("TESSALINE_DATA_DIR", QStringLiteral("data")));
    QImage diagram;
    std::vector<tessaline::colour::ColourValue> caps;
    try {
        // A failed decode throws, so the benchmark is skipped with the message instead of aborting
        // the whole run.
        diagram = tessaline::canvas::decode_jpeg(data.filePath(QStringLiteral("DiagCIE4.jpg")));
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    QFile file(data.filePath(QStringLiteral("pastilles2.txt")));
    if (file.open(QIODevice::ReadOnly)) {
        file.readLine();  // header
        // At most sixteen rows are read, and rows with fewer than three ';'-separated fields are
        // ignored.
        while (!file.atEnd() && caps.size() < 16) {
            const QList<QByteArray> v = file.readLine().split(';');
            if (v.size() >= 3)
                caps.push_back(colour_value(v[0].toInt(), v[1].toInt(), v[2].toInt()));
        }
    }
    // A file that cannot be opened leaves the list empty, so it is caught here as well.
    if (caps.size() != 16) {
        state.SkipWithError("pastilles2.txt: sixteen caps expected");
        return;
    }
    int found = 0;
    for (auto _ : state) {
        // The copy is not timed, yet each round needs an unmarked diagram because labelling draws
        // on it.
        state.PauseTiming();
        QImage picture = diagram.copy();
        state.ResumeTiming();
        tessaline::canvas::Canvas canvas(picture);
        canvas.font = tessaline::canvas::program_font(QStringLiteral("Small Fonts"), 7);
        canvas.pen.colour = tessaline::colour::black;
        canvas.brush.colour = tessaline::colour::white;
        const auto positions = tessaline::canvas::label_colour_matches(canvas, caps, true);
        found = 0;
        for (const auto& p : positions) found += p.has_value();
        benchmark::DoNotOptimize(picture.constBits());
    }
    // The counter reports the matches found in the last round only.
    state.counters["caps found"] = found;
}
BENCHMARK(BM_LabelCapsOnCieDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
