/*
 * Tests the random-colour model: six bound texts kept as typed, `decimal_value` parsing, and the
 * fallback of unreadable bounds to 0 for a lower bound and 1 for an upper one. It also tests
 * `draw`, which takes three uniform numbers in the order hue, saturation, lightness and maps each
 * as min + u × (max − min). `draw` is fed either a scripted `sequence` or a seeded `std::mt19937`.
 */
#include "contrast/random_colour_model.h"

#include <gtest/gtest.h>

#include <deque>

#include "colour/hsl.h"

namespace tessaline::contrast {
namespace {

using B = RandomColourModel::Bound;

// A uniform source that returns the given numbers in order.
std::function<double()> sequence(std::deque<double> values) {
    // The deque is captured by value and `mutable` lets each call pop the next number. Each draw
    // in these tests is given exactly three.
    return [values]() mutable {
        const double v = values.front();
        values.pop_front();
        return v;
    };
}

RandomColourModel model_of(const char* h0, const char* h1, const char* s0, const char* s1,
                           const char* l0, const char* l1) {
    return RandomColourModel({QString::fromUtf8(h0), QString::fromUtf8(h1), QString::fromUtf8(s0),
                              QString::fromUtf8(s1), QString::fromUtf8(l0), QString::fromUtf8(l1)});
}

TEST(RandomColourModel, StartsWithTheWholeRange) {
    const RandomColourModel m;
    EXPECT_EQ(m, model_of("0", "1", "0", "1", "0", "1"));
}

TEST(DecimalValue, AcceptsOnlyDecimalsWithAPoint) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // Surrounding spaces, signs, a bare trailing point and exponents are accepted. Commas, hex,
    // inf, nan and trailing text are rejected. Magnitudes above 1000 fail too: "1000" passes, but
    // "1000.5", "1e400" and "-1e300" do not.
    const Case cases[] = {
        {"0.25", 0.25},
        {" 0.5 ", 0.5},
        {"-1", -1.0},
        {"+.5", 0.5},
        {"1.", 1.0},
        {"2.5e-1", 0.25},
        {"1000", 1000.0},
        {"0,5", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {".", std::nullopt},
        {"abc", std::nullopt},
        {"0.5.1", std::nullopt},
        {"1e", std::nullopt},
        {"inf", std::nullopt},
        {"nan", std::nullopt},
        {"0x1p0", std::nullopt},
        {"1e400", std::nullopt},
        {"1000.5", std::nullopt},
        {"-1e300", std::nullopt},
        {"½", std::nullopt},
        {"0.5 x", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(decimal_value(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(RandomColourModel, UnreadableBoundsCountAsAbsent) {
    // "0,25", "", "1e999" and the other unreadable texts all fall back to 0 below and 1 above.
    const RandomColourModel m = model_of("0,25", "x", "", "0,5", "1e999", "-");
    for (B lower : {B::h_min, B::s_min, B::l_min}) EXPECT_EQ(m.bound_value(lower), 0.0);
    for (B upper : {B::h_max, B::s_max, B::l_max}) EXPECT_EQ(m.bound_value(upper), 1.0);
    // The texts themselves stay as typed.
    EXPECT_EQ(m.text(B::h_min), QStringLiteral("0,25"));
}

TEST(RandomColourModel, DrawsHueThenSaturationThenLightness) {
    const RandomColourModel m = model_of("0.1", "0.3", "0.2", "0.6", "0.4", "0.8");
    // h = 0.1 + 0.5 × 0.2 = 0.2, s = 0.2 + 0.25 × 0.4 = 0.3, l = 0.4 + 0.75 × 0.4 = 0.7.
    const RandomColour c = m.draw(sequence({0.5, 0.25, 0.75}));
    EXPECT_DOUBLE_EQ(c.hsl.h, 0.2);
    EXPECT_DOUBLE_EQ(c.hsl.s, 0.3);
    EXPECT_DOUBLE_EQ(c.hsl.l, 0.7);
    EXPECT_EQ(c.colour, colour::hsl_vers_couleur(c.hsl.h, c.hsl.s, c.hsl.l));
}

TEST(RandomColourModel, ReversedAndOutOfRangeIntervalsAreNotCorrected) {
    const RandomColourModel m = model_of("0.8", "0.2", "1.5", "2", "-0.5", "0.5");
    // h = 0.8 + 0.5 × (0.2 − 0.8) = 0.5; s = 1.5 + 0.5 × 0.5 = 1.75; l = −0.5 + 0 × 1 = −0.5. None
    // of these are clamped.
    const RandomColour c = m.draw(sequence({0.5, 0.5, 0.0}));
    EXPECT_DOUBLE_EQ(c.hsl.h, 0.5);
    EXPECT_DOUBLE_EQ(c.hsl.s, 1.75);
    EXPECT_DOUBLE_EQ(c.hsl.l, -0.5);
}

TEST(RandomColourModel, CommaBoundDrawsAsIfAbsent) {
    // "0,5" as a lower bound acts as 0 and as an upper bound as 1.
    const RandomColourModel m = model_of("0,5", "0.5", "0", "0,5", "0.2", "0.2");
    // h: min 0 from the comma text, max 0.5, u 0.5, giving 0.25. s: min 0, max 1 from "0,5", u
    // 0.9, giving 0.9.
    const RandomColour c = m.draw(sequence({0.5, 0.9, 0.3}));
    EXPECT_DOUBLE_EQ(c.hsl.h, 0.25);
    EXPECT_DOUBLE_EQ(c.hsl.s, 0.9);
}

TEST(RandomColourModel, EqualBoundsAlwaysDrawThatValue) {
    // With max − min = 0, every u gives back the minimum exactly.
    const RandomColourModel m = model_of("0.37", "0.37", "0.8", "0.8", "0.45", "0.45");
    std::mt19937 rng(12345);
    for (int i = 0; i < 1000; ++i) {
        const RandomColour c = m.draw(rng);
        ASSERT_EQ(c.hsl.h, 0.37);
        ASSERT_EQ(c.hsl.s, 0.8);
        ASSERT_EQ(c.hsl.l, 0.45);
        ASSERT_EQ(c.colour, colour::hsl_vers_couleur(0.37, 0.8, 0.45));
    }
}

TEST(RandomColourModel, GeneratorDrawsStayInsideTheIntervals) {
    const RandomColourModel m = model_of("0.25", "0.5", "0.5", "1", "0.3", "0.7");
    std::mt19937 rng(7);
    double lowest = 1, highest = 0;
    for (int i = 0; i < 5000; ++i) {
        const RandomColour c = m.draw(rng);
        // The upper checks use strict less-than, so the generator's draws fall in [min, max).
        ASSERT_GE(c.hsl.h, 0.25);
        ASSERT_LT(c.hsl.h, 0.5);
        ASSERT_GE(c.hsl.s, 0.5);
        ASSERT_LT(c.hsl.s, 1.0);
        lowest = std::min(lowest, c.hsl.l);
        highest = std::max(highest, c.hsl.l);
    }
    // The whole interval is used, not a corner of it.
    EXPECT_LT(lowest, 0.31);
    EXPECT_GT(highest, 0.69);
}

TEST(RandomColourModel, ExtremeBoundsDrawWithoutOverflow) {
    // The sanitizers would report an overflowing conversion in the colour arithmetic.
    const RandomColourModel m = model_of("-1000", "1000", "-1000", "1000", "-1000", "1000");
    // At u = 0 every component is −1000, and near 1 it is about 999.998. Either way the packed
    // colour stays no greater than white.
    for (double u : {0.0, 0.999999}) {
        const RandomColour c = m.draw(sequence({u, u, u}));
        EXPECT_LE(c.colour, colour::white);
    }
}

}  // namespace
}  // namespace tessaline::contrast
