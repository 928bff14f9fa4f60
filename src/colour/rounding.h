#pragma once

namespace tessaline::colour {

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2): the
// program's one rounding rule. Use it wherever a value is rounded; truncation is a cast.
long long round_half_even(double x);

// round_half_even narrowed to int, for pixel coordinates and colour components.
inline int round_int(double x) { return static_cast<int>(round_half_even(x)); }

}  // namespace tessaline::colour
