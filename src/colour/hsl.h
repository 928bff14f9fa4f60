#pragma once
#include "colour/colour_value.h"

namespace tessaline::colour {

// Hue, saturation and lightness on the 0-1 scale: h a full turn (0 red, 1/3 green, 2/3 blue),
// s and l in [0, 1].
struct Hsl {
    double h = 0, s = 0, l = 0;
};

// The same in range units: hue 0..239 (a turn is 239, not 240), saturation and lightness 0..240.
struct HslRange {
    int h = 0, s = 0, l = 0;
    friend bool operator==(const HslRange&, const HslRange&) = default;
};

inline constexpr int PLAGE_HSL = 240;

// Foley and van Dam's HSL model (1982). The hue is corrected by one turn at most, so a hue
// below -1 or above 2 is not brought back into range. Components that saturation or lightness
// outside 0..1 would push past 0..255 are held at the nearest end.
ColourValue hsl_vers_couleur(double h, double s, double l);
ColourValue hsl_plage_vers_couleur(int h, int s, int l);
// Red wins a tie for the largest component, then green.
Hsl couleur_vers_hsl(ColourValue c);
HslRange couleur_vers_hsl_plage(ColourValue c);

}  // namespace tessaline::colour
