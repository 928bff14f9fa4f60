/*
 * Tests `spectrum_strip`, a 480×55 RGB32 picture. Its hue band is checked column by column against
 * `hsl_vers_couleur`, and its frame lines and margins are checked at sampled pixels. Repeated
 * calls must share one pixel buffer, and a caller's copy must detach when drawn on.
 */
#include "canvas/spectrum_strip.h"

#include <gtest/gtest.h>

#include "canvas/pixels.h"
#include "colour/hsl.h"

namespace tessaline::canvas {
namespace {

using colour::black;
using colour::colour_value;
using colour::white;

TEST(SpectrumStrip, BandFollowsTheHueRule) {
    const QImage strip = spectrum_strip();
    ASSERT_EQ(strip.size(), QSize(480, 55));
    EXPECT_EQ(strip.format(), QImage::Format_RGB32);
    EXPECT_EQ(pixel(strip, 2, 5), colour_value(255, 0, 191));  // 315 degrees: magenta-pink
    EXPECT_EQ(pixel(strip, 479, 40), colour_value(255, 0, 0));
    for (int x = 2; x < 480; ++x) {
        // The hue falls linearly from 315/360 at column 2 to 0 at column 479, over 477 steps. Rows
        // 5, 22 and 40 must all hold the same colour for a given column.
        const auto expected = colour::hsl_vers_couleur(315.0 / 360.0 * (479 - x) / 477.0, 1, 0.5);
        for (const int y : {5, 22, 40}) ASSERT_EQ(pixel(strip, x, y), expected) << x << "," << y;
    }
    // Roughly where the eye expects the named colours.
    EXPECT_EQ(pixel(strip, 115, 20), colour_value(2, 0, 255));  // blue
    EXPECT_EQ(pixel(strip, 297, 20), colour_value(0, 255, 1));  // green
}

TEST(SpectrumStrip, LinesFrameAndRest) {
    const QImage strip = spectrum_strip();
    for (const int y : {4, 41, 42, 50, 51}) {
        EXPECT_EQ(pixel(strip, 3, y), black) << y;
        EXPECT_EQ(pixel(strip, 479, y), black) << y;
    }
    EXPECT_EQ(pixel(strip, 191, 3), black);
    EXPECT_EQ(pixel(strip, 381, 46), black);
    EXPECT_EQ(pixel(strip, 100, 46), white);
    EXPECT_EQ(pixel(strip, 100, 3), white);
    EXPECT_EQ(pixel(strip, 48, 53), black);
    EXPECT_EQ(pixel(strip, 50, 53), white);
    for (const int y : {2, 20, 50}) {
        EXPECT_EQ(pixel(strip, 0, y), colour_value(194, 194, 194)) << y;
        EXPECT_EQ(pixel(strip, 1, y), colour_value(194, 194, 194)) << y;
    }
    // The top margin and the bottom-left corner share one pale background colour.
    EXPECT_EQ(pixel(strip, 200, 0), colour_value(235, 233, 237));
    EXPECT_EQ(pixel(strip, 200, 1), colour_value(235, 233, 237));
    EXPECT_EQ(pixel(strip, 0, 54), colour_value(235, 233, 237));
}

TEST(SpectrumStrip, DrawnOnceAndSharedSafely) {
    QImage a = spectrum_strip();
    const QImage b = spectrum_strip();
    // Equal `constBits` pointers mean both copies share a single pixel buffer.
    EXPECT_EQ(a.constBits(), b.constBits());
    set_pixel(a, 100, 20, black);  // a copy drawn on detaches from the shared strip
    EXPECT_NE(pixel(spectrum_strip(), 100, 20), black);
}

}  // namespace
}  // namespace tessaline::canvas
