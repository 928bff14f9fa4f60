/*
 * Maps spectrum columns to hues and wavelengths, and hues back to columns, by fixed linear rules.
 */
#include "colour/spectrum.h"

#include "colour/rounding.h"

namespace tessaline::colour {

double coordtohue(int column) {
    double h = 1 - column / 480.0 - 0.0625;
    if (h < 0) h += 1;
    return h;
}

int huetocoord(double h) {
    // A hue of 0.5 gives 240 - 30 = 210, and coordtohue(210) is 0.5 again.
    int c = round_int((1 - h) * 480 - 30);
    if (c > 480)
        c -= 480;
    else if (c < 0)
        c += 480;
    return c;
}

int wavelength_of_column(int column) {
    return round_int(column * 0.6 + 400);
}

int column_of_range_hue(int h) {
    return round_int(480 - h * 480.0 / 209);
}

}  // namespace tessaline::colour
