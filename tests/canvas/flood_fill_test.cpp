/*
 * Tests the pixel accessors and the two flood fills on pictures written as grids of characters.
 * `picture` turns rows of characters into an image and `rows_of` turns an image back into rows, so
 * each test states its fixture and its expected result as text. `flood_fill_surface(image, x, y,
 * colour)` repaints the connected area that shares the seed's colour. `flood_fill_border(image, x,
 * y, border, colour)` paints everything reachable from the seed without crossing the border
 * colour. Both fills change the image in place, so every case starts from a fresh picture.
 */
#include "canvas/flood_fill.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "canvas/pixels.h"

namespace tessaline::canvas {
namespace {

using colour::black;
using colour::colour_value;
using colour::ColourValue;
using colour::white;

// These are the fill colours besides black and white; `colour_value` takes red, green and blue in
// that order, as the `Pixels` test checks against `qRgb`.
constexpr ColourValue red = colour_value(255, 0, 0);
constexpr ColourValue blue = colour_value(0, 0, 255);

// Pictures are written as rows of characters so a test shows its fixture:
// '.' white, '#' black, 'r' red, 'b' blue.
QImage picture(const std::vector<std::string>& rows) {
    // The width comes from the first row alone, so `rows` must not be empty and every row must be
    // at least as long as the first; `rows[y][x]` is indexed without checks.
    QImage image =
        make_image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), white);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const char c = rows[y][x];
            // Any character other than '#', 'r' or 'b' becomes white, not only '.'.
            set_pixel(image, x, y, c == '#' ? black : c == 'r' ? red : c == 'b' ? blue : white);
        }
    }
    return image;
}

// This reverses `picture` for the four fixture colours; any other colour prints as '?', so a
// blended or unexpected pixel shows in the failure message instead of passing as white.
std::vector<std::string> rows_of(const QImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            const ColourValue c = pixel(image, x, y);
            row += c == black ? '#' : c == red ? 'r' : c == blue ? 'b' : c == white ? '.' : '?';
        }
        rows.push_back(row);
    }
    return rows;
}

TEST(Pixels, ColourValueMeetsQRgb) {
    EXPECT_EQ(to_qrgb(colour_value(255, 0, 0)), qRgb(255, 0, 0));
    EXPECT_EQ(to_qrgb(16711680), qRgb(0, 0, 255));  // blue is the high byte of a colour value
    // `from_qrgb` drops the alpha byte: a fully transparent `qRgba` still gives the plain colour
    // value.
    EXPECT_EQ(from_qrgb(qRgba(1, 2, 3, 0)), colour_value(1, 2, 3));
    // The round trip through `QRgb` covers zero, the largest one-byte and two-byte values, an
    // arbitrary value and the largest 24-bit value.
    for (const ColourValue c : {0u, 255u, 65535u, 12345678u, 16777215u}) {
        EXPECT_EQ(from_qrgb(to_qrgb(c)), c);
    }
}

TEST(Pixels, OutsideReadsBlackAndWritesNothing) {
    QImage image = make_image(3, 2, white);
    // `make_image` builds RGB32, the format the other tests compare against.
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    // The points lie one past each of the four sides: every read must give black, and every write
    // must be dropped.
    for (const QPoint p : {QPoint(-1, 0), QPoint(0, -1), QPoint(3, 0), QPoint(0, 2)}) {
        EXPECT_EQ(pixel(image, p.x(), p.y()), black);
        set_pixel(image, p.x(), p.y(), red);
    }
    // The picture is still all white, so none of the out-of-range writes landed on a neighbouring
    // pixel.
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{"...", "..."}));
    set_pixel(image, 2, 1, red);
    EXPECT_EQ(pixel(image, 2, 1), red);
    // A zero width yields a null image rather than an exception.
    EXPECT_TRUE(make_image(0, 5, white).isNull());
    // Pictures in other formats read and write through the same calls.
    QImage rgb888(2, 1, QImage::Format_RGB888);
    rgb888.fill(Qt::white);
    set_pixel(rgb888, 1, 0, blue);
    EXPECT_EQ(pixel(rgb888, 1, 0), blue);
}

