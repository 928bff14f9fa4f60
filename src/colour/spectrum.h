#pragma once

namespace tessaline::colour {

// The spectrum is laid across 481 columns (0..480) of the spectrum strip and of the cone and
// pathway images; column 0 is the violet end.
inline constexpr int spectrum_columns = 481;
inline constexpr int last_column = 480;

// Hue shown at a column: decreases from left to right and wraps once, 30 columns before the
// right end (column 0 gives 0.9375, column 450 gives 0).
double coordtohue(int column);
// Column whose coordtohue is nearest to hue h; 0..480.
int huetocoord(double h);
// Wavelength in nm of a column: 400 nm at column 0, 0.6 nm a column, 688 nm at column 480.
int wavelength_of_column(int column);
// Column of a hue in range units (0..239) on the painted spectrum strip; red gives 480,
// H = 209 gives 0 and larger hues give negative columns.
int column_of_range_hue(int h);

}  // namespace tessaline::colour
