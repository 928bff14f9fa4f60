#include "farnsworth/d15_scores.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessaline::farnsworth {
namespace {

using Order = std::vector<int>;

Order perfect_order() {
    Order o(d15_cap_count);
    std::iota(o.begin(), o.end(), 1);
    return o;
}

TEST(D15Caps, TableMatchesThePublishedCheckSums) {
    double su = 0.0;
    double sv = 0.0;
    for (const CapUv& c : d15_caps_uv) {
        su += c.u;
        sv += c.v;
    }
    EXPECT_NEAR(su, 41.26, 1e-9);
    EXPECT_NEAR(sv, -4.92, 1e-9);
}

// Published values (the scoring program's printout and Vingrys & King-Smith 1988, Table 2,
// row N1), each to its printed precision. One exception: the paper prints -12.1° for N1, but
// the table gives -12.03°. N1 is nearly isotropic (S-index 1.07), so its axis is ill-defined:
// moving one table entry by 0.005 turns it by up to 0.06°. The test holds the table's value.
TEST(D15Scores, ReproducesThePublishedValues) {
    struct Case {
        const char* name;
        Order order;
        double angle, major, minor, tes, s, c;
        double radius_tolerance;  // half the last printed digit of the radii and TES
    };
    const Case cases[] = {
        {"perfect", perfect_order(), 61.98, 9.23, 6.71, 11.42, 1.38, 1.00, 0.005},
        {"N1",
         {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15},
         -12.03,
         9.8,
         9.2,
         13.4,
         1.07,
         1.06,
         0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const D15Scores s = d15_scores(c.order);
        EXPECT_NEAR(s.confusion_angle, c.angle, 0.005);
        EXPECT_NEAR(s.major_radius, c.major, c.radius_tolerance);
        EXPECT_NEAR(s.minor_radius, c.minor, c.radius_tolerance);
        EXPECT_NEAR(s.total_error, c.tes, c.radius_tolerance);
        EXPECT_NEAR(s.s_index, c.s, 0.005);
        EXPECT_NEAR(s.c_index, c.c, 0.005);
        EXPECT_EQ(s.interpretation, D15Interpretation::normal);
    }
}

// Orders built to show each type, with the angle and C-index this table gives them. The
// protan order crosses the circle along cap pairs 14-1, 2-13, 12-3...; the deutan order along
// 1-15, 2-14, 3-13...; the tritan order keeps 1-7 and then zigzags between the yellow and
// violet caps. The last row has a tritan-like angle but too small a C-index to be abnormal.
TEST(D15Scores, TypesArrangementsByAngleAndCIndex) {
    using I = D15Interpretation;
    struct Case {
        const char* name;
        Order order;
        double angle, c;
        I type;
    };
    const Case cases[] = {
        {"protan", {15, 14, 1, 2, 13, 12, 3, 4, 11, 10, 5, 6, 9, 7, 8}, 9.35, 3.67, I::protan},
        {"deutan", {1, 15, 2, 14, 3, 13, 4, 12, 5, 11, 6, 10, 7, 9, 8}, -7.39, 4.52, I::deutan},
        {"tritan", {1, 2, 3, 4, 5, 6, 7, 15, 14, 8, 13, 9, 10, 11, 12}, -79.86, 2.71, I::tritan},
        {"random",
         {7, 2, 12, 5, 14, 9, 1, 11, 4, 15, 3, 8, 13, 6, 10},
         27.50,
         4.51,
         I::abnormal_without_axis},
        {"9 and 10 swapped",
         {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11, 12, 13, 14, 15},
         -78.55,
         1.16,
         I::normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const D15Scores s = d15_scores(c.order);
        EXPECT_NEAR(s.confusion_angle, c.angle, 0.01);
        EXPECT_NEAR(s.c_index, c.c, 0.01);
        EXPECT_EQ(s.interpretation, c.type);
    }
}

TEST(D15Interpretation, RangeBoundsAreExclusiveAndCIndexOf178IsNormal) {
    using I = D15Interpretation;
    struct Case {
        double angle, c;
        I type;
    };
    const Case cases[] = {
        {10.0, 1.78, I::normal},
        {10.0, 1.781, I::protan},
        {3.0, 2.0, I::abnormal_without_axis},
        {16.99, 2.0, I::protan},
        {17.0, 2.0, I::abnormal_without_axis},
        {-4.01, 2.0, I::deutan},
        {-4.0, 2.0, I::abnormal_without_axis},
        {-11.0, 2.0, I::abnormal_without_axis},
        {-70.0, 2.0, I::abnormal_without_axis},
        {-89.99, 2.0, I::tritan},
        {-90.0, 2.0, I::abnormal_without_axis},
        {85.0, 2.0, I::abnormal_without_axis},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << "°, C " << c.c);
        EXPECT_EQ(d15_interpretation(c.angle, c.c), c.type);
    }
}

TEST(D15Interpretation, EachTypeHasItsFrenchText) {
    using I = D15Interpretation;
    const std::pair<I, const char*> cases[] = {
        {I::normal, "Rangement normal"},
        {I::protan, "Confusion de type protan"},
        {I::deutan, "Confusion de type deutan"},
        {I::tritan, "Confusion de type tritan"},
        {I::abnormal_without_axis, "Rangement anormal, sans axe de confusion net"},
    };
    for (const auto& [type, text] : cases) EXPECT_EQ(d15_interpretation_text(type), text);
}

// Sums given directly: UU = VV makes the principal-axis ratio 0/0 or ±inf, which the method
// settles with a 45° axis. Neighbouring sums must give the same scores, and no value may be NaN.
TEST(VksScores, EqualSumsOfSquaresGiveTheDiagonalAxis) {
    const double sqrt_half = std::sqrt(0.5);
    const double sqrt_1_5 = std::sqrt(1.5);
    struct Case {
        CdvSums sums;
        double angle, major, minor;
    };
    const Case cases[] = {
        {{1.0, 1.0, 0.5}, 45.003, sqrt_1_5, sqrt_half},
        {{1.0 + 1e-9, 1.0, 0.5}, 45.003, sqrt_1_5, sqrt_half},
        {{1.0 - 1e-9, 1.0, 0.5}, 45.003, sqrt_1_5, sqrt_half},
        {{1.0, 1.0, -0.5}, -45.003, sqrt_1_5, sqrt_half},
        {{1.0, 1.0, 0.0}, 45.003, 1.0, 1.0},  // isotropic: any axis, but a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.sums.uu << " " << c.sums.vv << " " << c.sums.uv);
        const D15Scores s = vks_scores(c.sums, 1, 1.0);
        EXPECT_NEAR(s.confusion_angle, c.angle, 0.001);
        EXPECT_NEAR(s.major_radius, c.major, 1e-9);
        EXPECT_NEAR(s.minor_radius, c.minor, 1e-9);
        EXPECT_NEAR(s.s_index, c.major / c.minor, 1e-9);
    }
}

TEST(VksScores, CollinearVectorsHaveNoMinorRadius) {
    const D15Scores s = vks_scores({4.0, 0.0, 0.0}, 1, 1.0);
    EXPECT_DOUBLE_EQ(s.confusion_angle, 0.0);
    EXPECT_NEAR(s.major_radius, 2.0, 1e-9);
    EXPECT_DOUBLE_EQ(s.minor_radius, 0.0);
    EXPECT_TRUE(std::isinf(s.s_index));
}

TEST(D15Scores, RejectsWhatIsNotAPermutationOfTheCaps) {
    Order repeated = perfect_order();
    repeated[11] = 13;
    Order zero = perfect_order();
    zero[0] = 0;
    Order sixteen = perfect_order();
    sixteen[14] = 16;
    Order short_order = perfect_order();
    short_order.pop_back();
    Order long_order = perfect_order();
    long_order.push_back(1);
    for (const Order& o : {repeated, zero, sixteen, short_order, long_order, Order{}})
        EXPECT_THROW(d15_scores(o), std::invalid_argument);
    EXPECT_THROW(vks_scores({1.0, 1.0, 0.0}, 0, 1.0), std::invalid_argument);
    EXPECT_THROW(vks_scores({1.0, 1.0, 0.0}, 1, 0.0), std::invalid_argument);
}

}  // namespace
}  // namespace tessaline::farnsworth
