#include "mixing/receptive_field.h"

#include <algorithm>
#include <vector>

#include "mixing/additive_mixing.h"

namespace tessaline::mixing {

namespace {

constexpr int squares = 4;
constexpr int lanes = squares + 1;
// In the design, a lane is 5 pixels of the 105-pixel height.
constexpr int design_lane = 5;

// Starts of the squares along a side of `length` pixels with lanes of `lane` pixels: the
// squares share the rest, the first ones one pixel longer when it does not divide evenly.
std::vector<std::pair<int, int>> square_spans(int length, int lane) {
    const int room = std::max(0, length - lanes * lane);
    const int base = room / squares;
    const int extra = room % squares;
    std::vector<std::pair<int, int>> spans;
    int at = lane;
    for (int i = 0; i < squares; ++i) {
        const int len = base + (i < extra ? 1 : 0);
        spans.emplace_back(at, len);
        at += len + lane;
    }
    return spans;
}

void fill_rect(QImage& image, int x, int y, int w, int h, QRgb c) {
    const int x2 = std::min(image.width(), x + w);
    const int y2 = std::min(image.height(), y + h);
    for (int row = std::max(0, y); row < y2; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + std::max(0, x), line + x2, c);
    }
}

}  // namespace

QSize grid_picture_size(int position, QSize base) {
    const long long f = 200 - std::clamp(position, 0, grid_bar_maximum);
    return {static_cast<int>(round_half_even_quotient(f * std::max(0, base.width()), 50)),
            static_cast<int>(round_half_even_quotient(f * std::max(0, base.height()), 50))};
}

QSize grid_group_size(QSize picture) {
    return {picture.width() + 95, picture.height() + 80};
}

QImage grid_picture(QSize size) {
    if (size.width() <= 0 || size.height() <= 0) return {};
    QImage image(size, QImage::Format_RGB32);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb black = qRgb(0, 0, 0);
    const int lane = std::max(
        1, static_cast<int>(round_half_even_quotient(
               static_cast<long long>(design_lane) * size.height(), grid_design_size.height())));
    const int left_width = size.width() / 2;
    const int right_width = size.width() - left_width;
    const auto rows = square_spans(size.height(), lane);
    // Left half: black squares on white; right half: its negative.
    fill_rect(image, 0, 0, left_width, size.height(), white);
    fill_rect(image, left_width, 0, right_width, size.height(), black);
    const auto left_columns = square_spans(left_width, lane);
    const auto right_columns = square_spans(right_width, lane);
    for (const auto& [y, h] : rows) {
        for (const auto& [x, w] : left_columns) fill_rect(image, x, y, w, h, black);
        for (const auto& [x, w] : right_columns) fill_rect(image, left_width + x, y, w, h, white);
    }
    return image;
}

}  // namespace tessaline::mixing
