#include "contrast/honeycomb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

#include "canvas/pixels.h"
#include "colour/hsl.h"
#include "contrast/created_hexagons.h"

namespace tessaline::contrast {
namespace {

using colour::ColourValue;

// Every cell a different value, so any misplaced colour shows.
Honeycomb::Table numbered_table() {
    Honeycomb::Table t{};
    for (int r = 0; r < Honeycomb::rows; ++r)
        for (int c = 0; c < Honeycomb::columns; ++c) t[r][c] = ColourValue(100 * r + c + 1);
    return t;
}

TEST(HoneycombGeometry, CellSizeTwentyFive) {
    const HoneycombGeometry g;
    EXPECT_DOUBLE_EQ(g.a, 6.25);
    EXPECT_DOUBLE_EQ(g.s, 12.5);
    EXPECT_NEAR(g.h, 10.8253, 1e-4);
    EXPECT_EQ(g.ra, 6);   // 6.25
    EXPECT_EQ(g.rs, 12);  // 12.5 rounds to the even neighbour
    EXPECT_EQ(g.rh, 11);
    EXPECT_EQ(created_hexagon_size(g), QSize(30, 27));
}

TEST(Honeycomb, CellPositions) {
    const Honeycomb h;
    const struct {
        int c, r;
        QPoint at;
    } cases[] = {{0, 0, {2, 2}},     {1, 0, {21, 13}},     {1, 1, {21, 35}},    {2, 1, {40, 24}},
                 {23, 0, {433, 13}}, {23, 18, {433, 403}}, {22, 18, {414, 392}}};
    for (const auto& k : cases) EXPECT_EQ(h.cell_position(k.c, k.r), k.at) << k.c << "," << k.r;
}

// The last column runs past the image's right edge and is clipped; the bottom row stays in.
TEST(Honeycomb, LastColumnClippedBottomRowInside) {
    Honeycomb h;
    h.alveoles.fill({});
    for (auto& row : h.alveoles) row.fill(colour::colour_value(10, 20, 30));
    const QImage image = h.draw(h.alveoles);
    ASSERT_EQ(image.size(), QSize(440, 430));
    EXPECT_EQ(canvas::pixel(image, 439, 403 + 11), colour::colour_value(10, 20, 30));
    const QPoint last = h.cell_position(23, 18);
    EXPECT_GT(last.x() + 24, 440);
    EXPECT_LE(last.y() + 22, 430);
}

TEST(Honeycomb, SortedCornersAndGradient) {
    const struct {
        int c, r;
        double hue;
    } corners[] = {{0, 0, 0.333}, {23, 0, 0.667}, {0, 18, 0.0}, {23, 18, 0.831}};
    for (const auto& k : corners) EXPECT_NEAR(Honeycomb::sorted_hue(k.c, k.r), k.hue, 1e-12);
    // Halfway along the top row and down the first column.
    EXPECT_NEAR(Honeycomb::sorted_hue(0, 9), (0.333 + 0.0) / 2, 1e-12);

    Honeycomb h;
    h.fill_sorted();
    EXPECT_EQ(h.alveoles[0][0], colour::hsl_vers_couleur(0.333, 1.0, 0.7));
    EXPECT_EQ(h.alveoles[18][23], colour::hsl_vers_couleur(0.831, 1.0, 0.7));
}

TEST(Honeycomb, FullLightnessIsWhiteNoSaturationOneGrey) {
    Honeycomb h;
    h.lum_alveoles = 1.0;
    h.fill_sorted();
    for (const auto& row : h.alveoles)
        for (ColourValue v : row) EXPECT_EQ(v, colour::white);
    h.lum_alveoles = 0.4;
    h.sat_alveoles = 0.0;
    h.fill_sorted();
    std::set<ColourValue> greys;
    for (const auto& row : h.alveoles) greys.insert(row.begin(), row.end());
    ASSERT_EQ(greys.size(), 1u);
    const auto c = colour::components(*greys.begin());
    EXPECT_TRUE(c.r == c.g && c.g == c.b);
}

// The black outline that stops the fill is painted over in the cell's colour: a whole
// honeycomb, and a cell drawn again over its drawn neighbours, leave no black at all, and a
// cell drawn again changes nothing outside its own box.
TEST(Honeycomb, HexagonLeavesNoBlack) {
    Honeycomb h;
    h.fill_sorted();
    QImage image = h.draw(h.alveoles);
    auto count_black = [](const QImage& im) {
        int n = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) n += canvas::pixel(im, x, y) == colour::black;
        return n;
    };
    EXPECT_EQ(count_black(image), 0);
    const QImage before = image;
    h.draw_cell(image, {5, 7}, colour::colour_value(1, 2, 3));
    EXPECT_EQ(count_black(image), 0);
    const QPoint at = h.cell_position(5, 7);
    const QRect box(at, QSize(25, 23));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!box.contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), before.pixel(x, y)) << x << "," << y;
            }
    EXPECT_EQ(canvas::pixel(image, at.x() + 12, at.y() + 11), colour::colour_value(1, 2, 3));
}

