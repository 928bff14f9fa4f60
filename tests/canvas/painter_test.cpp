/*
 * Tests `Canvas`, which draws into an existing `QImage` in place. The pen (colour, width) draws
 * lines, outlines and text; the brush (colour, clear flag) fills shapes and text backgrounds.
 * `move_to`, `line_to` and `text_out` update a pen position. Results are read back as rows of
 * characters, and any colour other than black, red or white shows as '?', which would reveal
 * blended edges. The tests rely on the default pen being black. The last test checks how
 * `program_font` and `program_font_points` map font families and sizes.
 */
#include "canvas/painter.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "canvas/flood_fill.h"
#include "canvas/fonts.h"
#include "canvas/pixels.h"

namespace tessaline::canvas {
namespace {

using colour::black;
using colour::colour_value;
using colour::ColourValue;
using colour::white;

constexpr ColourValue red = colour_value(255, 0, 0);

// Besides black and white, only red is named here; any blend or other colour prints '?'.
std::vector<std::string> rows_of(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const ColourValue c = pixel(image, x, y);
            row += c == black ? '#' : c == red ? 'r' : c == white ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

// This counts the pixels that exactly equal `c`.
int count_of(const QImage& image, ColourValue c) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) n += pixel(image, x, y) == c;
    }
    return n;
}

TEST(Canvas, OnePixelLinesLeaveOutTheirEndPixel) {
    struct Case {
        QPoint from, to;
        std::vector<std::string> expected;
    };
    // The cases are: a horizontal line in each direction, a diagonal, a vertical line drawn
    // upwards, a shallow slope (4 across, 2 down) drawn as two pixels per row, and a zero-length
    // line that draws nothing.
    const Case cases[] = {
        {{0, 0}, {4, 0}, {"####.", ".....", ".....", ".....", "....."}},
        {{4, 4}, {0, 4}, {".....", ".....", ".....", ".....", ".####"}},
        {{0, 0}, {4, 4}, {"#....", ".#...", "..#..", "...#.", "....."}},
        {{1, 4}, {1, 0}, {".....", ".#...", ".#...", ".#...", ".#..."}},
        {{0, 0}, {4, 2}, {"##...", "..##.", ".....", ".....", "....."}},
        {{2, 2}, {2, 2}, {".....", ".....", ".....", ".....", "....."}},
    };
    for (const Case& c : cases) {
        QImage image = make_image(5, 5, white);
        Canvas canvas(image);
        canvas.move_to(c.from.x(), c.from.y());
        canvas.line_to(c.to.x(), c.to.y());
        EXPECT_EQ(rows_of(image), c.expected)
            << c.from.x() << "," << c.from.y() << " to " << c.to.x() << "," << c.to.y();
        // `line_to` moves the pen to its end point even though that pixel is not drawn.
        EXPECT_EQ(canvas.pen_position(), c.to);
    }
}

TEST(Canvas, JoinedLinesCloseAFigureAndFarEndsAreClipped) {
    QImage image = make_image(6, 4, white);
    Canvas canvas(image);
    canvas.move_to(0, 0);
    // Each line skips its end pixel, but the next line starts there, so every corner is filled.
    // The last end, (0,0), was drawn by the first line.
    for (const QPoint p : {QPoint(5, 0), QPoint(5, 3), QPoint(0, 3), QPoint(0, 0)}) {
        canvas.line_to(p.x(), p.y());
    }
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{"######", "#....#", "#....#", "######"}));
    // A line from far outside crosses the picture without walking its whole length.
    canvas.pen.colour = red;
    canvas.line(-2'000'000'000, 1, 2'000'000'000, 1);
    // All six pixels of row 1 turn red, overwriting the black border at x=0 and x=5.
    EXPECT_EQ(rows_of(image)[1], "rrrrrr");
}

TEST(Canvas, WidePenIsThicker) {
    QImage image = make_image(20, 9, white);
    Canvas canvas(image);
    // A width of 3 about y=4 covers rows 3 to 5 at x=10, while rows 1 and 7 stay white.
    canvas.pen.width = 3;
    canvas.line(2, 4, 17, 4);
    for (const int y : {3, 4, 5}) EXPECT_EQ(pixel(image, 10, y), black) << y;
    EXPECT_EQ(pixel(image, 10, 1), white);
    EXPECT_EQ(pixel(image, 10, 7), white);
    // A rectangle's wide outline is centred on its one-pixel outline.
    QImage box = make_image(20, 20, white);
    Canvas framed(box);
    framed.pen.width = 3;
    framed.brush.colour = red;
    framed.rectangle(5, 5, 15, 15);
    // The one-pixel outline of `rectangle(5, 5, 15, 15)` is at x=5 and x=14. Width 3 spreads each
    // side one pixel either way, to 4..6 and 13..15, and the red brush fills 7..12.
    EXPECT_EQ(rows_of(box)[10], "....###rrrrrr###....");
}

