/*
 * Tests the tab-separated lines written for each colour match, the placement of the two patches,
 * and the inverted-bar conversions and captions. An HSL line holds the gap, the background and
 * reference as comma decimals with three places, and the pupil's three captions copied as given.
 * An RGB line holds the same slots as integers. Patch positions are checked against worked cases
 * for a 521-pixel panel with two 161-pixel patches.
 */
#include "anomaloscope/matching_log.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "anomaloscope/patch_layout.h"
#include "anomaloscope/value_captions.h"
#include "colour/hsl.h"
#include "colour/inverted_bar.h"

namespace an = tessaline::anomaloscope;
using tessaline::colour::colour_value;

namespace {

// Splitting on tabs turns a ten-value line into ten fields.
QStringList fields(const QString& line) {
    return line.split(QLatin1Char('\t'));
}

// Silver has hue and saturation 0 and lightness 192/255 ≈ 0.753, which gives the "0,000 0,000
// 0,753" background fields.
const auto silver = colour_value(192, 192, 192);
const auto white = colour_value(255, 255, 255);

}  // namespace

TEST(MatchingLog, HeadersAreTenTabSeparatedWords) {
    EXPECT_EQ(an::hsl_header(),
              "Ecart.\tH_fond\tS_fond\tL_fond\tH_ref\tS_ref\tL_ref\tH_util\tS_util\tL_util");
    EXPECT_EQ(an::rgb_header(),
              "Ecart.\tR_fond\tV_fond\tB_fond\tR_ref\tV_ref\tB_ref\tR_util\tV_util\tB_util");
}

TEST(MatchingLog, HslLineHasCommasAndASpaceAfterEachReferenceValue) {
    // Design background, pure red reference, the pupil's captions as the bars wrote them.
    const QString line =
        an::hsl_log_line(16, silver, colour_value(255, 0, 0), QStringLiteral("0.804"),
                         QStringLiteral("1.000"), QStringLiteral("0.500"));
    // Only the three reference values carry a trailing space. The captions keep their dots because
    // they are copied and not reformatted.
    EXPECT_EQ(line, "16\t0,000\t0,000\t0,753\t0,000 \t1,000 \t0,500 \t0,804\t1,000\t0,500");
}

TEST(MatchingLog, WhiteReferenceLogsOneThenSpaces) {
    const QStringList f = fields(an::hsl_log_line(0, silver, white, "a", "b", "c"));
    ASSERT_EQ(f.size(), 10);
    // White has hue 0, saturation 0 and lightness 1.
    EXPECT_EQ(f.mid(4, 3), (QStringList{"0,000 ", "0,000 ", "1,000 "}));
    EXPECT_EQ(f.mid(7), (QStringList{"a", "b", "c"}));
}

TEST(MatchingLog, RgbLineHasIntegerComponentsAndTheCaptions) {
    const QString line =
        an::rgb_log_line(170, silver, colour_value(10, 20, 30), "166", "202", "240");
    EXPECT_EQ(line, "170\t192\t192\t192\t10\t20\t30\t166\t202\t240");
}

TEST(PatchLayout, PairStaysCentredWithTheGapBetween) {
    struct Case {
        int gap, ref_left, test_left;
    };
    // Take gap 170: 161 + 170 + 161 = 492, so ref_left is (521 − 492) / 2 = 14 and test_left is 14
    // + 161 + 170 = 345. For gap 1, 198 / 2 gives 99 and 99 + 161 + 1 = 261.
    for (const Case c :
         {Case{170, 14, 345}, Case{0, 99, 260}, Case{16, 91, 268}, Case{1, 99, 261}}) {
        EXPECT_EQ(an::patch_positions(521, 161, 161, c.gap),
                  (an::PatchPositions{c.ref_left, c.test_left}))
            << "gap " << c.gap;
    }
    // A gap too wide for the panel truncates toward zero like the original integer division.
    EXPECT_EQ(an::patch_positions(100, 60, 60, 1).ref_left, -10);
    // The gap is printed as a bare integer inside fixed words.
    EXPECT_EQ(an::gap_caption(16), "Ecartement= 16 pix");
}

TEST(InvertedBar, EveryPositionRoundTrips) {
    // The bar is inverted, so position 0 is component 255 and position 255 is fraction 0. Both
    // fraction conversions must map every position back to itself.
    for (int p = 0; p <= tessaline::colour::bar_maximum; ++p) {
        EXPECT_EQ(
            tessaline::colour::position_of_component(tessaline::colour::component_of_position(p)),
            p);
        EXPECT_EQ(
            tessaline::colour::position_of_fraction(tessaline::colour::fraction_of_position(p)), p);
        EXPECT_EQ(tessaline::colour::position_of_fraction_by_difference(
                      tessaline::colour::fraction_of_position(p)),
                  p);
    }
    EXPECT_EQ(tessaline::colour::component_of_position(0), 255);
    EXPECT_DOUBLE_EQ(tessaline::colour::fraction_of_position(255), 0.0);
}

TEST(InvertedBar, TheTwoFractionFormsRoundTiesApart) {
    // Lightness of (21, 20, 20): 255 (1 - l) is 234.50000000000003, 255 - 255 l is 234.5.
    const double l = tessaline::colour::couleur_vers_hsl(colour_value(21, 20, 20)).l;
    EXPECT_EQ(tessaline::colour::position_of_fraction(l), 235);
    // 234.50000000000003 rounds up to 235, while the exact 234.5 is a tie that goes to the even
    // 234.
    EXPECT_EQ(tessaline::colour::position_of_fraction_by_difference(l), 234);
    // An exact tie goes to the even neighbour: 127.5 -> 128.
    EXPECT_EQ(tessaline::colour::position_of_fraction(0.5), 128);
}

TEST(InvertedBar, ValueCaptions) {
    // Values are joined by three spaces. HSL values use two decimals and a dot, unlike the log
    // lines.
    EXPECT_EQ(an::rgb_values_caption(240, 240, 240), "240   240   240");
    EXPECT_EQ(an::hsl_values_caption(0.5, 1.0, 0.25), "0.50   1.00   0.25");
}
