#pragma once
#include <QString>
#include <array>

namespace tessaline::retina {

// Gains of the three cones (short, middle, long) and the global intensity, each in [0, 1].
// A gain scales the sensitivity of its cone: response = Round((300 - y) * gain).
struct Gains {
    std::array<double, 3> cone{1.0, 1.0, 1.0};  // gain_cone
    double intensite_globale = 1.0;
    friend bool operator==(const Gains&, const Gains&) = default;
};

// The intensity scroll bars run from 0 (top, full gain) to their maximum, the height of the
// cone image (300).
inline constexpr int intensity_scroll_maximum = 300;

// Gain of a scroll bar position: 1 - position / maximum.
double gain_of_position(int position, int maximum = intensity_scroll_maximum);

// Gains from the positions of Scroll_intensite and Scroll_cone1..3.
Gains gains_from_scroll_bars(int intensite_position, const std::array<int, 3>& cone_positions,
                             int maximum = intensity_scroll_maximum);

// Label text of a gain: Round(100 * gain) followed by "%" (for example "100%").
QString percent_text(double gain);

}  // namespace tessaline::retina