TEST(Canvas, RectangleExcludesItsRightAndBottomEdges) {
    QImage image = make_image(7, 6, white);
    Canvas canvas(image);
    canvas.brush.colour = red;
    // The corners normalise to left 1, top 0, and exclusive right 5 and bottom 4. The outline
    // therefore lies in columns 1 and 4 and rows 0 and 3, with a red interior at 2..3 × 1..2.
    canvas.rectangle(5, 4, 1, 0);  // corners in any order
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{
                                  ".####..",
                                  ".#rr#..",
                                  ".#rr#..",
                                  ".####..",
                                  ".......",
                                  ".......",
                              }));
    QImage hollow = make_image(4, 4, white);
    Canvas outline(hollow);
    outline.brush.clear = true;
    // On a 4x4 picture, the exclusive right and bottom edges put the outline exactly on the
    // picture's border, at 0 and 3.
    outline.rectangle(0, 0, 4, 4);
    EXPECT_EQ(pixel(hollow, 1, 1), white);
    outline.brush.colour = red;
    outline.fill_rect(QRect(1, 1, 2, 2));  // fill_rect ignores the clear flag and the pen
    // The outline survives, and only the 2x2 area given to `fill_rect` turns red.
    EXPECT_EQ(rows_of(hollow), (std::vector<std::string>{"####", "#rr#", "#rr#", "####"}));
}

TEST(Canvas, EllipseFitsItsBoxAndHoldsAFloodFill) {
    QImage image = make_image(24, 16, white);
    Canvas canvas(image);
    canvas.brush.clear = true;
    canvas.ellipse(0, 0, 20, 14);
    const auto rows = rows_of(image);
    // The outline touches every side of the box 0..19 x 0..13 and nothing beyond it.
    EXPECT_NE(rows[0].find('#'), std::string::npos);
    EXPECT_NE(rows[13].find('#'), std::string::npos);
    EXPECT_EQ(rows[14], std::string(24, '.'));
    for (const auto& row : rows) EXPECT_EQ(row.substr(20), "....");
    // The leftmost and rightmost outline pixels lie on the middle row, 7.
    EXPECT_EQ(pixel(image, 0, 7), black);
    EXPECT_EQ(pixel(image, 19, 7), black);
    // Filling from the centre stays inside only if the outline has no 4-connected gap. The white
    // corners show that the fill did not leak.
    flood_fill_border(image, 10, 7, black, red);
    EXPECT_EQ(pixel(image, 0, 0), white);  // corners stay outside
    EXPECT_EQ(pixel(image, 19, 13), white);
    EXPECT_EQ(pixel(image, 23, 15), white);
    // More than 150 red pixels is a loose lower bound that does not depend on exactly how the
    // ellipse is rasterised.
    EXPECT_GT(count_of(image, red), 150);
}

TEST(Canvas, HexagonOutlineThenFillInside) {
    // The honeycomb's way: outline in black, fill up to it, outline again in the cell colour.
    QImage image = make_image(40, 30, white);
    Canvas canvas(image);
    // With these values the vertices are (2,13), (8,2), (20,2), (26,13), (20,24) and (8,24),
    // starting at the left point and going clockwise.
    const int x = 2, y = 2, a = 6, s = 12, h = 11;
    const QList<QPoint> hexagon = {{x, y + h},
                                   {x + a, y},
                                   {x + a + s, y},
                                   {x + 2 * a + s, y + h},
                                   {x + a + s, y + 2 * h},
                                   {x + a, y + 2 * h}};
    canvas.brush.clear = true;
    canvas.polygon(hexagon);
    // The seed (14,13) is the hexagon's centre.
    flood_fill_border(image, x + s, y + h, black, red);
    canvas.pen.colour = red;
    // Redrawing the outline in red removes every black pixel only if the polygon is rasterised
    // identically both times.
    canvas.polygon(hexagon);
    EXPECT_EQ(count_of(image, black), 0);
    EXPECT_EQ(pixel(image, 0, 0), white);
    // (27,13), one pixel right of the rightmost vertex, stays outside.
    EXPECT_EQ(pixel(image, x + 2 * a + s + 1, y + h), white);
    // (14,3), just under the top edge, was reached by the fill.
    EXPECT_EQ(pixel(image, x + a + s / 2, y + 1), red);
    // Filled with the brush directly.
    QImage solid = make_image(40, 30, white);
    Canvas filled(solid);
    filled.brush.colour = red;
    // With the brush not cleared, `polygon` fills the interior itself.
    filled.polygon(hexagon);
    EXPECT_EQ(pixel(solid, x + s, y + h), red);
}

