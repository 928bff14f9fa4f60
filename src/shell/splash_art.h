#pragma once
#include <QImage>

namespace tessaline::shell {

// The splash picture (744 x 467): a night-blue field with the visible spectrum and the three
// cone sensitivity curves rising over it. Drawn by code so the program ships no picture.
QImage splash_picture();

// The publisher logo (138 x 88): three overlapping light discs mixing additively.
QImage splash_logo();

// The application icon, `size` pixels square (128 by default), the same discs on a rounded
// tile, drawn at that size rather than scaled so small icons stay sharp.
QImage application_icon(int size = 128);

}  // namespace tessaline::shell
