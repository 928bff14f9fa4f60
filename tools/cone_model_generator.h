#pragma once
#include <QString>
#include <vector>

#include "retina/cone_model.h"

namespace tessaline::tools {

// Colour-matching functions x̄, ȳ, z̄ tabulated at regular wavelengths.
struct ColourMatchingFunctions {
    double start_nm = 0;
    double step_nm = 0;
    std::vector<double> x, y, z;

    // Linear interpolation of one function at `nm`; 0 outside the table.
    double at(const std::vector<double>& f, double nm) const;
};

// Reads a CGATS colour-matching-function file (the format of colord's cmf/ folder): the
// header keywords SPECTRAL_START_NM, SPECTRAL_END_NM, SPECTRAL_BANDS and the first data block
// of three sets (x̄, ȳ, z̄). Throws FileError naming the file and the problem.
ColourMatchingFunctions read_cgats_cmf(const QString& file);

// The default cone model: L, M, S cone fundamentals from the CIE 1931 2-degree functions by
// the Smith and Pokorny (1975) transformation
//   L =  0.15514 X + 0.54312 Y - 0.03286 Z
//   M = -0.15514 X + 0.45684 Y + 0.03286 Z
//   S =  0.00801 Z
// each normalised to its peak over the whole table (tiny negative values of the linear
// transform are taken as 0). Each curve is sampled every 5 columns from 0 to 480 and at
// column 481, wavelength 400 + 0.6 * column nm, as the row y = 300 - Round(280 * s), so a
// peak sits 20 pixels under the top of the cone image. The point just past the spectrum
// gives column 480 a value, since a curve's last point covers no column of its own.
// Curve 1 is S, curve 2 M, curve 3 L.
retina::ConeModel make_cone_model(const ColourMatchingFunctions& cmf);

// Name of the default cone model in the data folder.
inline constexpr const char* cone_model_file_name = "trois_reels2.con";

// Reads CIE1931-2deg-XYZ.cmf from `sources_dir` and writes trois_reels2.con into `data_dir`.
// Throws FileError.
void generate_cone_model(const QString& sources_dir, const QString& data_dir);

}  // namespace tessaline::tools
