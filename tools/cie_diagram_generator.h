#pragma once
#include <QImage>
#include <QPointF>
#include <QString>

#include "colour/colour_value.h"
#include "cone_model_generator.h"

namespace tessaline::tools {

// The CIE 1931 xy chromaticity diagram shown by the CIE window, 654 x 627 pixels (the window's
// design size; the window takes the picture's size).
//
// The confusion axes are drawn on the picture at fixed pixel positions, so the diagram is laid
// out to make them meaningful: the affine mapping
//   px = X0 + SX * x,   py = Y0 - SY * y
// puts the tritan copunctal point (x 0.1748, y 0) on the end (173, 545) of the tritanope axis
// and the protan copunctal point (x 0.7465, y 0.2535) on the end (508, 391) of the protanope
// axis, which gives X0 = 70.57, SX = 585.97, Y0 = 545, SY = 607.50 (pixel coordinates to the
// right and downwards from the picture's top-left corner, pixel (i, j) covering [i, i + 1) x
// [j, j + 1)). With it the three axes cross near the white point and run towards their
// copunctal points like real confusion lines, and the deuteranope axis leaves the locus near
// 500 nm, as it does in textbooks.
inline constexpr int cie_diagram_width = 654;
inline constexpr int cie_diagram_height = 627;

struct ChromaticityMapping {
    double origin_x, scale_x, origin_y, scale_y;
};
inline constexpr ChromaticityMapping cie_mapping{
    173.0 - 0.1748 * (508.0 - 173.0) / (0.7465 - 0.1748), (508.0 - 173.0) / (0.7465 - 0.1748),
    545.0, (545.0 - 391.0) / 0.2535};

// Picture coordinates of chromaticity (x, y); any real x, y (the mapping is affine).
QPointF chromaticity_to_pixel(double x, double y);
// The inverse: chromaticity (x, y) at picture point p.
QPointF pixel_to_chromaticity(QPointF p);

// The colour shown at chromaticity (x, y): xyY -> XYZ -> linear sRGB (IEC 61966-2-1 matrix,
// D65 white), negative components clipped to 0 (the sRGB gamut is smaller than the locus),
// scaled so that the largest component is 1 (the brightest colour of that chromaticity that a
// screen can show, which makes Y irrelevant), sRGB transfer curve, components rounded to
// 0..255. Meant for 0 <= x, y and x + y <= 1; where nothing positive remains it is black.
colour::ColourValue chromaticity_colour(double x, double y);

// Draws the diagram: light grid, spectral locus of `cmf` from 380 to 700 nm closed by the
// purple line and filled with chromaticity_colour, dark grey outline with wavelength ticks
// and labels, x and y axes with ticks every 0.1, and the white point of illuminant C, labelled
// outside the ring of the D-15 caps so that nothing but the fill lies near them (the cap test
// reads its colours from the picture). Needs a QGuiApplication for the fonts. Deterministic
// for a given `cmf`.
QImage draw_cie_diagram(const ColourMatchingFunctions& cmf);

// Name of the diagram picture in the data folder.
inline constexpr const char* cie_diagram_file_name = "DiagCIE4.jpg";

// Reads CIE1931-2deg-XYZ.cmf from `sources_dir` and writes DiagCIE4.jpg (JPEG quality 92)
// into `data_dir`. Throws FileError.
void generate_cie_diagram(const QString& sources_dir, const QString& data_dir);

}  // namespace tessaline::tools
