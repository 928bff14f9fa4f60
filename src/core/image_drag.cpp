/*
 * Computes new positions for dragged pictures and panels, each axis moving only while the result
 * stays within fixed margins.
 */
#include "core/image_drag.h"

namespace tessaline::core {

QPoint deplace_image(QPoint top_left, QSize picture, QSize window, QPoint mouse, QPoint press) {
    QPoint result = top_left;
    const int left = top_left.x() + mouse.x() - press.x();
    const int top = top_left.y() + mouse.y() - press.y();
    // Each axis is accepted or refused on its own: at least 15 pixels stay inside horizontally,
    // and the top stays 60 pixels above the bottom.
    if (left < window.width() - 15 && left + picture.width() > 15) result.setX(left);
    if (top < window.height() - 60 && top + picture.height() > 15) result.setY(top);
    return result;
}

int deplace_panel(int left, int width, int mouse_x, int press_x, int pathway_right) {
    const int new_left = left + mouse_x - press_x;
    if (new_left > 20 && new_left + width < pathway_right + 40) return new_left;
    return left;
}

}  // namespace tessaline::core