TEST(FloodFill, SurfaceFillsTheConnectedAreaOfTheSeedColourOnly) {
    QImage image = picture({
        ".......",
        ".#####.",
        ".#...#.",
        ".#.r.#.",
        ".#####.",
        ".......",
    });
    // The seed (2,2) is white inside the black box, and the fill flows around the red pixel at
    // (3,3) because red is not the seed colour. The white outside the box is never reached.
    flood_fill_surface(image, 2, 2, blue);
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{
                                  ".......",
                                  ".#####.",
                                  ".#bbb#.",
                                  ".#brb#.",
                                  ".#####.",
                                  ".......",
                              }));
    // From the black outline, the outline alone changes.
    flood_fill_surface(image, 1, 1, red);
    // The outline's pixels are all 4-connected to each other, so a single seed on (1,1) recolours
    // the whole ring, including its bottom edge in row 4.
    EXPECT_EQ(rows_of(image)[4], ".rrrrr.");
    EXPECT_EQ(rows_of(image)[0], ".......");
}

TEST(FloodFill, FourConnectedFillDoesNotLeakThroughADiagonalGap) {
    // The outline is closed only diagonally at its corners.
    const std::vector<std::string> diamond = {
        ".......", "...#...", "..#.#..", ".#...#.", "..#.#..", "...#...", ".......",
    };
    // Only the five interior pixels turn red. A fill that also stepped diagonally would leak from
    // (3,2) to (2,1), between the black pixels (2,2) and (3,1).
    const std::vector<std::string> filled = {
        ".......", "...#...", "..#r#..", ".#rrr#.", "..#r#..", "...#...", ".......",
    };
    // Both fills, seeded at the centre (3,3), must give the same picture: the surface fill stops
    // at black because it is not the seed's white, and the border fill stops because black is the
    // border.
    QImage surface = picture(diamond);
    flood_fill_surface(surface, 3, 3, red);
    EXPECT_EQ(rows_of(surface), filled);
    QImage border = picture(diamond);
    flood_fill_border(border, 3, 3, black, red);
    EXPECT_EQ(rows_of(border), filled);
}

TEST(FloodFill, SeedsAtEachEdgeReachTheWholeArea) {
    const std::vector<std::string> fixture = {
        "..#..",
        "..#..",
        "###..",
        ".....",
    };
    // Each case pairs a seed at one corner of the picture with the rows expected after filling
    // red.
    struct Case {
        QPoint seed;
        std::vector<std::string> expected;
    };
    // The top-left 2x2 pocket is walled off. The other three corners lie in the one L-shaped
    // region around it, so their three expectations are identical.
    const Case cases[] = {
        {{0, 0}, {"rr#..", "rr#..", "###..", "....."}},
        {{4, 0}, {"..#rr", "..#rr", "###rr", "rrrrr"}},
        {{0, 3}, {"..#rr", "..#rr", "###rr", "rrrrr"}},
        {{4, 3}, {"..#rr", "..#rr", "###rr", "rrrrr"}},
    };
    // Each fill gets its own fresh picture because both fills change the image in place.
    for (const Case& c : cases) {
        QImage surface = picture(fixture);
        flood_fill_surface(surface, c.seed.x(), c.seed.y(), red);
        EXPECT_EQ(rows_of(surface), c.expected)
            << "surface from " << c.seed.x() << "," << c.seed.y();
        QImage border = picture(fixture);
        flood_fill_border(border, c.seed.x(), c.seed.y(), black, red);
        EXPECT_EQ(rows_of(border), c.expected) << "border from " << c.seed.x() << "," << c.seed.y();
    }
}

