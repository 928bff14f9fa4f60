/*
 * Checks the mixing models without any widgets: the integer rounding that additive mixing uses,
 * the colours `AdditiveMixing` gives each region for given light settings, how its bars map to
 * light values, and whether its outline closes every region. It also checks the marks and colours
 * `AfterimageQuestionnaire` gives after correction, and the receptive-field grid's size and lane
 * widths at each bar position. Each expectation is a fixed number, so any change to a model's
 * arithmetic shows up here first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "canvas/flood_fill.h"
#include "canvas/pixels.h"
#include "mixing/additive_mixing.h"
#include "mixing/afterimage_questionnaire.h"
#include "mixing/receptive_field.h"

namespace tessaline::mixing {
namespace {

using colour::colour_value;
using colour::ColourValue;
using colour::Rgb;

// Sets a light through its bars so that it is drawn in `shown` (lights 2 and 3 cannot show
// less than 10).
void set_shown(AdditiveMixing& m, int light, Rgb shown) {
    // A bar position is 255 minus the wanted value, so a shown 200 puts the bar at 55; for lights
    // 2 and 3 the stored value then sits one below the shown one (see BarsAreHeldOnTheirScales).
    m.change_couleur(light, 255 - shown.r, 255 - shown.g, 255 - shown.b);
}

// Counts exact matches of one packed colour over the whole picture, used for outline and
// background totals.
int count_pixels(const QImage& image, ColourValue c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += canvas::pixel(image, x, y) == c;
    return n;
}

// Each quotient is built from integers so an exact half is recognised exactly; for example 255 *
// 254 / 508 is 127.5, and the odd 127 gives way to the even 128, while 131.7 simply rounds to the
// nearest 132.
TEST(RoundHalfEvenQuotient, ExactHalvesGoToTheEvenNeighbour) {
    EXPECT_EQ(round_half_even_quotient(255 * 254, 508), 128);  // 127.5
    EXPECT_EQ(round_half_even_quotient(9 * 254, 508), 4);      // 4.5
    EXPECT_EQ(round_half_even_quotient(68 * 254, 272), 64);    // 63.5
    EXPECT_EQ(round_half_even_quotient(201 * 254, 268), 190);  // 189.5
    EXPECT_EQ(round_half_even_quotient(264 * 254, 509), 132);  // 131.7
    EXPECT_EQ(round_half_even_quotient(0, 7), 0);
}

struct MixtureCase {
    const char* what;
    // An empty optional leaves that light's bars untouched, so its stored value stays all zero,
    // which the model treats as a light that adds nothing.
    std::optional<Rgb> light1, light2, light3;  // as shown; unset lights are never moved
    Region region;
    ColourValue expected;
};

TEST(AdditiveMixing, RegionsShowTheSumsOfTheirLights) {
    const Rgb white{255, 255, 255};
    // Bars at 245 give light 1 the value 10 and lights 2 and 3 the stored value 9, shown as 10;
    // the three together are expected to give 29, not 30.
    const Rgb start{10, 10, 10};  // every bar at 245
    // The "63.5" and "189.5" cases pick sums whose scaled channel lands exactly on a half, where a
    // floating-point quotient a hair below the half would round the other way.
    const MixtureCase cases[] = {
        {"sum within range",
         Rgb{200, 0, 0},
         Rgb{10, 200, 10},
         {},
         Region::lights12,
         colour_value(210, 200, 10)},
        {"scaled down together",
         Rgb{255, 255, 0},
         Rgb{255, 10, 10},
         {},
         Region::lights12,
         colour_value(255, 133, 5)},
        {"three whites", white, white, white, Region::all, colour_value(255, 255, 255)},
        {"start positions", start, start, start, Region::all, colour_value(29, 29, 29)},
        {"unmoved lights count as black",
         Rgb{10, 10, 10},
         {},
         {},
         Region::lights12,
         colour_value(11, 11, 11)},
        {"unmoved light keeps its region black",
         Rgb{10, 10, 10},
         {},
         {},
         Region::light2,
         colour::black},
        {"exact halves to even",
         Rgb{254, 246, 0},
         Rgb{255, 10, 10},
         {},
         Region::lights12,
         colour_value(255, 129, 5)},
        {"63.5 is not 63.49999",
         Rgb{255, 59, 0},
         Rgb{18, 10, 10},
         {},
         Region::lights12,
         colour_value(255, 65, 9)},
        {"189.5 is not 189.49999",
         Rgb{255, 192, 0},
         Rgb{14, 10, 10},
         {},
         Region::lights12,
         colour_value(255, 191, 10)},
        {"light 3 over light 1",
         Rgb{0, 0, 100},
         {},
         Rgb{100, 10, 10},
         Region::lights13,
         colour_value(100, 10, 110)},
        {"pure blue light avoids the outline colour",
         Rgb{0, 0, 255},
         {},
         {},
         Region::light1,
         colour_value(0, 0, 254)},
        {"black light 1", Rgb{0, 0, 0}, {}, {}, Region::light1, colour::black},
    };
    // Each case starts from a fresh model, so no bar setting from an earlier case carries over.
    for (const MixtureCase& c : cases) {
        AdditiveMixing m;
        if (c.light1) set_shown(m, 1, *c.light1);
        if (c.light2) set_shown(m, 2, *c.light2);
        if (c.light3) set_shown(m, 3, *c.light3);
        EXPECT_EQ(m.region_colour(c.region), c.expected) << c.what;
    }
    // The sums that would be the outline blue, (0, 0, 255), are drawn (0, 0, 254).
    EXPECT_EQ(AdditiveMixing::mixture_colour({{0, 0, 200}, {-1, -1, 54}}), colour_value(0, 0, 254));
}

TEST(AdditiveMixing, BarsAreHeldOnTheirScales) {
    // Light 1 runs the full 255..0 over positions 0..255, while lights 2 and 3 are held to 9..254,
    // and positions below 0 behave like 0.
    EXPECT_EQ(AdditiveMixing::value_of_position(1, 0), 255);
    EXPECT_EQ(AdditiveMixing::value_of_position(1, 255), 0);
    EXPECT_EQ(AdditiveMixing::value_of_position(2, 0), 254);
    EXPECT_EQ(AdditiveMixing::value_of_position(3, 245), 9);
    EXPECT_EQ(AdditiveMixing::value_of_position(2, 255), 9);
    EXPECT_EQ(AdditiveMixing::value_of_position(1, -40), 255);
    AdditiveMixing m;
    // Light numbers 0 and 4 lie outside 1..3, and the expectation is that neither call reaches
    // light 1's stored value.
    m.change_couleur(0, 1, 2, 3);
    m.change_couleur(4, 1, 2, 3);
    EXPECT_EQ(m.stored(1), (Rgb{}));
    m.change_couleur(2, 0, 100, 245);
    EXPECT_EQ(m.stored(2), (Rgb{254, 154, 9}));
    EXPECT_EQ(m.shown(2), (Rgb{255, 155, 10}));
}

// Each region is bounded by the outline: a fill from one seed reaches no other seed, and no
// fill, whatever its colour, eats into the outlines.
TEST(AdditiveMixing, RegionsAreClosedByTheOutline) {
    const AdditiveMixing start;
    const int outline_pixels = count_pixels(start.picture(), AdditiveMixing::outline);
    // The floor of 800 keeps a picture with almost no outline from passing the closure checks
    // below trivially.
    ASSERT_GT(outline_pixels, 800);
    for (int r = 0; r < region_count; ++r) {
        QImage picture = start.picture();
        const QPoint s = AdditiveMixing::seed(static_cast<Region>(r));
        EXPECT_EQ(start.region_at(s), static_cast<Region>(r));
        const ColourValue mark = colour_value(1, 2, 3);
        // The mark colour is one no region starts with, so finding it at another region's seed can
        // only mean the fill crossed the outline.
        canvas::flood_fill_border(picture, s.x(), s.y(), AdditiveMixing::outline, mark);
        for (int other = 0; other < region_count; ++other) {
            if (other == r) continue;
            const QPoint o = AdditiveMixing::seed(static_cast<Region>(other));
            EXPECT_NE(canvas::pixel(picture, o.x(), o.y()), mark) << r << " reaches " << other;
        }
        // An unchanged background count shows the fill stayed inside its region and never spilled
        // around the drawing.
        EXPECT_EQ(count_pixels(picture, AdditiveMixing::background),
                  count_pixels(start.picture(), AdditiveMixing::background));
    }
    AdditiveMixing m;
    // The values include the outline blue itself, its neighbour one step down, white, black and
    // the start value, the settings most likely to merge a region with the outline.
    const Rgb values[] = {{0, 0, 255}, {255, 255, 255}, {0, 0, 0}, {10, 10, 10}, {0, 0, 254}};
    for (const Rgb& v : values)
        for (int light = 1; light <= 3; ++light) {
            set_shown(m, light, v);
            EXPECT_EQ(count_pixels(m.picture(), AdditiveMixing::outline), outline_pixels);
        }
    // Corners and points off the picture, to the left or at x equal to width, belong to no region.
    EXPECT_FALSE(start.region_at({0, 0}));
    EXPECT_FALSE(start.region_at({2, 2}));
    EXPECT_FALSE(start.region_at({-1, 50}));
    EXPECT_FALSE(start.region_at({AdditiveMixing::width, 50}));
}

TEST(AfterimageQuestionnaire, CorrectionMarksEachRow) {
    AfterimageQuestionnaire q;
    // Nothing answered: every row is wrong, black's row too, though white is expected there.
    q.correct();
    for (int row = 1; row <= AfterimageQuestionnaire::rows; ++row) {
        EXPECT_EQ(q.mark(row), AfterimageQuestionnaire::Mark::wrong) << row;
        // Red marks a wrong row, green a right one, and a cleared row goes back to white.
        EXPECT_EQ(q.mark_colour(row), colour_value(255, 0, 0));
        EXPECT_EQ(q.answer_shown(row), colour::white);
    }
    for (int row = 1; row <= AfterimageQuestionnaire::rows; ++row)
        q.set_answer(row, AfterimageQuestionnaire::expected_answer(row));
    q.correct();
    for (int row = 1; row <= AfterimageQuestionnaire::rows; ++row)
        EXPECT_EQ(q.mark_colour(row), colour_value(0, 255, 0)) << row;
    // Palette colour 1 sits in the same column as red but is not its complement, so only row 1
    // turns wrong again.
    q.set_answer(1, palette_upper_colour(1));  // pale red for red: wrong
    q.correct();
    EXPECT_EQ(q.mark(1), AfterimageQuestionnaire::Mark::wrong);
    EXPECT_EQ(q.mark(2), AfterimageQuestionnaire::Mark::right);
    q.clear();
    EXPECT_EQ(q.mark_colour(2), colour::white);
    EXPECT_FALSE(q.answer(2));
    // The answer key: the complementary pale colours.
    EXPECT_EQ(AfterimageQuestionnaire::expected_answer(1), colour_value(184, 255, 179));
    EXPECT_EQ(AfterimageQuestionnaire::expected_answer(6), colour_value(179, 205, 255));
    EXPECT_EQ(AfterimageQuestionnaire::expected_answer(7), colour_value(163, 163, 163));
    EXPECT_EQ(AfterimageQuestionnaire::expected_answer(8), colour::white);
    EXPECT_EQ(AfterimageQuestionnaire::real_colour(6), colour_value(240, 191, 125));
    // Row 0 and row 9 lie outside 1..rows; the questionnaire answers them with no mark and a white
    // square, without failing.
    EXPECT_EQ(q.mark(0), AfterimageQuestionnaire::Mark::none);
    EXPECT_EQ(q.answer_shown(9), colour::white);
}

TEST(ReceptiveField, GridAndGroupFollowTheBar) {
    struct Case {
        int position;
        QSize picture, group;
    };
    // The group is always the picture plus 95 across and 80 down, e.g. 808x420 gives 903x500;
    // positions below 0 behave like 0 and positions past the maximum like 189, and halves round to
    // the even size.
    const Case cases[] = {
        {0, {808, 420}, {903, 500}},  {80, {485, 252}, {580, 332}},  {150, {202, 105}, {297, 185}},
        {175, {101, 52}, {196, 132}},  // 52.5 -> 52
        {185, {61, 32}, {156, 112}},   // 31.5 -> 32
        {189, {44, 23}, {139, 103}},  {-20, {808, 420}, {903, 500}}, {400, {44, 23}, {139, 103}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grid_picture_size(c.position), c.picture) << c.position;
        EXPECT_EQ(grid_group_size(grid_picture_size(c.position)), c.group) << c.position;
    }
}

// Run lengths of one colour along a line of the picture.
std::vector<int> runs(const QImage& image, bool along_row, int at, ColourValue c) {
    // A run is pushed when a different colour ends it; the last run is pushed after the loop.
    std::vector<int> out;
    const int length = along_row ? image.width() : image.height();
    int run = 0;
    for (int i = 0; i < length; ++i) {
        const ColourValue p = along_row ? canvas::pixel(image, i, at) : canvas::pixel(image, at, i);
        if (p == c) {
            ++run;
        } else if (run) {
            out.push_back(run);
            run = 0;
        }
    }
    if (run) out.push_back(run);
    return out;
}

// The ghost spots depend on the lanes: at every size of the bar the lanes of each half are
// all equally wide, across and down, and each half holds four by four squares.
TEST(ReceptiveField, LanesStayEvenAtEveryMagnification) {
    // Every bar position from 0 to the maximum is drawn, so a rounding that unbalances the lanes
    // at a single size fails here.
    for (int p = 0; p <= grid_bar_maximum; ++p) {
        const QSize size = grid_picture_size(p);
        const QImage grid = grid_picture(size);
        ASSERT_EQ(grid.size(), size);
        const int half = size.width() / 2;
        // The top lane's width is where the first square begins, across and down.
        int first_square_row = 0;
        // Only the left half is searched, where squares are black on white; the first row holding
        // black is the top lane's height.
        while (runs(grid.copy(0, 0, size.width() / 2, size.height()), true, first_square_row,
                    colour::black)
                   .empty())
            ++first_square_row;
        // The top and left lanes are expected to be equally wide, so the first square column
        // equals the first square row.
        const int first_square_column = first_square_row;
        // Along a row through the first squares: white lanes and black squares on the left,
        // then black lanes and white squares on the right.
        const QImage left = grid.copy(0, 0, half, size.height());
        const QImage right = grid.copy(half, 0, size.width() - half, size.height());
        const auto left_lanes = runs(left, true, first_square_row, colour::white);
        const auto right_lanes = runs(right, true, first_square_row, colour::black);
        const auto left_squares = runs(left, true, first_square_row, colour::black);
        const auto down_lanes = runs(left, false, first_square_column, colour::white);
        // Four squares per row means five lanes: one on each edge and three between them.
        ASSERT_EQ(left_lanes.size(), 5u) << p;
        ASSERT_EQ(right_lanes.size(), 5u) << p;
        ASSERT_EQ(left_squares.size(), 4u) << p;
        ASSERT_EQ(down_lanes.size(), 5u) << p;
        for (int i = 1; i < 5; ++i) {
            EXPECT_EQ(left_lanes[i], left_lanes[0]) << p;
            EXPECT_EQ(right_lanes[i], left_lanes[0]) << p;
            EXPECT_EQ(down_lanes[i], left_lanes[0]) << p;
        }
    }
    // A zero-width size gives a null picture rather than a drawn one.
    EXPECT_TRUE(grid_picture({0, 10}).isNull());
}

}  // namespace
}  // namespace tessaline::mixing
