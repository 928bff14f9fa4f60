/*
 * Pins down how ConeModel stores points and reads curves. curve_value walks consecutive pairs of
 * points: a pair (x0, y0), (x1, y1) with x0 < x1 covers columns x0 to x1 - 1 by linear
 * interpolation, a pair with x1 ≤ x0 gives y0 only at column x0, a later pair overrides an earlier
 * one, and an uncovered column reads 300. sort_points orders each curve by x, keeping the order of
 * points that share an x. Each curve holds at most max_points points, and a cone or point index
 * out of range throws std::out_of_range.
 */
#include "retina/cone_model.h"

#include <gtest/gtest.h>

#include <vector>

using tessaline::retina::ConeModel;
using tessaline::retina::ConePoint;

namespace {

// Fills curve 0 only and fails the test if set_points refuses the points; the other curves stay
// empty.
ConeModel model_with(std::vector<ConePoint> curve1) {
    ConeModel m;
    EXPECT_TRUE(m.set_points(0, curve1));
    return m;
}

}  // namespace

TEST(ConeModel, CurveValueFollowsThePairRule) {
    struct Case {
        const char* name;
        std::vector<ConePoint> points;
        int x;
        double y;
    };
    // Worked case for "interpolated, not rounded": 200 + (101 - 100) × (101 - 200) / 100 = 199.01.
    const std::vector<Case> cases = {
        {"empty curve", {}, 100, 300},
        {"single point covers nothing, not even its own column", {{100, 50}}, 100, 300},
        {"before the first point", {{100, 200}, {200, 100}}, 99, 300},
        {"first point's own column", {{100, 200}, {200, 100}}, 100, 200},
        {"interpolated", {{100, 200}, {200, 100}}, 150, 150},
        {"interpolated, not rounded", {{100, 200}, {200, 101}}, 101, 199.01},
        {"column just before the last point", {{100, 200}, {200, 100}}, 199, 101},
        {"last point's own column keeps 300", {{100, 200}, {200, 100}}, 200, 300},
        {"after the last point", {{100, 200}, {200, 100}}, 300, 300},
        {"an earlier point shares the last column", {{0, 10}, {200, 80}, {200, 90}}, 200, 80},
        {"later pairs override", {{100, 200}, {150, 100}, {150, 50}, {200, 50}}, 150, 50},
        {"decreasing pair covers nothing between", {{200, 100}, {100, 200}}, 150, 300},
        {"decreasing pair still gives its first point", {{200, 100}, {100, 200}}, 200, 100},
        {"beyond the image", {{400, 0}, {600, 200}}, 500, 100},
    };
    for (const Case& c : cases) {
        const ConeModel m = model_with(c.points);
        EXPECT_DOUBLE_EQ(m.curve_value(0, c.x), c.y) << c.name;
        // Curve 1 is never set, so every column reads 300.
        EXPECT_DOUBLE_EQ(m.curve_value(1, c.x), 300) << c.name << " (other curve empty)";
    }
}

TEST(ConeModel, SortIsStableAndMendsOutOfOrderCurves) {
    // Points with equal x keep their insertion order after sorting: (3, 2) stays before (3, 4),
    // and (5, 1) before (5, 3).
    ConeModel m = model_with({{5, 1}, {3, 2}, {5, 3}, {3, 4}});
    m.set_points(2, std::vector<ConePoint>{{200, 100}, {100, 200}});
    // Before sorting, the decreasing pair covers nothing between its columns; after sorting it
    // becomes (100, 200), (200, 100) and column 150 interpolates to 150.
    EXPECT_DOUBLE_EQ(m.curve_value(2, 150), 300);
    m.sort_points();
    const std::vector<ConePoint> sorted(m.points(0).begin(), m.points(0).end());
    EXPECT_EQ(sorted, (std::vector<ConePoint>{{3, 2}, {3, 4}, {5, 1}, {5, 3}}));
    EXPECT_DOUBLE_EQ(m.curve_value(2, 150), 150);
}

TEST(ConeModel, AddPointStopsAtOneHundredAndClearEmptiesEverything) {
    ConeModel m;
    // Exactly max_points additions, each accepted.
    for (int i = 0; i < ConeModel::max_points; ++i) ASSERT_TRUE(m.add_point(1, {i, i}));
    // The 101st point is refused, and the count stays at 100.
    EXPECT_FALSE(m.add_point(1, {500, 0}));
    EXPECT_EQ(m.nb_points(1), 100);
    EXPECT_EQ(m.point(1, 99), (ConePoint{99, 99}));
    // A list longer than the limit is refused whole, leaving curve 0 with no points.
    EXPECT_FALSE(m.set_points(0, std::vector<ConePoint>(101)));
    EXPECT_EQ(m.nb_points(0), 0);

    m.set_point(1, 3, {7, 8});
    EXPECT_EQ(m.point(1, 3), (ConePoint{7, 8}));
    // Index 100 equals the count, one past the last stored point.
    EXPECT_THROW(m.set_point(1, 100, {}), std::out_of_range);
    // Only cones 0 to 2 exist.
    EXPECT_THROW((void)m.nb_points(3), std::out_of_range);

    m.clear();
    EXPECT_EQ(m, ConeModel{});  // counts 0 and every stored point (0, 0)
}
