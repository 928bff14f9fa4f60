#pragma once
#include <cmath>

namespace tessaline::colour {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the
// program's one rounding rule. Use it wherever a value is rounded; truncation is a cast.
// Inline because the per-pixel recolouring calls it millions of times a picture.
inline long long round_half_even(double x) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default
    // and never changed by this program.
    return static_cast<long long>(std::nearbyint(x));
}

// round_half_even narrowed to int, for pixel coordinates and colour components.
inline int round_int(double x) {
    return static_cast<int>(round_half_even(x));
}

// Pixel coordinates and sizes are held within this far off any screen: models read from files
// can give values near the 32-bit limits, which must not wrap round or overflow widget geometry.
inline constexpr int farthest_pixel = 30000;

// round_int of a pixel coordinate, held within -farthest_pixel..farthest_pixel; NaN gives 0.
inline int round_to_pixel(double x) {
    if (std::isnan(x)) return 0;
    const double limit = farthest_pixel;
    return round_int(x < -limit ? -limit : x > limit ? limit : x);
}

}  // namespace tessaline::colour
