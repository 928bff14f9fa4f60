#pragma once
#include <QPoint>
#include <QSize>

namespace tessaline::core {

// New top-left of a picture dragged inside the main window (window size `window`): the mouse
// is at `mouse` in the picture's coordinates and was pressed at `press`. Each coordinate is
// moved only while the picture keeps 15 pixels inside the left/top edges and stays 15
// (horizontally) or 60 (vertically, room for the menu and tabs) pixels before the right/bottom
// edges; the two tests are independent.
QPoint deplace_image(QPoint top_left, QSize picture, QSize window, QPoint mouse, QPoint press);

// New left of the decorrelation slider panel: it moves only horizontally, and only while its
// left stays right of 20 and its right edge left of the pathway image's right edge + 40.
int deplace_panel(int left, int width, int mouse_x, int press_x, int pathway_right);

}  // namespace tessaline::core
