#pragma once
#include <QFont>
#include <QString>

namespace tessaline::canvas {

// The program's fonts ("Small Fonts", "MS Sans Serif", "Arial", any case) do not exist on
// Linux; they map to DejaVu Sans at the same pixel size so texts keep their place on pictures.
// Other families are kept as given. Pixel sizes below 1 become 1.
QFont program_font(const QString& family, int pixel_size, bool bold = false);

// The same from a size in points, converted at 96 dpi (points * 96 / 72, halves to even).
QFont program_font_points(const QString& family, int points, bool bold = false);

}  // namespace tessaline::canvas
