/*
 * Converts fractions to inverted bar positions and formats the values caption: plain integers for
 * RGB, two-decimal text for HSL, three spaces apart.
 */
#include "anomaloscope/inverted_bar.h"

#include "colour/number_text.h"
#include "colour/rounding.h"

namespace tessaline::anomaloscope {

// f = 0 gives bar_maximum and f = 1 gives 0; here 1 - f is taken before scaling, whereas the
// by-difference variant subtracts after scaling.
int position_of_fraction(double f) {
    return colour::round_int(bar_maximum * (1.0 - f));
}

int position_of_fraction_by_difference(double f) {
    return colour::round_int(bar_maximum - bar_maximum * f);
}

QString rgb_values_caption(int r, int g, int b) {
    return QStringLiteral("%1   %2   %3").arg(r).arg(g).arg(b);
}

QString hsl_values_caption(double h, double s, double l) {
    const auto two = [](double x) { return QString::fromStdString(colour::fixed_text(x, 2)); };
    return two(h) + QStringLiteral("   ") + two(s) + QStringLiteral("   ") + two(l);
}

}  // namespace tessaline::anomaloscope
