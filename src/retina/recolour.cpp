// The cone sheet's fast path. A photograph can hold a new colour at nearly every pixel (a
// 1920 x 1080 plasma holds over a million), so a cache of converted colours rarely helps:
// each pixel is worked out from small tables, without a division, yet with the very doubles
// of the HSL route wherever their rounding can show, so the sheet is the reference's to the
// last bit.
#include <QImage>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <thread>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "colour/rounding.h"
#include "colour/spectrum.h"
#include "retina/image_views.h"

namespace tessaline::retina {
namespace {

// Round half to even, as round_int does under the default rounding mode, in one instruction.
inline int round_even(double x) {
#if defined(__SSE2__)
    return _mm_cvtsd_si32(_mm_set_sd(x));
#else
    return colour::round_int(x);
#endif
}

// The component of a 0-1 value as hsl_vers_couleur makes it (!(v > 0) gives 0, v >= 1 gives
// 255), without branches: where a slope starts or ends varies from pixel to pixel.
inline std::uint32_t component(double v) {
#if defined(__SSE2__)
    // maxsd answers its second operand when the first is NaN.
    const __m128d held = _mm_min_sd(_mm_max_sd(_mm_set_sd(v), _mm_setzero_pd()), _mm_set_sd(1.0));
    return static_cast<std::uint32_t>(_mm_cvtsd_si32(_mm_mul_sd(held, _mm_set_sd(255.0))));
#else
    v = v > 0 ? v : 0.0;
    v = v < 1 ? v : 1.0;
    return static_cast<std::uint32_t>(round_even(255 * v));
#endif
}

// What a channel of the sheet takes: m1, m2, the slope or the grey of the lightness. A pair's
// word holds component(m1), component(m2) and the grey in bytes 0, 1 and 3.
enum Source { from_m1, from_m2, from_slope, from_grey };

// Saturation and lightness depend only on the largest and smallest components, so the
// 32,896 (max, min) pairs are worked out once: m1 and m2 - m1 of hsl_vers_couleur for the
// pixel's own saturation and lightness, and the word above. A pair lighter than 0.95 gives
// 255 in every byte and on the slope, so white needs no test.
constexpr int pair_index(int mx, int mn) {
    return mx * (mx + 1) / 2 + mn;
}
constexpr int pair_count = pair_index(255, 255) + 1;

struct Pair {
    double m1 = 0, dm = 0;  // m1, m2 - m1
    std::uint32_t lanes = 0;
};

struct PairTable {
    std::vector<Pair> pair = std::vector<Pair>(pair_count);
    // round(80 * n / d) for n in -d..d as floor(p / (2d)) with p = 160 (n + d) + d: the
    // quotient by multiplying with ceil(2^32 / (2d)), exact for p below 2^17.
    std::array<std::uint64_t, 256> magic{};
};

const PairTable& pair_table() {
    static const PairTable table = [] {
        PairTable t;
        for (int mx = 0; mx < 256; ++mx) {
            for (int mn = 0; mn <= mx; ++mn) {
                const int i = pair_index(mx, mn);
                const colour::Hsl x = colour::couleur_vers_hsl(colour::colour_value(mx, mn, mn));
                if (x.l > 0.95) {
                    t.pair[i] = {2, 0, 0xFF00FFFFu};
                    continue;
                }
                const auto grey =
                    static_cast<std::uint32_t>(colour::red_of(colour::hsl_vers_couleur(0, 0, x.l)));
                const double m2 = x.l <= 0.5 ? x.l * (1 + x.s) : x.l + x.s - x.l * x.s;
                const double m1 = 2 * x.l - m2;
                t.pair[i] = {m1, m2 - m1, component(m1) | component(m2) << 8 | grey << 24};
            }
        }
        for (int d = 1; d < 256; ++d) t.magic[d] = ((std::uint64_t{1} << 32) + 2 * d - 1) / (2 * d);
        return t;
    }();
    return table;
}

// Spectrum column of a pixel's hue. With n the signed numerator of the hue within its sextant
// (b - g, r - b or g - r) and d = max - min, (1 - h) * 480 - 30 is exactly base + 80 n / d.
// Off a half, that value lies at least 1/(2d) from where rounding changes, far beyond the
// doubles' errors, so both round alike; at an exact half the doubles' own errors decide, so
// there the HSL route's hue gives the column.
//
// Which component is largest changes at random from pixel to pixel in a plasma, so the order
// of the three components comes from a table indexed by their comparisons, not branches: it
// says where the largest and smallest sit in the pixel, which two make n, and the base.
struct Order {
    std::uint8_t max, min, plus, minus;  // shifts in the pixel (16 red, 8 green, 0 blue)
    int base;
};
// Indexed by (r >= g) + 2 (r >= b) + 4 (g >= b). Red wins a tie, then green, as in
// couleur_vers_hsl; a negative hue (red largest, blue above green) is taken one turn up.
constexpr std::array<Order, 8> orders = {{
    {0, 16, 8, 16, 130},  // r < g, r < b, g < b: blue largest, red smallest
    {0, 8, 8, 16, 130},   // r >= g, r < b, g < b: blue largest, green smallest
    {0, 0, 0, 0, 0},      // cannot happen
    {16, 8, 0, 8, -30},   // r >= g, r >= b, g < b: red largest, negative hue
    {8, 16, 16, 0, 290},  // r < g, r < b, g >= b: green largest, red smallest
    {0, 0, 0, 0, 0},      // cannot happen
    {8, 0, 16, 0, 290},   // r < g, r >= b, g >= b: green largest, blue smallest
    {16, 0, 0, 8, 450},   // r >= g, r >= b, g >= b: red largest, blue smallest
}};

inline int column_of(QRgb pixel, const Order& o, int d, const PairTable& t) {
    const int n =
        static_cast<int>((pixel >> o.plus) & 255) - static_cast<int>((pixel >> o.minus) & 255);
    const auto p = static_cast<std::uint32_t>(160 * (n + d) + d);
    const auto q = static_cast<std::uint32_t>((p * t.magic[d]) >> 32);
    const int k = o.base - 80 + static_cast<int>(q);
    if (p == q * 2 * static_cast<std::uint32_t>(d)) {
        if (d == 0) return 450;  // grey: hue 0
        // About one pixel in a hundred of a plasma.
        return colour::huetocoord(colour::couleur_vers_hsl(canvas::from_qrgb(pixel)).h);
    }
    return k + (480 & (k >> 31));
}

inline const Order& order_of(QRgb pixel) {
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    return orders[(r >= g) | (r >= b) << 1 | (g >= b) << 2];
}

// What a column does to each channel, composante_teinte's choice for the column's hue: m1,
// m2, the grey of the pixel (no cone answers), or m1 + (m2 - m1) * t * 6 with the t
// composante_teinte would use. Each source is spread onto its channels by a multiplier
// (1 << 16 for red, 1 << 8 for green, 1 for blue, summed), cheaper than picking bytes.
struct ColumnPlan {
    double t = 0;
    std::array<std::uint32_t, 4> spread{};  // by Source
    // More than one channel on a slope, or an infinite t: left to the HSL route.
    bool by_reference = false;
};

ColumnPlan plan_of(const HueEntry& entry) {
    constexpr std::array<std::uint32_t, 3> channel = {1u << 16, 1u << 8, 1u};
    ColumnPlan plan;
    if (entry.hue == -1) {
        plan.spread[from_grey] = channel[0] + channel[1] + channel[2];
        return plan;
    }
    constexpr double third = 1.0 / 3.0, two_thirds = 2.0 / 3.0;
    const double h = entry.hue_ambigue;
    const std::array<double, 3> ts = {h + third, h, h - third};
    int slopes = 0;
    for (int c = 0; c < 3; ++c) {
        double t = ts[c];
        if (t < 0)
            t += 1;
        else if (t > 1)
            t -= 1;
        if (6 * t < 1) {
            plan.t = t;
            plan.spread[from_slope] += channel[c];
            ++slopes;
        } else if (2 * t < 1) {
            plan.spread[from_m2] += channel[c];
        } else if (3 * t < 2) {
            plan.t = two_thirds - t;
            plan.spread[from_slope] += channel[c];
            ++slopes;
        } else {
            plan.spread[from_m1] += channel[c];
        }
    }
    plan.by_reference = slopes > 1 || !std::isfinite(plan.t);
    return plan;
}

struct SheetPlan {
    const HueTable& table;
    const SheetOptions& options;
    std::array<ColumnPlan, colour::spectrum_columns> columns{};
    // User mode: the colour of each column, which the pixel no longer changes.
    std::array<QRgb, colour::spectrum_columns> user_colour{};
    std::array<bool, colour::spectrum_columns> grey_column{};