TEST(FloodFill, SeedOutsideOrAlreadyFilledChangesNothing) {
    const std::vector<std::string> fixture = {"..#", "r.#"};
    // The four seeds lie one past each side. Both fills run on the same image, and neither may
    // write anything.
    for (const QPoint seed : {QPoint(-1, 0), QPoint(0, -1), QPoint(3, 0), QPoint(0, 2)}) {
        QImage image = picture(fixture);
        flood_fill_surface(image, seed.x(), seed.y(), blue);
        flood_fill_border(image, seed.x(), seed.y(), black, blue);
        EXPECT_EQ(rows_of(image), fixture);
    }
    // When the fill colour equals the seed colour, every repainted pixel would still match the
    // seed; the surface fill must still end and leave the image unchanged.
    QImage image = picture(fixture);
    flood_fill_surface(image, 0, 1, red);         // already the fill colour
    flood_fill_border(image, 2, 0, black, blue);  // the seed is a border pixel
    EXPECT_EQ(rows_of(image), fixture);
}

TEST(FloodFill, BorderFillCoversEveryColourUpToTheBorder) {
    // Inside the blue outline: black, red and white pixels, and a line already of the fill
    // colour that the fill must cross to reach the right-hand part.
    QImage image = picture({
        "bbbbbbbbb",
        "b.#.r.r.b",
        "b...r...b",
        "b.#.r.#.b",
        "bbbbbbbbb",
        "....#....",
    });
    // The seed (1,1) is white. The fill crosses black, red and white pixels alike, and repaints
    // the existing red line, but it stops only at blue. Row 5, outside the blue frame, keeps its
    // black pixel.
    flood_fill_border(image, 1, 1, blue, red);
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{
                                  "bbbbbbbbb",
                                  "brrrrrrrb",
                                  "brrrrrrrb",
                                  "brrrrrrrb",
                                  "bbbbbbbbb",
                                  "....#....",
                              }));
}

TEST(FloodFill, BorderFillWithTheBorderColourEnds) {
    QImage image = picture({"#...#", "#.r.#"});
    // Here the fill colour is the border colour, so each painted pixel becomes border. The fill
    // must still end, with the red pixel and the three inner columns turned black.
    flood_fill_border(image, 2, 0, black, black);
    EXPECT_EQ(rows_of(image), (std::vector<std::string>{"#####", "#####"}));
}

TEST(FloodFill, ServesAMillionPixelMaze) {
    // A serpentine corridor through 1000 x 1000 pixels: the worst shape for a recursive fill.
    QImage image = make_image(1000, 1000, white);
    // Walls sit on every odd row, and the gap alternates between them. At y=1 (y/2 = 0) the gap is
    // at x=999, at y=3 (y/2 = 1) it is at x=0, and so on, so the corridor winds through all 500
    // even rows.
    for (int y = 1; y < 1000; y += 2) {
        const int gap = (y / 2) % 2 == 0 ? 999 : 0;
        for (int x = 0; x < 1000; ++x) {
            if (x != gap) set_pixel(image, x, y, black);
        }
    }
    flood_fill_surface(image, 0, 0, red);
    // (0,998) lies at the far end of the corridor's last row, reached only after roughly half a
    // million pixels.
    EXPECT_EQ(pixel(image, 0, 998), red);
    EXPECT_EQ(pixel(image, 999, 0), red);
    EXPECT_EQ(pixel(image, 999, 1), red);  // the gap of the first wall
    // A wall pixel away from every gap stays black.
    EXPECT_EQ(pixel(image, 500, 1), black);
    // The border fill from the same seed now crosses the red corridor. It also reaches (0,999),
    // under the last wall, whose gap is at x=0.
    flood_fill_border(image, 0, 0, black, blue);
    EXPECT_EQ(pixel(image, 0, 998), blue);
    EXPECT_EQ(pixel(image, 0, 999), blue);
}

TEST(FloodFill, PicturesInOtherFormatsAreFilledToo) {
    // This picture uses three bytes per pixel. The fill from (0,0) must still stop at the black
    // pixel at x=2 and leave x=3 white, as with RGB32.
    QImage image(4, 1, QImage::Format_RGB888);
    image.fill(Qt::white);
    image.setPixelColor(2, 0, Qt::black);
    flood_fill_surface(image, 0, 0, red);
    EXPECT_EQ(pixel(image, 1, 0), red);
    EXPECT_EQ(pixel(image, 2, 0), black);
    EXPECT_EQ(pixel(image, 3, 0), white);
}

}  // namespace
}  // namespace tessaline::canvas
