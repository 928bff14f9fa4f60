// The cone sheet's fast path against the pixel-by-pixel HSL route: every 24-bit colour under
// the shipped and an empty model, hand-made tables whose hues reach the unusual branches of
// the HSL conversion, and pictures whose layout matters (runs, light areas, greys, pinks,
// other pixel formats), each with one thread and with several.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "colour/spectrum.h"
#include "retina/con_file.h"
#include "retina/image_views.h"
#include "retina/response_table.h"
#include "support/test_paths.h"

namespace tessaline::retina {
namespace {

HueTable table_of(const char* file) {
    const ConeModel model =
        file ? read_con_file(test::data_dir() + QLatin1Char('/') + QLatin1String(file))
             : ConeModel{};
    return sweep(model, Gains{}).table_teintes;
}

// Each 24-bit colour once: 4096 x 4096 pixels.
const QImage& every_colour() {
    static const QImage picture = [] {
        QImage img(4096, 4096, QImage::Format_RGB32);
        for (int y = 0; y < 4096; ++y) {
            auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0; x < 4096; ++x) line[x] = 0xFF000000u | (std::uint32_t(y) << 12 | x);
        }
        return img;
    }();
    return picture;
}

// Smooth waves of colour under a grain of noise, like a plasma fractal: nearly every pixel a
// new colour, with neighbours close.
QImage plasma_like(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    std::uint32_t seed = 7;
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int c[3];
            for (int i = 0; i < 3; ++i) {
                seed = seed * 1664525u + 1013904223u;
                const double wave = std::sin(x * (0.011 + 0.004 * i) + y * (0.007 - 0.003 * i) + i);
                c[i] =
                    std::clamp(static_cast<int>(128 + 110 * wave) + int(seed >> 27) - 16, 0, 255);
            }
            line[x] = qRgb(c[0], c[1], c[2]);
        }
    }
    return img;
}

// `w` x `h` pixels of colour(x, y), in ARGB32 so that the alpha channel can vary too.
template <typename F>
QImage picture(int w, int h, F colour) {
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, colour(x, y));
    return img;
}

// Names the first pixel that differs, with its colour in the source picture.
::testing::AssertionResult same_sheet(const QImage& src, const QImage& expected,
                                      const QImage& actual) {
    if (expected.size() != actual.size() || actual.format() != QImage::Format_RGB32)
        return ::testing::AssertionFailure() << "size or format differs";
    const QImage in = src.convertToFormat(QImage::Format_RGB32);
    long long wrong = 0;
    std::optional<QPoint> first;
    for (int y = 0; y < expected.height(); ++y) {
        const auto* e = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
        for (int x = 0; x < expected.width(); ++x)
            if (e[x] != a[x]) {
                if (!first) first = QPoint(x, y);
                ++wrong;
            }
    }
    if (!first) return ::testing::AssertionSuccess();
    const int x = first->x(), y = first->y();
    return ::testing::AssertionFailure()
           << wrong << " pixels differ; first at (" << x << ", " << y << "), colour " << std::hex
           << (in.pixel(x, y) & 0xFFFFFF) << ": expected " << (expected.pixel(x, y) & 0xFFFFFF)
           << ", got " << (actual.pixel(x, y) & 0xFFFFFF);
}

// Tables no sweep makes, whose hues put two or three channels on a slope, land on the
// branch limits of the HSL conversion or are not numbers at all; every seventh column has
// no cone answer.
HueTable odd_hues() {
    const double inf = std::numeric_limits<double>::infinity();
    const std::vector<double> hues = {std::nan(""), inf,     -inf, 1e300,    -1e300,  0,   1.0 / 6,
                                      0.5,          2.0 / 3, 1,    -1.0 / 3, 5.0 / 6, 1.5, -0.25,
                                      2.5,          -1.5,    0.1,  0.45,     0.7,     0.95};
    HueTable table{};
    for (int k = 0; k < colour::spectrum_columns; ++k) {
        table[k].hue = k % 7 == 3 ? -1 : colour::coordtohue(k);
        table[k].hue_ambigue = hues[k % hues.size()];
    }
    return table;
}

// A table by the name used in the cases: a shipped model, "empty" or "odd".
HueTable table_named(const std::string& name) {
    if (name == "odd") return odd_hues();
    return table_of(name == "empty" ? nullptr : name.c_str());
}

const SheetOptions automatic{};
const SheetOptions user_colour{true, 30, 60};  // saturation 0.7, lightness 0.4
const SheetOptions user_grey{true, 100, 50};   // saturation 0: every answering column grey

// Every colour costs seconds under the sanitizers, so each case names its thread count
// instead of running them all, and the empty model (every column grey, as every seventh
// column of the odd table) is left to the pictures below.
TEST(FastConeSheet, EveryColourAsTheReference) {
    struct Case {
        std::string table;
        SheetOptions options;
        int threads;
    };
    const Case cases[] = {
        {"trois_reels2.con", automatic, 1},
        {"trois_reels2.con", user_colour, 3},
        {"protanope.con", automatic, 2},
        {"protanope.con", user_grey, 1},
        {"odd", automatic, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.table << ", user " << c.options.user_mode << ", "
                                        << c.threads << " threads");
        const HueTable table = table_named(c.table);
        EXPECT_TRUE(same_sheet(
            every_colour(), calcul_nouvelle_image2_reference(every_colour(), table, c.options),
            calcul_nouvelle_image2(every_colour(), table, c.options, c.threads)));
    }
}

TEST(FastConeSheet, PicturesAsTheReferenceWithAnyNumberOfThreads) {
    struct Case {
        const char* name;
        QImage picture;
    };
    const std::vector<Case> cases = {
        {"plasma", plasma_like(640, 360)},
        // Lightness above 0.95 next to just below it, in runs of one colour.
        {"light",
         picture(300, 40, [](int x, int y) { return qRgb(255, 230 + y / 2, 235 + x / 60); })},
        // Pure greys, each in a run, and every alpha: alpha is not part of the colour.
        {"greys", picture(256, 8, [](int x, int y) { return qRgba(x, x, x, 255 - 32 * y); })},
        // Pinks and purples: hues past the spectrum's end.
        {"pinks", picture(256, 64, [](int x, int y) { return qRgb(255 - y, x / 4, 128 + x / 2); })},
        {"24-bit pixels", plasma_like(97, 61).convertToFormat(QImage::Format_RGB888)},
        {"one pixel", picture(1, 1, [](int, int) { return qRgb(200, 10, 60); })},
    };
    for (const char* name : {"trois_reels2.con", "protanope.con", "empty", "odd"}) {
        const HueTable table = table_named(name);
        for (const SheetOptions& o : {automatic, user_colour, user_grey}) {
            for (const Case& c : cases) {
                SCOPED_TRACE(testing::Message() << name << ", " << c.name << ", user "
                                                << o.user_mode << " " << o.saturation_position);
                const QImage expected = calcul_nouvelle_image2_reference(c.picture, table, o);
                for (int threads : {1, 2, 7, 0})
                    EXPECT_TRUE(same_sheet(c.picture, expected,
                                           calcul_nouvelle_image2(c.picture, table, o, threads)))
                        << threads << " threads";
            }
        }
    }
    EXPECT_TRUE(calcul_nouvelle_image2(QImage(), table_of(nullptr)).isNull());
}

}  // namespace
}  // namespace tessaline::retina
