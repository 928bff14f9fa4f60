#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <functional>
#include <vector>

#include "colour/colour_value.h"

namespace tessaline::contrast {

// Sizes of one hexagonal cell, in pixels. A hexagon has horizontal top and bottom sides: it is
// 2a + s wide (vertex to vertex, the cell size) and 2h high.
struct HoneycombGeometry {
    // cell size W: half-offset a = W / (1 / cos 60° + 2), side s = a / cos 60°,
    // half-height h = s cos 30°. For W = 25: 6.25, 12.5 and 10.825...
    explicit HoneycombGeometry(double cell_size = 25.0);

    double cell_size;
    double a, s, h;
    // The same rounded half-even, as the drawing uses them: 6, 12 and 11 for W = 25.
    int ra, rs, rh;

    // Horizontal distance between two columns (s + a = 18.75).
    double column_step() const { return s + a; }
};

// A place on the 24 x 19 grid; -1 for a hexagon that is not snapped to it.
struct Cell {
    int c = -1;
    int r = -1;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// Draws one hexagon into `image` with its bounding box at (x, y): filled with `colour`, with
// an outline of the same colour, so no black is left where it overlaps its neighbours. The
// outline is first drawn black so that the fill from its centre (x + s, y + h) stops at it.
void hexagone(QImage& image, int x, int y, colour::ColourValue colour, int h, int a, int s);

// The two honeycombs of the chromatic contrast page: image 0 holds the cells sorted as a
// two-dimensional hue gradient, image 1 a copy of them, cell for cell or shuffled.
class Honeycomb {
public:
    static constexpr int columns = 24;
    static constexpr int rows = 19;
    static constexpr int image_width = 440;
    static constexpr int image_height = 430;
    static constexpr int image_top = 20;
    // Left edge of honeycomb image i (0 or 1) on the page.
    static constexpr int image_left(int i) { return 70 + 470 * i; }
    static QRect image_rect(int i) { return {image_left(i), image_top, image_width, image_height}; }

    // Colours indexed [r][c].
    using Table = std::array<std::array<colour::ColourValue, columns>, rows>;

    Honeycomb() = default;

    const HoneycombGeometry& geometry() const { return geometry_; }
    void set_geometry(double cell_size) { geometry_ = HoneycombGeometry(cell_size); }

    // Top-left of cell (c, r)'s bounding box inside a honeycomb image: x = round(18.75 c + 2),
    // y = round(round(2h r + 2) + h) in odd columns (shifted down half a cell), without the h
    // in even ones. Every drawing and every snap goes through it.
    QPoint cell_position(int c, int r) const;
    static bool in_grid(Cell cell) {
        return cell.c >= 0 && cell.c < columns && cell.r >= 0 && cell.r < rows;
    }

    // Hue (0-1) of cell (c, r) in the sorted gradient: 0.333 top left, 0.667 top right,
    // 0.0 bottom left, 0.831 bottom right, interpolated along the row, then down the column.
    static double sorted_hue(int c, int r);

    // Lightness and saturation of the sorted cells, 0-1.
    double lum_alveoles = 0.7;
    double sat_alveoles = 1.0;
    Table alveoles{};        // image 0
    Table alveoles_copie{};  // image 1

    // alveoles := the sorted gradient at the current lightness and saturation.
    void fill_sorted();
    // alveoles_copie := alveoles, then when `shuffle` 1000 swaps of two cells drawn as
    // r1, c1, r2, c2 from random(n), a uniform integer in 0..n-1.
    void copie_melange(bool shuffle, const std::function<int(int)>& random);

    // A white honeycomb image with every cell of `table` drawn at its position.
    QImage draw(const Table& table) const;
    void draw_cell(QImage& image, Cell cell, colour::ColourValue colour) const;

    // Where a created hexagon whose image has its top-left at `top_left` (page coordinates)
    // snaps on honeycomb image 0 (page rectangle `image0`): the cell whose position is nearest,
    // or {-1, -1} when the corner is not inside the image (its left and top edges excluded)
    // or the nearest cell is off the grid (below the last row).
    Cell drop_cell(QPoint top_left, QRect image0) const;
    // Top-left a hexagon image gets to lie on `cell` of the image whose top-left is `origin`:
    // the hexagon is drawn one pixel in from its image's corner.
    QPoint snapped_top_left(Cell cell, QPoint origin) const;

    // The six neighbours of `cell`, in the order of the rotation: upper right, above, upper
    // left, lower left, below, lower right. Odd columns sit half a cell lower.
    static std::array<Cell, 6> neighbours(Cell cell);
    // A rotation needs all six neighbours on the grid: columns 1..22, rows 1..17.
    static bool rotatable(Cell cell);
    // Moves the six colours around `centre` in alveoles one place counter-clockwise, `steps`
    // times (the cell above takes the upper right's colour, the upper right the lower
    // right's). Returns the cells changed, to be redrawn; nothing for a cell not rotatable.
    std::vector<Cell> rotate(Cell centre, int steps);

private:
    HoneycombGeometry geometry_;
};

}  // namespace tessaline::contrast
