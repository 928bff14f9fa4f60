/*
 * Checks the slot table, which numbers rectangles and grids from 1, and checks trace_grille, which
 * paints a grid's lines into a picture. The first two tests drive one FigureSlots through taking,
 * freeing, selecting and resetting slots, and check which numbers and fields survive each step.
 * The third test traces grids of several steps, widths and orientations and compares the columns
 * found by inked_columns with expected lists.
 */
#include "acuity/figure_slots.h"

#include <gtest/gtest.h>

#include "canvas/pixels.h"

namespace tessaline::acuity {
namespace {

using canvas::pixel;

// Columns of row `y` that carry the line colour.
std::vector<int> inked_columns(const QImage& image, int y, colour::ColourValue ink) {
    // Scans x upward, so the columns come back sorted and compare directly with the expected
    // lists.
    std::vector<int> xs;
    for (int x = 0; x < image.width(); ++x)
        if (pixel(image, x, y) == ink) xs.push_back(x);
    return xs;
}

TEST(FigureSlots, SlotsAreTakenLowestFirstAndKeepTheirColoursAfterDeletion) {
    FigureSlots table;
    EXPECT_EQ(table.take_rectangle(), 1);
    EXPECT_EQ(table.take_rectangle(), 2);
    table.rectangle(1).colour = 255;
    table.current_rectangle = 1;
    // Freeing the current rectangle also resets current_rectangle to 0, while the slot keeps its
    // colour for the next taker.
    table.free_rectangle(1);
    EXPECT_EQ(table.current_rectangle, 0);
    EXPECT_EQ(table.take_rectangle(), 1);
    EXPECT_EQ(table.rectangle(1).colour, 255u) << "a reused slot keeps its colour";

    for (int s = 3; s <= rectangle_slot_count; ++s) EXPECT_EQ(table.take_rectangle(), s);
    EXPECT_EQ(table.take_rectangle(), 0) << "no free slot: nothing happens";

    for (int s = 1; s <= grid_slot_count; ++s) EXPECT_EQ(table.take_grid(), s);
    EXPECT_EQ(table.take_grid(), 0);
    table.grid(12).orientation = lines_vertical;
    table.grid(12).step = 3;
    table.free_grid(12);
    EXPECT_EQ(table.grid(12).orientation, lines_both);
    EXPECT_EQ(table.grid(12).step, 3);
    // This is all ten rectangles plus twenty grids, less the one freed; these counts agree with
    // the out_of_range throws at 11 and 21 below.
    EXPECT_EQ(table.used_count(), 10 + 19);

    table.reset();
    EXPECT_FALSE(table.any_in_use());
    EXPECT_EQ(table.rectangle(1).colour, colour::white);
    EXPECT_EQ(table.grid(12).step, 10);
    EXPECT_THROW(table.grid(21), std::out_of_range);
    EXPECT_THROW(table.rectangle(11), std::out_of_range);
}

TEST(FigureSlots, ClickingSelectsOneKindAndTheRectangleWinsForColour) {
    FigureSlots table;
    table.rectangle(2).colour = 100;
    table.grid(5).colour = 200;
    table.current_rectangle = 2;
    table.current_grid = 5;
    EXPECT_EQ(table.selected_colour(), 100u) << "both selected: the rectangle is recoloured";
    // Tag 15 selects grid 5 and tag 3 below selects rectangle 3, so grid tags sit ten above the
    // grid number, and choosing one kind clears the other.
    table.select_by_tag(15);
    EXPECT_EQ(table.current_rectangle, 0);
    EXPECT_EQ(table.current_grid, 5);
    EXPECT_EQ(table.selected_colour(), 200u);
    table.select_by_tag(0);  // a picture that is no figure
    EXPECT_EQ(table.current_grid, 5);
    table.select_by_tag(3);
    EXPECT_EQ(table.current_rectangle, 3);
    EXPECT_EQ(table.current_grid, 0);
}

TEST(TraceGrille, LinesFallOnEveryStepAcrossThePicture) {
    const colour::ColourValue ink = colour::colour_value(0, 0, 255);
    struct Case {
        int step, width, orientation;
        std::vector<int> row_100;  // inked columns on a row between horizontal lines
        bool row_0_full;           // row 0 is a horizontal line
    };
    std::vector<int> every_ten;
    for (int x = 0; x <= 250; x += 10) every_ten.push_back(x);
    std::vector<int> all(251);
    for (int x = 0; x <= 250; ++x) all[static_cast<std::size_t>(x)] = x;
    // Lines fall on multiples of the step, and a wide line is centred on its multiple: width 3 at
    // step 41 inks 40 to 42, 81 to 83 and so on, while the line at 0 keeps only columns 0 and 1.
    const Case cases[] = {
        {10, 1, lines_both, {}, true},  // row 100 is itself a line
        {10, 1, lines_vertical, every_ten, false},
        {10, 1, lines_horizontal, {}, true},
        {1, 1, lines_vertical, all, false},
        {41, 1, lines_vertical, {0, 41, 82, 123, 164, 205, 246}, false},
        {41,
         3,
         lines_vertical,
         {0, 1, 40, 41, 42, 81, 82, 83, 122, 123, 124, 163, 164, 165, 204, 205, 206, 245, 246, 247},
         false},
    };
    for (const Case& c : cases) {
        // The non-white fill shows that trace_grille repaints the whole picture white before
        // drawing the lines.
        QImage picture = canvas::make_image(251, 201, colour::colour_value(1, 2, 3));
        GridSlot g;
        g.step = c.step;
        g.line_width = c.width;
        g.orientation = c.orientation;
        g.colour = ink;
        trace_grille(picture, g);
        // Row 105 misses every horizontal line at steps 10 and 41, even at width 3.
        const int y = c.orientation == lines_both ? 100 : 105;
        if (c.orientation == lines_vertical) {
            EXPECT_EQ(inked_columns(picture, y, ink), c.row_100) << "step " << c.step;
        }
        // Row 0 is fully inked by a horizontal line, or by vertical lines of step 1 that together
        // cover every column.
        EXPECT_EQ(inked_columns(picture, 0, ink).size() == 251, c.row_0_full || c.step == 1)
            << "step " << c.step << " orientation " << c.orientation;
        EXPECT_EQ(pixel(picture, 5, 5), c.step == 1 ? ink : colour::white)
            << "between the lines the picture is white";
    }
    // Step 10 over 251 pixels: 26 vertical lines, the last at x = 250.
    QImage picture = canvas::make_image(251, 201, colour::white);
    GridSlot g;
    g.orientation = lines_vertical;
    // A default GridSlot draws black lines one pixel wide every 10 pixels.
    trace_grille(picture, g);
    EXPECT_EQ(inked_columns(picture, 7, colour::black), every_ten);
    EXPECT_EQ(every_ten.size(), 26u);
}

}  // namespace
}  // namespace tessaline::acuity
