/*
 * Converts intensity scroll-bar positions into gains, and gains into percentage labels.
 */
#include "retina/gains.h"

#include "colour/rounding.h"

namespace tessaline::retina {

double gain_of_position(int position, int maximum) {
    // A non-positive maximum would divide by zero or flip the sign, so it yields full gain.
    if (maximum <= 0) return 1.0;
    // Position 75 of 300 gives 1 - 0.25 = 0.75.
    return 1.0 - static_cast<double>(position) / maximum;
}

Gains gains_from_scroll_bars(int intensite_position, const std::array<int, 3>& cone_positions,
                             int maximum) {
    Gains g;
    for (int c = 0; c < 3; ++c) g.cone[c] = gain_of_position(cone_positions[c], maximum);
    g.intensite_globale = gain_of_position(intensite_position, maximum);
    return g;
}

QString percent_text(double gain) {
    // Half-even rounding: a gain of 0.125 gives 12.5, shown as 12%.
    return QString::number(colour::round_half_even(100 * gain)) + QLatin1Char('%');
}

}  // namespace tessaline::retina
