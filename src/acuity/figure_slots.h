#pragma once
#include <QImage>
#include <array>
#include <optional>

#include "colour/colour_value.h"

namespace tessaline::acuity {

// Slot tables of the figures pages: rectangles use slots 1-10, grids slots 1-20.
inline constexpr int rectangle_slot_count = 10;
inline constexpr int grid_slot_count = 20;
// A grid's widget tag is its slot + 10, so one mouse handler tells the kinds apart.
inline constexpr int grid_tag_offset = 10;

inline constexpr int min_grid_step = 1, max_grid_step = 41;
inline constexpr int min_line_width = 1, max_line_width = 5;

// Grid orientation: both directions, vertical lines only, horizontal lines only.
enum GridOrientation : int { lines_both = 0, lines_vertical = 1, lines_horizontal = 2 };

// The step and line-width bars read inverted: position 0 is the largest value.
inline constexpr int step_bar_maximum = 40;
constexpr int step_of_position(int position) {
    return max_grid_step - position;
}
constexpr int position_of_step(int step) {
    return max_grid_step - step;
}
constexpr int width_of_position(int position) {
    return max_line_width + 1 - position;
}
constexpr int position_of_width(int width) {
    return max_line_width + 1 - width;
}

struct RectangleSlot {
    bool free = true;
    colour::ColourValue colour = colour::white;
};

struct GridSlot {
    bool free = true;
    int step = 10;  // pixels between lines, min_grid_step..max_grid_step
    colour::ColourValue colour = colour::black;
    int line_width = 1;  // pixels, min_line_width..max_line_width
    int orientation = lines_both;
};

// Which slots hold a figure, the colour, step and width each slot keeps (a figure created in a
// slot starts from what the last one there had), and the selection. No widgets: the pages keep
// the pictures, this decides.
class FigureSlots {
public:
    FigureSlots() { reset(); }

    // Every slot free with the starting values: white rectangles, black grids of step 10 and
    // width 1 in both directions; nothing selected.
    void reset();

    // Slots are numbered from 1; out-of-range numbers throw std::out_of_range.
    RectangleSlot& rectangle(int slot);
    const RectangleSlot& rectangle(int slot) const;
    GridSlot& grid(int slot);
    const GridSlot& grid(int slot) const;

    // Lowest free slot, 0 when all are used.
    int lowest_free_rectangle() const;
    int lowest_free_grid() const;
    // Marks the lowest free slot used and returns it; 0 (nothing changed) when all are used.
    int take_rectangle();
    int take_grid();
    // Frees the slot and clears the selection of that kind; a grid's orientation goes back to
    // both directions. Colour, step and width stay for the next figure in the slot.
    void free_rectangle(int slot);
    void free_grid(int slot);

    bool any_rectangle_in_use() const;
    bool any_in_use() const;
    int used_count() const;

    // Selected rectangle and grid slots, 0 for none. A click selects one kind and clears the
    // other; creating a figure selects it and leaves the other kind as it was.
    int current_rectangle = 0;
    int current_grid = 0;
    // Tag 1-10: that rectangle; 11-30: grid tag - 10; 0 (a picture that is no figure): nothing.
    void select_by_tag(int tag);

    // The colour the colour editor edits and recolours: the selected rectangle's when one is
    // selected, else the selected grid's lines; none without a selection.
    std::optional<colour::ColourValue> selected_colour() const;

    // 1 or 2 only while a vertical or horizontal grating of the cell-size page is created.
    int grating_mode = lines_both;

private:
    std::array<RectangleSlot, rectangle_slot_count> rectangles_{};
    std::array<GridSlot, grid_slot_count> grids_{};
};

// Draws a grid on `picture`: white everywhere, then with `grid`'s colour and width the vertical
// lines x = k * step for k = 0 .. width / step (orientations both and vertical) and the
// horizontal lines y = k * step (both and horizontal). A line of width w covers the pixels
// from its position - (w - 1) / 2 to its position + w / 2.
void trace_grille(QImage& picture, const GridSlot& grid);

}  // namespace tessaline::acuity
