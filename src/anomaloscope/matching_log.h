#pragma once
#include <QString>

#include "colour/colour_value.h"

namespace tessaline::anomaloscope {

// One match of the colour-matching exercise is logged as one line of ten tab-separated fields:
// the gap between the patches, the background, the reference and the pupil's values. These
// lines are the result of the exercise (the program computes no score), so their text is
// fixed: spreadsheets used by teachers read them column by column.

// Header lines of the two results lists (ten words joined by tabs).
QString hsl_header();
QString rgb_header();

// `x` with exactly three decimals and a point ("0.804", "1.000"), whatever the locale.
QString three_decimals(double x);

// HSL line: gap; hue, saturation, lightness of the background (three decimals); the same of the
// reference, each followed by one space; then the pupil's three value captions as they stand.
// Every "." of the line becomes "," (decimal commas for French spreadsheets).
QString hsl_log_line(int gap, colour::ColourValue background, colour::ColourValue reference,
                     const QString& user_h, const QString& user_s, const QString& user_l);

// RGB line: gap; R, G, B of the background; R, G, B of the reference; the pupil's three value
// captions. The same "." to "," replacement is applied.
QString rgb_log_line(int gap, colour::ColourValue background, colour::ColourValue reference,
                     const QString& user_r, const QString& user_g, const QString& user_b);

}  // namespace tessaline::anomaloscope