TEST(Canvas, TextOnBrushOrTransparent) {
    QImage image = make_image(60, 30, white);
    Canvas canvas(image);
    canvas.font = program_font_points(QStringLiteral("Small Fonts"), 7);
    canvas.brush.colour = colour_value(0, 255, 0);
    const int w = canvas.text_width(QStringLiteral("12"));
    const int h = canvas.text_height(QStringLiteral("12"));
    ASSERT_GT(w, 4);
    ASSERT_GT(h, 6);
    canvas.text_out(3, 2, QStringLiteral("12"));
    // `text_out` advances the pen by the text width and keeps its y.
    EXPECT_EQ(canvas.pen_position(), QPoint(3 + w, 2));
    // The background box covers exactly the text's width and height.
    EXPECT_EQ(pixel(image, 3, 2), colour_value(0, 255, 0));
    EXPECT_EQ(pixel(image, 2, 2), white);
    EXPECT_EQ(pixel(image, 3 + w, 2), white);
    EXPECT_EQ(pixel(image, 3, 2 + h), white);
    // Only exact colours: no blended edges around the glyphs.
    std::set<ColourValue> colours;
    for (int yy = 0; yy < 30; ++yy) {
        for (int xx = 0; xx < 60; ++xx) colours.insert(pixel(image, xx, yy));
    }
    EXPECT_EQ(colours, (std::set<ColourValue>{white, black, colour_value(0, 255, 0)}));

    QImage clear = make_image(60, 30, white);
    Canvas transparent(clear);
    transparent.font = canvas.font;
    transparent.brush.clear = true;
    transparent.pen.colour = red;  // texts take the pen colour
    transparent.text_out(3, 2, QStringLiteral("12"));
    colours.clear();
    for (int yy = 0; yy < 30; ++yy) {
        for (int xx = 0; xx < 60; ++xx) colours.insert(pixel(clear, xx, yy));
    }
    // With the brush clear, no background box is painted, so only white and red appear.
    EXPECT_EQ(colours, (std::set<ColourValue>{white, red}));
}

TEST(Fonts, WindowsFamiliesMapToDejaVuSans) {
    struct Case {
        const char* family;
        const char* expected;
    };
    const Case cases[] = {{"Small Fonts", "DejaVu Sans"},
                          {"small fonts", "DejaVu Sans"},
                          {"ARIAL", "DejaVu Sans"},
                          {"MS Sans Serif", "DejaVu Sans"},
                          {"DejaVu Serif", "DejaVu Serif"}};
    for (const Case& c : cases) {
        // The second argument is a size in pixels and the third sets bold, as the checks below
        // confirm.
        const QFont f = program_font(QString::fromUtf8(c.family), 9, true);
        EXPECT_EQ(f.family(), QString::fromUtf8(c.expected)) << c.family;
        EXPECT_EQ(f.pixelSize(), 9);
        EXPECT_TRUE(f.bold());
    }
    // Points at 96 dpi: 7 pt is 9.33 px, 8 pt 10.67 px, 6 pt exactly 8 px.
    EXPECT_EQ(program_font_points(QStringLiteral("small fonts"), 7).pixelSize(), 9);
    // 10.67 px rounds to 11, and the 9.33 px above rounds to 9.
    EXPECT_EQ(program_font_points(QStringLiteral("Arial"), 8).pixelSize(), 11);
    EXPECT_EQ(program_font_points(QStringLiteral("Arial"), 6).pixelSize(), 8);
    // A size of zero is raised to 1 pixel.
    EXPECT_EQ(program_font(QStringLiteral("Arial"), 0).pixelSize(), 1);
}

}  // namespace
}  // namespace tessaline::canvas
