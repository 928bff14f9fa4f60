/*
 * Exercises, without any page, the functions behind the centre/periphery test: the shuffled table
 * of forty trials, target placement around the keypad, needle geometry and pen width, drawing one
 * target, keypad cell lookup, and a whole FieldTestRun from start to stop. A seeded Mersenne
 * Twister makes every random choice repeatable.
 */
#include "acuity/field_test.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <cmath>
#include <map>
#include <numbers>
#include <random>
#include <set>

#include "canvas/pixels.h"

namespace tessaline::acuity {
namespace {

Random seeded(unsigned seed) {
    auto rng = std::make_shared<std::mt19937>(seed);
    // Returns a value in 0..n-1. The shared_ptr lets every copy of the lambda draw from one
    // generator, so successive calls continue a single sequence.
    return [rng](int n) { return std::uniform_int_distribution<int>(0, n - 1)(*rng); };
}

TEST(FieldTest, TheTableKeepsEachDistanceWithItsRayInARandomOrder) {
    const TrialTable t = rempli_tableau_test2(seeded(7));
    std::set<int> classes;
    bool shuffled = false;
    for (int i = 0; i < trial_count; ++i) {
        const Trial& e = t[static_cast<std::size_t>(i)];
        classes.insert(e.direction_class);
        EXPECT_EQ(e.a, e.b);
        // Both radii are 30 times the class's place in its group of ten: classes 1 and 11 give 30,
        // and class 10 gives 300.
        EXPECT_EQ(e.a, 30 * (((e.direction_class - 1) % 10) + 1));
        // Any class away from its index position shows a shuffle; the identity order would fail
        // this check.
        shuffled |= e.direction_class != i + 1;
    }
    EXPECT_EQ(classes.size(), 40u);
    EXPECT_TRUE(shuffled);
}

TEST(FieldTest, SizeOnePutsTheTargetsOnTheFourHalfAxes) {
    const QRect keypad(416, 312, 24, 24);  // centre (428, 324)
    const TrialTable t = rempli_tableau_test2(seeded(3));
    std::map<std::pair<int, int>, int> offsets;  // (dx, dy) of each target's centre
    for (const Trial& e : t) {
        const QPoint p = target_position(e, 1, 9, keypad);
        // A 9-pixel target's centre is its top-left plus 4, and (428, 324) is the keypad centre,
        // so each key is the target's offset from the keypad.
        ++offsets[{p.x() + 4 - 428, p.y() + 4 - 324}];
    }
    EXPECT_EQ(offsets.size(), 40u) << "each distance once per half-axis";
    for (const auto& [d, count] : offsets) {
        const auto [dx, dy] = d;
        EXPECT_TRUE(dx == 0 || dy == 0) << dx << "," << dy;
        // On a half-axis one of dx and dy is zero, so |dx + dy| is the distance from the centre.
        const int r = std::abs(dx + dy);
        EXPECT_TRUE(r >= 30 && r <= 300 && r % 30 == 0) << r;
    }
    EXPECT_EQ(offsets.count({300, 0}), 1u) << "class 1-10 points right";
    EXPECT_EQ(offsets.count({0, -300}), 1u) << "class 11-20 points up";
    // Size 7 turns the rays by 6 pi / 14 but keeps every target inside an 856 x 649 picture.
    for (const Trial& e : t) {
        const QPoint p = target_position(e, 7, 21, keypad);
        EXPECT_TRUE(QRect(0, 0, 856, 649).contains(QRect(p, QSize(21, 21)))) << p.x() << p.y();
    }
}

TEST(FieldTest, NeedlesEndWhereTheirKindPointsWithTheirSizesWidth) {
    const struct {
        int s, kind, x, y;
    } ends[] = {
        {9, 1, 104, 99},   {9, 2, 110, 97},   {9, 3, 110, 104},  {9, 4, 108, 108},
        {9, 5, 104, 109},  {9, 6, 101, 107},  {9, 7, 99, 104},   {9, 8, 100, 100},
        {21, 1, 110, 99},  {21, 2, 122, 91},  {21, 3, 122, 110}, {21, 4, 117, 117},
        {21, 5, 110, 121}, {21, 6, 104, 116}, {21, 7, 99, 110},  {21, 8, 103, 103},
    };
    // At size 9 the centre is (104, 104). Kind 1 ends 5 above it, kind 3 ends 6 to the right, kind
    // 5 ends 5 below, kind 7 ends 5 to the left, and kind 8 ends at the box corner.
    for (const auto& e : ends)
        EXPECT_EQ(needle_end(100, 100, e.s, e.kind), QPoint(e.x, e.y)) << e.s << " " << e.kind;
    // Kind 9 has no needle, so there is no end point.
    EXPECT_FALSE(needle_end(100, 100, 9, 9));
    // Kind 2 is steeper than the diagonal: about 49 degrees at size 9, 58 at size 21.
    const auto slope = [](int s) {
        const QPoint e = *needle_end(0, 0, s, 2);
        // Angle above the horizontal from (s/2, s/2), with y flipped because screen y grows
        // downward. At size 9 the end (10, -3) gives atan2(7, 6), about 49.4 degrees.
        return std::atan2(double(s / 2 - e.y()), double(e.x() - s / 2)) * 180 / std::numbers::pi;
    };
    EXPECT_NEAR(slope(9), 49, 1.5);
    EXPECT_NEAR(slope(21), 58, 1.5);
    const std::pair<int, int> widths[] = {{7, 1},  {9, 1},  {11, 2}, {13, 3},
                                          {15, 4}, {17, 5}, {19, 6}, {21, 7}};
    // From size 9 on, the width is (s - 7) / 2, e.g. 21 gives 7; size 7 still gets 1.
    for (const auto& [s, w] : widths) EXPECT_EQ(needle_pen_width(s), w) << s;
}

TEST(FieldTest, ATargetIsADiscCrossedByAWhiteNeedle) {
    const colour::ColourValue red = colour::colour_value(255, 0, 0);
    QImage picture = canvas::make_image(40, 40, colour::white);
    // A 21-pixel disc at (10, 10) is centred on (20, 20). The kind 3 needle runs right, so (27,
    // 20) turns white while (20, 14) above the centre stays red.
    trace_cible(picture, 10, 10, 21, 3, red);
    EXPECT_EQ(canvas::pixel(picture, 20, 14), red) << "the disc above its centre";
    EXPECT_EQ(canvas::pixel(picture, 27, 20), colour::white) << "the needle, right of centre";
    EXPECT_EQ(canvas::pixel(picture, 9, 20), colour::white) << "outside the disc";
    trace_cible(picture, 10, 10, 21, 9, red);
    EXPECT_EQ(canvas::pixel(picture, 27, 20), red) << "kind 9 is a plain disc";
}

TEST(FieldTest, KeypadCellsAndARunOfFortyTrials) {
    // With 8-pixel cells, (23, 0) is in the third column (kind 3), (8, 8) is the middle cell (kind
    // 5), and (23, 23) is the '?' cell.
    EXPECT_EQ(answer_kind(0, 0), 1);
    EXPECT_EQ(answer_kind(23, 0), 3);
    EXPECT_EQ(answer_kind(8, 8), 5);
    EXPECT_EQ(answer_kind(23, 23), unknown_answer);

    FieldTestRun run;
    const Random random = seeded(11);
    run.start(random);
    EXPECT_TRUE(run.running());
    int shown = 0;
    // next_trial returns false once all forty targets have been shown.
    while (run.next_trial(random)) {
        ++shown;
        EXPECT_GE(run.target_kind(), 1);
        EXPECT_LE(run.target_kind(), 7) << "a target never has kind 8 or the '?'";
        EXPECT_EQ(run.mark_for(unknown_answer), wrong_mark);
        EXPECT_EQ(run.mark_for(run.target_kind()), right_mark);
    }
    EXPECT_EQ(shown, trial_count);
    EXPECT_TRUE(run.last_trial_shown());
    // Stopping also resets the trial number to 0.
    run.stop(random);
    EXPECT_FALSE(run.running());
    EXPECT_EQ(run.trial_number(), 0);
}

}  // namespace
}  // namespace tessaline::acuity
