#pragma once
#include <QImage>

namespace tessaline::mixing {

// The painter's colour circle, 152 x 152: a ring of twelve equal sectors on a light
// background, yellow centred at the top, then clockwise yellow-orange, orange, red-orange, red,
// red-violet, violet, blue-violet, blue, blue-green, green and yellow-green. Opposite sectors
// are the complementary pigments of subtractive mixing.
inline constexpr int colour_circle_size = 152;

QImage colour_circle_picture();

}  // namespace tessaline::mixing
