#pragma once
#include <QImage>

namespace tessaline::canvas {

// The 480 x 55 spectrum strip shown above the cone curves: the hue band (rows 5..40,
// columns 2..479, from magenta-pink at the left to red at the right), its black outline, the
// wavelength scale with ticks, and the window frame greys. Drawn once, then shared
// (QImage copies are cheap until written to).
QImage spectrum_strip();

}  // namespace tessaline::canvas
