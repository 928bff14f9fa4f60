#include "colour/rounding.h"

#include <cmath>

namespace tessaline::colour {

long long round_half_even(double x) {
    // nearbyint follows the current rounding mode, which is round-to-nearest-even by default
    // and never changed by this program.
    return static_cast<long long>(std::nearbyint(x));
}

}  // namespace tessaline::colour
