/*
 * Converts colour values to hue, saturation and lightness and back, on the 0-1 scale and in range
 * units. hsl_vers_couleur works out two bounds, m1 and m2, from saturation and lightness.
 * composante_teinte then gives each of red, green and blue from the hue shifted by a third of a
 * turn. couleur_vers_hsl goes the other way, from the largest and smallest components.
 */
#include "colour/hsl.h"

#include <algorithm>

#include "colour/rounding.h"

namespace tessaline::colour {
namespace {

constexpr double third = 1.0 / 3.0;
constexpr double two_thirds = 2.0 / 3.0;

// A component from its 0-1 value. Lightness or saturation a little outside 0..1 (a computed
// value) must give the nearest colour, not wrap round the byte (256 would turn into 0, black);
// a NaN gives 0.
int component(double v) {
    // Written as !(v > 0) so that NaN, which fails every comparison, takes this branch and gives
    // 0.
    if (!(v > 0)) return 0;
    if (v >= 1) return 255;
    return round_int(255 * v);
}

int composante_teinte(double m1, double m2, double t) {
    if (t < 0)
        t += 1;
    else if (t > 1)
        t -= 1;
    double v;
    if (6 * t < 1)
        v = m1 + (m2 - m1) * t * 6;
    else if (2 * t < 1)
        v = m2;
    else if (3 * t < 2)
        v = m1 + (m2 - m1) * (two_thirds - t) * 6;
    else
        v = m1;
    return component(v);
}

}  // namespace

ColourValue hsl_vers_couleur(double h, double s, double l) {
    if (s == 0) {
        const int grey = component(l);
        return colour_value(grey, grey, grey);
    }
    const double m2 = l <= 0.5 ? l * (1 + s) : l + s - l * s;
    const double m1 = 2 * l - m2;
    return colour_value(composante_teinte(m1, m2, h + third), composante_teinte(m1, m2, h),
                        composante_teinte(m1, m2, h - third));
}

ColourValue hsl_plage_vers_couleur(int h, int s, int l) {
    return hsl_vers_couleur(h / double(PLAGE_HSL - 1), s / double(PLAGE_HSL),
                            l / double(PLAGE_HSL));
}

Hsl couleur_vers_hsl(ColourValue c) {
    const double r = red_of(c) / 255.0, g = green_of(c) / 255.0, b = blue_of(c) / 255.0;
    const double mx = std::max({r, g, b}), mn = std::min({r, g, b});
    Hsl out;
    out.l = (mx + mn) / 2;
    // A grey has equal components and keeps hue and saturation at 0.
    if (mx == mn) return out;
    const double d = mx - mn;
    out.s = out.l < 0.5 ? d / (mx + mn) : d / (2 - mx - mn);
    double h;
    if (r == mx)
        h = (g - b) / d;
    else if (g == mx)
        h = 2 + (b - r) / d;
    else
        h = 4 + (r - g) / d;
    h /= 6;
    if (h < 0) h += 1;
    out.h = h;
    return out;
}

HslRange couleur_vers_hsl_plage(ColourValue c) {
    const Hsl x = couleur_vers_hsl(c);
    return {round_int(239 * x.h), round_int(240 * x.s), round_int(240 * x.l)};
}

}  // namespace tessaline::colour
