/*
 * Tests the colour helpers. It checks round-half-to-even rounding, rounding to pixel coordinates
 * with clamping and NaN handling, and HSL conversion in both directions. HSL is checked both in
 * unit fractions and in integer ranges where 240 is full scale. The spectrum mapping between strip
 * columns, hues and wavelengths is checked, as is the formatting of numbers as text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "colour/hsl.h"
#include "colour/number_text.h"
#include "colour/rounding.h"
#include "colour/spectrum.h"

namespace tessaline::colour {
namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
    const struct {
        double x;
        long long expected;
    } cases[] = {{2.5, 2},   {3.5, 4},     {12.5, 12},   {-2.5, -2},
                 {-3.5, -4}, {0.49999, 0}, {400.6, 401}, {-0.5, 0}};
    // Ties such as 2.5 and -0.5 go to the even neighbour, while values off a tie, such as 0.49999
    // and 400.6, round normally.
    for (const auto& c : cases) EXPECT_EQ(round_half_even(c.x), c.expected) << c.x;
}

TEST(Rounding, PixelCoordinatesStayFarButSafe) {
    EXPECT_EQ(round_to_pixel(12.5), 12);
    EXPECT_EQ(round_to_pixel(-2.0e9), -farthest_pixel);
    EXPECT_EQ(round_to_pixel(1.0e300), farthest_pixel);
    // A NaN coordinate becomes 0.
    EXPECT_EQ(round_to_pixel(std::nan("")), 0);
}

TEST(Hsl, KnownColours) {
    // The hue is a fraction of a turn: 0 is red, 1/3 green and 2/3 blue at full saturation and
    // half lightness.
    EXPECT_EQ(hsl_vers_couleur(0, 1, 0.5), colour_value(255, 0, 0));
    EXPECT_EQ(hsl_vers_couleur(2.0 / 3.0, 1, 0.5), colour_value(0, 0, 255));
    EXPECT_EQ(hsl_vers_couleur(1.0 / 3.0, 1, 0.5), colour_value(0, 255, 0));
    EXPECT_EQ(hsl_vers_couleur(0.42, 0, 0.5), colour_value(128, 128, 128));  // 127.5 -> 128
    EXPECT_EQ(hsl_vers_couleur(0.9, 0, 1), white);
    // l = 0.5 takes m2 = l(1 + s): with s = 0.5, m2 = 0.75 and m1 = 0.25.
    EXPECT_EQ(hsl_vers_couleur(0, 0.5, 0.5), colour_value(191, 64, 64));
    // A hue of one turn or a little more wraps once.
    EXPECT_EQ(hsl_vers_couleur(1.0, 1, 0.5), colour_value(255, 0, 0));
    EXPECT_EQ(hsl_vers_couleur(1.0 + 1.0 / 3.0, 1, 0.5), colour_value(0, 255, 0));
    // In the range form, hue 0, saturation 240 and lightness 120 equal 0, 1 and 0.5, so 240 is
    // full scale.
    EXPECT_EQ(hsl_plage_vers_couleur(0, 240, 120), colour_value(255, 0, 0));
    // Lightness or saturation just outside 0..1 gives the nearest colour, never a wrapped byte.
    EXPECT_EQ(hsl_vers_couleur(0, 0, 1.01), white);
    // Negative lightness clamps to black, whatever the saturation.
    EXPECT_EQ(hsl_vers_couleur(0, 0, -0.01), black);
    EXPECT_EQ(hsl_vers_couleur(0, 1, -0.01), black);
    EXPECT_EQ(hsl_vers_couleur(0, 1.2, 0.5), colour_value(255, 0, 0));
    // A lightness of 241, one past full scale, clamps to white.
    EXPECT_EQ(hsl_plage_vers_couleur(0, 0, 241), white);
    // The pale blue-grey background of the retina images.
    EXPECT_EQ(hsl_vers_couleur(0.58, 0.265, 0.84), colour_value(203, 215, 225));
}

TEST(Hsl, ColourToHsl) {
    const Hsl w = couleur_vers_hsl(white);
    EXPECT_DOUBLE_EQ(w.h, 0);
    EXPECT_DOUBLE_EQ(w.s, 0);
    EXPECT_DOUBLE_EQ(w.l, 1);
    const Hsl k = couleur_vers_hsl(black);
    EXPECT_DOUBLE_EQ(k.l, 0);
    EXPECT_DOUBLE_EQ(couleur_vers_hsl(colour_value(255, 255, 0)).h, 1.0 / 6.0);
    EXPECT_EQ(couleur_vers_hsl_plage(colour_value(0, 0, 255)), (HslRange{159, 240, 120}));
    // Grey 192 gives lightness 192/255 × 240 = 180.7, which rounds to 181, with hue and saturation
    // 0.
    EXPECT_EQ(couleur_vers_hsl_plage(colour_value(192, 192, 192)), (HslRange{0, 0, 181}));
    // This colour's hue is just under one full turn.
    EXPECT_NEAR(couleur_vers_hsl(colour_value(255, 0, 128)).h, 1 - 128.0 / 255 / 6, 1e-12);
}

TEST(Hsl, EveryColourSurvivesARoundTripWithinOneUnit) {
    int worst = 0;
    // The loop converts every colour value from 0 up to white.
    for (ColourValue c = 0; c <= white; ++c) {
        const Hsl x = couleur_vers_hsl(c);
        const ColourValue back = hsl_vers_couleur(x.h, x.s, x.l);
        worst = std::max({worst, std::abs(red_of(back) - red_of(c)),
                          std::abs(green_of(back) - green_of(c)),
                          std::abs(blue_of(back) - blue_of(c))});
    }
    EXPECT_LE(worst, 1);
}

TEST(Spectrum, ColumnsHuesAndWavelengths) {
    // The hue follows (450 − column)/480, wrapped into 0..1. Column 0 gives 450/480 = 0.9375,
    // column 450 gives 0, and column 480 wraps back to 0.9375.
    EXPECT_DOUBLE_EQ(coordtohue(0), 0.9375);
    EXPECT_DOUBLE_EQ(coordtohue(450), 0);
    EXPECT_NEAR(coordtohue(451), 1 - 1 / 480.0, 1e-12);
    EXPECT_DOUBLE_EQ(coordtohue(480), 0.9375);
    EXPECT_EQ(huetocoord(0.9375), 0);
    EXPECT_EQ(huetocoord(0), 450);
    // Every column of the 480-wide strip survives a round trip through its hue.
    for (int column = 0; column < 480; ++column) EXPECT_EQ(huetocoord(coordtohue(column)), column);
    const struct {
        int column, nm;
    } waves[] = {{0, 400}, {1, 401}, {2, 401}, {480, 688}, {450, 670}};
    // Each case pairs a column with its expected wavelength in nanometres.
    for (const auto& w : waves) EXPECT_EQ(wavelength_of_column(w.column), w.nm) << w.column;
    // Results can fall outside 0..479: hue 239 gives column -69.
    const struct { int hue, column; } hues[] = {{0, 480}, {209, 0}, {239, -69}, {80, 296}};
    for (const auto& h : hues) EXPECT_EQ(column_of_range_hue(h.hue), h.column) << h.hue;
}

TEST(NumberText, CommasAndFixedDecimals) {
    // Every point becomes a comma, not only the first.
    EXPECT_EQ(met_virgule("0.5.1"), "0,5,1");
    EXPECT_EQ(met_virgule("12"), "12");
    EXPECT_EQ(fixed_text(0.752941, 3), "0.753");
    EXPECT_EQ(fixed_text(1, 3), "1.000");
    // A negative value that rounds to zero prints without a minus sign.
    EXPECT_EQ(fixed_text(-0.0001, 3), "0.000");
}

}  // namespace
}  // namespace tessaline::colour
