#pragma once

namespace tessaline::colour {

// Vertical bars that show a colour component have their maximum at the top, where a scroll
// bar's position is 0, so a bar's value is 255 - position. Positions are 0..255.
inline constexpr int bar_maximum = 255;

// An RGB bar: the component 0..255 shown at `position`.
constexpr int component_of_position(int position) {
    return bar_maximum - position;
}
// An HSL bar: the fraction 0..1 shown at `position`, (255 - position) / 255.
constexpr double fraction_of_position(int position) {
    return static_cast<double>(bar_maximum - position) / bar_maximum;
}
// Position of an RGB bar showing component `c` (0..255).
constexpr int position_of_component(int c) {
    return bar_maximum - c;
}

// Position of an HSL bar showing fraction `f`: 255 (1 - f) rounded half to even. The two
// forms below differ in the last bit for some fractions (234.50000000000003 against 234.5),
// which moves a bar by one step, so each caller keeps the form it has always used.
int position_of_fraction(double f);
// The same as 255 - 255 f rounded half to even (the colour editor's mode switch).
int position_of_fraction_by_difference(double f);

}  // namespace tessaline::colour
