#pragma once
#include <QImage>
#include <QLocale>
#include <QString>

#include "colour/colour_value.h"
#include "colour/hsl.h"
#include "retina/response_table.h"

namespace tessaline::retina {

// What the "Info image" group shows for one colour.
struct PixelInfo {
    colour::ColourValue colour = 0;
    colour::Rgb rgb;
    colour::HslRange hsl;                 // range units (hue 0..239, S and L 0..240)
    int bar_r = 0, bar_g = 0, bar_b = 0;  // widths of shape_r, Shape_v, Shape_b
    int bar_h = 0, bar_s = 0, bar_l = 0;  // widths of Shape_h, Shape_s, Shape_l
    // Spectrum column of the hue on the painted strip, Round(480 - H * 480 / 209): red gives
    // 480, pinks and purples (H > 209) give negative columns that no curve covers.
    int column = 0;

    QString colour_text() const;  // Label1: the colour value in decimal
    QString rgb_text() const;     // Lab_coul: "r=..\nv=..\nb=.."
    QString hsl_text() const;     // Lab_hsl: "H=..\nS=..\nL=.."
};

// Pixel inspector: RGB bars Round(component * 60 / 256). HSL bars Round(H * 60 / 190),
// Round(S * 60 / 255), Round(L * 60 / 255).
PixelInfo inspect_pixel(colour::ColourValue c);

// Spectrum read-out of the strip's own pixel: the same, but RGB bars over 255.
PixelInfo inspect_spectrum_pixel(colour::ColourValue c);

// Lab_coord_spectre: "x=" column, three spaces, "Hue=" the 0-1 hue of c with 3 decimals,
// e.g. "x=240   Hue=0.436".
QString spectrum_coord_text(int column, colour::ColourValue c);

// Options of the recoloured image: "Auto" keeps each pixel's saturation and lightness;
// "User" uses (100 - position) / 100 of ScrollBar2 (saturation) and ScrollBar3 (lightness).
struct SheetOptions {
    bool user_mode = false;
    int saturation_position = 50;
    int lightness_position = 50;
};

// Lab_sat / Lab_lum: (100 - position) / 100 in the shortest form of the locale ("0,5").
QString option_value_text(int position, const QLocale& locale);

// One pixel of a cone sheet, as the cone model sees colour c. Lightness above 0.95 gives
// white; otherwise k = huetocoord(hue): when entry k of the table has hue -1 (no cone
// answers) the pixel becomes the grey of its lightness, else it takes hue_ambigue of entry k
// (with its own or the user's saturation and lightness).
colour::ColourValue recolour_pixel(colour::ColourValue c, const HueTable& table,
                                   const SheetOptions& options);

// A cone sheet: each pixel of `src` recoloured by recolour_pixel. Result Format_RGB32, same
// size as src. The rows are shared among `threads` threads, 0 meaning one per core (one in
// all for a small picture); the result does not depend on it.
QImage calcul_nouvelle_image2(const QImage& src, const HueTable& table,
                              const SheetOptions& options = {}, int threads = 0);

// The same sheet computed pixel by pixel through the HSL conversions, with a cache of
// converted colours: the plain form of the rule, which calcul_nouvelle_image2 must match
// exactly.
QImage calcul_nouvelle_image2_reference(const QImage& src, const HueTable& table,
                                        const SheetOptions& options = {});

}  // namespace tessaline::retina
