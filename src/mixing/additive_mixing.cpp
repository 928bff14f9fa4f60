/*
 * Keeps the mixing picture and the three light values in step. The constructor paints the frame
 * and ellipses and shares a per-pixel region map, built once by flood-filling a copy.
 * change_couleur stores a light and refills its own region and each mixture it covers, and
 * region_at answers hit tests from the map. Every fill is a border fill stopped by the outline
 * blue, so no region may take that blue, or later fills would treat the region as border.
 */
#include "mixing/additive_mixing.h"

#include <algorithm>

#include "canvas/flood_fill.h"
#include "canvas/painter.h"
#include "canvas/pixels.h"
#include "colour/inverted_bar.h"

namespace tessaline::mixing {

namespace {

using colour::ColourValue;
using colour::Rgb;

// Ellipse boxes (right and bottom exclusive): light 1 lower left, light 2 lower right, light 3
// a tall ellipse at the top centre. The three overlap in the middle, and each region's seed
// lies inside it.
constexpr QRect light_boxes[3] = {QRect(QPoint(5, 85), QPoint(184, 194)),
                                  QRect(QPoint(90, 85), QPoint(269, 194)),
                                  QRect(QPoint(87, 10), QPoint(186, 159))};

// Listed in Region's order, so index_of(r) picks a region's seed; covering below follows the same
// order.
constexpr QPoint seeds[region_count] = {{20, 150},  {250, 150}, {140, 50}, {130, 170},
                                        {100, 100}, {170, 100}, {130, 130}};

// The lights (0-based) covering each region.
const std::vector<int> covering[region_count] = {{0}, {1}, {2}, {0, 1}, {0, 2}, {1, 2}, {0, 1, 2}};

// Which region each pixel of `picture` belongs to, found by filling a copy region by region.
std::vector<signed char> build_region_map(const QImage& picture) {
    // Marks go on a copy, so the real picture keeps its black interiors.
    QImage marks = picture;
    const int w = marks.width();
    std::vector<signed char> map(static_cast<std::size_t>(w) * marks.height(), -1);
    for (int r = 0; r < region_count; ++r) {
        // Mark colours (1..7, 1, 1) differ from black, the background, the outline and each other,
        // so each scan finds only the pixels just filled.
        const ColourValue mark = colour::colour_value(r + 1, 1, 1);
        canvas::flood_fill_border(marks, seeds[r].x(), seeds[r].y(), AdditiveMixing::outline, mark);
        const QRgb q = canvas::to_qrgb(mark);
        for (int y = 0; y < marks.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(marks.constScanLine(y));
            for (int x = 0; x < w; ++x)
                if (line[x] == q)
                    map[static_cast<std::size_t>(y) * w + x] = static_cast<signed char>(r);
        }
    }
    // Outline and background pixels, which no seed reaches, stay -1.
    return map;
}

int index_of(Region r) {
    return static_cast<int>(r);
}

}  // namespace

// Example: 7 / 2 gives q = 3 and twice_rest = 2, equal to den with q odd, so 4; 5 / 2 gives an
// even q and stays 2.
long long round_half_even_quotient(long long num, long long den) {
    const long long q = num / den;
    const long long twice_rest = 2 * (num % den);
    if (twice_rest > den || (twice_rest == den && q % 2 != 0)) return q + 1;
    return q;
}

AdditiveMixing::AdditiveMixing() : picture_(canvas::make_image(width, height, background)) {
    canvas::Canvas c(picture_);
    c.brush.clear = true;
    c.pen = {outline, 1};
    c.rectangle(0, 0, width, height);
    // All interiors before any outline: a later interior would cover an earlier outline.
    c.brush = {colour::black, false};
    c.pen = {colour::black, 1};
    for (const QRect& b : light_boxes) c.ellipse(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
    c.brush.clear = true;
    c.pen = {outline, 1};
    for (const QRect& b : light_boxes) c.ellipse(b.left(), b.top(), b.right() + 1, b.bottom() + 1);

    // The geometry never changes, so every mixing picture shares one region map.
    static const std::vector<signed char> map = build_region_map(picture_);
    // The pointer stays valid for every instance because the map is a function-local static, built
    // from the first picture, which every instance paints the same way.
    region_map_ = &map;
}

int AdditiveMixing::value_of_position(int light, int position) {
    // Out-of-range positions are held to the bar. For the same position, lights 2 and 3 store one
    // less than light 1: by the class rule, position 245 gives 9, which is drawn as 10.
    const int p = std::clamp(position, 0, bar_maximum(light));
    return light == 1 ? colour::component_of_position(p) : colour::component_of_position(p) - 1;
}

void AdditiveMixing::change_couleur(int light, int r_position, int g_position, int b_position) {
    // Light numbers outside 1..3 are ignored and leave the picture unchanged.
    if (light < 1 || light > 3) return;
    lights_[light - 1] = {value_of_position(light, r_position),
                          value_of_position(light, g_position),
                          value_of_position(light, b_position)};
    const Rgb s = shown(light);
    fill(static_cast<Region>(light - 1), own_region_colour(s));
    switch (light) {
        case 1:
            refill_mixture(Region::lights12);
            refill_mixture(Region::lights13);
            break;
        case 2:
            refill_mixture(Region::lights12);
            refill_mixture(Region::lights23);
            break;
        // Only light 3 reaches here after the guard.
        default:
            refill_mixture(Region::lights13);
            refill_mixture(Region::lights23);
    }
    refill_mixture(Region::all);
}

Rgb AdditiveMixing::stored(int light) const {
    return (light >= 1 && light <= 3) ? lights_[light - 1] : Rgb{};
}

Rgb AdditiveMixing::shown(int light) const {
    Rgb s = stored(light);
    if (light == 2 || light == 3) s = {s.r + 1, s.g + 1, s.b + 1};
    return s;
}

ColourValue AdditiveMixing::own_region_colour(Rgb shown) {
    const ColourValue c = colour::colour_value(shown.r, shown.g, shown.b);
    return c == outline ? outline_substitute : c;
}

ColourValue AdditiveMixing::mixture_colour(const std::vector<Rgb>& lights) {
    long long sr = 0, sg = 0, sb = 0;
    for (const Rgb& l : lights) {
        sr += l.r;
        sg += l.g;
        sb += l.b;
    }
    // The sums use stored values, not shown ones. Example: (200, 100, 0) and (150, 50, 0) sum to
    // (350, 150, 0); m = 350 > 254, so they scale to (254, 109, 0), and the colour is (255, 110,
    // 1). An empty list gives m = 0 and (1, 1, 1).
    const long long m = std::max({sr, sg, sb, 0LL});
    // Scaled together, the channels keep their ratios and the strongest becomes 254.
    const auto scaled = [m](long long s) {
        return m > 254 ? round_half_even_quotient(s * 254, m) : s;
    };
    const ColourValue c =
        colour::colour_value(static_cast<int>(scaled(sr)) + 1, static_cast<int>(scaled(sg)) + 1,
                             static_cast<int>(scaled(sb)) + 1);
    return c == outline ? outline_substitute : c;
}

QPoint AdditiveMixing::seed(Region r) {
    return seeds[index_of(r)];
}

std::optional<Region> AdditiveMixing::region_at(QPoint p) const {
    if (p.x() < 0 || p.y() < 0 || p.x() >= width || p.y() >= height) return std::nullopt;
    const int r = (*region_map_)[static_cast<std::size_t>(p.y()) * width + p.x()];
    if (r < 0) return std::nullopt;
    return static_cast<Region>(r);
}

ColourValue AdditiveMixing::region_colour(Region r) const {
    // The seed pixel carries the region's last fill, since every fill starts there.
    return canvas::pixel(picture_, seed(r).x(), seed(r).y());
}

void AdditiveMixing::fill(Region r, ColourValue c) {
    canvas::flood_fill_border(picture_, seed(r).x(), seed(r).y(), outline, c);
}

void AdditiveMixing::refill_mixture(Region r) {
    std::vector<Rgb> lights;
    // A light never changed is still {0, 0, 0} and adds nothing to the sums.
    for (int l : covering[index_of(r)]) lights.push_back(lights_[l]);
    fill(r, mixture_colour(lights));
}

}  // namespace tessaline::mixing
