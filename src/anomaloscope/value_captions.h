#pragma once
#include <QString>

namespace tessaline::anomaloscope {

// Caption of the colour editor's value label: the three RGB values, or the three HSL fractions
// with two decimals, separated by three spaces ("240   240   240", "0.50   1.00   0.25").
QString rgb_values_caption(int r, int g, int b);
QString hsl_values_caption(double h, double s, double l);

}  // namespace tessaline::anomaloscope
