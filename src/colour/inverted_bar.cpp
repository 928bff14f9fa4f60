/*
 * Rounds HSL bar positions in the two arithmetic forms that the header keeps apart.
 */
#include "colour/inverted_bar.h"

#include "colour/rounding.h"

namespace tessaline::colour {

int position_of_fraction(double f) {
    return round_int(bar_maximum * (1.0 - f));
}

int position_of_fraction_by_difference(double f) {
    return round_int(bar_maximum - bar_maximum * f);
}

}  // namespace tessaline::colour
