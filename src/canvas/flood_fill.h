#pragma once
#include <QImage>

#include "colour/colour_value.h"

namespace tessaline::canvas {

// Paints with `fill` the 4-connected area of pixels having the colour found at (x, y) (a
// "surface" fill). Nothing happens when the seed is outside the image or already has the
// fill colour. Works in bounded memory on any image size: no recursion.
void flood_fill_surface(QImage& image, int x, int y, colour::ColourValue fill);

// Paints with `fill` the 4-connected area around (x, y) that stops at pixels of colour
// `border` (a "border" fill). Nothing happens when the seed is outside the image or is itself
// a border pixel. Pixels already of the fill colour are crossed and stay filled.
void flood_fill_border(QImage& image, int x, int y, colour::ColourValue border,
                       colour::ColourValue fill);

}  // namespace tessaline::canvas