    SheetPlan(const HueTable& t, const SheetOptions& o) : table(t), options(o) {
        const double s = (100 - o.saturation_position) / 100.0;
        const double l = (100 - o.lightness_position) / 100.0;
        for (int k = 0; k < colour::spectrum_columns; ++k) {
            columns[k] = plan_of(t[k]);
            grey_column[k] = t[k].hue == -1;
            if (o.user_mode)
                user_colour[k] = canvas::to_qrgb(colour::hsl_vers_couleur(t[k].hue_ambigue, s, l));
        }
    }

    QRgb by_reference(QRgb pixel) const {
        return canvas::to_qrgb(recolour_pixel(canvas::from_qrgb(pixel), table, options));
    }

    QRgb automatic(QRgb pixel, const PairTable& pairs) const {
        const Order& o = order_of(pixel);
        const int mx = static_cast<int>((pixel >> o.max) & 255);
        const int mn = static_cast<int>((pixel >> o.min) & 255);
        const ColumnPlan& plan = columns[column_of(pixel, o, mx - mn, pairs)];
        if (plan.by_reference) return by_reference(pixel);
        const Pair& p = pairs.pair[pair_index(mx, mn)];
        // Same operations in the same order as composante_teinte, so the same double.
        const double v = p.m1 + p.dm * plan.t * 6;
        return 0xFF000000u |
               ((p.lanes & 255) * plan.spread[from_m1] +
                ((p.lanes >> 8) & 255) * plan.spread[from_m2] +
                component(v) * plan.spread[from_slope] + (p.lanes >> 24) * plan.spread[from_grey]);
    }

