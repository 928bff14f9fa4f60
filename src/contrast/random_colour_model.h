#pragma once
#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <random>

#include "colour/colour_value.h"
#include "colour/hsl.h"

namespace tessaline::contrast {

// One colour drawn from the model: the HSL triple exactly as computed (not clamped, so a
// reversed or out-of-range interval shows up here) and its colour value.
struct RandomColour {
    colour::Hsl hsl;
    colour::ColourValue colour = 0;
};

// The intervals of hue, saturation and lightness from which the anomaloscope draws the colour
// to match, on the 0-1 scale. The six bounds are kept as the texts the teacher typed; they
// are interpreted only when a colour is drawn, so a file or a field always reads back as it
// was written.
class RandomColourModel {
public:
    enum Bound { h_min = 0, h_max, s_min, s_max, l_min, l_max };
    static constexpr int bound_count = 6;
    // Bounds beyond this magnitude are far outside the 0-1 scale and would overflow the
    // colour arithmetic, so they count as absent like any text that is not a number.
    static constexpr double largest_bound = 1000.0;

    // The whole range: "0" and "1" for each of hue, saturation and lightness.
    RandomColourModel();
    explicit RandomColourModel(const std::array<QString, bound_count>& texts) : texts_(texts) {}

    const QString& text(Bound b) const { return texts_[static_cast<std::size_t>(b)]; }
    void set_text(Bound b, const QString& text) { texts_[static_cast<std::size_t>(b)] = text; }
    const std::array<QString, bound_count>& texts() const { return texts_; }

    // The number a bound stands for when drawing: its text read as a decimal number with a
    // point (optional sign, optional exponent, surrounding spaces allowed); a text that is not
    // such a number (for example "0,5" with a comma) gives 0 for a lower bound and 1 for an
    // upper bound.
    double bound_value(Bound b) const;

    // Draws one colour: hue = h_min + u1 (h_max - h_min), then saturation with u2 and
    // lightness with u3, u1..u3 three successive calls of `uniform`, each in [0, 1).
    // Equal bounds give exactly that value; a lower bound above the upper one reverses the
    // interval. The colour value is hsl_vers_couleur of the triple.
    RandomColour draw(const std::function<double()>& uniform) const;
    // The same with the program's generator: each uniform number is one 32-bit output / 2^32.
    RandomColour draw(std::mt19937& rng) const;

    friend bool operator==(const RandomColourModel&, const RandomColourModel&) = default;

private:
    std::array<QString, bound_count> texts_;
};

// A uniform number in [0, 1) from one output of the generator (never 1).
double uniform_01(std::mt19937& rng);

// `text` as a decimal number with "." as separator, or nothing when it is not one (also when
// it is not finite or beyond RandomColourModel::largest_bound in magnitude).
std::optional<double> decimal_value(const QString& text);

}  // namespace tessaline::contrast
