/*
 * Formats the caption under the editor's bars: three integers for RGB, or three two-decimal values
 * for HSL, separated by three spaces.
 */
#include "anomaloscope/value_captions.h"

#include "colour/number_text.h"

namespace tessaline::anomaloscope {

QString rgb_values_caption(int r, int g, int b) {
    return QStringLiteral("%1   %2   %3").arg(r).arg(g).arg(b);
}

QString hsl_values_caption(double h, double s, double l) {
    // fixed_text gives exactly two decimals, e.g. 0.5 becomes "0.50".
    const auto two = [](double x) { return QString::fromStdString(colour::fixed_text(x, 2)); };
    return two(h) + QStringLiteral("   ") + two(s) + QStringLiteral("   ") + two(l);
}

}  // namespace tessaline::anomaloscope