    QRgb user(QRgb pixel, const PairTable& pairs) const {
        const Order& o = order_of(pixel);
        const int mx = static_cast<int>((pixel >> o.max) & 255);
        const int mn = static_cast<int>((pixel >> o.min) & 255);
        const int k = column_of(pixel, o, mx - mn, pairs);
        const std::uint32_t grey = pairs.pair[pair_index(mx, mn)].lanes >> 24;
        // A grey of 255 is only ever a white pair's.
        if (grey_column[k] || grey == 255) return 0xFF000000u | grey * 0x010101u;
        return user_colour[k];
    }

    template <bool User>
    void rows(const uchar* in, qsizetype in_stride, uchar* out, qsizetype out_stride, int width,
              int first, int last) const {
        const PairTable& pairs = pair_table();
        for (int y = first; y < last; ++y) {
            const auto* from = reinterpret_cast<const QRgb*>(in + y * in_stride);
            auto* to = reinterpret_cast<QRgb*>(out + y * out_stride);
            // Flat areas repeat a colour: a run costs one conversion.
            QRgb previous_in = ~from[0], previous_out = 0;
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = from[x];
                if (pixel != previous_in) {
                    previous_in = pixel;
                    previous_out = User ? user(pixel, pairs) : automatic(pixel, pairs);
                }
                to[x] = previous_out;
            }
        }
    }
};

}  // namespace

QImage calcul_nouvelle_image2(const QImage& src, const HueTable& table, const SheetOptions& options,
                              int threads) {
    if (src.isNull()) return {};
    const QImage in = src.format() == QImage::Format_RGB32 || src.format() == QImage::Format_ARGB32
                          ? src
                          : src.convertToFormat(QImage::Format_RGB32);
    QImage out(in.size(), QImage::Format_RGB32);
    if (in.isNull() || out.isNull()) return {};
    const SheetPlan plan(table, options);
    pair_table();  // built once, before any worker reads it

    const int height = in.height();
    if (threads <= 0) {
        // Starting threads costs more than a small picture's whole sheet.
        constexpr qsizetype small_picture = 1 << 16;
        threads = in.width() * qsizetype{height} < small_picture
                      ? 1
                      : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    }
    threads = std::min(threads, height);

    // Pointers taken here: scanLine() may not be called from several threads at once.
    const uchar* in_bits = in.constBits();
    uchar* out_bits = out.bits();
    const qsizetype in_stride = in.bytesPerLine(), out_stride = out.bytesPerLine();
    const int width = in.width();
    const auto band = [&](int part) {
        const int first = static_cast<int>(qsizetype{height} * part / threads);
        const int last = static_cast<int>(qsizetype{height} * (part + 1) / threads);
        if (options.user_mode)
            plan.rows<true>(in_bits, in_stride, out_bits, out_stride, width, first, last);
        else
            plan.rows<false>(in_bits, in_stride, out_bits, out_stride, width, first, last);
    };

    // Each band writes its own rows, so the sheet does not depend on the number of threads.
    std::vector<std::thread> workers;
    for (int part = 1; part < threads; ++part) {
        try {
            workers.emplace_back(band, part);
        } catch (const std::system_error&) {
            band(part);  // no thread to be had: this one does the band
        }
    }
    band(0);
    for (std::thread& w : workers) w.join();
    return out;
}

}  // namespace tessaline::retina
