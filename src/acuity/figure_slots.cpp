/*
 * Keeps the slot tables of the figure pages (which rectangle and grid slots are used, the colour,
 * step and width each slot keeps, and the current selection) and draws a grid into an image. Every
 * accessor goes through index_of, so slot numbers are 1-based and a bad one throws
 * std::out_of_range instead of reading past the arrays. take_* hands out the lowest free slot,
 * free_* releases it and clears the matching selection, and select_by_tag turns a widget tag into
 * a selection of one kind. trace_grille stands apart: it reads one GridSlot and repaints the whole
 * picture.
 */
#include "acuity/figure_slots.h"

#include <QRgb>
#include <algorithm>
#include <stdexcept>

#include "canvas/pixels.h"

namespace tessaline::acuity {
namespace {

// Turns a 1-based slot into an array index: for rectangles slot 1 gives 0 and slot 10 gives 9,
// while 0 or 11 throw with the kind and number in the message.
std::size_t index_of(int slot, int count, const char* kind) {
    if (slot < 1 || slot > count)
        throw std::out_of_range(std::string("no ") + kind + " slot " + std::to_string(slot));
    return static_cast<std::size_t>(slot - 1);
}

}  // namespace

// Filling with default slots overwrites the colours, steps and widths kept by earlier figures, not
// only the free flags.
void FigureSlots::reset() {
    rectangles_.fill(RectangleSlot{});
    grids_.fill(GridSlot{});
    current_rectangle = 0;
    current_grid = 0;
    grating_mode = lines_both;
}

RectangleSlot& FigureSlots::rectangle(int slot) {
    return rectangles_[index_of(slot, rectangle_slot_count, "rectangle")];
}
const RectangleSlot& FigureSlots::rectangle(int slot) const {
    return rectangles_[index_of(slot, rectangle_slot_count, "rectangle")];
}
GridSlot& FigureSlots::grid(int slot) {
    return grids_[index_of(slot, grid_slot_count, "grid")];
}
const GridSlot& FigureSlots::grid(int slot) const {
    return grids_[index_of(slot, grid_slot_count, "grid")];
}

// Scanning upward makes the lowest free slot win; 0 can mean "none" because slots start at 1.
int FigureSlots::lowest_free_rectangle() const {
    for (int s = 1; s <= rectangle_slot_count; ++s)
        if (rectangle(s).free) return s;
    return 0;
}

int FigureSlots::lowest_free_grid() const {
    for (int s = 1; s <= grid_slot_count; ++s)
        if (grid(s).free) return s;
    return 0;
}

// The test matters because rectangle(0) would throw.
int FigureSlots::take_rectangle() {
    const int s = lowest_free_rectangle();
    if (s) rectangle(s).free = false;
    return s;
}

int FigureSlots::take_grid() {
    const int s = lowest_free_grid();
    if (s) grid(s).free = false;
    return s;
}

// Freeing an already free slot changes nothing more; the colour stays for the slot's next figure.
void FigureSlots::free_rectangle(int slot) {
    rectangle(slot).free = true;
    if (current_rectangle == slot) current_rectangle = 0;
}

void FigureSlots::free_grid(int slot) {
    GridSlot& g = grid(slot);
    g.free = true;
    g.orientation = lines_both;
    if (current_grid == slot) current_grid = 0;
}

bool FigureSlots::any_rectangle_in_use() const {
    return std::any_of(rectangles_.begin(), rectangles_.end(),
                       [](const RectangleSlot& r) { return !r.free; });
}

bool FigureSlots::any_in_use() const {
    return used_count() > 0;
}

int FigureSlots::used_count() const {
    const auto used_rectangles = std::count_if(rectangles_.begin(), rectangles_.end(),
                                               [](const RectangleSlot& r) { return !r.free; });
    const auto used_grids =
        std::count_if(grids_.begin(), grids_.end(), [](const GridSlot& g) { return !g.free; });
    return static_cast<int>(used_rectangles + used_grids);
}

// Tag 13 selects grid 3 and clears the rectangle; tags outside both ranges, such as 0 or 31, leave
// both selections as they were.
void FigureSlots::select_by_tag(int tag) {
    if (tag >= 1 && tag <= rectangle_slot_count) {
        current_rectangle = tag;
        current_grid = 0;
    } else if (tag > grid_tag_offset && tag <= grid_tag_offset + grid_slot_count) {
        current_rectangle = 0;
        current_grid = tag - grid_tag_offset;
    }
}

// The rectangle wins, so after creating a rectangle while a grid was selected the editor gets the
// rectangle's colour.
std::optional<colour::ColourValue> FigureSlots::selected_colour() const {
    if (current_rectangle) return rectangle(current_rectangle).colour;
    if (current_grid) return grid(current_grid).colour;
    return std::nullopt;
}

// Lines are filled row by row rather than stroked: a step-1 grid of width 5 is a few hundred
// lines, and the slider redraws it at every move.
void trace_grille(QImage& picture, const GridSlot& grid) {
    if (picture.isNull()) return;
    // RGB32 lets each scanline be written below as an array of QRgb words.
    if (picture.format() != QImage::Format_RGB32) picture.convertTo(QImage::Format_RGB32);
    picture.fill(canvas::to_qrgb(colour::white));
    const int w = picture.width(), h = picture.height();
    // Clamping means a stored step of 0 can never divide by zero and a width outside 1-5 is never
    // drawn.
    const int step = std::clamp(grid.step, min_grid_step, max_grid_step);
    const int width = std::clamp(grid.line_width, min_line_width, max_line_width);
    const QRgb ink = canvas::to_qrgb(grid.colour);
    // Width 4 gives before 1 and after 2, so a line at x = 10 covers 9 to 12; width 1 covers only
    // its own pixel.
    const int before = (width - 1) / 2, after = width / 2;
    if (grid.orientation == lines_both || grid.orientation == lines_vertical) {
        // One row pattern, copied to every row.
        std::vector<bool> inked(static_cast<std::size_t>(w), false);
        // k runs to w / step inclusive: with w = 251 and step 10 the lines fall at 0, 10, ... 250,
        // the last on the right edge.
        for (int k = 0; k <= w / step; ++k)
            for (int x = std::max(0, k * step - before); x <= std::min(w - 1, k * step + after);
                 ++x)
                inked[static_cast<std::size_t>(x)] = true;
        for (int y = 0; y < h; ++y) {
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            for (int x = 0; x < w; ++x)
                if (inked[static_cast<std::size_t>(x)]) row[x] = ink;
        }
    }
    if (grid.orientation == lines_both || grid.orientation == lines_horizontal) {
        // Horizontal lines fill whole rows after the vertical pass; both use the same ink, so
        // where they cross it does not matter which is drawn last.
        for (int k = 0; k <= h / step; ++k)
            for (int y = std::max(0, k * step - before); y <= std::min(h - 1, k * step + after);
                 ++y)
                std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)), w, ink);
    }
}

}  // namespace tessaline::acuity
