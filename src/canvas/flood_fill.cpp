#include "canvas/flood_fill.h"

#include <cstdint>
#include <vector>

#include "canvas/pixels.h"

namespace tessaline::canvas {

namespace {

// Both fills work on the 32-bit pixels directly; pictures in another format are converted
// first (the colours they show do not change).
void ensure_32bit(QImage& image) {
    const auto f = image.format();
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
        f != QImage::Format_ARGB32_Premultiplied) {
        image.convertTo(QImage::Format_RGB32);
    }
}

constexpr QRgb rgb_mask = 0x00ffffff;

// Scanline fill: each popped seed grows into the whole horizontal run it belongs to, and only
// one seed per run of fillable pixels above and below is pushed. The stack lives on the heap,
// so the size of the area never threatens the call stack. `fillable` must turn false for a
// pixel once it has been painted, or the fill would not end.
template <typename Fillable, typename Paint>
void scanline_fill(QImage& image, int x0, int y0, Fillable fillable, Paint paint) {
    const int w = image.width();
    const int h = image.height();
    std::vector<QPoint> stack;
    stack.push_back({x0, y0});
    while (!stack.empty()) {
        const QPoint seed = stack.back();
        stack.pop_back();
        const int y = seed.y();
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        if (!fillable(row, seed.x(), y)) continue;
        int left = seed.x();
        while (left > 0 && fillable(row, left - 1, y)) --left;
        int right = seed.x();
        while (right + 1 < w && fillable(row, right + 1, y)) ++right;
        for (int x = left; x <= right; ++x) paint(row, x, y);
        for (const int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h) continue;
            auto* next = reinterpret_cast<QRgb*>(image.scanLine(ny));
            bool in_run = false;
            for (int x = left; x <= right; ++x) {
                const bool ok = fillable(next, x, ny);
                if (ok && !in_run) stack.push_back({x, ny});
                in_run = ok;
            }
        }
    }
}

}  // namespace

void flood_fill_surface(QImage& image, int x, int y, colour::ColourValue fill) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    ensure_32bit(image);
    const QRgb target = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x] & rgb_mask;
    const QRgb paint_with = to_qrgb(fill);
    if (target == (paint_with & rgb_mask)) return;
    scanline_fill(
        image, x, y, [&](const QRgb* row, int px, int) { return (row[px] & rgb_mask) == target; },
        [&](QRgb* row, int px, int) { row[px] = paint_with; });
}

void flood_fill_border(QImage& image, int x, int y, colour::ColourValue border,
                       colour::ColourValue fill) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) return;
    ensure_32bit(image);
    const QRgb stop = to_qrgb(border) & rgb_mask;
    const QRgb paint_with = to_qrgb(fill);
    const int w = image.width();
    // Painted pixels may keep a colour that is still fillable (the fill colour itself, or any
    // colour when fill and border differ), so visited pixels are remembered separately.
    std::vector<std::uint8_t> visited(static_cast<std::size_t>(w) * image.height(), 0);
    auto index = [w](int px, int py) { return static_cast<std::size_t>(py) * w + px; };
    scanline_fill(
        image, x, y,
        [&](const QRgb* row, int px, int py) {
            return !visited[index(px, py)] && (row[px] & rgb_mask) != stop;
        },
        [&](QRgb* row, int px, int py) {
            visited[index(px, py)] = 1;
            row[px] = paint_with;
        });
}

}  // namespace tessaline::canvas
