#pragma once
#include <QImage>
#include <QPoint>
#include <array>
#include <optional>
#include <vector>

#include "colour/colour_value.h"

namespace tessaline::mixing {

// The seven regions of the mixing picture: each light alone, each pair, all three.
enum class Region { light1, light2, light3, lights12, lights13, lights23, all };
inline constexpr int region_count = 7;

// round_half_even(num / den) computed exactly in integers, for num >= 0 and den > 0. Dividing
// in floating point first can turn an exact half into 63.49999999999999 and round it down.
long long round_half_even_quotient(long long num, long long den);

// Additive mixing of three coloured lights drawn as three overlapping ellipses: every region
// shows the sum of the lights that cover it. Lights are set from their bars, which have their
// maximum at the top: light 1's value is 255 - position (positions 0..255); lights 2 and 3
// keep 254 - position (positions 0..245) and are drawn one brighter in each channel, so they
// never go below 10. A light whose bars were never moved counts as black.
class AdditiveMixing {
public:
    static constexpr int width = 275;
    static constexpr int height = 209;
    static constexpr colour::ColourValue outline = colour::colour_value(0, 0, 255);
    static constexpr colour::ColourValue outline_substitute = colour::colour_value(0, 0, 254);
    static constexpr colour::ColourValue background = colour::colour_value(159, 176, 192);
    static constexpr int light1_maximum = 255;
    static constexpr int other_lights_maximum = 245;

    // The picture at start: grey-blue in a blue frame, three black ellipses outlined in blue.
    AdditiveMixing();

    const QImage& picture() const { return picture_; }

    // Bar range of light 1..3.
    static int bar_maximum(int light) { return light == 1 ? light1_maximum : other_lights_maximum; }
    // The value light 1..3 stores for a bar at `position` (held within the bar's range).
    static int value_of_position(int light, int position);

    // A bar of light 1..3 moved: its three values are read from the bars' positions, its own
    // region is filled with its colour, then its two pairwise mixtures and the triple mixture.
    void change_couleur(int light, int r_position, int g_position, int b_position);

    colour::Rgb stored(int light) const;
    // The colour light 1..3 is drawn in: its values, plus one in each channel for lights 2, 3.
    colour::Rgb shown(int light) const;

    // Colour of a light's own region: the light's colour, except that the outline blue, which
    // no fill may take, becomes (0, 0, 254).
    static colour::ColourValue own_region_colour(colour::Rgb shown);
    // Colour of the region covered by `lights` (stored values): the channel sums, scaled
    // together so that the strongest is 254 when it is above 254, plus one in each channel;
    // the outline blue again becomes (0, 0, 254).
    static colour::ColourValue mixture_colour(const std::vector<colour::Rgb>& lights);

    // The seed of each region's fill and the lights that cover it.
    static QPoint seed(Region r);
    // The region at picture point p; none on the background, the outlines or outside.
    std::optional<Region> region_at(QPoint p) const;
    colour::ColourValue region_colour(Region r) const;

private:
    void fill(Region r, colour::ColourValue c);
    void refill_mixture(Region r);

    QImage picture_;
    std::array<colour::Rgb, 3> lights_{};
    const std::vector<signed char>* region_map_;  // region index per pixel, -1 for none
};

}  // namespace tessaline::mixing
