#include "farnsworth/d15_scores.h"

#include <gtest/gtest.h>

#include <numeric>
#include <stdexcept>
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
        double tol_angle, tol_radius, tol_index;
    };
    const Case cases[] = {
        {"perfect", perfect_order(), 61.98, 9.23, 6.71, 11.42, 1.38, 1.00, 0.005, 0.005, 0.005},
        {"N1",
         {1, 2, 3, 4, 5, 6, 7, 9, 8, 10, 11, 12, 13, 14, 15},
         -12.03,
         9.8,
         9.2,
         13.4,
         1.07,
         1.06,
         0.005,
         0.05,
         0.005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const D15Scores s = d15_scores(c.order);
        EXPECT_NEAR(s.confusion_angle, c.angle, c.tol_angle);
        EXPECT_NEAR(s.major_radius, c.major, c.tol_radius);
        EXPECT_NEAR(s.minor_radius, c.minor, c.tol_radius);
        EXPECT_NEAR(s.total_error, c.tes, c.tol_radius);
        EXPECT_NEAR(s.s_index, c.s, c.tol_index);
        EXPECT_NEAR(s.c_index, c.c, c.tol_index);
        EXPECT_EQ(s.interpretation, D15Interpretation::normal);
    }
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
}

}  // namespace
}  // namespace tessaline::farnsworth
