/*
 * Derives the hexagon sizes from the cell size, draws hexagons into images and holds the page's
 * two colour tables, the sorted gradient and its copy or shuffle. Drawing, drop_cell and
 * snapped_top_left all place cells through cell_position, so changing its formula moves the
 * drawing and the snapping together. fill_sorted has to run before copie_melange for the copy to
 * hold the gradient; rotate changes only alveoles and hands back the cells to redraw.
 */
#include "contrast/honeycomb.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "canvas/flood_fill.h"
#include "canvas/painter.h"
#include "colour/hsl.h"
#include "colour/rounding.h"

namespace tessaline::contrast {

using colour::round_int;

HoneycombGeometry::HoneycombGeometry(double w) : cell_size(w) {
    const double cos60 = std::cos(std::numbers::pi / 3.0);
    const double cos30 = std::cos(std::numbers::pi / 6.0);
    // With cos 60° = 0.5 this is a = W / 4, s = 2a and h = s √3 / 2: 6.25, 12.5 and 10.825 for W =
    // 25.
    a = w / (1.0 / cos60 + 2.0);
    s = a / cos60;
    h = s * cos30;
    ra = round_int(a);
    rs = round_int(s);
    rh = round_int(h);
}

void hexagone(QImage& image, int x, int y, colour::ColourValue colour, int h, int a, int s) {
    // Vertices clockwise from the left point: middle left, top left, top right, middle right,
    // bottom right, bottom left.
    const QList<QPoint> outline{{x, y + h},
                                {x + a, y},
                                {x + a + s, y},
                                {x + 2 * a + s, y + h},
                                {x + a + s, y + 2 * h},
                                {x + a, y + 2 * h}};
    canvas::Canvas canvas(image);
    canvas.brush.colour = colour;
    canvas.pen.colour = colour::black;
    canvas.polygon(outline);
    // The black outline bounds the fill, so it does not leak into neighbours already drawn;
    // drawing the outline again in the colour then removes the black edge.
    canvas::flood_fill_border(image, x + s, y + h, colour::black, colour);
    canvas.pen.colour = colour;
    canvas.polygon(outline);
}

QPoint Honeycomb::cell_position(int c, int r) const {
    const double h = geometry_.h;
    // Rows are 2h apart and odd columns add h: cell (1, 0) gets x = round(18.75 + 2) = 21, y =
    // round(2 + 10.825) = 13.
    const int top = round_int(2.0 * h * r + 2.0);
    return {round_int(geometry_.column_step() * c + 2.0), round_int(top + (c % 2 != 0 ? h : 0.0))};
}

double Honeycomb::sorted_hue(int c, int r) {
    // t is 1 in column 0 and 0 in column 23, so the top row runs 0.333 to 0.667 and the bottom row
    // 0.0 to 0.831.
    const double t = (columns - 1 - c) / double(columns - 1);
    const double top = t * 0.333 + (1.0 - t) * 0.667;
    double bottom = t * 0.0 + (1.0 - t) * 0.831;
    if (bottom > 1.0) bottom -= 1.0;
    // d is 1 on row 0 and 0 on row 18: cell (0, 18) has t = 1 and d = 0, hence hue 0.0.
    const double d = (rows - 1 - r) / double(rows - 1);
    double hue = d * top + (1.0 - d) * bottom;
    if (hue > 1.0) hue -= 1.0;
    return hue;
}

void Honeycomb::fill_sorted() {
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            alveoles[r][c] = colour::hsl_vers_couleur(sorted_hue(c, r), sat_alveoles, lum_alveoles);
}

void Honeycomb::copie_melange(bool shuffle, const std::function<int(int)>& random) {
    // The copy is made even without shuffling, so image 1 then equals image 0 cell for cell.
    alveoles_copie = alveoles;
    if (!shuffle) return;
    // Bounds are taken from the table itself: a generator answering out of range must not
    // index outside it.
    auto draw = [&random](int n) {
        const int v = random(n);
        return v < 0 || v >= n ? 0 : v;
    };
    for (int i = 0; i < 1000; ++i) {
        // The draw order r1, c1, r2, c2 fixes the result for a given sequence of numbers; a pair
        // drawn equal swaps a cell with itself.
        const int r1 = draw(rows), c1 = draw(columns), r2 = draw(rows), c2 = draw(columns);
        std::swap(alveoles_copie[r1][c1], alveoles_copie[r2][c2]);
    }
}

QImage Honeycomb::draw(const Table& table) const {
    QImage image(image_width, image_height, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) draw_cell(image, {c, r}, table[r][c]);
    return image;
}

void Honeycomb::draw_cell(QImage& image, Cell cell, colour::ColourValue colour) const {
    const QPoint at = cell_position(cell.c, cell.r);
    hexagone(image, at.x(), at.y(), colour, geometry_.rh, geometry_.ra, geometry_.rs);
}

Cell Honeycomb::drop_cell(QPoint top_left, QRect image0) const {
    const int dx = top_left.x() - image0.left(), dy = top_left.y() - image0.top();
    // A corner on the left or top edge (offset 0) is rejected; one on the right or bottom edge is
    // still accepted.
    if (dx <= 0 || dx > image0.width() || dy <= 0 || dy > image0.height()) return {};
    const double h = geometry_.h;
    const int c = round_int(dx / geometry_.column_step());
    // The half-cell shift of odd columns is removed before dividing by the row height 2h: dx = 21
    // and dy = 13 give c = round(1.12) = 1 and r = round(0.1) = 0.
    const int r = round_int((c % 2 != 0 ? dy - h : dy) / (2.0 * h));
    const Cell cell{c, r};
    return in_grid(cell) ? cell : Cell{};
}

QPoint Honeycomb::snapped_top_left(Cell cell, QPoint origin) const {
    // The created hexagon is drawn at (1, 1) of its picture, so moving the picture one pixel up
    // and left puts the hexagon exactly on the cell.
    return origin + cell_position(cell.c, cell.r) - QPoint(1, 1);
}

std::array<Cell, 6> Honeycomb::neighbours(Cell cell) {
    const int c = cell.c, r = cell.r;
    // Odd columns are drawn half a cell lower, so their side neighbours share their row and
    // the row below; even columns' share the row above and their own.
    const int upper = c % 2 != 0 ? r : r - 1;
    return {{{c + 1, upper},
             {c, r - 1},
             {c - 1, upper},
             {c - 1, upper + 1},
             {c, r + 1},
             {c + 1, upper + 1}}};
}

bool Honeycomb::rotatable(Cell cell) {
    // These bounds keep every neighbour on the grid: c ± 1 and rows r - 1 to r + 1 in either
    // column parity.
    return cell.c >= 1 && cell.c <= columns - 2 && cell.r >= 1 && cell.r <= rows - 2;
}

std::vector<Cell> Honeycomb::rotate(Cell centre, int steps) {
    if (!rotatable(centre) || steps <= 0) return {};
    const auto around = neighbours(centre);
    auto at = [this](Cell cell) -> colour::ColourValue& { return alveoles[cell.r][cell.c]; };
    // Six steps make a full turn, so 7 steps act as 1, and 6 change nothing yet still return the
    // six cells.
    for (int step = 0; step < steps % 6; ++step) {
        // Each cell takes the colour of the one before it in the list; the first (upper
        // right) takes the last's (lower right).
        const colour::ColourValue last = at(around[5]);
        for (int k = 5; k > 0; --k) at(around[k]) = at(around[k - 1]);
        at(around[0]) = last;
    }
    return {around.begin(), around.end()};
}

}  // namespace tessaline::contrast