TEST(Honeycomb, CopyAndShuffle) {
    Honeycomb h;
    h.alveoles = numbered_table();
    h.copie_melange(false, [](int) { return 0; });
    EXPECT_EQ(h.alveoles_copie, h.alveoles);

    std::mt19937 rng(7);
    int draws = 0;
    h.copie_melange(true, [&](int n) {
        ++draws;
        return std::uniform_int_distribution<int>(0, n - 1)(rng);
    });
    EXPECT_EQ(draws, 4000);
    EXPECT_NE(h.alveoles_copie, h.alveoles);
    std::multiset<ColourValue> a, b;
    for (int r = 0; r < Honeycomb::rows; ++r) {
        a.insert(h.alveoles[r].begin(), h.alveoles[r].end());
        b.insert(h.alveoles_copie[r].begin(), h.alveoles_copie[r].end());
    }
    EXPECT_EQ(a, b);
    // A generator answering out of range cannot reach outside the table.
    h.copie_melange(true, [](int n) { return n + 5; });
    EXPECT_EQ(h.alveoles_copie[0][0], h.alveoles[0][0]);
}

TEST(Honeycomb, DropRule) {
    const Honeycomb h;
    const QRect image0 = Honeycomb::image_rect(0);
    const int L = image0.left(), T = image0.top();
    const struct {
        QPoint corner;
        Cell cell;
    } cases[] = {
        {{L, T + 100}, {}},                             // on the left edge: not snapped
        {{L + 440, T + 100}, {23, 4}},                  // on the right edge: snapped
        {{L + 441, T + 100}, {}},                       // past it
        {{L + 100, T}, {}},                             // on the top edge
        {{L + 1, T + 1}, {0, 0}},                       // just inside the corner
        {{L + 19, T + 1}, {1, 0}},                      // odd column, above its first centre
        {{L + 113, T + 430}, {}},                       // even column 6, row 20
        {{L + 113, T + 415}, {}},                       // even column 6, row 19
        {{L + 95, T + 430}, {}},                        // odd column 5, row 19
        {{L + 95, T + 411}, {5, 18}},                   // odd column 5, its last row
        {{Honeycomb::image_left(1) + 50, T + 50}, {}},  // on image 1
    };
    for (const auto& k : cases)
        EXPECT_EQ(h.drop_cell(k.corner, image0), k.cell) << k.corner.x() << "," << k.corner.y();
}

// A hexagon dropped on any cell lies exactly on it (its hexagon, one pixel inside its picture,
// covers the cell's drawing) and dropping it there again keeps it there.
TEST(Honeycomb, EveryCellSnapsExactly) {
    const Honeycomb h;
    const QRect image0 = Honeycomb::image_rect(0);
    for (int r = 0; r < Honeycomb::rows; ++r)
        for (int c = 0; c < Honeycomb::columns; ++c) {
            const QPoint placed = h.snapped_top_left({c, r}, image0.topLeft());
            ASSERT_EQ(placed + QPoint(1, 1), image0.topLeft() + h.cell_position(c, r));
            ASSERT_EQ(h.drop_cell(placed, image0), (Cell{c, r})) << c << "," << r;
            // Two pixels off still finds the same cell.
            ASSERT_EQ(h.drop_cell(placed + QPoint(2, 2), image0), (Cell{c, r})) << c << "," << r;
        }
}

TEST(Honeycomb, OneRotationStepMovesEachNeighbourOnePlace) {
    // (c, r), then the cells in the order upper right, above, upper left, lower left, below,
    // lower right; one step gives each the previous one's colour, the first the last's.
    const struct {
        Cell centre;
        std::array<Cell, 6> around;
    } cases[] = {
        {{5, 5}, {{{6, 5}, {5, 4}, {4, 5}, {4, 6}, {5, 6}, {6, 6}}}},  // odd column
        {{4, 5}, {{{5, 4}, {4, 4}, {3, 4}, {3, 5}, {4, 6}, {5, 5}}}},  // even column
    };
    for (const auto& k : cases) {
        Honeycomb h;
        h.alveoles = numbered_table();
        const Honeycomb::Table before = h.alveoles;
        EXPECT_EQ(Honeycomb::neighbours(k.centre), k.around);
        const auto changed = h.rotate(k.centre, 1);
        EXPECT_EQ(changed.size(), 6u);
        auto at = [](const Honeycomb::Table& t, Cell c) { return t[c.r][c.c]; };
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(at(h.alveoles, k.around[i]), at(before, k.around[(i + 5) % 6])) << i;
        EXPECT_EQ(at(h.alveoles, k.centre), at(before, k.centre));
        int same = 0;
        for (int r = 0; r < Honeycomb::rows; ++r)
            for (int c = 0; c < Honeycomb::columns; ++c) same += h.alveoles[r][c] == before[r][c];
        EXPECT_EQ(same, Honeycomb::rows * Honeycomb::columns - 6);
    }
}

