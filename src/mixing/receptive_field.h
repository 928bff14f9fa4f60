#pragma once
#include <QImage>
#include <QSize>

namespace tessaline::mixing {

// The grid of the receptive-field page: four by four black squares in white lanes, and on its
// right the negative, white squares in black lanes. Where the lanes cross, lateral inhibition
// makes ghost spots appear, more or less strongly with the grid's size on the retina.
inline constexpr QSize grid_design_size(202, 105);
inline constexpr int grid_bar_maximum = 189;
inline constexpr int grid_bar_start = 80;

// Size of the grid picture for the bar at `position` (held within 0..189): the base size
// times (200 - position) / 50, each side rounded half to even; 4 times at the top of the bar,
// 0.22 times at its bottom.
QSize grid_picture_size(int position, QSize base = grid_design_size);
// The group around the picture keeps 95 pixels of width and 80 of height beyond it.
QSize grid_group_size(QSize picture);

// The grid drawn at `size`: every lane has the same width at every magnification, a twentieth
// of the height as in the design (at least one pixel); the squares share what is left.
QImage grid_picture(QSize size);

}  // namespace tessaline::mixing
