#pragma once
#include <QImage>
#include <QRgb>

#include "colour/colour_value.h"

namespace tessaline::canvas {

// The only place where the program's colour value (red in the low byte) meets Qt's QRgb
// (blue in the low byte, opaque alpha).
QRgb to_qrgb(colour::ColourValue c);
colour::ColourValue from_qrgb(QRgb rgb);

// Colour of the pixel at (x, y). Outside the image it is colour::black, which is what the
// program's canvases answered for points off the picture; callers that care test bounds first.
colour::ColourValue pixel(const QImage& image, int x, int y);

// Sets one pixel; a point outside the image is ignored, like a draw off the edge of a canvas.
void set_pixel(QImage& image, int x, int y, colour::ColourValue c);

// A new Format_RGB32 picture of w x h filled with `fill` (an empty image when w or h <= 0).
QImage make_image(int w, int h, colour::ColourValue fill);

}  // namespace tessaline::canvas