TEST(Honeycomb, RotationStepsCompose) {
    for (Cell centre : {Cell{1, 1}, Cell{22, 17}, Cell{11, 9}, Cell{12, 9}}) {
        Honeycomb singles, triple, six;
        singles.alveoles = triple.alveoles = six.alveoles = numbered_table();
        for (int i = 0; i < 3; ++i) singles.rotate(centre, 1);
        triple.rotate(centre, 3);
        EXPECT_EQ(singles.alveoles, triple.alveoles);
        for (int i = 0; i < 3; ++i) six.rotate(centre, 2);
        EXPECT_EQ(six.alveoles, numbered_table());
        EXPECT_TRUE(Honeycomb::rotatable(centre));
    }
}

// Border cells and the rows the drop could once give have neighbours off the grid: no
// rotation there, and the tables stay as they were.
TEST(Honeycomb, NoRotationWhereNeighboursLeaveTheGrid) {
    for (Cell centre : {Cell{0, 5}, Cell{23, 5}, Cell{5, 0}, Cell{6, 0}, Cell{5, 18}, Cell{6, 18},
                        Cell{5, 19}, Cell{4, 20}, Cell{-1, -1}, Cell{0, 0}, Cell{23, 18}}) {
        Honeycomb h;
        h.alveoles = numbered_table();
        EXPECT_FALSE(Honeycomb::rotatable(centre)) << centre.c << "," << centre.r;
        EXPECT_TRUE(h.rotate(centre, 1).empty());
        EXPECT_EQ(h.alveoles, numbered_table());
    }
}

TEST(CreatedHexagons, DeletionRenumbers) {
    CreatedHexagons list;
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(list.add({ColourValue(i), {}, 30, 27}), i);
    list.remove(2);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[1].colour, 1u);
    EXPECT_EQ(list[2].colour, 3u);
    EXPECT_EQ(list[3].colour, 4u);
    list.remove(0);
    list.remove(4);
    EXPECT_EQ(list.count(), 3);
    EXPECT_THROW(list[4], std::out_of_range);
    EXPECT_THROW(list[0], std::out_of_range);
}

TEST(CreatedHexagons, SizesTargetsAndBars) {
    const HoneycombGeometry g;
    EXPECT_EQ(scaled_hexagon_size(50, g), QSize(30, 27));  // 30.0 x 26.65
    EXPECT_EQ(scaled_hexagon_size(0, g), QSize(60, 53));
    EXPECT_EQ(scaled_hexagon_size(100, g), QSize(0, 0));
    EXPECT_EQ(scaled_hexagon_size(75, g), QSize(15, 13));

    const struct {
        int left, target;
    } targets[] = {{70, 1}, {71, 0}, {509, 0}, {510, 1}, {541, 1}, {2000, 1}, {-5, 1}};
    for (const auto& k : targets) EXPECT_EQ(target_honeycomb(k.left), k.target) << k.left;
    EXPECT_TRUE(on_honeycomb(541, 1));
    EXPECT_FALSE(on_honeycomb(980, 1));

    // The chart holds pure red, whose bars are full, empty, empty.
    const QImage chart = colour_chart();
    ASSERT_EQ(chart.size(), QSize(chart_width, chart_height));
    const auto red = colour::components(canvas::pixel(chart, 19, 0));
    EXPECT_EQ(red, (colour::Rgb{255, 0, 0}));
    EXPECT_EQ(bar_width(red.r), 61);
    EXPECT_EQ(bar_width(red.g), 1);
    EXPECT_EQ(canvas::pixel(chart, 42, 0), colour::white);
    EXPECT_EQ(canvas::pixel(chart, 42, chart_height - 1), colour::black);
}

TEST(CreatedHexagons, PictureErasedAndRedrawn) {
    const HoneycombGeometry g;
    QImage picture = blank_hexagon_image(g);
    draw_created_hexagon(picture, g, colour::colour_value(0, 0, 255));
    EXPECT_EQ(created_hexagon_colour(picture, g), colour::colour_value(0, 0, 255));
    EXPECT_EQ(canvas::pixel(picture, 0, 0), colour::white);
    supprime_recree_hexa(picture, g);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            ASSERT_EQ(canvas::pixel(picture, x, y), colour::white);
}

TEST(CreatedHexagons, LightnessRamp) {
    QImage ramp = framed_white(441, 250);
    const ColourValue colour = colour::hsl_vers_couleur(0.6, 0.8, 0.5);
    lightness_ramp(ramp, colour);
    EXPECT_EQ(canvas::pixel(ramp, 0, 0), colour::black);
    EXPECT_EQ(canvas::pixel(ramp, 440, 249), colour::black);
    EXPECT_EQ(canvas::pixel(ramp, 1, 1), colour::black);  // lightness 0
    const colour::Hsl hsl = colour::couleur_vers_hsl(colour);
    EXPECT_EQ(canvas::pixel(ramp, 439, 100),
              colour::hsl_vers_couleur(hsl.h, hsl.s, hsl.l * 438 / 440.0));
    EXPECT_EQ(canvas::pixel(ramp, 200, 1), canvas::pixel(ramp, 200, 248));
    QImage tiny(2, 2, QImage::Format_RGB32);
    lightness_ramp(tiny, colour);  // nothing inside a frame that small
}

}  // namespace
}  // namespace tessaline::contrast
